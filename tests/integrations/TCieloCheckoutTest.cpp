// The card-checkout client against the REST stand-in on real PostgreSQL (seed "checkout"): each
// operation's rows on the order and in its card history, the requests as the provider gets them,
// the token, the failures that write nothing, the system's peers answering from the client, and
// the history window of the rows it wrote.
#include "integrations/checkout/TCieloCheckout.h"

#include "integrations/IntegracoesSistema.h"
#include "integrations/registry/RegistroIntegracao.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicosIntegracaoLocal.h"
#include "orders/RegrasCancelamento.h"
#include "orders/TF_HistoricoTransacaoPagamento.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/LinhasHistoricoCartao.h"
#include "support/Retrato.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDateTime>
#include <QHeaderView>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::checkout;
using namespace Qt::StringLiterals;
using integrations::registry::Json;
using Pagamento = host::ServicosIntegracaoLocal::PagamentoCheckout;

namespace {

const QString kSegredo = QStringLiteral("segredo-checkout-teste"); // never to be seen in a row or a message

class Checkout : public ::testing::Test {
protected:
    // The validity is put one minute in the past, so the first operation of a test that reaches
    // the provider has to log in first. That is why the first test sees two calls for a single
    // create.
    void SetUp() override
    {
        test::SemeiaSeFaltar(banco(), "checkout", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 162"));
        // Pointed at this test's stand-in, with a token it never issued and that is expired.
        executa(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, validade_token = localtimestamp - interval '1 minute'"
                               " WHERE id_integracao_api = 162"),
                {{"url", servico.url() + u'/'}});
        servico.ligaCheckout(QStringLiteral("cliente-checkout"), kSegredo);
    }
    void TearDown() override
    {
        // No secret, password or token in the log.
        const platform::Result r = banco().exec(QStringLiteral("SELECT json_envio || json_retorno || mensagem_retorno FROM tulva_mat.integracao_log"));
        // The tokens issued in this test are joined by the one stored in the row, which is the
        // earlier one when no login took place.
        QStringList tokens = servico.tokensCheckout();
        tokens << banco().scalar(QStringLiteral("SELECT token FROM tulva_mat.integracao_api WHERE id_integracao_api = 162")).toString();
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString linha = r.value(i, 0).toString();
            EXPECT_FALSE(linha.contains(kSegredo));
            for (const QString& token : tokens) {
                // Every string contains the empty string, so an empty token would fail on each log
                // row.
                if (!token.isEmpty()) {
                    EXPECT_FALSE(linha.contains(token)) << "a token issued in this test";
                }
            }
        }
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Names are bound without the colon: the pair "url" fills :url in the statement.
    void executa(const QString& sql, const QList<QPair<QString, QVariant>>& valores = {})
    {
        platform::Params p;
        for (const auto& [n, v] : valores) p.bind(n, v);
        banco().execute(sql, p);
    }

    struct Resultado {
        QString resposta, json;
    };
    // Takes the operation as a member pointer and runs it on a new client each time. Nothing held
    // in a client object can pass from one call to the next, so a token reused between two calls
    // must have come from the database.
    Resultado chama(QString (TCieloCheckout::*operacao)(const QString&, QString&), int pedido)
    {
        TCieloCheckout cliente(&banco());
        Resultado r;
        r.resposta = (cliente.*operacao)(QString::number(pedido), r.json);
        EXPECT_FALSE(r.resposta.contains(kSegredo));
        return r;
    }
    // The order's link, order number, situation and card situation.
    QString pedido(int p)
    {
        // concat_ws leaves out nulls, which would shift the later fields, so the nullable ones
        // become "-". The tests rely on the positions: 0 link id, 1 link address, 2 order number,
        // 3 situation, 4 card situation.
        return banco().scalar(QStringLiteral("SELECT concat_ws('|', coalesce(id_link, '-'), coalesce(url_link, '-'), coalesce(order_number_link, '-'),"
                                             " situacao, coalesce(cartao_situacao, '-')) FROM tulva_ven.pedido WHERE sequencial_pedido = :p"),
                              {{QStringLiteral("p"), p}})
            .toString();
    }
    // The history rows the client wrote (the seed's have ids above 1,000,000), oldest first.
    QStringList historico(int p)
    {
        // The six fields keep their places through "-" for null. FM removes the padding of
        // to_char, so 732.59 reads "732.59" and zero reads "0.00". Ids rise with each insert, so
        // ordering by them gives the order of the operations.
        const platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT concat_ws('|', operacao, status, coalesce(to_char(valor, 'FM9999990.00'), '-'), coalesce(link_preautorizacao, '-'),
                             coalesce(bandeira, '-'), coalesce(codigo_autorizacao, '-'))
              FROM tulva_ven.historico_transacao_cartao
             WHERE sequencial_pedido = :p AND id_historico_transacao_cartao < 1000000
             ORDER BY id_historico_transacao_cartao)"),
                                                {{QStringLiteral("p"), p}});
        QStringList linhas;
        for (int i = 0; i < r.rowCount(); ++i) linhas << r.value(i, 0).toString();
        return linhas;
    }
    // Reads one column of the client's newest history row, null when it wrote none. A column name
    // cannot be a bound parameter, so it goes into the text through arg; callers pass literals.
    QVariant ultimo(int p, const char* coluna)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_ven.historico_transacao_cartao WHERE sequencial_pedido = :p"
                                             " AND id_historico_transacao_cartao < 1000000"
                                             " ORDER BY id_historico_transacao_cartao DESC LIMIT 1").arg(QLatin1String(coluna)),
                              {{QStringLiteral("p"), p}});
    }
    // The calls of the provider's operations (the token's left out), as "METHOD target".
    QStringList chamadas()
    {
        // With the token requests left out, the expected lists hold whether or not a call had to
        // log in. Tests that must prove that nothing at all was sent read servico.chamadas()
        // instead.
        QStringList out;
        for (const auto& c : servico.chamadas())
            if (c.caminho != u"/checkout/token") out << c.metodo + u' ' + c.alvo;
        return out;
    }
    // Turns a resource off by renaming its row with the prefix "desligado-", and on by taking the
    // prefix away. The WHERE looks for the name of the opposite state, so asking twice for the
    // same state changes nothing.
    void recurso(const char* nome, bool ligado)
    {
        executa(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET nome_recurso = :novo WHERE id_integracao_api = 162 AND nome_recurso = :nome"),
                {{"novo", ligado ? QString::fromLatin1(nome) : u"desligado-"_s + QString::fromLatin1(nome)},
                 {"nome", ligado ? u"desligado-"_s + QString::fromLatin1(nome) : QString::fromLatin1(nome)}});
    }
    // Whole minutes apart in either direction, cut down: 119 seconds count as 1. A limit of 2
    // therefore accepts anything under three minutes.
    static qint64 minutosDe(const QDateTime& a, const QDateTime& b) { return std::abs(a.secsTo(b)) / 60; }

    test::BibliotecaConectada biblioteca;
    host::ServicosIntegracaoLocal servico;
};

