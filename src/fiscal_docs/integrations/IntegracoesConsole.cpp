/*
 * Runs the payment and logistics steps by querying the notes or loads of the current selection,
 * calling either the injected Integracoes service or a database procedure for a row, and writing
 * the outcome to the window's log. InstalaIntegracoes is the entry point: it builds one shared
 * IntegracoesConsole and hangs its methods on the window's callbacks, which decide when and in
 * what order the steps run. The list steps select by the numbers stored in tulva.clausula_in under
 * key 1, so those must be in place before a callback fires. The loops hold no state between steps;
 * each step runs its query again and sees what earlier ones left in the database.
 */
#include "fiscal_docs/integrations/IntegracoesConsole.h"

#include "fiscal_docs/integrations/TextosCartao.h"

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EscritoresNFe.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

#include <QLocale>
#include <QTabWidget>

#include <stdexcept>

namespace tulva::fiscal_docs::integrations {

using console::kPreto;
using console::kVerde;
using console::kVermelho;

namespace {

// The authorised NF-e of key 1 whose order is paid by card through the checkout API.
const char* const kSqlVendasCartao = R"(
    SELECT DISTINCT nf.id_nota_fiscal, nf.especie || ' ' || nf.numero_documento AS documento,
           p.sequencial_pedido, ec.tipo_integracao_api, nf.valor_total
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca
     WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
       AND nf.situacao = 'A' AND ec.tipo = 'CT' AND ec.tipo_integracao_api = 1
     ORDER BY nf.id_nota_fiscal)";

// The order's newest invoicing card transaction.
const char* const kSqlHistoricoCartao = R"(
    SELECT h.vigencia_autorizacao, h.valor, h.status,
           localtimestamp(0) > h.vigencia_autorizacao AS expirada
      FROM tulva_ven.historico_transacao_cartao h
     WHERE h.sequencial_pedido = :sequencial_pedido AND h.operacao = 'F'
     ORDER BY h.data DESC NULLS LAST, h.id_historico_transacao_cartao DESC
     LIMIT 1)";

// The notes of key 1 whose customer's credit is analysed by the supplier-pay service; with
// :filtrar_autorizada 1 only the authorised ones (a note issued in FS-DA also in P when the
// customer's analysis type sends such notes).
const char* const kSqlSupplierPayClientes = R"(
    SELECT DISTINCT nf.id_nota_fiscal, nf.especie || ' ' || nf.numero_documento AS documento
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
      LEFT JOIN tulva_fin.tipo_analise_credito t ON t.id_tipo_analise_credito = c.id_tipo_analise_credito
     WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
       AND c.forma_analise_credito = 2
       AND (:filtrar_autorizada = 0
            OR (coalesce(nf.forma_emissao, 1) <> 5 AND nf.situacao = 'A')
            OR (nf.forma_emissao = 5 AND coalesce(t.supplier_envio_nfe_fsda, 0) = 0 AND nf.situacao = 'A')
            OR (nf.forma_emissao = 5 AND t.supplier_envio_nfe_fsda = 1 AND nf.situacao IN ('P', 'A')))
     ORDER BY nf.id_nota_fiscal)";

// Serves as a yes/no test, since the caller looks at the row count alone. A row comes back when
// the order has a supplier transaction code, the note has a cancellation date and the supplier
// cancellation date is still empty, so a note whose supplier cancellation date is filled is not
// sent again.
const char* const kSqlSupplierNotaCancelamento = R"(
    SELECT nf.id_nota_fiscal
      FROM tulva_nfe.nota_fiscal nf
      JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
     WHERE nf.id_nota_fiscal = :id_nota_fiscal
       AND p.supplier_codigo_transacao IS NOT NULL
       AND nf.data_cancelamento IS NOT NULL AND nf.supplier_pay_data_cancelada IS NULL
       AND c.forma_analise_credito = 2
     LIMIT 1)";

