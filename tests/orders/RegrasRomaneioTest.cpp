// The romaneio rules as tables, without a database: the marchant sorting of both windows, the
// loading numbers (rules A and B, the loading-order window's running numbers, the send's
// reversal), the list order, the routing guard, cost object and invoiced removal. The freight
// and overdue-customer decisions are the order list's (RegrasImpressaoPedidoTest.cpp).
#include "orders/shipping/RegrasRomaneio.h"

#include <gtest/gtest.h>

using namespace tulva::orders::shipping;
using Tipo = TriagemMarchant::Tipo;

namespace {

// The last number marks a marchant order when it is not 0: M2 with 2 is sorted just like M1 with
// 1. The text in the middle varies among the ordinary orders, down to an empty one, and they are
// still accepted.
const PedidoAdicionado M1{1, "R", 1}, M2{2, "R", 2}, C3{3, "S", 0}, C4{4, "R", 0}, C5{5, "", 0};

struct CasoMarchant {
    const char* nome;
    ContextoAdicao contexto;
    std::vector<PedidoAdicionado> pedidos;
    // Erro and Informacao both come with nothing to include. InformaESegue shows its message and
    // still adds the orders that remain.
    Tipo tipo;
    // The order numbers that go on, in the order they were passed in; the vectors are compared
    // element by element, so sorting them would fail the row that expects 3 before 1.
    std::vector<double> incluir;
    const char* inicio; // the message begins so
};

TEST(RegrasRomaneio, MarchantSortingOfBothWindows)
{
    // The fields left out keep their defaults. The two add-all contexts differ only in the last
    // number, the count of marchant orders: with 2 the add is refused, with 1 the same orders C3
    // and M1 are both taken.
    const ContextoAdicao semRomaneio{Variante::Romaneio};
    const ContextoAdicao naTela{Variante::Romaneio, true, 0};
    const ContextoAdicao naTelaMarchant{Variante::Romaneio, true, 1};
    const ContextoAdicao carreg{Variante::Carregamento};
    const ContextoAdicao carregNaTelaR{Variante::Carregamento, true, 1, false, "R", 1};
    const ContextoAdicao carregNaTelaS{Variante::Carregamento, true, 1, false, "S", 0};
    const ContextoAdicao carregTodos{Variante::Carregamento, false, 0, true, "R", 2};
    const ContextoAdicao carregTodosUm{Variante::Carregamento, false, 0, true, "R", 1};
    const std::vector<CasoMarchant> casos = {
        {"ordinary orders go on", semRomaneio, {C3, C4, C5}, Tipo::Segue, {3, 4, 5}, ""},
        {"one marchant alone gets its own romaneio", semRomaneio, {M1}, Tipo::Segue, {1}, ""},
        {"two marchant alone refused", semRomaneio, {M1, M2}, Tipo::Erro, {}, " É necessário criar um Romaneio para cada Pedido"},
        {"marchant among ordinary left out", semRomaneio, {C3, M1, C4, M2}, Tipo::InformaESegue, {3, 4},
         " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: 1, 2, não serão"},
        {"romaneio with a marchant takes nothing", naTelaMarchant, {C3}, Tipo::Informacao, {}, "O Romaneio já possui um representante"},
        {"on screen marchant left out", naTela, {M1, C3}, Tipo::InformaESegue, {3}, " É necessário criar"},
        {"on screen marchant alone stops", naTela, {M1}, Tipo::Informacao, {}, " É necessário criar"},
        {"on screen ordinary go on", naTela, {C3, C5}, Tipo::Segue, {3, 5}, ""},
        {"loading: marchant with others refused", carreg, {M1, C3}, Tipo::Erro, {}, " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! "},
        {"loading: one marchant alone", carreg, {M1}, Tipo::Segue, {1}, ""},
        {"loading: focused R into marchant romaneio", carregNaTelaR, {C4}, Tipo::Informacao, {}, "O Romaneio já possui um represente Marchant"},
        {"loading: focused ordinary into marchant romaneio", carregNaTelaS, {C3}, Tipo::Segue, {3}, ""},
        {"loading: add all with two marchant counted", carregTodos, {C3, M1}, Tipo::Erro, {}, " É necessário"},
        {"loading: add all takes everything", carregTodosUm, {C3, M1}, Tipo::Segue, {3, 1}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Whether orders remain after the marchant ones are left out decides the outcome on
        // screen: M1 with C3 goes on with order 3, but M1 alone leaves nothing and becomes plain
        // information.
        const TriagemMarchant t = TriaMarchant(c.contexto, c.pedidos);
        EXPECT_EQ(t.tipo, c.tipo);
        EXPECT_EQ(t.incluir, c.incluir);
        // The full message goes on with the order numbers, so only its beginning is compared. An
        // empty beginning would match any text, which is why those rows demand an empty message
        // instead.
        if (*c.inicio) {
            EXPECT_TRUE(t.texto.startsWith(QString::fromUtf8(c.inicio))) << t.texto.toStdString();
        } else {
            EXPECT_TRUE(t.texto.isEmpty()) << t.texto.toStdString();
        }
    }
}

TEST(RegrasRomaneio, LoadingNumbersOfAnAdd)
{
    struct Caso {
        Variante variante;
        bool naTela, existe, todos;
        Numeracao esperada;
    };
    // The same flags can give different answers in the two variants: adding to the romaneio on
    // screen renumbers in Romaneio and appends in Carregamento. In Romaneio the on-screen add
    // appends only when all orders are taken.
    const std::vector<Caso> casos = {
        {Variante::Romaneio, false, false, false, Numeracao::Renumera},  // a new romaneio: 1..n by list order
        {Variante::Romaneio, false, true, false, Numeracao::Acrescenta}, // picked in the dialog: appended
        {Variante::Romaneio, true, false, false, Numeracao::Renumera},
        {Variante::Romaneio, true, false, true, Numeracao::Acrescenta},  // ">>" into the romaneio on screen
        {Variante::Carregamento, false, false, false, Numeracao::Renumera},
        {Variante::Carregamento, false, true, false, Numeracao::Acrescenta},
        {Variante::Carregamento, true, false, false, Numeracao::Acrescenta},
        {Variante::Carregamento, true, true, true, Numeracao::Acrescenta},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << int(c.variante) << c.naTela << c.existe << c.todos);
        EXPECT_EQ(EscolheNumeracao(c.variante, c.naTela, c.existe, c.todos), c.esperada);
    }
    // Rule A and the running numbers: two orders after a romaneio whose highest number is 3 get 4
    // and 5, never one number for both.
    EXPECT_EQ(NumerosAdicao(Numeracao::Acrescenta, 3, 2), (std::vector<int>{4, 5}));
    // A highest number of 0, as in a romaneio without numbers yet, makes the sequence start at 1.
    EXPECT_EQ(NumerosAdicao(Numeracao::Acrescenta, 0, 3), (std::vector<int>{1, 2, 3}));
    // Renumbering hands out one 0 per order and ignores the highest number, here 7; the vector
    // still has one entry for each order.
    EXPECT_EQ(NumerosAdicao(Numeracao::Renumera, 7, 2), (std::vector<int>{0, 0}));
    // No orders give an empty vector, so a caller must not read its first or last entry without
    // checking the count.
    EXPECT_TRUE(NumerosAdicao(Numeracao::Acrescenta, 2, 0).empty());
    // More than a thousand orders in one add: no limit.
    EXPECT_EQ(NumerosAdicao(Numeracao::Acrescenta, 0, 1500).back(), 1500);
}

TEST(RegrasRomaneio, RoutingGuard)
{
    struct Caso {
        bool roteirizado;
        int permite, layout;
        // A null pointer means no refusal. An empty string could not serve, because the test also
        // checks whether a refusal exists at all.
        const char* mensagem;
    };
    // The layout only chooses the name put into the message. An unknown layout such as 9 leaves
    // the name empty but still refuses, so the guard does not depend on recognising the layout.
    for (const Caso& c : std::vector<Caso>{
             {false, 0, 1, nullptr},
             {true, 1, 1, nullptr},
             {true, 0, 1, "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Roteirizador! Verifique!"},
             {true, 0, 2, "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Roteirizador Visilog! Verifique!"},
             {true, 0, 3, "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no Pathfind! Verifique!"},
             {true, 0, 9, "Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no ! Verifique!"},
         }) {
        const auto r = RecusaRomaneioRoteirizado(c.roteirizado, c.permite, c.layout);
        EXPECT_EQ(r.has_value(), c.mensagem != nullptr);
        if (r) {
            EXPECT_EQ(*r, QString::fromUtf8(c.mensagem));
        }
        // The buttons follow the same condition as the refusal: they are disabled exactly in the
        // rows where the change would be refused.
        EXPECT_EQ(BotoesRoteirizacaoHabilitados(c.roteirizado, c.permite), c.mensagem == nullptr);
    }
}

TEST(RegrasRomaneio, CostObjectAndInvoicedRemoval)
{
    // A romaneio without a cost object accepts the orders whatever they carry, both a missing one
    // and 0.
    EXPECT_FALSE(RecusaObjetoCusto(std::nullopt, {{1, std::nullopt}, {2, 0.0}}));
    EXPECT_FALSE(RecusaObjetoCusto(5.0, {{1, 5.0}}));
    // The message names only order 2, whose 6 differs from the romaneio's 5; order 3, without a
    // cost object, is not mentioned. With value_or, a missing refusal fails the comparison instead
    // of dereferencing an empty optional.
    EXPECT_EQ(RecusaObjetoCusto(5.0, {{1, 5.0}, {2, 6.0}, {3, std::nullopt}}).value_or(""),
              "A categoria do pedido (2) não possui o mesmo objeto de custo do romaneio!");

    // Only "F" among these codes blocks the removal. One such order is enough to refuse the whole
    // selection, and the message carries its number, 8607.
    EXPECT_FALSE(RecusaRemocaoFaturado({{1, "A"}, {2, "E"}}));
    EXPECT_EQ(RecusaRemocaoFaturado({{1, "A"}, {8607, "F"}}).value_or(""), "Operação não Permitida! O Pedido (8607), está Faturado!");
}

} // namespace