// Create (the raise refreshed first, the notice queued, 360 hours without "expirationDate"),
// update, read and delete of one order's link: the requests, the order and its history.
TEST_F(Checkout, ALinkIsCreatedUpdatedReadAndDeleted)
{
    const Resultado criado = chama(&TCieloCheckout::CriarLinkPagamento, 16201);
    ASSERT_EQ(criado.resposta, "OK") << criado.json.toStdString();
    const auto todas = servico.chamadas();
    // Stops the test here if the count differs, as the lines below index both calls.
    ASSERT_EQ(todas.size(), 2);
    EXPECT_EQ(todas[0].alvo, "/checkout/token");
    EXPECT_EQ(todas[0].basicaUsuario, "cliente-checkout") << "the client id trimmed, with its secret";
    EXPECT_EQ(todas[1].metodo, "POST");
    EXPECT_TRUE(todas[1].portadorAceito) << "the new token as bearer";
    // Each value a currency field 21 wide: the blanks, then "R$" against the amount.
    const QString descricao = u"PICANHA BOVINA RESFR -     10,500(KG) - "_s + QString(13, u' ') + u"R$628,95|CAIXA ISOPOR         -      2,400(KG) - "_s
                              + QString(14, u' ') + u"R$37,04|"_s;
    // The price is in cents and the weight in grams: (628.95 + 37.04) * 1.1 = 732.589, rounded to
    // 732.59 and sent as 73259; 10.5 kg + 2.4 kg = 12900. Each currency field is 21 wide, so
    // "R$628,95" takes 13 blanks and "R$37,04" takes 14.
    EXPECT_EQ(QString::fromUtf8(todas[1].corpo),
              uR"j({"Type":"Asset","name":"Pedido (6201)","description":")j"_s + descricao
                  + uR"j(","showDescription":"true","price":"73259","weight":"12900","shipping":{"type":"Free"},"SoftDescriptor":"Pedido6201"})j"_s)
        << "the raise of 10 % refreshed before the amount was read";
    // The order number is still empty after a create: it is filled later, from a reading of the
    // link's payments.
    EXPECT_EQ(pedido(16201), "lnk-1|https://pag.local/lnk-1|-|E|P");
    EXPECT_EQ(historico(16201), (QStringList{"A|1|732.59|https://pag.local/lnk-1|-|-"}));
    EXPECT_LE(minutosDe(ultimo(16201, "vigencia_autorizacao").toDateTime(), QDateTime::currentDateTime().addSecs(360 * 3600)), 2);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT destinatario || ' ' || assunto || ' ' || mensagem FROM tulva.notificacao WHERE chave = '16201'")).toString(),
              "compras@ibiraputa.example Pedido 6201: link de pagamento Pague o pedido 6201 em https://pag.local/lnk-1");
    // The newest log row is the create's even though a login came before it, because the token
    // request leaves no row.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT identificador || ' ' || chave || ' ' || situacao FROM tulva_mat.integracao_log ORDER BY id_integracao_log DESC LIMIT 1")).toString().toStdString(),
              "INCLUSÃO 16201 Integração Concluida");
    // The update that follows depends on this: only a token still valid lets it go out without a
    // second login.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 162 AND validade_token > localtimestamp + interval '15 minutes'")).toInt(), 1)
        << "the new token stored with its validity";

    // The update: a PUT of the document without "showDescription"; the token still valid.
    servico.limpaChamadas();
    // One kilogram more of the first item adds 59.90 to the order, which must show in the price of
    // the update.
    executa(QStringLiteral("UPDATE tulva_ven.item_pedido SET quantidade = 11.5 WHERE sequencial_item_pedido = 1620101"));
    ASSERT_EQ(chama(&TCieloCheckout::AtualizarLinkPagamento, 16201).resposta, "OK");
    // The count runs from the start of the test and is not reset by limpaChamadas, so 1 is still
    // the login of the create.
    EXPECT_EQ(servico.tokensEmitidos(), 1) << "a valid token is reused";
    ASSERT_EQ(chamadas(), (QStringList{"PUT /checkout/products/lnk-1"}));
    EXPECT_FALSE(servico.chamadas()[0].corpo.contains("showDescription"));
    EXPECT_TRUE(servico.chamadas()[0].corpo.contains(R"("price":"79848")")) << "(628.95 + 59.90 + 37.04) * 1.1";

    // The read: a GET carrying the empty object.
    servico.limpaChamadas();
    ASSERT_EQ(chama(&TCieloCheckout::ConsultarLinkPagamento, 16201).resposta, "OK");
    ASSERT_EQ(chamadas(), (QStringList{"GET /checkout/products/lnk-1"}));
    EXPECT_EQ(servico.chamadas()[0].cabecalho(QStringLiteral("Content-Length")), "2") << "the empty object's text";

    // The delete: the link gone from the order, a cancellation in the history.
    servico.limpaChamadas();
    ASSERT_EQ(chama(&TCieloCheckout::ExcluirLinkPagamento, 16201).resposta, "OK");
    EXPECT_EQ(chamadas(), (QStringList{"DELETE /checkout/products/lnk-1"}));
    // Only the link and the card situation change on a delete; the order's own situation stays
    // "E".
    EXPECT_EQ(pedido(16201), "-|-|-|E|C");
    // The update and the read each add an "A" row with the new amount, 798.48. The cancellation
    // row carries neither amount nor link.
    EXPECT_EQ(historico(16201), (QStringList{"A|1|732.59|https://pag.local/lnk-1|-|-", "A|1|798.48|https://pag.local/lnk-1|-|-",
                                             "A|1|798.48|https://pag.local/lnk-1|-|-", "C|5|-|-|-|-"}));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '16201'")).toInt(), 3);
    EXPECT_TRUE(servico.linksCheckout().isEmpty());
    // Without a link the operations that need one refuse before any call.
    servico.limpaChamadas();
    EXPECT_EQ(chama(&TCieloCheckout::ConsultarLinkPagamento, 16201).resposta, TCieloCheckout::MensagemSemLink());
    // Checked on the full list of calls, so a login before the refusal would fail here too.
    EXPECT_TRUE(servico.chamadas().isEmpty());
}

