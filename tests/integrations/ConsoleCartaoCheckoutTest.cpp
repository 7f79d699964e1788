// The document manager's card steps (IntegracoesConsole's payment check and capture) through the
// system's peers to the checkout REST stand-in, on committed rows of seed "checkout": the
// requests the provider gets, the rows the client writes on the order and in its card history,
// the check reading those rows, and a failure that writes nothing but the note's processing state.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/integrations/IntegracoesConsole.h"
#include "integrations/IntegracoesSistema.h"
#include "integrations/registry/RegistroIntegracao.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "support/Seeds.h"

#include <QDateTime>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace Qt::StringLiterals;
using Pagamento = host::ServicosIntegracaoLocal::PagamentoCheckout;

namespace {

namespace fi = fiscal_docs::integrations;

// Orders 16213 (10 kg at 45.025: 450.25, pre-authorised raised 10 % to 495.28; two titles of
// 450.25 in all) and 16214 (10 kg at 38.00: 380.00, raised to 418.00; one title of 380.00),
// paid by the checkout's species under their checkout order numbers, each invoiced in an
// authorised NF-e of its own value. Written committed, since the client works on connections
// of its own, and removed after each test.
class ConsoleCartao : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SemeiaSeFaltar(banco(), "checkout", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 162"));
        banco().execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, validade_token = localtimestamp - interval '1 minute'"
                                       " WHERE id_integracao_api = 162"),
                        {{QStringLiteral("url"), servico.url() + u'/'}});
        servico.ligaCheckout(QStringLiteral("cliente-checkout"), QStringLiteral("segredo-checkout-teste"));
        platform::Transaction t(banco());
        for (const char* sql : {
                 R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, data_entrega,
                                                  situacao, id_especie_cobranca, id_link, url_link, order_number_link, cartao_situacao)
                    VALUES (16213, 6213, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201,
                            'lnk-16213', 'https://pag.local/lnk-16213', 'ord-16213', 'A'),
                           (16214, 6214, 1, 16201, TIMESTAMP '2026-12-01 08:00:00', TIMESTAMP '2026-12-05 00:00:00', 'A', 16201,
                            'lnk-16214', 'https://pag.local/lnk-16214', 'ord-16214', 'A'))",
                 R"(INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                                       quantidade_peso, quantidade_expedido, expedido, tipo_unidade_medida, valor_unitario)
                    VALUES (1621301, 16213, 16201, 10, NULL, NULL, 0, 'K', 45.025),
                           (1621401, 16214, 16201, 10, NULL, NULL, 0, 'K', 38.00))",
                 R"(INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, codigo_cliente,
                                                          data_emissao, data_vencimento, valor)
                    VALUES (1621301, 1, '6213/1', 1, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-01-02 00:00:00', 225.13),
                           (1621302, 1, '6213/2', 2, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-02-01 00:00:00', 225.12),
                           (1621401, 1, '6214/1', 1, 16201, TIMESTAMP '2026-12-03 00:00:00', TIMESTAMP '2027-01-02 00:00:00', 380.00))",
                 R"(INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
                    VALUES (1621301, 16213, 16213), (1621302, 16213, 16213), (1621401, 16214, 16214))",
                 R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                                                       serie, numero_documento, nome_dest, valor_total, data_emissao)
                    VALUES (16213, 1, 'A', 1, 1, 'NFE', '1', 16213, 'CASA DE CARNES IBIRAPUTA LTDA', 450.25, TIMESTAMP '2026-12-03 08:00:00'),
                           (16214, 1, 'A', 1, 1, 'NFE', '1', 16214, 'CASA DE CARNES IBIRAPUTA LTDA', 380.00, TIMESTAMP '2026-12-03 08:00:00'))",
                 R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                                      valor_total_nota, data_emissao)
                    VALUES (16213, 16213, '1', 'I', 16213, 16213, 450.25, TIMESTAMP '2026-12-03 08:00:00'),
                           (16214, 16214, '1', 'I', 16214, 16214, 380.00, TIMESTAMP '2026-12-03 08:00:00'))"})
            banco().execute(QString::fromUtf8(sql));
        t.commit();
        frame::LimpaClausulaIn(banco(), 1);
        for (int nota : {16213, 16214}) frame::GravaClausulaIn(banco(), 1, nota);
    }
    void TearDown() override
    {
        frame::LimpaClausulaIn(banco(), 1);
        platform::Transaction t(banco());
        for (const char* sql : {"DELETE FROM tulva_ven.historico_transacao_cartao WHERE sequencial_pedido IN (16213, 16214)",
                                "DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_pedido IN (16213, 16214)",
                                "DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (1621301, 1621302, 1621401)",
                                "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida IN (16213, 16214)",
                                "DELETE FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal IN (16213, 16214)",
                                "DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido IN (16213, 16214)",
                                "DELETE FROM tulva_ven.pedido WHERE sequencial_pedido IN (16213, 16214)",
                                "DELETE FROM tulva_mat.integracao_log WHERE chave IN ('16213', '16214')"})
            banco().execute(QString::fromUtf8(sql));
        t.commit();
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // A payment the provider finished a minute ago: its authorisation runs 360 hours from then.
    static Pagamento Pago(qint64 centavos)
    {
        Pagamento p{QStringLiteral("PAID"), centavos};
        p.finalizado = QDateTime::currentDateTimeUtc().addSecs(-60).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
        p.bandeira = QStringLiteral("Visa");
        p.codigoAutorizacao = QStringLiteral("AUT-") + QString::number(centavos);
        return p;
    }
    // The console's step run over the notes of key 1 with the system's peers; its log kept.
    void roda(void (fi::IntegracoesConsole::*passo)())
    {
        fiscal_docs::console::TF_eDoc janela(nullptr, fiscal_docs::console::ConfiguracaoEdoc{});
        fi::IntegracoesConsole passos(janela, std::make_shared<integrations::IntegracoesSistema>());
        (passos.*passo)();
        log = janela.MemoProgresso->toPlainText().split(u'\n');
    }
    // The calls of the provider's operations (the token's left out), as "METHOD target"; each
    // carried a token the stand-in issued.
    QStringList chamadas()
    {
        QStringList out;
        for (const auto& c : servico.chamadas())
            if (c.caminho != u"/checkout/token") {
                EXPECT_TRUE(c.portadorAceito) << c.alvo.toStdString();
                out << c.metodo + u' ' + c.alvo;
            }
        return out;
    }
    // The order's order number, situation and card situation.
    QString pedido(int p)
    {
        return banco().scalar(QStringLiteral("SELECT concat_ws('|', order_number_link, situacao, cartao_situacao) FROM tulva_ven.pedido"
                                             " WHERE sequencial_pedido = :p"),
                              {{QStringLiteral("p"), p}})
            .toString();
    }
    // The order's card history, oldest first: operation, status, value, brand and code.
    QStringList historico(int p)
    {
        const platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT concat_ws('|', operacao, status, to_char(valor, 'FM9999990.00'), coalesce(bandeira, '-'), coalesce(codigo_autorizacao, '-'))
              FROM tulva_ven.historico_transacao_cartao WHERE sequencial_pedido = :p ORDER BY id_historico_transacao_cartao)"),
                                                {{QStringLiteral("p"), p}});
        QStringList linhas;
        for (int i = 0; i < r.rowCount(); ++i) linhas << r.value(i, 0).toString();
        return linhas;
    }
    QString situacaoNota(int nota)
    {
        return banco().scalar(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :n"), {{QStringLiteral("n"), nota}})
            .toString();
    }

    test::BibliotecaConectada biblioteca;
    host::ServicosIntegracaoLocal servico;
    QStringList log;
};

