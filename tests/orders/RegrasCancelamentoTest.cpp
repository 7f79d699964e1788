// The order cancel's card step as a table against the scripted checkout peer: what it calls, in
// order, and whether the order may then be cancelled.
#include "orders/RegrasCancelamento.h"

#include "support/IntegracoesRoteirizadas.h"

#include <gtest/gtest.h>

using namespace tulva;
using orders::CartaoPedido;

namespace {

// Every row runs CancelaLinkPagamentoCartao for order 86 against a peer scripted by that row, then
// compares the recorded calls, the decision and the error text. The calls are compared as a list,
// so a swapped, extra or absent call fails as well.
TEST(RegrasCancelamento, TheCardStepCancelsTheTransactionAndDeletesTheLinkOrStops)
{
    // The rows fill cartao by position: species, integration flag, link, stored order number. An
    // empty roteiro leaves the peer's default replies, which let both the cancel and the deletion
    // pass.
    struct Caso {
        const char* nome;
        CartaoPedido cartao;
        std::function<void(test::IntegracoesRoteirizadas&)> roteiro;
        QStringList chamadas;
        bool cancela;
        QString erro;
    };
    // The CA row has flag 0 too and still passes, so the species must be tested before the flag.
    const QString naoConfigurada = "Espécie de Cobrança não configurada para Checkout Cielo, Verifique.";
    // A stored number such as ON-9 skips the query. A query answered without a payment goes on to
    // the deletion, while one that throws stops the step. A refused or throwing cancel leaves the
    // link in place.
    const Caso casos[] = {
        {"not a card order", {"CA", 0, "L1", ""}, {}, {}, true, ""},
        {"card species not integrated", {"CT", 0, "L1", ""}, {}, {}, false, naoConfigurada},
        {"card order without a link", {"CT", 1, "", ""}, {}, {}, true, ""},
        {"stored order number", {"CT", 1, "L1", "ON-9"}, {}, {"cancelatransacao:86", "excluilink:86"}, true, ""},
        {"order number from the link's payment", {"CT", 1, "L1", ""},
         [](auto& p) { p.consultaLink["86"] = {R"({"orderNumber": "ON-7"})", "OK"}; },
         {"consultalink:86", "cancelatransacao:86", "excluilink:86"}, true, ""},
        // The provider's reply to the link's payments nests the order number under its orders.
        {"order number nested in the reply's orders", {"CT", 1, "L1", ""},
         [](auto& p) {
             // Finding ord-16212 inside the array is what brings cancelatransacao into the
             // expected calls; the unanswered query below goes without it.
             p.consultaLink["86"] = {R"({"id": "L1", "orders": [{"id": "o-1", "orderNumber": "ord-16212", "payment": {"status": "Authorized"}}]})",
                                     "OK"};
         },
         {"consultalink:86", "cancelatransacao:86", "excluilink:86"}, true, ""},
        {"the link's payment not answered: no cancel, the link still deleted", {"CT", 1, "L1", ""},
         [](auto& p) { p.consultaLink["86"] = {{}, "Pagamento não encontrado"}; }, {"consultalink:86", "excluilink:86"}, true, ""},
        {"a cancel refused by the provider", {"CT", 1, "L1", "ON-9"},
         [](auto& p) { p.cancelaTransacao["86"] = {{}, "Transação já capturada"}; }, {"cancelatransacao:86"}, false,
         "Transação já capturada"},
        {"a deletion refused", {"CT", 1, "L1", "ON-9"}, [](auto& p) { p.excluiLink["86"] = {{}, "Link inexistente"}; },
         {"cancelatransacao:86", "excluilink:86"}, false, "Link inexistente"},
        {"the query throws", {"CT", 1, "L1", ""}, [](auto& p) { p.falhaLink << "consultalink:86"; }, {"consultalink:86"}, false,
         "Erro cancelamento Cielo (ConsultarPagamentoIDLink) \\rsem resposta do checkout"},
        {"the cancel throws", {"CT", 1, "L1", "ON-9"}, [](auto& p) { p.falhaLink << "cancelatransacao:86"; }, {"cancelatransacao:86"},
         false, "Erro cancelamento Cielo (CancelarTransacao) \\rsem resposta do checkout"},
        {"the deletion throws", {"CT", 1, "L1", "ON-9"}, [](auto& p) { p.falhaLink << "excluilink:86"; },
         {"cancelatransacao:86", "excluilink:86"}, false, "Erro cancelamento Cielo(ExcluirLinkPagamento) \\rsem resposta do checkout"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Built anew for each row, so recorded calls and scripted failures do not carry over.
        test::IntegracoesRoteirizadas peer;
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.roteiro) c.roteiro(peer);
        const auto d = orders::CancelaLinkPagamentoCartao(c.cartao, "86", peer);
        EXPECT_EQ(peer.chamadas, c.chamadas);
        EXPECT_EQ(d.cancela, c.cancela);
        EXPECT_EQ(d.erro.toStdString(), c.erro.toStdString());
    }
    // The built-in peers answer every link call as unavailable: a card order then stops.
    fiscal_docs::integrations::IntegracoesIndisponiveis indisponiveis;
    // With ON-9 stored no query is needed. The expected text has no "Erro cancelamento Cielo"
    // prefix, which the table shows for calls that throw.
    const auto d = orders::CancelaLinkPagamentoCartao({"CT", 1, "L1", "ON-9"}, "86", indisponiveis);
    EXPECT_FALSE(d.cancela);
    EXPECT_EQ(d.erro.toStdString(), "Integração Vendas Cartão não disponível nesta versão");
}

} // namespace