// A resource that is off sends nothing: a create answers the empty reply's message and writes
// nothing; a delete still clears the link and records its cancellation (the provider's link
// stays). The system's peers create the link as the order close does; a species that is not the
// checkout's is refused.
TEST_F(Checkout, AResourceThatIsOffSendsNothing)
{
    // The resource is switched back on right after the call, since the peers' create further down
    // needs it. The full call list is checked, so not even a login may go out for a resource that
    // is off.
    recurso("CriarLinkPagamento", false);
    EXPECT_EQ(chama(&TCieloCheckout::CriarLinkPagamento, 16202).resposta, TCieloCheckout::MensagemRetornoVazio());
    recurso("CriarLinkPagamento", true);
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_EQ(pedido(16202), "-|-|-|A|-");
    EXPECT_TRUE(historico(16202).isEmpty());

    namespace fi = fiscal_docs::integrations;
    integrations::IntegracoesSistema pares;
    const fi::RespostaCartao r = pares.CriarLinkPagamento(QStringLiteral("16202"));
    ASSERT_EQ(r.resultado, "OK");
    // 20.01 * 1.1 = 22.011, which is 2201 cents. The weight of 2.0005 kg is 2000.5 g and goes up
    // to 2001, and the product line shows the same rounding as 2,001.
    EXPECT_EQ(QString::fromStdString(Json::parse(r.json.toStdString())["price"].get<std::string>()), "2201") << "20.01 raised 10 %, half away";
    EXPECT_TRUE(servico.chamadas().last().corpo.contains(R"("weight":"2001")")) << "2.0005 kg";
    EXPECT_TRUE(servico.chamadas().last().corpo.contains(R"(LINGUICA TOSCANA     -      2,001(KG) -               R$20,01|")"));
    const QString link = pedido(16202).section(u'|', 0, 0);

    servico.limpaChamadas();
    recurso("ExcluirLinkPagamento", false);
    EXPECT_EQ(chama(&TCieloCheckout::ExcluirLinkPagamento, 16202).resposta, "OK");
    recurso("ExcluirLinkPagamento", true);
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_EQ(pedido(16202), "-|-|-|E|C");
    EXPECT_EQ(historico(16202).last(), "C|5|-|-|-|-");
    EXPECT_EQ(servico.linksCheckout(), QStringList{link}) << "the provider's link stays";

    // Both refusals come back as the result text. An order number that is not a number gets the
    // same answer as an order that does not exist.
    EXPECT_EQ(pares.CriarLinkPagamento(QStringLiteral("16210")).resultado, TCieloCheckout::MensagemEspecie());
    EXPECT_EQ(pares.CriarLinkPagamento(QStringLiteral("x")).resultado, TCieloCheckout::MensagemPedidoNaoEncontrado());
}

// A link's payments: a 404 without body is a failure while the authorisation is current, and so
// is one with a body; paid, the order takes the checkout's number; denied and then expired once
// the authorisation lapsed (the reply made here, dated now).
TEST_F(Checkout, ALinksPaymentsAreRecordedAsReplicatedChanges)
{
    // The payment is given as status, amount in cents and order number. The answer fixed by
    // responde on the next line takes precedence over it until restaura is called for the same
    // path.
    servico.definePagamentoLink(QStringLiteral("lnk-16203"), {QStringLiteral("PAID"), 55000, QStringLiteral("ord-16203")});
    servico.responde(QStringLiteral("/checkout/products/lnk-16203/payments"), {404, {}});
    Resultado r = chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16203);
    // The error text is "Erro ao executar " followed by the reply's body, so an empty body leaves
    // only the trailing blank.
    EXPECT_EQ(r.resposta, integrations::registry::DocumentoErro(QStringLiteral("Erro ao executar "))) << "the authorisation is current";
    servico.responde(QStringLiteral("/checkout/products/lnk-16203/payments"), {404, R"({"message":"Link não encontrado"})"});
    r = chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16203);
    EXPECT_EQ(r.resposta, integrations::registry::DocumentoErro(uR"(Erro ao executar {"message":"Link não encontrado"})"_s));
    EXPECT_EQ(r.json, R"({"message":"Link não encontrado"})");
    EXPECT_EQ(pedido(16203), "lnk-16203|https://pag.local/lnk-16203|-|E|P");
    EXPECT_TRUE(historico(16203).isEmpty());

    servico.restaura(QStringLiteral("/checkout/products/lnk-16203/payments"));
    ASSERT_EQ(chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16203).resposta, "OK");
    // A paid link sets three things on the order: its number, its situation and its card
    // situation, "A" for both. In the history row, status 2 is the one the history window shows as
    // "Pago".
    EXPECT_EQ(pedido(16203), "lnk-16203|https://pag.local/lnk-16203|ord-16203|A|A");
    EXPECT_EQ(historico(16203), (QStringList{"P|2|550.00|-|-|-"}));
    EXPECT_EQ(ultimo(16203, "data_evento").toDateTime(), QDateTime(QDate(2026, 12, 1), QTime(13, 0), QTimeZone::utc()).toLocalTime())
        << "the provider's UTC in local time";
    EXPECT_FALSE(banco().scalar(QStringLiteral("SELECT data_alteracao FROM tulva_ven.pedido WHERE sequencial_pedido = 16203")).isNull());

    // A denied payment without an order number leaves that column empty and moves the order to "C"
    // and the card to "R".
    servico.definePagamentoLink(QStringLiteral("lnk-16204"), {QStringLiteral("DENIED"), 55000, QString()});
    ASSERT_EQ(chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16204).resposta, "OK");
    EXPECT_EQ(pedido(16204), "lnk-16204|https://pag.local/lnk-16204|-|C|R");
    // With the authorisation of 16204 already past, a 404 no longer counts as a failure: the
    // client answers "OK" with a reply of its own that says EXPIRED. The same kind of answer was
    // an error for 16203, whose authorisation was current.
    Pagamento expirado;
    expirado.expirado = true;
    servico.definePagamentoLink(QStringLiteral("lnk-16204"), expirado);
    r = chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16204);
    ASSERT_EQ(r.resposta, "OK");
    EXPECT_TRUE(r.json.contains(u"EXPIRED"));
    EXPECT_EQ(pedido(16204), "lnk-16204|https://pag.local/lnk-16204|-|C|C");
    // The denied row keeps the 550.00 of the payment, while the expired one has no provider amount
    // and records 0.00.
    EXPECT_EQ(historico(16204), (QStringList{"C|3|550.00|-|-|-", "C|4|0.00|-|-|-"}));
    EXPECT_LE(minutosDe(ultimo(16204, "data_evento").toDateTime(), QDateTime::currentDateTime()), 1) << "dated now, in any zone";
    // The operation answered "OK", yet its log row keeps the pending situation. The earlier denied
    // reading of this order does not count here, so exactly one row matches.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log l JOIN tulva_mat.integracao_recurso r"
                                            " ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso = 'ConsultarPagamentoIDLink'"
                                            " AND l.chave = '16204' AND l.situacao = 'Integração Pendente (Cliente)'")).toInt(), 1)
        << "the expired reply logged with its 404";
}