// The check asks the checkout for each note's payment under its order number; the paid one is
// recorded as the invoicing transaction the check then reads (current, status 2, 495.28 above the
// note's 450.25: the note stays authorised); a provider answering 500 writes nothing on the order
// or in its history and sets its note to processing with the error in the log.
TEST_F(ConsoleCartao, TheCardCheckQueriesTheCheckoutAndReadsWhatItRecorded)
{
    servico.definePedidoCheckout(QStringLiteral("ord-16213"), Pago(49528));
    servico.definePedidoCheckout(QStringLiteral("ord-16214"), Pago(41800));
    servico.responde(QStringLiteral("/checkout/orders/ord-16214"), {500, R"({"message":"indisponível"})"});
    roda(&fi::IntegracoesConsole::consultarPagamentosCartao);
    servico.restaura(QStringLiteral("/checkout/orders/ord-16214"));

    EXPECT_EQ(chamadas(), (QStringList{"GET /checkout/orders/ord-16213", "GET /checkout/orders/ord-16214"}));
    EXPECT_EQ(historico(16213), (QStringList{"F|2|495.28|Visa|AUT-49528"}));
    EXPECT_EQ(pedido(16213), "ord-16213|A|A");
    const QDateTime vigencia = banco().scalar(QStringLiteral("SELECT vigencia_autorizacao FROM tulva_ven.historico_transacao_cartao"
                                                             " WHERE sequencial_pedido = 16213")).toDateTime();
    EXPECT_LE(std::abs(vigencia.secsTo(QDateTime::currentDateTime().addSecs(360 * 3600 - 60))), 120);
    EXPECT_EQ(situacaoNota(16213), "A") << log.join(u'\n').toStdString();

    EXPECT_TRUE(historico(16214).isEmpty());
    EXPECT_EQ(pedido(16214), "ord-16214|A|A");
    EXPECT_EQ(situacaoNota(16214), "P");
    EXPECT_TRUE(log.contains(integrations::registry::DocumentoErro(uR"(Erro ao executar {"message":"indisponível"})"_s)))
        << log.join(u'\n').toStdString();

    EXPECT_TRUE(log.contains(u"Integração Vendas Cartão - Consultando Pagamento ...NFE 16213"_s));
    EXPECT_TRUE(log.contains(u"Integração Vendas Cartão - Consultando Pagamento ...NFE 16214"_s));
    EXPECT_EQ(log.filter(u"Pré Autorização"_s), QStringList()) << "the paid note passed its check";
}

