#include "fiscal_docs/outputs/InstalaDocumentos.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Query.h"

#include <QTabWidget>

#include <memory>

namespace tulva::fiscal_docs::outputs {

void InstalaDocumentos(console::TF_eDoc& janela, PassosDocumentos passos)
{
    // The variable a configured layout receives the address of: it holds the window.
    auto variavel = std::make_shared<console::TF_eDoc*>(&janela);
    janela.documentosFacade = [&janela, passos, variavel] {
        PassosDocumentos p = passos;
        p.janela = variavel.get();
        p.habilitarBotoes = [&janela](bool habilita) { janela.habilitarBotoes(habilita, habilita); };
        platform::Connection& banco = frame::Data_Base();
        try {
            QWidget* aba = janela.PageControl->currentWidget();
            if (aba == janela.TabSheetCTe || aba == janela.TabSheetViagem || aba == janela.TabSheetMDFe) {
                ExecutaDocumentosCTe(banco, {}, p);
                return;
            }
            platform::Query* q = janela.selecionarNFe();
            QList<double> notas;
            const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
            for (int linha = 0; linha < q->recordCount(); ++linha) notas << q->valueAt(linha, id).toDouble();
            ExecutaDocumentosNFe(banco, notas, p);
        } catch (const platform::Abort&) {
        }
    };
}

} // namespace tulva::fiscal_docs::outputs