// The payment under the order number (brand and code; an order without items; denied), the
// capture equal, partial, larger and answered "in processing", the void of a cancelled order
// and of an open one; the order number encoded once.
TEST_F(Checkout, PaymentsByOrderNumberCapturesAndVoids)
{
    Pagamento pago{QStringLiteral("PAID"), 50000};
    pago.bandeira = QStringLiteral("Visa");
    pago.codigoAutorizacao = QStringLiteral("AUT-9");
    servico.definePedidoCheckout(QStringLiteral("ord-16205"), pago);
    ASSERT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16205).resposta, "OK");
    EXPECT_EQ(historico(16205), (QStringList{"F|2|500.00|-|Visa|AUT-9"}));
    // The authorisation runs 360 hours, 15 days, from the payment's own time: 13:05 UTC on 1
    // December gives 13:05 UTC on 16 December, compared in local time.
    EXPECT_EQ(ultimo(16205, "vigencia_autorizacao").toDateTime(),
              QDateTime(QDate(2026, 12, 1), QTime(13, 5), QTimeZone::utc()).toLocalTime().addSecs(360 * 3600));

    Pagamento semItens = pago;
    semItens.semItens = true;
    servico.definePedidoCheckout(QStringLiteral("ord-16206"), semItens);
    // Without items there is no amount text to convert, and the conversion's message becomes the
    // answer. Nothing is recorded, although the payment itself says PAID.
    EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16206).resposta, "'' não é um valor inteiro válido.");
    EXPECT_TRUE(historico(16206).isEmpty());

    // The document manager's capture through the system's peers.
    integrations::IntegracoesSistema pares;
    // Four captures follow, one for each outcome: equal to the payment, smaller, larger, and
    // accepted by the provider without being finished.
    servico.limpaChamadas();
    EXPECT_EQ(pares.CapturarTransacao(QStringLiteral("16205")).resultado, "OK");
    EXPECT_EQ(chama(&TCieloCheckout::CapturarTransacao, 16206).resposta, "OK");
    EXPECT_EQ(chama(&TCieloCheckout::CapturarTransacao, 16207).resposta,
              "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    // The number holds a blank, a slash, a non-ASCII letter and a question mark. Unencoded, the
    // slash would split the path and the question mark would start the query; encoded twice, the
    // blank would arrive as %2520 instead of %20.
    servico.defineStatusTransacao(QStringLiteral("ord 16211/ç?x"), 6, 5);
    EXPECT_EQ(chama(&TCieloCheckout::CapturarTransacao, 16211).resposta, "Erro ao capturar a transação: Transação em processamento");
    // Three requests for four captures: the larger one, 16207, is refused before anything is sent.
    // A capture of the full amount carries no "amount", while 450.25 goes as 45025.
    EXPECT_EQ(chamadas(), (QStringList{"PUT /checkout/orders/ord-16205/capture", "PUT /checkout/orders/ord-16206/capture?amount=45025",
                                       "PUT /checkout/orders/ord%2016211%2F%C3%A7%3Fx/capture?amount=45000"}));
    EXPECT_EQ(historico(16205).last(), "V|2|500.00|-|-|-");
    EXPECT_EQ(historico(16206), (QStringList{"V|2|450.25|-|-|-"}));
    EXPECT_TRUE(historico(16207).isEmpty());
    // This capture did reach the provider, but its answer was not final, so there is no history
    // row.
    EXPECT_TRUE(historico(16211).isEmpty());
    EXPECT_EQ(pedido(16205).section(u'|', 4), "A");

    servico.limpaChamadas();
    // An order whose card is already cancelled is refused without a request, so the list below
    // holds only the void of 16209.
    EXPECT_EQ(chama(&TCieloCheckout::CancelarTransacao, 16208).resposta, TCieloCheckout::MensagemJaCancelado());
    EXPECT_EQ(chama(&TCieloCheckout::CancelarTransacao, 16209).resposta, "OK");
    EXPECT_EQ(chamadas(), (QStringList{"PUT /checkout/orders/ord-16209/void"}));
    EXPECT_EQ(historico(16209), (QStringList{"C|5|300.00|-|-|-"}));
    EXPECT_EQ(pedido(16209).section(u'|', 4), "C");

    // A reading after the void still records what the provider says: the card situation goes from
    // "C" to "R" and a status 3 row is added.
    servico.definePedidoCheckout(QStringLiteral("ord-16209"), {QStringLiteral("DENIED"), 30000});
    ASSERT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16209).resposta, "OK");
    EXPECT_EQ(historico(16209).last(), "C|3|300.00|-|-|-");
    EXPECT_EQ(pedido(16209).section(u'|', 4), "R");
}