// The romaneios of the notes of key 1 (the master load of a transshipped one), with what the
// monitoring steps test: the carrier's monitoring, the company's, the notes still pending (G or
// without situation) and approved (I), the monitoring status ("P" when empty) and the protocol.
const char* const kSqlRomaneiosMonitoramento = R"(
    WITH r AS (
        SELECT DISTINCT CASE WHEN r0.transbordo_carga = 1 AND r0.sequencial_romaneio_mestre IS NOT NULL
                             THEN r0.sequencial_romaneio_mestre ELSE r0.sequencial_romaneio END AS sequencial_romaneio
          FROM tulva_mat.nota_saida ns
          JOIN tulva_ven.romaneio r0 ON r0.sequencial_romaneio = ns.sequencial_romaneio
         WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))
    SELECT coalesce(t.utiliza_sistema_monitoramento, 0) AS utiliza_sistema_monitoramento,
           coalesce(v.utiliza_monitoramento_viagem, 0) AS utiliza_monitoramento_viagem,
           ro.sequencial_romaneio,
           (SELECT count(*) FROM tulva_mat.nota_saida n
             WHERE n.sequencial_romaneio = ro.sequencial_romaneio AND (n.situacao = 'G' OR n.situacao IS NULL))
             AS possui_nota_pendentes,
           (SELECT count(*) FROM tulva_mat.nota_saida n
             WHERE n.sequencial_romaneio = ro.sequencial_romaneio AND n.situacao = 'I') AS possui_nota_aprovadas,
           coalesce(nullif(trim(ro.status_monitoramento), ''), 'P') AS status_monitoramento,
           ro.protocolo_envio_moni
      FROM r
      JOIN tulva_ven.romaneio ro ON ro.sequencial_romaneio = r.sequencial_romaneio
      LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = ro.sequencial_transportadora
      LEFT JOIN tulva_ven.parametros v ON v.codigo_empresa = ro.codigo_empresa
     ORDER BY ro.sequencial_romaneio)";

// The romaneios of the approved notes of key 1 whose customer is active in the traceability
// service.
const char* const kSqlRomaneiosSafeTrace = R"(
    SELECT DISTINCT ns.sequencial_romaneio
      FROM tulva_mat.nota_saida ns
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
     WHERE ns.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
       AND ns.situacao = 'I' AND c.ativo_safe_trace = 1 AND ns.sequencial_romaneio IS NOT NULL
     ORDER BY ns.sequencial_romaneio)";

// Formats in Brazilian style whatever the machine's locale is: 1234.5 gives "1.234,50".
QString dinheiro(double valor)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2);
}

// Used by the card and supplier-pay steps. The monitoring and traceability steps log
// platform::MensagemDe directly, without passing the text through MensagemErro.
QString traduzido(const std::exception& e) { return frame::MensagemErro(platform::MensagemDe(e)); }

// A null column reads as an empty string here and as 0 in numero below, so callers that must tell
// null from a value have to test isNull themselves.
QString texto(const platform::Result& r, int linha, const char* coluna) { return r.value(linha, QString::fromLatin1(coluna)).toString(); }
// Ids also pass through double, which is exact for whole numbers up to 2^53; callers cast back to
// qint64 before printing or sending them.
double numero(const platform::Result& r, int linha, const char* coluna) { return r.value(linha, QString::fromLatin1(coluna)).toDouble(); }

} // namespace

// Binds to the connection of the global DataModule_Library, so that module must exist before
// construction. The window and the connection are held by reference and must outlive this object;
// the service is co-owned.
IntegracoesConsole::IntegracoesConsole(console::TF_eDoc& janela, std::shared_ptr<Integracoes> integracoes)
    : janela_(janela), banco_(frame::DataModule_Library->Data_Base.connection()), integracoes_(std::move(integracoes))
{
}

