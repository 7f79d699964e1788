/*
 * Undoes the invoicing of selected rows, one database transaction per row. btnDesfazerClick puts
 * the checks and questions first and hands the plain rows to DesfazFaturamento, which runs
 * desfazLinha on each. Refusals and failures travel as exceptions: they trigger the rollback of
 * the current row and the release of the buttons on their way to the caller. The remaining
 * functions are short lookups that change nothing.
 */
#include "fiscal_docs/outputs/DesfazerFaturamento.h"

#include "fiscal_docs/console/ControlesFaturamento.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"
#include "frame/Rotinas.h"
#include "platform/Database.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Messages.h"

namespace tulva::fiscal_docs::outputs {

namespace {

// Only the existence of a row matters, hence the constant column and the LIMIT 1. An item without
// batches does not count.
const char* const kSqlReclassificacao = R"(
    SELECT 1
      FROM tulva_ven.pedido p
      JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = p.sequencial_pedido
      JOIN tulva_ven.conta_corrente_produto ccp ON ccp.seq_conta_corrente = ip.seq_conta_corrente_entrada
      JOIN tulva_mat.material m ON m.codigo_material = ccp.codigo_material
     WHERE p.sequencial_romaneio = :romaneio
       AND EXISTS (SELECT 1 FROM tulva_ven.item_pedido_lote l
                     JOIN tulva_mat.material lm ON lm.codigo_material = l.sequencial_produto
                    WHERE l.sequencial_item_pedido = ip.sequencial_item_pedido)
     LIMIT 1)";

// Opens no transaction of its own: it relies on the one of DesfazFaturamento, which rolls back
// whatever was done here when an exception leaves.
void desfazLinha(platform::Connection& banco, const LinhaDesfazer& linha, const WebhookReclassificacao& webhook)
{
    // The tests run from cheapest to dearest: without a webhook neither the romaneio nor the
    // integration is looked up.
    if (webhook && possuiReclassificacao(banco, linha.romaneio) &&
        frame::IntegracaoApiAtiva(banco, QStringLiteral("TelvarroWebhooks"), QStringLiteral("Reclassificacao"))) {
        // The webhook is asked before the package is called. Any reply other than exactly "OK", an
        // empty one included, throws, and the row's invoicing stays as it was.
        const QString resposta = webhook(linha.romaneio);
        if (resposta != u"OK") throw platform::Error(QStringLiteral("Erro ao comunicar com o WebHooks \r") + resposta);
    }
    banco.execute(QStringLiteral("CALL tulva_ven_pkg_nota_saida.desfazer_faturamento(:seq_romaneio, :sequencial_pedido)"),
                  {{QStringLiteral("seq_romaneio"), linha.romaneio}, {QStringLiteral("sequencial_pedido"), linha.pedido}});
    if (linha.reentrega) return; // a redelivery keeps the control rows of its first delivery
    const auto controle = banco.exec(QStringLiteral("SELECT count(*) FROM tulva_ven.controle_icmsst_retido "
                                                    "WHERE sequencial_nota_saida = :p_nota_saida"),
                                     {{QStringLiteral("p_nota_saida"), linha.notaSaida}});
    // Without control rows there is nothing to recount or delete.
    if (controle.value(0, 0).toLongLong() == 0) return;
    // The recount runs while the control rows are still there; the delete has to stay after it.
    console::recalcularIcmsStRetido(banco, linha.notaSaida);
    console::excluirControleIcmsSt(banco, linha.notaSaida);
}

} // namespace

// With three rows of which the second fails, the first stays committed, the third is never
// started, and the caller gets the exception instead of a count.
int DesfazFaturamento(platform::Connection& banco, const QList<LinhaDesfazer>& linhas, const WebhookReclassificacao& webhook)
{
    int desfeitas = 0;
    for (const LinhaDesfazer& linha : linhas) {
        // Opened inside the loop so that a later failure cannot take back rows already finished.
        platform::Transaction transacao(banco);
        try {
            desfazLinha(banco, linha, webhook);
        } catch (...) {
            // Catches every exception type, since the webhook is caller code and may throw
            // anything; the rethrow also ends the loop.
            transacao.rollback();
            throw;
        }
        transacao.commit();
        ++desfeitas;
    }
    return desfeitas;
}

