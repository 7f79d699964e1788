// The card-checkout client: one table of the eight operations read by one frame.
#include "integrations/checkout/TCieloCheckout.h"

#include "integrations/checkout/RegrasCheckout.h"
#include "integrations/checkout/TTelvarroCheckoutConn.h"

#include "frame/CamposJson.h"
#include "platform/Connection.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/StoredProc.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tulva::integrations::checkout {

namespace {

// TPedido: the order, its collection species and what its link and transactions are worth.
const char* const kSqlPedido = R"(
SELECT p.numero_pedido, p.sequencial_pedido, p.id_link, p.order_number_link, p.situacao, p.cartao_situacao,
       e.prec_acresc_pre_autorizado, e.tipo_integracao_api, e.id_integracao_api, e.id_auto_texto_integracao,
       round(coalesce(tulva_ven_pkg_pedido.busca_valor_pre_autorizacao(p.sequencial_pedido), 0), 2) AS valor_total,
       round(h.valor_enviado, 2) AS valor_enviado,
       round(coalesce((SELECT sum(t.valor)
                         FROM tulva_fin.relacionamento_titulo_receber rt
                         JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber
                        WHERE rt.sequencial_pedido = p.sequencial_pedido), h.valor_enviado), 2) AS valor_total_nota,
       round(i.peso, 3) AS peso, i.descricao_produtos
  FROM tulva_ven.pedido p
  LEFT JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
  CROSS JOIN LATERAL (SELECT coalesce((SELECT x.valor FROM tulva_ven.historico_transacao_cartao x
                                        WHERE x.sequencial_pedido = p.sequencial_pedido
                                        ORDER BY x.id_historico_transacao_cartao DESC LIMIT 1), 0) AS valor_enviado) h
  CROSS JOIN LATERAL tulva_ven.itens_link_checkout(p.sequencial_pedido) i
 WHERE p.sequencial_pedido = :sequencial_pedido)";

// Snapshot of the order filled once by LePedido. The checks, the request and the recorder all work
// on this same copy, so a change made to the row during the call is not seen by the recorder.
// idApi stays empty when the collection species names no API.
struct Pedido {
    double sequencial = 0;
    QString numero, idLink, orderNumber, situacao, cartaoSituacao, idApi;
    int tipoIntegracao = 0;
    // valorTotal is the amount to pre-authorise. valorEnviado is the value of the newest card
    // history row, 0 when there is none. valorTotalNota is the sum of the receivable titles tied
    // to the order and falls back to valorEnviado when there are none, which makes the capture a
    // whole one.
    platform::Currency valorTotal, valorEnviado, valorTotalNota, peso;
    QString descricaoProdutos;
};

// What a recorder writes: the order's columns that change, its history row, the link's notice,
// and whether it is a replicated change. Written in one transaction, or not at all.
struct Gravacao {
    // Two levels of absence: an empty optional leaves the column as it is, while an optional
    // holding a null QVariant writes NULL. Deleting a link relies on the second.
    std::optional<QVariant> idLink, urlLink, orderNumber;
    std::optional<QString> situacao, cartaoSituacao;
    bool dataAlteracao = false;
    // The QVariant members may be null and then go to the table as NULL; an invalid dataEvento
    // does the same through Data.
    struct Historico {
        QString operacao;
        QDateTime dataEvento;
        QVariant vigencia, valor, link, bandeira, codigo;
        int status = 0;
    };
    // The recorders shown fill this on each path that returns a Gravacao; Grava inserts no row
    // when it is empty.
    std::optional<Historico> historico;
    bool notificacao = false;
    // Chooses how Grava wraps its work: inside platform::replicated when true, in a plain
    // transaction when false.
    bool replicado = false;
};