// Asks the service about the order first and, once it answers "OK", judges the note by the newest
// 'F' row of the card history. Three checks run in order: validity, status, amount. The first that
// fails supplies the message, and the loop goes on to the next note.
void IntegracoesConsole::consultarPagamentosCartao()
{
    const platform::Result vendas = banco_.exec(QString::fromUtf8(kSqlVendasCartao));
    for (int i = 0; i < vendas.rowCount(); ++i) {
        const double idNota = numero(vendas, i, "id_nota_fiscal");
        // The cast to qint64 matters: QString::number on a double keeps six significant digits, so
        // order 12345678 would become "1.23457e+07".
        const QString pedido = QString::number(qint64(numero(vendas, i, "sequencial_pedido")));
        janela_.exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...") + texto(vendas, i, "documento"));
        try {
            const RespostaCartao resposta = integracoes_->ConsultarPagamentoCheckoutOrderNumber(pedido);
            // A refusal is turned into an exception so that it takes the same path as a failed
            // call: the handler below changes the note's situation and logs the text in red.
            if (resposta.resultado != u"OK") throw std::runtime_error(resposta.resultado.toStdString());
            const platform::Result h = banco_.exec(QString::fromUtf8(kSqlHistoricoCartao),
                                                   {{QStringLiteral("sequencial_pedido"), pedido.toLongLong()}});
            QString falha;
            // Column 0 is vigencia_autorizacao. No history row or no validity date counts as
            // expired; the null test is needed because expirada is then null too and would read as
            // false. The row count is tested first, so the later reads have a row to work on.
            if (h.rowCount() == 0 || h.isNull(0, 0) || h.value(0, QStringLiteral("expirada")).toBool()) {
                falha = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" expirou!");
            } else if (const int status = h.value(0, QStringLiteral("status")).toInt(); status != 2 && status != 7) {
                // Statuses 2 ("Pago") and 7 ("Autorizado") pass. Any other is named in the
                // message, so status 3 ends in "está com status (Negado)"; a null status converts
                // to 0 and is refused as well.
                falha = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido + QStringLiteral(" está com status (")
                        + DescricaoStatusCartao(h.value(0, QStringLiteral("status"))) + u')';
            } else if (numero(vendas, i, "valor_total") > numero(h, 0, "valor")) {
                // Only a note above the authorised amount fails: 1500.00 against 1200.00 is
                // refused with "1.500,00" and "1.200,00" in the text, while equal amounts pass.
                falha = QStringLiteral("O Valor da Nota Fiscal (") + dinheiro(numero(vendas, i, "valor_total"))
                        + QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") + dinheiro(numero(h, 0, "valor")) + u')';
            }
            if (!falha.isEmpty()) {
                // The situation changes before the red line is written, and the loop continues, so
                // one refused card does not hold back the other notes.
                nfe::setarSituacaoNFeProcessamento(banco_, idNota);
                janela_.exibirLog(falha, kVermelho);
            }
        } catch (const platform::Abort&) {
            // An Abort leaves the loop and reaches the caller. This handler must stay ahead of the
            // general one, so that an Abort is not logged as the failure of a single note.
            throw;
        } catch (const std::exception& e) {
            nfe::setarSituacaoNFeProcessamento(banco_, idNota);
            janela_.exibirLog(traduzido(e), kVermelho);
        }
    }
}

// Runs the same query as the card check, but afresh, so a note that is no longer in situation 'A'
// at this moment is not captured.
void IntegracoesConsole::capturarVendasCartao()
{
    const platform::Result vendas = banco_.exec(QString::fromUtf8(kSqlVendasCartao));
    for (int i = 0; i < vendas.rowCount(); ++i) {
        const double idNota = numero(vendas, i, "id_nota_fiscal");
        janela_.exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ..") + texto(vendas, i, "documento"));
        try {
            // The order number is the only thing sent; the note's total is not passed to the
            // service from here.
            const RespostaCartao resposta =
                integracoes_->CapturarTransacao(QString::number(qint64(numero(vendas, i, "sequencial_pedido"))));
            if (resposta.resultado != u"OK") throw std::runtime_error(resposta.resultado.toStdString());
            janela_.exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), kVerde);
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            nfe::setarSituacaoNFeProcessamento(banco_, idNota);
            janela_.exibirLog(traduzido(e), kVermelho);
        }
    }
}