// All checks and questions come before the first change, so an Abort from here leaves the database
// untouched.
void btnDesfazerClick(platform::Connection& banco, const QList<LinhaSelecionada>& linhas, const WebhookReclassificacao& webhook,
                      const std::function<void(bool)>& habilitar)
{
    // The check works on its own record type, which takes the redelivery flag as the text "Sim" or
    // "Não" and the invoiced order as read now from the note.
    QList<DocumentoDesfazer> documentos;
    for (const LinhaSelecionada& l : linhas)
        documentos.append({l.situacao, PedidoFaturado(banco, l.linha.notaSaida), std::nullopt,
                           l.linha.reentrega ? QStringLiteral("Sim") : QStringLiteral("Não")});
    if (const auto recusa = RecusaSelecaoFaturamento(FamiliaDesfazer::NFe, documentos)) {
        platform::Messages::advertencia(*recusa);
        throw platform::Abort();
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")))
        throw platform::Abort();
    int reentregasSelecionadas = 0;
    for (const LinhaSelecionada& l : linhas)
        if (l.linha.reentrega) ++reentregasSelecionadas;
    // The romaneio is taken from the first row, so the list must not be empty and its rows should
    // share one romaneio. With no question to ask, the run goes straight on.
    if (const auto pergunta = PerguntaReentregas(ReentregasRomaneio(banco, linhas.first().linha.romaneio), reentregasSelecionadas))
        if (!platform::Messages::confirmacao(*pergunta)) throw platform::Abort();
    QList<LinhaDesfazer> desfazer;
    for (const LinhaSelecionada& l : linhas) desfazer << l.linha;
    if (habilitar) habilitar(false);
    try {
        DesfazFaturamento(banco, desfazer, webhook);
    } catch (...) {
        // The buttons must come back before the error moves on, as nothing after this block runs
        // then.
        if (habilitar) habilitar(true);
        throw;
    }
    platform::Messages::informacao(QStringLiteral("Processamento Concluído!"));
    if (habilitar) habilitar(true);
}

int ReentregasRomaneio(platform::Connection& banco, double romaneio)
{
    return banco
        .scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_romaneio = :romaneio AND reentrega = 1"),
                {{QStringLiteral("romaneio"), romaneio}})
        .toInt();
}

bool possuiReclassificacao(platform::Connection& banco, double romaneio)
{
    return banco.exec(QString::fromUtf8(kSqlReclassificacao), {{QStringLiteral("romaneio"), romaneio}}).rowCount() > 0;
}

bool VerificaBO(platform::Connection& banco, double idNotaFiscal)
{
    // The id is cut to a whole number for the comparison, and LIMIT 1 suffices because only
    // existence is asked.
    return banco
               .exec(QStringLiteral("SELECT 1 FROM tulva_mat.nota_saida ns "
                                    "JOIN tulva_ven.boletim_ocorrencia_dev_item b ON b.sequencial_pedido = ns.sequencial_pedido "
                                    "WHERE ns.id_nota_fiscal = :id LIMIT 1"),
                     {{QStringLiteral("id"), qint64(idNotaFiscal)}})
               .rowCount() > 0;
}

// A null column and a failed read give the same empty result, so a caller cannot tell them apart.
// Only platform::Error is absorbed; other exceptions pass through.
std::optional<double> PedidoFaturado(platform::Connection& banco, double notaSaida)
{
    try {
        const QVariant v = frame::BuscaValor(banco, QStringLiteral("tulva_mat.nota_saida"),
                                             QStringLiteral("sequencial_pedido_faturado"),
                                             QStringLiteral("sequencial_nota_saida"), notaSaida);
        if (v.isNull()) return std::nullopt;
        return v.toDouble();
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

} // namespace tulva::fiscal_docs::outputs