// The token: an expired one renewed and stored, a valid one reused, a refused login failing the
// operation with nothing written.
TEST_F(Checkout, TheTokenIsRenewedOnlyWhenExpired)
{
    executa(QStringLiteral("UPDATE tulva_mat.integracao_api SET validade_token = localtimestamp - interval '1 minute' WHERE id_integracao_api = 162"));
    servico.definePedidoCheckout(QStringLiteral("ord-16207"), {QStringLiteral("PENDING"), 40000});
    // Two readings by two separate clients cost one login, as the second finds the renewed token
    // in the database.
    EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16207).resposta, "OK");
    EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16207).resposta, "OK");
    EXPECT_EQ(servico.tokensEmitidos(), 1);
    EXPECT_TRUE(historico(16207).isEmpty()) << "a pending payment is not recorded";
    for (const auto& c : servico.chamadas()) {
        if (c.caminho != u"/checkout/token") {
            EXPECT_TRUE(c.portadorAceito);
        }
    }

    executa(QStringLiteral("UPDATE tulva_mat.integracao_api SET validade_token = localtimestamp - interval '1 minute' WHERE id_integracao_api = 162"));
    servico.ligaCheckout(QStringLiteral("cliente-checkout"), QStringLiteral("outro-segredo"));
    servico.limpaChamadas();
    EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16207).resposta, TCieloCheckout::MensagemFalhaToken());
    // The refused login itself may be among the raw calls; what must not appear is the operation's
    // own request.
    EXPECT_TRUE(chamadas().isEmpty());
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log l JOIN tulva_mat.integracao_recurso r"
                                            " ON r.id_integracao_recurso = l.id_integracao_recurso WHERE r.nome_recurso = 'Token'")).toInt(), 0)
        << "the token's request is never logged";
}