namespace {

// What a supplier-pay step does when a note fails: Levanta raises to the caller and ends the loop,
// Processamento changes the note's situation and logs, Registra just logs. The last two go on to
// the next note.
enum class Falha { Levanta, Processamento, Registra };

// The differences between the three list-driven supplier-pay steps, so that executaPassoSupplier
// can hold their common loop.
struct PassoSupplier {
    // Bound to the query's :filtrar_autorizada: 0 takes the selected notes in any situation, 1
    // only those that count as authorised.
    int filtrarAutorizada;
    // Pasted into the CALL text, not bound as a parameter, so it must be a name fixed in the code
    // and never come from data.
    const char* rotina;
    // Logged before the call with the document appended directly, with no separator added.
    QString preto;
    QString verde;
    Falha falha;
};

} // namespace

// Calls the step's procedure once for each note the query returns. The notes are read in full
// before the first call, so a situation changed on the way does not alter the list being walked.
static void executaPassoSupplier(console::TF_eDoc& janela, platform::Connection& banco, const PassoSupplier& passo)
{
    const platform::Result notas =
        banco.exec(QString::fromUtf8(kSqlSupplierPayClientes), {{QStringLiteral("filtrar_autorizada"), passo.filtrarAutorizada}});
    for (int i = 0; i < notas.rowCount(); ++i) {
        const double idNota = numero(notas, i, "id_nota_fiscal");
        janela.exibirLog(passo.preto + texto(notas, i, "documento"));
        try {
            // One transaction per note. The commit comes before the success line, so a commit that
            // throws goes to the handler and no "Ok" is logged for that note.
            platform::Transaction unidade(banco);
            // With rotina "enviarfaturamento" the text becomes CALL
            // tulva_ven_pkg_supplier_pay.enviarfaturamento(:p_id_nota_fiscal); the note id stays a
            // bound parameter.
            banco.execute(QStringLiteral("CALL tulva_ven_pkg_supplier_pay.%1(:p_id_nota_fiscal)").arg(QLatin1String(passo.rotina)),
                          {{QStringLiteral("p_id_nota_fiscal"), idNota}});
            unidade.commit();
            // The raising step puts an empty line ahead of its success text; the other two do not.
            if (passo.falha == Falha::Levanta) janela.exibirLog({}, kVerde);
            janela.exibirLog(passo.verde, kVerde);
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            // Leaves the loop at the first failing note, so the notes after it are not processed.
            // The caller receives a platform::Error carrying the translated text.
            if (passo.falha == Falha::Levanta) throw platform::Error(traduzido(e));
            // The transaction object is already destroyed when this handler runs, so the situation
            // change is not part of the failed note's transaction.
            if (passo.falha == Falha::Processamento) nfe::setarSituacaoNFeProcessamento(banco, idNota);
            janela.exibirLog(traduzido(e), kVermelho);
        }
    }
}

// Filter 0 because this runs before the send, when the notes need not be authorised yet. A failure
// raises, which also stops whatever the caller had planned after it.
void IntegracoesConsole::validarPreAutorizacoesSupplierPay()
{
    executaPassoSupplier(janela_, banco_,
                         {0, "revalidarpreautorizacao", QStringLiteral("Supplier Pay - Validando Pré-Autorizações..."),
                          QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), Falha::Levanta});
}

// Takes authorised notes only. A failing note has its situation changed as well as being logged,
// and the rest still go through.
void IntegracoesConsole::enviarFaturamentoSupplierPay()
{
    executaPassoSupplier(janela_, banco_,
                         {1, "enviarfaturamento", QStringLiteral("Supplier Pay - Enviando Faturamento ..."),
                          QStringLiteral("Supplier Pay - Faturamento OK"), Falha::Processamento});
}

