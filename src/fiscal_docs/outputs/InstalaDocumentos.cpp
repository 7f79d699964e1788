/*
 * Hooks the console window to the Documents run and to the undo of a romaneio's invoicing, all as
 * lambdas that run later, at a click. The Documents hook picks its branch by the current tab,
 * gathers the selected ids and passes them on with a copy of the call points made for that click.
 * The window variable, the freight letters and the print panel are held by shared pointers, so
 * they outlive the installing call. The window itself is captured by reference and has to outlive
 * its hooks. platform::Abort is the quiet way out: it follows a message already shown, and the
 * click handlers swallow it.
 */
#include "fiscal_docs/outputs/InstalaDocumentos.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/cte/CartaFrete.h"
#include "fiscal_docs/models/TF_eDocImpressaoDocumentos.h"
#include "fiscal_docs/outputs/AbastecimentoViagem.h"
#include "fiscal_docs/outputs/DesfazerFaturamento.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"
#include "fiscal_docs/outputs/RelatorioVoucher.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"
#include "fiscal_docs/printing/RelacaoCanhotos.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QHash>
#include <QTabWidget>

#include <memory>

namespace tulva::fiscal_docs::outputs {

void InstalaDocumentos(console::TF_eDoc& janela, PassosDocumentos passos)
{
    // The variable a configured layout receives the address of: it holds the window.
    auto variavel = std::make_shared<console::TF_eDoc*>(&janela);
    // The console's freight letters, made at the first CT-e run: the entry notes after the
    // dialog are those of the letters it printed.
    auto carta = std::make_shared<std::unique_ptr<cte::CartaFrete>>();
    // The trip tab's undo checks its ticked CT-e as every undo does: a refusal is warned and stops it.
    janela.verificaSelecaoFaturamento = [](platform::Query& q) {
        // The columns are looked up as optional: without SEL every row counts as ticked, and a
        // missing SITUACAO or CTE_IMPORTADO_TERCEIRO leaves its field none, which PodeDesfazer
        // reads as an empty text or 0.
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
        // An empty list is refused as well, so a click with nothing ticked gets the "Selecione um
        // CTe" warning. The Abort leaves this hook and has to be let through by whoever calls it,
        // since that is what stops the undo.
        if (const auto recusa = RecusaSelecaoFaturamento(FamiliaDesfazer::CTe, documentos)) {
            platform::Messages::advertencia(*recusa);
            throw platform::Abort();
        }
    };
    // The pending stub list of the romaneios' customers, unless the caller brings its own.
    if (!passos.relacaoCanhotos)
        passos.relacaoCanhotos = [] { printing::relacaoCanhotosPendentes(frame::Data_Base()); };
    // The print panel's buttons, for a company that works with them during the run.
    auto impressao = std::make_shared<printing::ImpressaoEdoc>(janela);
    // `passos` is captured by value here, after the stub list default went in, so a later click
    // still finds that default.
    janela.documentosFacade = [&janela, passos, variavel, carta, impressao] {
        // What is filled in below belongs to this click alone. The lambdas that capture this
        // click's ids must not end up in `passos`, or the next click would print the old
        // selection.
        PassosDocumentos p = passos;
        // The layouts get the address of the shared pointer variable, not of the window; it stays
        // valid because this hook keeps `variavel` alive.
        p.janela = variavel.get();
        platform::Connection& banco = frame::Data_Base();
        // The button switch is set at each click whatever `passos` holds, while the voucher, the
        // CT-e dialog and the entry notes are filled only when empty.
        if (frame::LeConfig(banco, QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860)
            p.habilitarBotoes = [impressao](bool habilita) { impressao->habilitaControlesImpressao(habilita, false); };
        else
            p.habilitarBotoes = [&janela](bool habilita) { janela.habilitarBotoes(habilita, habilita); };
        if (!p.voucher) p.voucher = [&banco](double idNotaFiscal) { VisualizaVoucher(banco, idNotaFiscal); };
        try {
            QWidget* aba = janela.PageControl->currentWidget();
            if (aba == janela.TabSheetCTe || aba == janela.TabSheetViagem || aba == janela.TabSheetMDFe) {
                // The selected CT-e go to key 16; a selection that cannot be read hands none.
                QList<double> ctes;
                // When the selection fails before its first row, the run still goes on, with an
                // empty list.
                try {
                    platform::Query* q = janela.selecionarCTe();
                    const platform::Field& id = q->field(QStringLiteral("ID_CTE"));
                    for (int linha = 0; linha < q->recordCount(); ++linha) ctes << q->valueAt(linha, id).toDouble();
                } catch (const std::runtime_error&) {
                }
                // The ids are kept twice: as doubles for the run itself and as integers for the
                // letters and fuel orders. The lambdas below copy the integer list, so they do not
                // depend on the grid once the dialog is open.
                std::vector<qint64> ids;
                for (double c : ctes) ids.push_back(static_cast<qint64>(c));
                // Made once and not replaced afterwards, so the reference taken next stays good
                // for the lambdas. The dialog and the entry notes must share this one object, as
                // geraNotaEntradaCartaFrete works on what imprimeCartaFrete printed.
                if (!*carta) *carta = std::make_unique<cte::CartaFrete>(banco);
                cte::CartaFrete& cartas = **carta;
                if (!p.impressaoDocumentosCTe)
                    p.impressaoDocumentosCTe = [&janela, &cartas, &banco, ids] {
                        models::TF_eDocImpressaoDocumentos dialogo;
                        dialogo.imprimeCartaFrete = [&cartas, ids](bool imprimir) { cartas.imprimeCartaFrete(ids, imprimir); };
                        dialogo.previewAbastecimentoViagem = [&janela, &banco, ids](bool imprimir) {
                            // A new object for each print, tied to the window's operation buttons
                            // also when the country setting gives the rest of the run the print
                            // panel's.
                            AbastecimentoViagem abastecimento(banco);
                            abastecimento.habilitarBotoes = [&janela](bool h) { janela.habilitarBotoes(h, h); };
                            abastecimento.previewAbastecimentoViagem(QList<qint64>(ids.begin(), ids.end()), imprimir);
                        };
                        platform::Dialogs::exec(dialogo);
                    };
                if (!p.notasEntradaCartasFrete) p.notasEntradaCartasFrete = [&cartas] { cartas.geraNotaEntradaCartaFrete(); };
                ExecutaDocumentosCTe(banco, ctes, p);
                return;
            }
            // On the remaining tabs a selection that cannot be read is not turned into an empty
            // list: its error goes to the caller of the hook.
            platform::Query* q = janela.selecionarNFe();
            QList<double> notas;
            const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
            for (int linha = 0; linha < q->recordCount(); ++linha) notas << q->valueAt(linha, id).toDouble();
            ExecutaDocumentosNFe(banco, notas, p);
        } catch (const platform::Abort&) {
        }
    };
    janela.desfazerFaturamentoFacade = [&janela] { DesfazerFaturamentoRomaneio(janela); };
}

void DesfazerFaturamentoRomaneio(console::TF_eDoc& janela)
{
    platform::Connection& banco = frame::Data_Base();
    platform::Query* q = janela.Q_Romaneio;
    // Key 1 holds the ticked notes; their outgoing notes and orders are read in one query.
    janela.selecionarNFe();
    // selecionarNFe has to run first, because this query finds its notes through the key it fills.
    // The order of embarque_conta_ordem wins over the note's own, and the left join keeps notes
    // that have no such row.
    const auto notas = banco.exec(QStringLiteral(
        "SELECT ns.id_nota_fiscal, ns.sequencial_nota_saida, coalesce(eco.sequencial_pedido, ns.sequencial_pedido) AS pedido "
        "  FROM tulva_mat.nota_saida ns "
        "  LEFT JOIN tulva_ven.embarque_conta_ordem eco ON eco.sequencial_nota_saida = ns.sequencial_nota_saida "
        " WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)"));
    // One entry a note: if the join returns a note twice, the row read last replaces the earlier
    // one.
    QHash<qint64, std::pair<double, double>> porNota;
    for (int i = 0; i < notas.rowCount(); ++i)
        porNota.insert(notas.value(i, 0).toLongLong(), {notas.value(i, 1).toDouble(), notas.value(i, 2).toDouble()});
    QList<LinhaSelecionada> linhas;
    const platform::Field& sel = q->field(QStringLiteral("SEL"));
    const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
    const platform::Field& romaneio = q->field(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    const platform::Field& situacao = q->field(QStringLiteral("SITUACAO"));
    const platform::Field& reentrega = q->field(QStringLiteral("REENTREGA"));
    for (int linha = 0; linha < q->recordCount(); ++linha) {
        if (q->valueAt(linha, sel).toInt() != 1) continue;
        LinhaSelecionada l;
        l.situacao = q->valueAt(linha, situacao).toString();
        l.linha.romaneio = q->valueAt(linha, romaneio).toDouble();
        // A ticked note the query did not return gets the pair's default, so its outgoing note and
        // order are both 0.
        const auto nota = porNota.value(q->valueAt(linha, id).toLongLong());
        l.linha.notaSaida = nota.first;
        l.linha.pedido = nota.second;
        l.linha.reentrega = q->valueAt(linha, reentrega).toString() == u"Sim";
        linhas << l;
    }
    const auto habilitar = [&janela](bool habilita) { janela.habilitarBotoes(habilita, habilita); };
    // Stays an empty function when the window has no webhook.
    WebhookReclassificacao webhook;
    if (janela.enviarReclassificacaoWebhook) webhook = janela.enviarReclassificacaoWebhook;
    // Three ways out: a refusal or a No leaves the grid as it is, a failure reads it again before
    // the error goes on, and a success reads it again at the end.
    try {
        btnDesfazerClick(banco, linhas, webhook, habilitar);
    } catch (const platform::Abort&) {
        return;
    } catch (...) {
        // the rows undone stay undone: the grid shows them as they now are
        janela.remarcaSelecaoNFe();
        throw;
    }
    janela.remarcaSelecaoNFe();
}

} // namespace tulva::fiscal_docs::outputs