// The capture after the check: the invoiced 450.25 of the 495.28 authorised captured with its
// amount and recorded; a capture the provider answers "in processing" is refused, records
// nothing and sets its note to processing.
TEST_F(ConsoleCartao, TheCardCaptureCapturesTheInvoicedAmount)
{
    servico.definePedidoCheckout(QStringLiteral("ord-16213"), Pago(49528));
    servico.definePedidoCheckout(QStringLiteral("ord-16214"), Pago(41800));
    roda(&fi::IntegracoesConsole::consultarPagamentosCartao);
    ASSERT_EQ(historico(16214), (QStringList{"F|2|418.00|Visa|AUT-41800"}));
    servico.limpaChamadas();

    servico.defineStatusTransacao(QStringLiteral("ord-16214"), 6, 5);
    roda(&fi::IntegracoesConsole::capturarVendasCartao);
    EXPECT_EQ(chamadas(), (QStringList{"PUT /checkout/orders/ord-16213/capture?amount=45025", "PUT /checkout/orders/ord-16214/capture?amount=38000"}));
    EXPECT_EQ(historico(16213), (QStringList{"F|2|495.28|Visa|AUT-49528", "V|2|450.25|-|-"}));
    EXPECT_EQ(pedido(16213), "ord-16213|A|A");
    EXPECT_EQ(situacaoNota(16213), "A");
    EXPECT_EQ(log.count(u"Integração Vendas Cartão - Transação OK"_s), 1) << log.join(u'\n').toStdString();

    EXPECT_EQ(historico(16214), (QStringList{"F|2|418.00|Visa|AUT-41800"}));
    EXPECT_EQ(pedido(16214), "ord-16214|A|A");
    EXPECT_EQ(situacaoNota(16214), "P");
    EXPECT_TRUE(log.contains(u"Erro ao capturar a transação: Transação em processamento"_s)) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.contains(u"Integração Vendas Cartão - Atualizando valor da transação ..NFE 16214"_s));
}

} // namespace