// The mildest of the three on failure: a note without its boletos gets a red line and its
// situation is left as it is.
void IntegracoesConsole::solicitarBoletosSupplierPay()
{
    executaPassoSupplier(janela_, banco_,
                         {1, "solicitarboletos", QStringLiteral("Supplier Pay - Solicitando Boletos ..."),
                          QStringLiteral("Supplier Pay - Boletos Ok"), Falha::Registra});
}

// Handles the one note given, independently of the selection. Failure does both things: the note's
// situation is changed and then the error is raised, so the caller must be ready for a
// platform::Error.
void IntegracoesConsole::cancelarFaturamentoSupplierPay(double idNota)
{
    // Nothing to cancel at the supplier is a normal case: the method returns without a log line or
    // an error.
    if (banco_.exec(QString::fromUtf8(kSqlSupplierNotaCancelamento), {{QStringLiteral("id_nota_fiscal"), idNota}}).rowCount() == 0) return;
    janela_.exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."));
    try {
        platform::Transaction unidade(banco_);
        banco_.execute(QStringLiteral("CALL tulva_ven_pkg_supplier_pay.cancelarfaturamento(:p_id_nota_fiscal)"),
                       {{QStringLiteral("p_id_nota_fiscal"), idNota}});
        unidade.commit();
        janela_.exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), kVerde);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        nfe::setarSituacaoNFeProcessamento(banco_, idNota);
        throw platform::Error(traduzido(e));
    }
}

// Sends the trip of each load that passes the filter. This method does not write
// status_monitoramento itself, so whether a load qualifies again later depends on what the column
// then holds.
void IntegracoesConsole::enviarMonitoramentoRomaneios()
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kSqlRomaneiosMonitoramento));
    // The company comes from the window and is read once for the whole run; it is not the company
    // of the individual load.
    const int empresa = int(janela_.empresaConfigurada());
    for (int i = 0; i < r.rowCount(); ++i) {
        // Three conditions must hold: the carrier uses monitoring, no note of the load is pending
        // and the status is "P". A load with five notes, one of them still in 'G', is skipped
        // without a message. An empty status arrives from the query as "P", so it qualifies.
        if (numero(r, i, "utiliza_sistema_monitoramento") != 1 || numero(r, i, "possui_nota_pendentes") != 0
            || texto(r, i, "status_monitoramento") != u"P")
            continue;
        const qint64 romaneio = qint64(numero(r, i, "sequencial_romaneio"));
        try {
            janela_.exibirLog({});
            janela_.exibirLog(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: ") + QString::number(romaneio));
            const RespostaMonitoramento resposta = integracoes_->EnviaViagemMonitoramento(romaneio, empresa, 1);
            // A code below 1 is a refusal by the service, not an exception: its message is logged
            // in red and the next load follows.
            if (resposta.codigo < 1) {
                janela_.exibirLog(QStringLiteral("Erro: ") + resposta.mensagem, kVermelho);
            } else {
                janela_.exibirLog(QStringLiteral("Envio do XML Concluído!"), kVerde);
                janela_.exibirLog(resposta.mensagem, kVerde);
            }
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            janela_.exibirLog(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + QString::number(romaneio)
                                  + QStringLiteral(". Erro: ") + platform::MensagemDe(e),
                              kVermelho);
        }
    }
}