// Failures answer their message and write nothing on the order or in the history: an answer past
// the time limit, one dropped midway, a 500 with a body, a 200 that is no JSON, and a recording
// refused halfway.
TEST_F(Checkout, FailuresWriteNothing)
{
    const QString caminho = QStringLiteral("/checkout/orders/ord-16207");
    const QString antes = pedido(16207);
    // The first case delays its answer by 5000, far beyond this limit of 0.5, while the cases
    // without a delay answer well within it.
    const test::ConfiguracaoDaVez curta({{QStringLiteral("integracoes/tempo_limite"), QStringLiteral("0.5")}});
    // The first two bodies say DENIED, which would change the card situation and add a history row
    // if the client used them. A late or broken answer has to be dropped whole, and its message
    // ends without a body; the 500 appends the body it received.
    const struct {
        host::ServicosIntegracaoLocal::Resposta resposta;
        QString mensagem;
    } casos[] = {
        {{200, R"({"payment":{"status":"DENIED"}})", 5000}, integrations::registry::DocumentoErro(QStringLiteral("Erro ao executar "))},
        {{200, R"({"cart":{"items":[{"unitPrice":"40000"}]},"payment":{"status":"DENIED"}})", 0, true},
         integrations::registry::DocumentoErro(QStringLiteral("Erro ao executar "))},
        {{500, R"({"message":"indisponível"})"}, integrations::registry::DocumentoErro(uR"(Erro ao executar {"message":"indisponível"})"_s)},
        {{200, "<html>ok</html>"}, QStringLiteral("Retorno da API não é um JSON válido: <html>ok</html>")},
    };
    for (const auto& c : casos) {
        servico.responde(caminho, c.resposta);
        EXPECT_EQ(chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16207).resposta, c.mensagem);
    }
    servico.restaura(caminho);
    EXPECT_EQ(pedido(16207), antes);
    EXPECT_TRUE(historico(16207).isEmpty());
    // The newest log row for this order belongs to the answer that is no JSON, so OFFSET 1 reaches
    // the one before it, the 500.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT json_retorno FROM tulva_mat.integracao_log WHERE chave = '16207' ORDER BY id_integracao_log DESC OFFSET 1 LIMIT 1")).toString(),
              integrations::registry::DocumentoErro(uR"(Erro ao executar {"message":"indisponível"})"_s));

    // The trigger makes PostgreSQL refuse each insert into the card history. It is created over a
    // separate administrator connection, so it is in place before the client starts its own work.
    const auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral(R"(CREATE FUNCTION public.recusa_historico_teste() RETURNS trigger LANGUAGE plpgsql AS $$
                                     BEGIN RAISE EXCEPTION 'histórico recusado'; END $$)"));
    admin->execute(QStringLiteral("CREATE TRIGGER recusa_historico_teste BEFORE INSERT ON tulva_ven.historico_transacao_cartao"
                                  " FOR EACH ROW EXECUTE FUNCTION public.recusa_historico_teste()"));
    servico.definePedidoCheckout(QStringLiteral("ord-16207"), {QStringLiteral("DENIED"), 40000});
    const QString recusada = chama(&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, 16207).resposta;
    // Trigger and function are dropped before the answer is checked, so a failed check cannot
    // leave them behind to refuse the history rows of later tests.
    admin->execute(QStringLiteral("DROP TRIGGER recusa_historico_teste ON tulva_ven.historico_transacao_cartao"));
    admin->execute(QStringLiteral("DROP FUNCTION public.recusa_historico_teste()"));
    // The database's error reaches the caller as the answer's text, not as an exception.
    EXPECT_TRUE(recusada.contains(u"histórico recusado")) << recusada.toStdString();
    EXPECT_EQ(pedido(16207), antes) << "the order's card situation went back with the refused row";
}

// A link's payments are recorded with replication on: a history row refused after the order's
// row was written leaves both as they were, and the next reading records normally.
TEST_F(Checkout, ALinksPaymentsRefusedHalfWayLeaveNothing)
{
    servico.definePagamentoLink(QStringLiteral("lnk-16205"), {QStringLiteral("DENIED"), 55000, QString()});
    // The state is compared with what the order held just before, not with fixed text, so earlier
    // changes to this order do not matter.
    const QString antes = pedido(16205);
    const QStringList historicoAntes = historico(16205);
    const auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral(R"(CREATE FUNCTION public.recusa_historico_link() RETURNS trigger LANGUAGE plpgsql AS $$
                                     BEGIN RAISE EXCEPTION 'histórico do link recusado'; END $$)"));
    admin->execute(QStringLiteral("CREATE TRIGGER recusa_historico_link BEFORE INSERT ON tulva_ven.historico_transacao_cartao"
                                  " FOR EACH ROW EXECUTE FUNCTION public.recusa_historico_link()"));
    const QString recusada = chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16205).resposta;
    admin->execute(QStringLiteral("DROP TRIGGER recusa_historico_link ON tulva_ven.historico_transacao_cartao"));
    admin->execute(QStringLiteral("DROP FUNCTION public.recusa_historico_link()"));
    EXPECT_TRUE(recusada.contains(u"histórico do link recusado")) << recusada.toStdString();
    EXPECT_EQ(pedido(16205), antes) << "the order number and situations went back with the refused row";
    EXPECT_EQ(historico(16205), historicoAntes);
    // The same reading, with the trigger gone, is recorded in full. This shows that the refusal
    // left the connection usable and did not mark the payment as already read.
    ASSERT_EQ(chama(&TCieloCheckout::ConsultarPagamentoIDLink, 16205).resposta, "OK");
    EXPECT_EQ(pedido(16205).section(u'|', 3, 4), "C|R");
    EXPECT_EQ(historico(16205).size(), historicoAntes.size() + 1);
}

