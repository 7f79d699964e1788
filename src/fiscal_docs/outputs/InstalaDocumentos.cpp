#include "fiscal_docs/outputs/InstalaDocumentos.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"
#include "fiscal_docs/printing/RelacaoCanhotos.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QTabWidget>

#include <memory>

namespace tulva::fiscal_docs::outputs {

void InstalaDocumentos(console::TF_eDoc& janela, PassosDocumentos passos)
{
    // The variable a configured layout receives the address of: it holds the window.
    auto variavel = std::make_shared<console::TF_eDoc*>(&janela);
    // The trip tab's undo checks its ticked CT-e as every undo does: a refusal is warned and stops it.
    janela.verificaSelecaoFaturamento = [](platform::Query& q) {
        QList<DocumentoDesfazer> documentos;
        const platform::Field* sel = q.findField(QStringLiteral("SEL"));
        const platform::Field* situacao = q.findField(QStringLiteral("SITUACAO"));
        const platform::Field* terceiro = q.findField(QStringLiteral("CTE_IMPORTADO_TERCEIRO"));
        for (int linha = 0; linha < q.recordCount(); ++linha) {
            if (sel && q.valueAt(linha, *sel).toInt() != 1) continue;
            DocumentoDesfazer d;
            if (situacao) d.situacao = q.valueAt(linha, *situacao).toString();
            if (terceiro) d.cteImportadoTerceiro = q.valueAt(linha, *terceiro).toInt();
            documentos << d;
        }
        if (const auto recusa = RecusaSelecaoFaturamento(FamiliaDesfazer::CTe, documentos)) {
            platform::Messages::advertencia(*recusa);
            throw platform::Abort();
        }
    };
    // The pending stub list of the romaneios' customers, unless the caller brings its own.
    if (!passos.relacaoCanhotos)
        passos.relacaoCanhotos = [] { printing::relacaoCanhotosPendentes(frame::Data_Base()); };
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