// Works from the same query as the send, with the opposite test on the load's state, and needs the
// protocol stored in the load's row.
void IntegracoesConsole::cancelarMonitoramentoRomaneios()
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kSqlRomaneiosMonitoramento));
    const int empresa = int(janela_.empresaConfigurada());
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString status = texto(r, i, "status_monitoramento");
        // The load must have status "A" or "M", no pending note and no approved one left. If two
        // of three notes were cancelled and the third is still 'I', the trip stays in place.
        if (numero(r, i, "utiliza_sistema_monitoramento") != 1 || numero(r, i, "possui_nota_pendentes") != 0
            || (status != u"A" && status != u"M") || numero(r, i, "possui_nota_aprovadas") != 0)
            continue;
        const qint64 romaneio = qint64(numero(r, i, "sequencial_romaneio"));
        try {
            janela_.exibirLog({});
            janela_.exibirLog(QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."));
            bool ok = false;
            // The column is read as text, so an empty or non-numeric protocol such as "12A" is
            // caught here. The exception is logged as this load's failure and the service is not
            // called.
            const qint64 protocolo = texto(r, i, "protocolo_envio_moni").trimmed().toLongLong(&ok);
            if (!ok)
                throw std::runtime_error(
                    (u'"' + texto(r, i, "protocolo_envio_moni") + QStringLiteral("\" não é um protocolo válido")).toStdString());
            const RespostaMonitoramento resposta = integracoes_->CancelaViagemMonitoramento(protocolo, romaneio, empresa);
            if (resposta.codigo < 1) {
                janela_.exibirLog(QStringLiteral("Erro: ") + resposta.mensagem, kVermelho);
            } else {
                janela_.exibirLog(QStringLiteral("Integração Viagem Cancelada! ") + resposta.mensagem, kVerde);
                janela_.exibirLog(resposta.mensagem, kVerde);
            }
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            janela_.exibirLog(QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + QString::number(romaneio)
                                  + QStringLiteral(". Erro: ") + platform::MensagemDe(e),
                              kVermelho);
        }
    }
}

// Unlike the monitoring steps, the filtering is all in the query: approved notes, an active
// customer and a load number present. Each load returned is sent.
void IntegracoesConsole::enviarRomaneiosSafeTrace()
{
    const platform::Result r = banco_.exec(QString::fromUtf8(kSqlRomaneiosSafeTrace));
    const int empresa = int(janela_.empresaConfigurada());
    for (int i = 0; i < r.rowCount(); ++i) {
        const qint64 romaneio = qint64(numero(r, i, "sequencial_romaneio"));
        try {
            janela_.exibirLog({});
            janela_.exibirLog(QStringLiteral("Iniciando o envio do XML da Safe Trace... Romaneio: ") + QString::number(romaneio));
            // Success here means that the call did not throw; no reply code is examined.
            integracoes_->EnviaRomaneioSafeTrace(romaneio, 1, empresa);
            janela_.exibirLog(QStringLiteral("Envio do XML Concluído!"), kVerde);
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            // A failure is not dropped: the user sees which load was not traced.
            janela_.exibirLog(QStringLiteral("Falha ao enviar o XML da Safe Trace do Romaneio: ") + QString::number(romaneio)
                                  + QStringLiteral(". Erro: ") + platform::MensagemDe(e),
                              kVermelho);
        }
    }
}

// Writes its opening line even when no load qualifies. The query runs again here, so the statuses
// tested are those left by any step that ran before.
void IntegracoesConsole::integrarViagemTrafegus()
{
    janela_.exibirLog(QStringLiteral("Iniciando Integração Trafegus"));
    const platform::Result r = banco_.exec(QString::fromUtf8(kSqlRomaneiosMonitoramento));
    const int empresa = int(janela_.empresaConfigurada());
    for (int i = 0; i < r.rowCount(); ++i) {
        // "P" (pending) or "0" start the integration; any other status skips the load unread.
        const QString status = texto(r, i, "status_monitoramento").trimmed();
        // The switch is the company's own parameter, not the carrier's flag used by
        // enviarMonitoramentoRomaneios, so a load can qualify for one step and not for the other.
        if (numero(r, i, "utiliza_monitoramento_viagem") != 1 || numero(r, i, "possui_nota_pendentes") != 0
            || (status != u"P" && status != u"0"))
            continue;
        const qint64 romaneio = qint64(numero(r, i, "sequencial_romaneio"));
        try {
            janela_.exibirLog({});
            // The company goes first here, while EnviaViagemMonitoramento takes the load first.
            // Both are integers, so swapped arguments would still compile.
            const RespostaFormularioMonitoramento resposta = integracoes_->IntegrarMonitoramentoViagens(empresa, romaneio);
            // Exactly 1 is success; any other value logs the returned memo as an error.
            if (resposta.vViagemFaturada == 1) {
                janela_.exibirLog(QStringLiteral("Envio da Integração da Viagem Concluída!"), kVerde);
                janela_.exibirLog(resposta.memoRetorno, kVerde);
            } else {
                janela_.exibirLog(QStringLiteral("Erro: ") + resposta.memoRetorno, kVermelho);
            }
        } catch (const platform::Abort&) {
            throw;
        } catch (const std::exception& e) {
            janela_.exibirLog(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ")
                                  + QString::number(romaneio) + QStringLiteral(". Erro: ") + platform::MensagemDe(e),
                              kVermelho);
        }
    }
}

