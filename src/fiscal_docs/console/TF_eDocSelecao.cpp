// The console's re-marking of the NF-e selection after an operation.
#include "fiscal_docs/console/TF_eDoc.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <QGroupBox>

namespace tulva::fiscal_docs::console {

// Reopens the active list, which discards the ticks held in its rows, and ticks again the notes
// last held in Q_NFeSelecionada. Ticks the reopened query sets by itself are left alone.
void TF_eDoc::remarcaSelecaoNFe()
{
    try {
        QList<QVariant> ids;
        if (Q_NFeSelecionada->active()) {
            const platform::Field& id = Q_NFeSelecionada->field(QStringLiteral("ID_NOTA_FISCAL"));
            for (int linha = 0; linha < Q_NFeSelecionada->recordCount(); ++linha) ids << Q_NFeSelecionada->valueAt(linha, id);
        }
        platform::Query* q = queryAtiva();
        if (!q) return;
        q->close();
        q->open();
        for (const QVariant& id : ids) {
            // A note that has dropped out of the reopened list is passed over.
            if (!q->locate(QStringLiteral("ID_NOTA_FISCAL"), id.toDouble())) continue;
            if (platform::Field* sel = q->findField(QStringLiteral("SEL"))) {
                q->edit();
                sel->setValue(1);
                q->post();
            }
            // Evaluated for each note found, so the last one located decides whether the
            // cancellation group shows.
            if (q == Q_NFe) GroupBoxCancelamento->setVisible(q->field(QStringLiteral("SITUACAO")).asString() == u"C");
        }
    } catch (const platform::Abort&) {
        // An Abort has to reach the caller, whereas the handler below ends other failures as a log
        // line.
        throw;
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()));
    }
}

} // namespace tulva::fiscal_docs::console