// The call's log is a record only: a log row the database refuses leaves the call's answer "OK".
TEST_F(Checkout, ALogThatCannotBeWrittenLeavesTheAnswer)
{
    servico.defineLinkCheckout(QStringLiteral("lnk-16206"), 55000);
    // The count is taken before the trigger exists. Finding the same count at the end proves that
    // the log insert was really refused, and that the "OK" was not simply a call that logged
    // normally.
    const int linhas = banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt();
    const auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral(R"(CREATE FUNCTION public.recusa_log_teste() RETURNS trigger LANGUAGE plpgsql AS $$
                                     BEGIN RAISE EXCEPTION 'log recusado'; END $$)"));
    admin->execute(QStringLiteral("CREATE TRIGGER recusa_log_teste BEFORE INSERT ON tulva_mat.integracao_log"
                                  " FOR EACH ROW EXECUTE FUNCTION public.recusa_log_teste()"));
    const Resultado r = chama(&TCieloCheckout::ConsultarLinkPagamento, 16206);
    admin->execute(QStringLiteral("DROP TRIGGER recusa_log_teste ON tulva_mat.integracao_log"));
    admin->execute(QStringLiteral("DROP FUNCTION public.recusa_log_teste()"));
    // In PostgreSQL a failed statement spoils the transaction it runs in, so this answer also
    // shows that the refused log insert does not take the operation down with it.
    EXPECT_EQ(r.resposta, "OK") << r.json.toStdString();
    EXPECT_EQ(chamadas().last(), "GET /checkout/products/lnk-16206");
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt(), linhas);
}