// Writes nothing to the log and catches nothing: the reply, or an exception from the service, goes
// straight to the caller.
QString IntegracoesConsole::enviarReclassificacaoWebhook(double romaneio)
{
    return integracoes_->Post_Reclassificacao(QString::number(qint64(romaneio)), QStringLiteral("D"), QStringLiteral("N"),
                                              QStringLiteral("FAT"));
}

// Assigning a callback replaces whatever the window had there. The window must outlive the
// callbacks, as they keep a reference to it.
void InstalaIntegracoes(console::TF_eDoc& janela, std::shared_ptr<Integracoes> integracoes)
{
    // Every callback captures this pointer by value, so the object lives as long as any of them
    // does, well after this function returns.
    auto passos = std::make_shared<IntegracoesConsole>(janela, std::move(integracoes));
    // Evaluated when a callback fires, not at installation, so the tab that counts is the one
    // showing at that moment.
    const auto romaneio = [&janela] { return janela.PageControl->currentWidget() == janela.TabSheetRomaneio; };
    // The supplier-pay check goes first and may raise; in that case the card check does not run
    // and the exception reaches the code that fired the callback.
    janela.antesEnvioNFe = [passos, romaneio] {
        if (!romaneio()) return;
        passos->validarPreAutorizacoesSupplierPay();
        passos->consultarPagamentosCartao();
    };
    // Invoicing comes before the boletos, and the card capture is last. A note's failure is
    // normally logged within its own step, so the following steps still run.
    janela.aposEnvioNFe = [passos, romaneio] {
        if (!romaneio()) return;
        passos->enviarFaturamentoSupplierPay();
        passos->solicitarBoletosSupplierPay();
        passos->capturarVendasCartao();
    };
    // No tab test here; the window's switches decide, and they are read at each call. The Trafegus
    // step comes last and tests the statuses as the earlier steps left them.
    janela.logisticaEnvioNFe = [passos, &janela] {
        if (janela.utilizaSistemaMonitoramento) passos->enviarMonitoramentoRomaneios();
        if (janela.utilizaIntegracaoSafeTrace) passos->enviarRomaneiosSafeTrace();
        if (janela.utilizaSistemaMonitoramento) passos->integrarViagemTrafegus();
    };
    // The same three steps as after a send, but whichever tab is showing.
    janela.aposResolveNFe = [passos] {
        passos->enviarFaturamentoSupplierPay();
        passos->solicitarBoletosSupplierPay();
        passos->capturarVendasCartao();
    };
    janela.aposCancelamentoNFe = [passos, &janela] {
        if (janela.utilizaSistemaMonitoramento) passos->cancelarMonitoramentoRomaneios();
    };
    // From here on the window can start single steps on demand. This one may raise a
    // platform::Error, which passes through the callback to the window's code.
    janela.cancelarFaturamentoSupplierPay = [passos](double idNota) { passos->cancelarFaturamentoSupplierPay(idNota); };
    janela.enviarMonitoramentoRomaneios = [passos] { passos->enviarMonitoramentoRomaneios(); };
    janela.enviarReclassificacaoWebhook = [passos](double romaneio) { return passos->enviarReclassificacaoWebhook(romaneio); };
}

} // namespace tulva::fiscal_docs::integrations