// Text form of a moment for the SQL casts to timestamp, without zone or milliseconds. A missing or
// invalid moment becomes a null value, hence NULL in the row.
QVariant Data(const std::optional<QDateTime>& d)
{
    return d && d->isValid() ? QVariant(d->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant();
}

Json LeRetorno(const QString& retorno)
{
    // An empty reply gets its own message, apart from the one for a text that is not JSON.
    if (retorno.trimmed().isEmpty()) throw platform::Error(TCieloCheckout::MensagemRetornoVazio());
    // Exceptions are turned off in the parser, so bad text comes back as a discarded value and
    // must be tested before use. Arrays and bare values are refused too, as the recorders look
    // members up by name.
    const Json j = Json::parse(retorno.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::Error(QStringLiteral("Retorno da API não é um JSON válido: ") + retorno.left(200));
    return j;
}

// A member's value as text (numbers as written), empty when it is missing or null.
QString Texto(const Json& objeto, const char* nome)
{
    // Callers may pass what they found without checking it: a "payment" that is null or a plain
    // text gives an empty string here, which StatusTransacaoCartao turns into 0.
    if (!objeto.is_object()) return {};
    const auto it = objeto.find(nome);
    if (it == objeto.end() || it->is_null()) return {};
    return frame::TextoDoMembro(*it);
}

// Whole cents as text, in reais.
platform::Currency ValorDeCentavos(const QString& texto)
{
    const std::optional<qint64> centavos = platform::parseInteger(texto.trimmed());
    if (!centavos) throw platform::Error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
    // A cent is 100 of Currency's ten-thousandths: "1234" becomes 123400 units, that is 12.34.
    // Text that parseInteger does not take throws, so the recorder stops before anything is
    // written.
    return platform::Currency::fromUnits(*centavos * 100);
}

// Money travels as text and is cast to numeric by the INSERT, which avoids a detour through binary
// floating point.
QVariant Reais(platform::Currency valor) { return valor.toString(); }

QDateTime Agora() { return QDateTime::currentDateTime(); }

// GravaRetornoLink: a link created, updated or read ("I", "U", "G"), or deleted ("D").
Gravacao GravaRetornoLink(const QString& letra, const Pedido&, const QString& retorno)
{
    Gravacao g;
    Gravacao::Historico h;
    // A deletion does not look at the reply, so an empty body is fine. Link and address become
    // NULL, and the history gets status 5, cancelled.
    if (letra == u"D") {
        g.idLink = QVariant();
        g.urlLink = QVariant();
        g.cartaoSituacao = QStringLiteral("C");
        h.operacao = QStringLiteral("C");
        h.status = 5;
        h.dataEvento = Agora();
        g.historico = h;
        return g;
    }
    const Json j = LeRetorno(retorno);
    const QString url = Texto(j, "shortUrl");
    const QString expira = Texto(j, "expirationDate");
    // Default validity of 360 hours, or 15 days, from now; it stands when the reply has no
    // "expirationDate".
    std::optional<QDateTime> vigencia = Agora().addSecs(kHorasValidade * 3600);
    if (!expira.isEmpty()) {
        vigencia = DataDoProvedor(expira);
        // A date that is present but unreadable stops the recording instead of falling back to the
        // default validity.
        if (!vigencia) throw platform::Error(QStringLiteral("'%1' não é uma data válida.").arg(expira));
    }
    g.idLink = Texto(j, "id");
    g.urlLink = url;
    g.situacao = QStringLiteral("E");
    g.cartaoSituacao = QStringLiteral("P");
    // Operation "A" marks the rows whose validity AutorizacaoVigente looks up later; another
    // letter here would make the link count as having no validity.
    h.operacao = QStringLiteral("A");
    h.status = 1;
    // "price" is in whole cents: "15000" is stored as 150.00. This value becomes valorEnviado at
    // the next read of the order, as long as this row is the newest one.
    h.valor = Reais(ValorDeCentavos(Texto(j, "price")));
    h.vigencia = Data(vigencia);
    h.link = url;
    h.dataEvento = Agora();
    g.historico = h;
    // Creation, update and plain reading of a link share this path, so each of them also calls the
    // notification procedure.
    g.notificacao = true;
    return g;
}

// GravaRetornoTransacao: a capture's or a void's status; a capture the provider did not take is
// refused with its reason and nothing is recorded.
std::optional<Gravacao> GravaRetornoTransacao(bool captura, const Pedido& pedido, const QString& retorno)
{
    const Json j = LeRetorno(retorno);
    const QString texto = Texto(j, "status");
    // Here the provider's status is a number, unlike the payment queries, whose status is a text
    // that goes through StatusTransacaoCartao.
    const std::optional<int> status = platform::parseInt(texto.trimmed());
    if (!status) throw platform::Error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(texto));
    // Applies to captures alone: status 5 refuses a capture but is an ordinary answer to a void.
    // The exception leaves through Executa as its answer.
    if (captura) {
        if (const std::optional<QString> recusa = RecusaDaCaptura(*status))
            throw platform::Error(QStringLiteral("Erro ao capturar a transação: ") + *recusa);
    }
    // RecusaDaCaptura lets unknown numbers pass, so they are stopped here. A status of 0 or 9
    // records nothing, and Executa still answers "OK". For a capture, only 2 and 7 get past both
    // checks.
    if (*status < 1 || *status > 8) return std::nullopt;
    Gravacao g;
    g.cartaoSituacao = captura ? QStringLiteral("A") : QStringLiteral("C");
    Gravacao::Historico h;
    h.operacao = captura ? QStringLiteral("V") : QStringLiteral("C");
    h.dataEvento = Agora();
    // The row keeps the invoiced amount, not the one sent: with 150.00 sent and 120.00 invoiced it
    // holds 120.00. Being the newest row, it is what the next read takes as valorEnviado.
    h.valor = Reais(pedido.valorTotalNota);
    h.status = *status;
    g.historico = h;
    return g;
}

// Leaves out 0 (unknown), 1 (pending) and 6 (not finished): a payment still open changes neither
// the order nor its history, and can be queried again later.
bool StatusGravado(int status) { return status == 2 || status == 3 || status == 4 || status == 5 || status == 7 || status == 8; }

// GravaRetornoPagamentoPedido: the payment under the checkout order number.
std::optional<Gravacao> GravaRetornoPagamentoPedido(const Pedido&, const QString& retorno)
{
    const Json j = LeRetorno(retorno);
    // The value comes from the first item of the cart. An item without "unitPrice" counts as "0",
    // while a cart that is missing or has no items leaves the text empty.
    QString precoUnitario;
    const auto carrinho = j.find("cart");
    if (carrinho != j.end() && carrinho->is_object()) {
        const auto itens = carrinho->find("items");
        if (itens != carrinho->end() && itens->is_array() && !itens->empty()) {
            precoUnitario = Texto(itens->front(), "unitPrice");
            if (precoUnitario.isEmpty()) precoUnitario = QStringLiteral("0");
        }
    }
    // Without "payment" the empty object leads to status 0, so the function returns without
    // recording.
    const Json pagamento = j.contains("payment") ? j["payment"] : Json::object();
    const int status = StatusTransacaoCartao(Texto(pagamento, "status"));
    if (!StatusGravado(status)) return std::nullopt;
    Gravacao g;
    Gravacao::Historico h;
    // Denied gives "R"; paid or authorised gives "A" with history operation "F"; what is left
    // after StatusGravado, that is 4, 5 and 8, gives "C". The order's own situacao is not touched
    // here, unlike in GravaRetornoPagamentoLink.
    if (status == 3) {
        g.cartaoSituacao = QStringLiteral("R");
        h.operacao = QStringLiteral("C");
    } else if (status == 2 || status == 7) {
        g.cartaoSituacao = QStringLiteral("A");
        h.operacao = QStringLiteral("F");
    } else {
        g.cartaoSituacao = QStringLiteral("C");
        h.operacao = QStringLiteral("C");
    }
    h.valor = Reais(ValorDeCentavos(precoUnitario));
    // A missing or unreadable creation date is no error: the invalid QDateTime is stored as NULL.
    h.dataEvento = DataDoProvedor(Texto(pagamento, "createdDate")).value_or(QDateTime());
    const std::optional<QDateTime> finalizado = DataDoProvedor(Texto(pagamento, "finishedDate"));
    // Validity runs 360 hours from the finishing time: finished on 1 March at 10:00, it ends on 16
    // March at 10:00. Without a readable "finishedDate" the column is NULL.
    h.vigencia = Data(finalizado ? std::optional<QDateTime>(finalizado->addSecs(kHorasValidade * 3600)) : std::nullopt);
    h.status = status;
    const QString bandeira = Texto(pagamento, "brand"), codigo = Texto(pagamento, "authorizationCode");
    // Empty texts are stored as NULL, so that a missing brand or code does not look like a known
    // empty one.
    h.bandeira = bandeira.isEmpty() ? QVariant() : QVariant(bandeira);
    h.codigo = codigo.isEmpty() ? QVariant() : QVariant(codigo);
    g.historico = h;
    return g;
}

// GravaRetornoPagamentoLink: the payments of the link, the first order's counting; a replicated
// change of the order.
std::optional<Gravacao> GravaRetornoPagamentoLink(const Pedido&, const QString& retorno)
{
    const Json j = LeRetorno(retorno);
    const auto pedidos = j.find("orders");
    // A link with no orders has not been used for payment yet; nothing is recorded and the answer
    // remains "OK".
    if (pedidos == j.end() || !pedidos->is_array() || pedidos->empty()) return std::nullopt;
    const Json& primeiro = pedidos->front();
    const Json pagamento = primeiro.is_object() && primeiro.contains("payment") ? primeiro["payment"] : Json::object();
    const int status = StatusTransacaoCartao(Texto(pagamento, "status"));
    if (!StatusGravado(status)) return std::nullopt;
    Gravacao g;
    Gravacao::Historico h;
    // Same grouping of statuses as for the order number query, but this one also moves the order's
    // situacao, and a paid or authorised payment is recorded under "P".
    if (status == 3) {
        g.situacao = QStringLiteral("C");
        g.cartaoSituacao = QStringLiteral("R");
        h.operacao = QStringLiteral("C");
    } else if (status == 2 || status == 7) {
        g.situacao = QStringLiteral("A");
        g.cartaoSituacao = QStringLiteral("A");
        h.operacao = QStringLiteral("P");
    } else {
        g.situacao = QStringLiteral("C");
        g.cartaoSituacao = QStringLiteral("C");
        h.operacao = QStringLiteral("C");
    }
    const QString orderNumber = Texto(primeiro, "orderNumber");
    // Set only when present, so an expired reply with an empty number does not erase a stored one.
    // The order number query, the capture and the void all depend on this column.
    if (!orderNumber.isEmpty()) g.orderNumber = orderNumber;
    g.dataAlteracao = true;
    h.dataEvento = DataDoProvedor(Texto(pagamento, "createdDate")).value_or(QDateTime());
    // Counted from the moment of recording, whereas the order number query counts from the
    // payment's finishing time.
    h.vigencia = Data(Agora().addSecs(kHorasValidade * 3600));
    h.valor = Reais(ValorDeCentavos(Texto(pagamento, "price")));
    h.status = status;
    g.historico = h;
    g.replicado = true;
    return g;
}

// Writes what a recorder decided, as one unit on the module's connection.
void Grava(platform::Connection& conexao, const Pedido& pedido, const Gravacao& g)
{
    // Taken once, so the order's change date and the history row's date carry the same instant.
    const QDateTime agora = Agora();
    // Kept as a function because the same steps run under either of the two wrappers at the end.
    const auto trabalho = [&] {
        // A separate 1 or 0 goes with each column, since a null parameter alone could not say
        // whether to keep the value or clear it. After a deletion m_id_link is 1 with a null
        // id_link, so the column becomes NULL; after a capture it is 0 and the column stays.
        const auto marca = [](const auto& campo) { return campo.has_value() ? 1 : 0; };
        conexao.execute(QStringLiteral(R"(
            UPDATE tulva_ven.pedido
               SET id_link = CASE WHEN :m_id_link = 1 THEN CAST(:id_link AS varchar) ELSE id_link END,
                   url_link = CASE WHEN :m_url_link = 1 THEN CAST(:url_link AS varchar) ELSE url_link END,
                   order_number_link = CASE WHEN :m_order_number = 1 THEN CAST(:order_number AS varchar) ELSE order_number_link END,
                   situacao = CASE WHEN :m_situacao = 1 THEN CAST(:situacao AS varchar) ELSE situacao END,
                   cartao_situacao = CASE WHEN :m_cartao = 1 THEN CAST(:cartao AS varchar) ELSE cartao_situacao END,
                   data_alteracao = CASE WHEN :m_data_alteracao = 1 THEN CAST(:agora AS timestamp) ELSE data_alteracao END
             WHERE sequencial_pedido = :sequencial_pedido)"),
                        {{QStringLiteral("m_id_link"), marca(g.idLink)},
                         {QStringLiteral("id_link"), g.idLink.value_or(QVariant())},
                         {QStringLiteral("m_url_link"), marca(g.urlLink)},
                         {QStringLiteral("url_link"), g.urlLink.value_or(QVariant())},
                         {QStringLiteral("m_order_number"), marca(g.orderNumber)},
                         {QStringLiteral("order_number"), g.orderNumber.value_or(QVariant())},
                         {QStringLiteral("m_situacao"), marca(g.situacao)},
                         {QStringLiteral("situacao"), g.situacao.value_or(QString())},
                         {QStringLiteral("m_cartao"), marca(g.cartaoSituacao)},
                         {QStringLiteral("cartao"), g.cartaoSituacao.value_or(QString())},
                         {QStringLiteral("m_data_alteracao"), g.dataAlteracao ? 1 : 0},
                         {QStringLiteral("agora"), Data(agora)},
                         {QStringLiteral("sequencial_pedido"), pedido.sequencial}});
        // Inserted after the order's update and under the same wrapper, so the two belong to one
        // unit. The sequence gives the growing id by which kSqlPedido finds the newest row.
        if (g.historico) {
            const Gravacao::Historico& h = *g.historico;
            conexao.execute(QStringLiteral(R"(
                INSERT INTO tulva_ven.historico_transacao_cartao
                       (id_historico_transacao_cartao, sequencial_pedido, operacao, data, data_evento,
                        vigencia_autorizacao, valor, status, link_preautorizacao, bandeira, codigo_autorizacao)
                VALUES (nextval('tulva_ven.sq_historico_transacao_cartao'), :sequencial_pedido, :operacao,
                        CAST(:agora AS timestamp), CAST(:data_evento AS timestamp), CAST(:vigencia AS timestamp),
                        CAST(:valor AS numeric), :status, CAST(:link AS varchar), CAST(:bandeira AS varchar),
                        CAST(:codigo AS varchar)))"),
                            {{QStringLiteral("sequencial_pedido"), pedido.sequencial},
                             {QStringLiteral("agora"), Data(agora)},
                             {QStringLiteral("operacao"), h.operacao},
                             {QStringLiteral("data_evento"), Data(h.dataEvento)},
                             {QStringLiteral("vigencia"), h.vigencia},
                             {QStringLiteral("valor"), h.valor},
                             {QStringLiteral("status"), h.status},
                             {QStringLiteral("link"), h.link},
                             {QStringLiteral("bandeira"), h.bandeira},
                             {QStringLiteral("codigo"), h.codigo}});
        }
        if (g.notificacao)
            conexao.execute(QStringLiteral("CALL tulva_ven_pkg_pedido.inserir_notificacao_link_pgto(:sequencial_pedido)"),
                            {{QStringLiteral("sequencial_pedido"), pedido.sequencial}});
    };
    // platform::replicated receives the work and runs it itself, hence the return before the plain
    // transaction.
    if (g.replicado) {
        platform::replicated(conexao, platform::localReplication(), trabalho);
        return;
    }
    // commit is reached only when all the steps went through; an exception from any of them leaves
    // before it.
    platform::Transaction t(conexao);
    trabalho();
    t.commit();
}

// One row of the operations' table.
enum class Verificacao { Nenhuma, Link, OrderNumber, Valores, NaoCanceladoEValores };
// Tells which path segments follow the service address. The captures and voids also use the query
// that CaminhoDaTransacao works out.
enum class Parametro { Nenhum, Link, PagamentosLink, OrderNumber, Captura, Cancelamento };
using Gravador = std::function<std::optional<Gravacao>(const Pedido&, const QString&)>;
// Describes an operation fully: what must hold before the call, what is sent and who records the
// reply. recurso is both the name under which the API's resource is enabled and looked up, and the
// one handed to RequestJson. A new operation needs a row here and its value in the enum, with no
// change to Executa unless it brings a new kind of check or path.
struct DefinicaoOperacao {
    const char* recurso;
    Verificacao verificacao;
    const char* letra;
    Parametro parametro;
    enum class Corpo { Vazio, LinkCriacao, Link } corpo;
    // Receives the order as read before the call and the raw reply. No value means there is
    // nothing to write; an exception means the reply is refused, and its message becomes the
    // answer.
    Gravador gravador;
    // Set on link creation alone, where the amount to pre-authorise is refreshed before it is
    // read.
    bool atualizaPercentual = false;
};

// The operation's enum value is the index into the table, so the rows must stay in the order of
// TCieloCheckout::Operacao. A row moved or inserted without the same change in the enum would run
// another operation under the called name.
const DefinicaoOperacao& Definicao(TCieloCheckout::Operacao operacao)
{
    using C = DefinicaoOperacao::Corpo;
    // Fits GravaRetornoLink to the recorder's signature. The letter is copied into the closure,
    // which lives as long as the table.
    const auto link = [](const char* letra) {
        return Gravador([l = QString::fromLatin1(letra)](const Pedido& p, const QString& r) { return std::optional(GravaRetornoLink(l, p, r)); });
    };
    // Static, so it is built on the first call and the reference returned stays valid afterwards.
    static const std::vector<DefinicaoOperacao> tabela = {
        {"CriarLinkPagamento", Verificacao::Nenhuma, "I", Parametro::Nenhum, C::LinkCriacao, link("I"), true},
        {"AtualizarLinkPagamento", Verificacao::Link, "U", Parametro::Link, C::Link, link("U")},
        {"ConsultarLinkPagamento", Verificacao::Link, "G", Parametro::Link, C::Vazio, link("G")},
        {"ExcluirLinkPagamento", Verificacao::Link, "D", Parametro::Link, C::Vazio, link("D")},
        {"ConsultarPagamentoIDLink", Verificacao::Link, "G", Parametro::PagamentosLink, C::Vazio, GravaRetornoPagamentoLink},
        {"ConsultarPagamentoCheckoutOrderNumber", Verificacao::OrderNumber, "G", Parametro::OrderNumber, C::Vazio,
         GravaRetornoPagamentoPedido},
        {"CapturarTransacao", Verificacao::Valores, "U", Parametro::Captura, C::Vazio,
         [](const Pedido& p, const QString& r) { return GravaRetornoTransacao(true, p, r); }},
        {"CancelarTransacao", Verificacao::NaoCanceladoEValores, "U", Parametro::Cancelamento, C::Vazio,
         [](const Pedido& p, const QString& r) { return GravaRetornoTransacao(false, p, r); }},
    };
    return tabela[size_t(operacao)];
}

Pedido LePedido(platform::Connection& conexao, const QString& idPedido)
{
    // Text that is no number is looked up as key 0 and, with no such row, ends in the message of
    // an order not found.
    const platform::Result r = conexao.exec(QString::fromUtf8(kSqlPedido),
                                            {{QStringLiteral("sequencial_pedido"), platform::parseNumber(idPedido.trimmed()).value_or(0)}});
    if (r.rowCount() == 0) throw platform::Error(TCieloCheckout::MensagemPedidoNaoEncontrado());
    Pedido p;
    // Columns are read by position in kSqlPedido, so a column added in the middle of its select
    // list shifts the numbers below. Position 6 and position 9 are selected but not read here.
    p.numero = r.value(0, 0).toString();
    p.sequencial = r.value(0, 1).toDouble();
    p.idLink = r.value(0, 2).toString();
    p.orderNumber = r.value(0, 3).toString();
    p.situacao = r.value(0, 4).toString();
    p.cartaoSituacao = r.value(0, 5).toString();
    // The species is joined with LEFT JOIN and may be missing; 0 then stands for its type and is
    // refused by the check at the end.
    p.tipoIntegracao = r.isNull(0, 7) ? 0 : r.value(0, 7).toInt();
    p.idApi = r.isNull(0, 8) ? QString() : QString::number(r.value(0, 8).toLongLong());
    p.valorTotal = platform::Currency::fromVariant(r.value(0, 10));
    p.valorEnviado = platform::Currency::fromVariant(r.value(0, 11));
    p.valorTotalNota = platform::Currency::fromVariant(r.value(0, 12));
    p.peso = platform::Currency::fromVariant(r.value(0, 13));
    p.descricaoProdutos = r.value(0, 14).toString();
    // Only integration type 1 is accepted. The check sits in the reading, so no operation reaches
    // the provider for an order of another species.
    if (p.tipoIntegracao != 1) throw platform::Error(TCieloCheckout::MensagemEspecie());
    return p;
}

// AutorizacaoVigente: the latest validity of the order's links (its delivery date when none has
// one) not yet past.
bool AutorizacaoVigente(platform::Connection& conexao, double pedido)
{
    // Looks at rows of operation "A" only. max ignores NULLs, so the delivery date counts when
    // none of the rows has a validity. Without any such row there is no group, bool_or gives NULL
    // and coalesce makes it false. The second in which the validity ends still counts as valid.
    return conexao.scalar(QStringLiteral(R"(
        SELECT coalesce(bool_or(v.vigente), false)
          FROM (SELECT coalesce(max(h.vigencia_autorizacao), p.data_entrega) >= localtimestamp(0) AS vigente
                  FROM tulva_ven.historico_transacao_cartao h
                  JOIN tulva_ven.pedido p ON p.sequencial_pedido = h.sequencial_pedido
                 WHERE h.sequencial_pedido = :sequencial_pedido AND h.operacao = 'A'
                 GROUP BY p.data_entrega) v)"),
                          {{QStringLiteral("sequencial_pedido"), pedido}})
        .toBool();
}

// ValidaTokenCheckout: the stored token while it is valid, else a new one asked for with the
// client's Basic login and stored.
void ValidaTokenCheckout(TTelvarroCheckoutConn& modulo, const QString& idApi, const QString& idPedido)
{
    platform::Connection& conexao = modulo.FDConnection();
    const platform::Result r = conexao.exec(QStringLiteral("SELECT validade_token FROM tulva_mat.integracao_api WHERE id_integracao_api = :id"),
                                            {{QStringLiteral("id"), idApi.toLongLong()}});
    // A missing row or an empty validity goes on to ask for a token. The comparison uses this
    // machine's clock, the same one that sets the validity below.
    if (r.rowCount() > 0 && !r.isNull(0, 0) && QDateTime::currentDateTime() < r.value(0, 0).toDateTime()) return;
    try {
        int status = 0;
        QString retorno;
        // Preset text for a disabled Token resource: as it is not "OK", the check below fails
        // without any request made.
        QString resposta = QStringLiteral("Recurso Token não habilitado.");
        if (modulo.RecursoHabilitado(idApi, QStringLiteral("Token")))
            resposta = modulo.RequestJson(idApi, QStringLiteral("I"), modulo.RetornaNomeServico(idApi, QStringLiteral("Token")), QString(),
                                          idPedido, Json::object(), {}, status, retorno, QStringLiteral("I"), TAutenticacao::BASIC,
                                          false, true);
        // Both are required: the module's own answer must be "OK" and the HTTP status in the 200s.
        if (resposta != u"OK" || status < 200 || status > 299)
            throw platform::Error(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        const Json j = LeRetorno(retorno);
        const QString token = Texto(j, "access_token");
        const std::optional<qint64> expira = platform::parseInteger(Texto(j, "expires_in").trimmed());
        if (token.isEmpty() || !expira) throw platform::Error(QStringLiteral("Falha ao gerar o Token de Autenticação."));
        // "expires_in" is in seconds: "1200" gives a validity 20 minutes from now.
        const QDateTime validade = QDateTime::currentDateTime().addMSecs(*expira * 1000);
        conexao.execute(QStringLiteral(R"(
            UPDATE tulva_mat.integracao_api
               SET token = :token, validade_token = CAST(:validade AS timestamp)
             WHERE id_integracao_api = :id)"),
                        {{QStringLiteral("token"), token},
                         {QStringLiteral("validade"), validade.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
                         {QStringLiteral("id"), idApi.toLongLong()}});
    } catch (const std::exception&) {
        // Every failure in the block, including the messages thrown above and database errors, is
        // replaced by one message, so the caller does not see the detailed cause.
        throw platform::Error(TCieloCheckout::MensagemFalhaToken());
    }
}

} // namespace

// Runs any operation in fixed steps: find its row, refresh the amount if the row asks for it, read
// the order, check it, get a token, call the provider, record the reply. The answer is "OK" or a
// message; standard exceptions are turned into text, so callers test the string. Recording is
// reached only with "OK". Refusals by the checks return before any request is made.
QString TCieloCheckout::Executa(Operacao operacao, const QString& idPedido, QString& jsonRetorno)
{
    const DefinicaoOperacao& d = Definicao(operacao);
    const QString recurso = QString::fromLatin1(d.recurso);
    const QString letra = QString::fromLatin1(d.letra);
    try {
        // Each call has its own module, on the given session when there is one. The connection
        // taken from it is a reference, so the module must live until the recording is done.
        std::unique_ptr<TTelvarroCheckoutConn> modulo =
            sessao_ ? std::make_unique<TTelvarroCheckoutConn>(*sessao_) : std::make_unique<TTelvarroCheckoutConn>();
        platform::Connection& conexao = modulo->FDConnection();
        // AtualizaPercPreAutorizacao: the amount to pre-authorise refreshed before the order is read.
        if (d.atualizaPercentual && !idPedido.trimmed().isEmpty() && idPedido.trimmed() != u"0")
            conexao.execute(QStringLiteral("CALL tulva_ven_pkg_pedido.atualiza_perc_pre_autorizacao(:p)"),
                            {{QStringLiteral("p"), platform::parseNumber(idPedido.trimmed()).value_or(0)}});
        // Read after the refresh above, so that valorTotal carries the new amount into the link
        // document.
        const Pedido pedido = LePedido(conexao, idPedido);

        // Filled just for captures and voids; the switch on the path below dereferences it in
        // those same two cases.
        std::optional<CaminhoTransacao> transacao;
        switch (d.verificacao) {
        case Verificacao::Nenhuma: break;
        case Verificacao::Link:
            if (pedido.idLink.trimmed().isEmpty()) return MensagemSemLink();
            break;
        case Verificacao::OrderNumber:
            if (pedido.orderNumber.isEmpty()) return MensagemSemOrderNumber();
            break;
        case Verificacao::NaoCanceladoEValores:
            // An order already at "C" is answered here, so a second void does not go out.
            // Otherwise the amounts are checked as for a capture.
            if (pedido.cartaoSituacao == u"C") return MensagemJaCancelado();
            [[fallthrough]];
        case Verificacao::Valores:
            // The flag picks "capture" or "void". An invoiced amount above the one sent gives no
            // path and ends the operation.
            transacao = CaminhoDaTransacao(pedido.valorEnviado, pedido.valorTotalNota, d.parametro == Parametro::Captura);
            if (!transacao) return MensagemValorMaior();
            break;
        }

        QString resposta = QStringLiteral("OK");
        // Cleared after the checks, so a refusal by one of them leaves the caller's text as it
        // was, while past this point an old reply cannot be taken for a new one.
        jsonRetorno.clear();
        // With the resource disabled no request is made and the reply stays empty; a recorder that
        // reads it through LeRetorno then refuses it with the empty reply message.
        if (modulo->RecursoHabilitado(pedido.idApi, recurso)) {
            try {
                // Must precede the request, which logs in with OAUTH2 and needs a stored token
                // that is still valid.
                ValidaTokenCheckout(*modulo, pedido.idApi, idPedido);
                const QString servico = modulo->RetornaNomeServico(pedido.idApi, recurso);
                QStringList parametro;
                QString consulta;
                switch (d.parametro) {
                case Parametro::Nenhum: break;
                case Parametro::Link: parametro = {pedido.idLink.trimmed()}; break;
                case Parametro::PagamentosLink: parametro = {pedido.idLink.trimmed(), QStringLiteral("payments")}; break;
                case Parametro::OrderNumber: parametro = {pedido.orderNumber}; break;
                case Parametro::Captura:
                case Parametro::Cancelamento:
                    // Number and verb are separate segments and the amount goes apart in consulta,
                    // because segments are encoded and the query is added as it is.
                    parametro = {pedido.orderNumber, transacao->operacao};
                    consulta = transacao->consulta;
                    break;
                }
                // Creation and update send the order's link document, and creation adds
                // "showDescription"; the other operations send an empty object.
                const Json corpo = d.corpo == DefinicaoOperacao::Corpo::Vazio
                                       ? Json::object()
                                       : DocumentoLink({pedido.numero, pedido.descricaoProdutos, pedido.valorTotal, pedido.peso},
                                                       d.corpo == DefinicaoOperacao::Corpo::LinkCriacao);
                // Validity is looked up for the payments of a link alone. The other operations
                // pass dataVigente as true, together with a flag saying that it is not to be
                // checked.
                const bool verificaVigencia = operacao == Operacao::PagamentoIDLink;
                const bool dataVigente = verificaVigencia ? AutorizacaoVigente(conexao, pedido.sequencial) : true;
                int status = 0;
                resposta = modulo->RequestJson(pedido.idApi, letra, servico, recurso, idPedido, corpo, parametro, status,
                                               jsonRetorno, letra, TAutenticacao::OAUTH2, verificaVigencia, dataVigente, consulta);
            } catch (const std::exception& e) {
                // A failure of the token or the request becomes the answer, so the next check
                // returns it and nothing is recorded.
                resposta = platform::MensagemDe(e);
            }
        }
        if (resposta != u"OK") return resposta;
        try {
            // A recorder without a value leaves the database alone and the answer stays "OK", as
            // for a payment still pending.
            if (const std::optional<Gravacao> g = d.gravador(pedido, jsonRetorno)) Grava(conexao, pedido, *g);
        } catch (const std::exception& e) {
            // By now the provider has answered, so the caller gets the recording's message while
            // jsonRetorno still holds the reply.
            return platform::MensagemDe(e);
        }
        return resposta;
    } catch (const std::exception& e) {
        // Catches what comes before the call: opening the module, refreshing the amount, an order
        // not found or of another species.
        return platform::MensagemDe(e);
    }
}

// The public operations differ only in the row they choose; their checks, bodies and recorders are
// in Definicao.
QString TCieloCheckout::CriarLinkPagamento(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::CriarLink, idPedido, jsonRetorno); }
QString TCieloCheckout::AtualizarLinkPagamento(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::AtualizarLink, idPedido, jsonRetorno); }
QString TCieloCheckout::ConsultarLinkPagamento(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::ConsultarLink, idPedido, jsonRetorno); }
QString TCieloCheckout::ExcluirLinkPagamento(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::ExcluirLink, idPedido, jsonRetorno); }
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::PagamentoIDLink, idPedido, jsonRetorno); }
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& idPedido, QString& jsonRetorno)
{
    return Executa(Operacao::PagamentoOrderNumber, idPedido, jsonRetorno);
}
// With 150.00 sent and 120.00 invoiced, the path ends in "capture" with "?amount=12000"; a reply
// of status 2 sets cartao_situacao to "A" and adds a history row "V" of 120.00.
QString TCieloCheckout::CapturarTransacao(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::Captura, idPedido, jsonRetorno); }
// The same amounts lead to "void" with the same query; a reply of status 5 is accepted, sets
// cartao_situacao to "C" and makes a later void stop at the check.
QString TCieloCheckout::CancelarTransacao(const QString& idPedido, QString& jsonRetorno) { return Executa(Operacao::Cancelamento, idPedido, jsonRetorno); }

} // namespace tulva::integrations::checkout