// The link's "expirationDate" is the provider's UTC: the authorisation runs to its local time.
TEST_F(Checkout, TheLinksExpirationDateIsReadAsUtc)
{
    // The date has no zone mark. Taken as local time it would be off by the machine's distance
    // from UTC, which the comparison below detects wherever that distance is not zero.
    servico.responde(QStringLiteral("/checkout/products"),
                     {201, R"({"id":"lnk-90","shortUrl":"https://pag.local/lnk-90","price":"2201","expirationDate":"2026-12-20T15:30:00"})"});
    const Resultado r = chama(&TCieloCheckout::CriarLinkPagamento, 16202);
    servico.restaura(QStringLiteral("/checkout/products"));
    ASSERT_EQ(r.resposta, "OK") << r.json.toStdString();
    EXPECT_EQ(ultimo(16202, "vigencia_autorizacao").toDateTime(), QDateTime(QDate(2026, 12, 20), QTime(15, 30), QTimeZone::utc()).toLocalTime());
    EXPECT_EQ(pedido(16202).section(u'|', 0, 1), "lnk-90|https://pag.local/lnk-90");
}

// The product lines read the same whatever the session's numeric and money locales: group "."
// and decimal ",", the currency field 21 wide.
TEST_F(Checkout, TheProductLinesIgnoreTheSessionsLocale)
{
    // Calls the database function directly, on the same connection that receives the SET
    // statements; a session setting has no effect on another connection.
    const auto linhas = [this] {
        return banco().scalar(QStringLiteral("SELECT descricao_produtos FROM tulva_ven.itens_link_checkout(16201)")).toString();
    };
    // Under "C" the locale's own decimal sign is a point, so a comma in the result can only come
    // from the function itself.
    executa(QStringLiteral("SET lc_numeric = 'C'"));
    executa(QStringLiteral("SET lc_monetary = 'C'"));
    const QString emC = linhas();
    // Each line ends with "|", so the split leaves an empty last part, which is skipped.
    const QStringList itens = emC.split(u'|', Qt::SkipEmptyParts);
    ASSERT_EQ(itens.size(), 2) << emC.toStdString();
    for (const QString& item : itens) {
        // The widths are name 20, " - " 3, quantity 10, "(KG) - " 7 and currency 21, which makes
        // 61. The currency field therefore starts at position 40, where the next two checks look.
        EXPECT_EQ(item.size(), 20 + 3 + 10 + 7 + 21) << item.toStdString();
        EXPECT_EQ(item.mid(23 + 10 + 7).trimmed().left(2), "R$") << item.toStdString();
        EXPECT_TRUE(item.mid(23 + 10 + 7, 21).contains(u',')) << "decimal comma: " << item.toStdString();
    }
    executa(QStringLiteral("SET lc_numeric = 'C.utf8'"));
    executa(QStringLiteral("SET lc_monetary = 'C.utf8'"));
    EXPECT_EQ(linhas(), emC);
    // Puts the session back on its default locales, as the connection is used again in TearDown.
    executa(QStringLiteral("RESET lc_numeric"));
    executa(QStringLiteral("RESET lc_monetary"));
}

// The cancellation dialog's card step (orders::CancelaLinkPagamentoCartao) through the system's
// peers: the link's payments read (the order number taken from the reply), the transaction
// voided, the link deleted; then the history window lists the order's rows offscreen, with every
// status text and a motive without a match.
TEST_F(Checkout, TheCancellationSequenceAndTheHistoryWindow)
{
    integrations::IntegracoesSistema pares;
    servico.defineLinkCheckout(QStringLiteral("lnk-16212"), 55000);
    servico.definePagamentoLink(QStringLiteral("lnk-16212"), {QStringLiteral("AUTHORIZED"), 55000, QStringLiteral("ord-16212")});
    // The order's card columns as the dialog reads them: the checkout's species, its link, no order number yet.
    const orders::DesfechoCartao desfecho =
        orders::CancelaLinkPagamentoCartao({QStringLiteral("CT"), 1, QStringLiteral("lnk-16212"), QString()}, QStringLiteral("16212"), pares);
    EXPECT_TRUE(desfecho.cancela) << desfecho.erro.toStdString();
    // The order of the calls matters. The void is addressed by the order number, which only the
    // reading supplies, and the reading needs the link, which the delete removes.
    EXPECT_EQ(chamadas(), (QStringList{"GET /checkout/products/lnk-16212/payments", "PUT /checkout/orders/ord-16212/void",
                                       "DELETE /checkout/products/lnk-16212"}));
    // The link is gone but the order number taken from the reply stays on the order.
    EXPECT_EQ(pedido(16212), "-|-|ord-16212|A|C");
    // The void's row has the amount, 550.00; the link's deletion adds a second cancellation row
    // without one.
    EXPECT_EQ(historico(16212), (QStringList{"P|7|550.00|-|-|-", "C|5|550.00|-|-|-", "C|5|-|-|-|-"}));

    // Rows of every status, recorded out of order, one motive known and one not.
    executa(QStringLiteral("INSERT INTO tulva_ven.motivo_autorizacao_pagamento (codigo_retorno, descricao) VALUES ('00', 'Transação autorizada')"));
    // Row s has status s and amount 1234.5 * s, and its DATA falls as s rises: s = 8 at 10:00, s =
    // 0 at 18:00. Sorted by DATA the window starts with s = 8 and 9.876,00, the reverse of the
    // ids. The operation is picked with s + 1 because PostgreSQL arrays start at 1; "X", at s = 5,
    // is no known operation and shows as blank.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data, data_evento,
                                                          vigencia_autorizacao, valor, status, codigo_retorno)
        SELECT 1621000 + s, 16210, (ARRAY['A', 'P', 'F', 'V', 'C', 'X', 'A', 'F', 'C'])[s + 1],
               TIMESTAMP '2026-12-01 10:00:00' + (8 - s) * interval '1 hour', TIMESTAMP '2026-12-01 09:00:00' + s * interval '1 minute',
               TIMESTAMP '2026-12-16 10:00:00', 1234.5 * s, s, CASE s WHEN 7 THEN '00' WHEN 3 THEN '99' END
          FROM generate_series(0, 8) s)"));
    // Two events recorded at one DATA, the later event first: DATA_EVENTO orders them.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data, data_evento, valor, status)
        VALUES (1621020, 16210, 'V', TIMESTAMP '2026-12-02 08:00:00', TIMESTAMP '2026-12-02 07:30:00', 10, 2),
               (1621021, 16210, 'P', TIMESTAMP '2026-12-02 08:00:00', TIMESTAMP '2026-12-02 07:10:00', 20, 1))"));
    orders::TF_HistoricoTransacaoPagamento janela;
    janela.SetSequencialPedido(16210);
    janela.show();
    // The query may become active only after show has returned, so the events are kept running
    // until it does, for at most 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(janela.Q_Historico->active(), 10000);
    EXPECT_EQ(janela.windowTitle(), "Histórico Transação Pagamento");
    const QStringList linhas = test::LinhasHistoricoCartao(*janela.Q_Historico);
    // Each line is operation, status, amount and motive. Code "00" finds its description; "99", at
    // s = 3, has none, and its line must still be listed with an empty motive. Of the last two
    // rows the one with the higher id comes first, as its event, 07:10, is earlier than 07:30.
    EXPECT_EQ(linhas, (QStringList{"Cancelamento|Chargeback|9.876,00|", "Consulta Faturamento|Autorizado|8.641,50|Transação autorizada",
                                   "Pré-Autorização Crédito|Não Finalizado|7.407,00|", "|Cancelado|6.172,50|",
                                   "Cancelamento|Expirado|4.938,00|", "Captura de Valor|Negado|3.703,50|",
                                   "Consulta Faturamento|Pago|2.469,00|", "Consulta Pré-Autorização|Pendente|1.234,50|",
                                   "Pré-Autorização Crédito|Chargeback|0,00|", "Consulta Pré-Autorização|Pendente|20,00|",
                                   "Captura de Valor|Pago|10,00|"}))
        << "by DATA then DATA_EVENTO, the newest recorded last; status 0 and 8 read Chargeback";
    QStringList titulos;
    for (const platform::GridColumn& c : janela.grdHistorico->columns()) titulos << QStringLiteral("%1:%2").arg(c.title).arg(c.width);
    EXPECT_EQ(titulos, (QStringList{"Operação:170", "Data:150", "Data Evento:150", "Vigência:150", "Valor:90", "Status:85", "Motivo:190"}));
    EXPECT_EQ(janela.grdHistorico->horizontalHeader()->defaultAlignment(), Qt::AlignCenter);
    EXPECT_EQ(janela.Q_Historico->field("VALOR").displayFormat, ",0.00");
    test::SalvaRetrato(janela, QStringLiteral("historico-transacao-pagamento.png"));
}

} // namespace
