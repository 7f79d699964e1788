// The close's and the reopen's checks, the planned quantity of a closed mix order and the payment
// link's decisions, as tables without a database.
#include "orders/RegrasFechamentoPedido.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::orders;

namespace {

// The first check that fails decides the message: the remittance customer, then the presence of
// items, then the planned quantity. The row with neither customer nor items shows it, since the
// remittance text is the one that comes back.
TEST(RegrasFechamentoPedido, TheClosesChecksStopInTheirOrder)
{
    struct Caso {
        const char* nome;
        // Filled by position: whether the remittance tab shows, its customer, the number of items,
        // whether the planned quantity is held per order, that quantity and the items' total. A
        // customer of 0 or below counts as missing.
        EntradaFechaPedido e;
        QString texto; // empty: the order may close
        QMessageBox::Icon icone;
        QString aba, campo;
    };
    const QString remessa = "Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique.";
    const QString itens = "Atenção! É Necessário informar os itens do pedido.";
    const QString prevista = "Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade Prevista "
                             "para realizar o Fechamento do Pedido!";
    const Caso casos[] = {
        {"an order with items", {false, 0, 2, false, 0, 0}, {}, QMessageBox::NoIcon, {}, {}},
        {"the remittance tab without its customer, before the items", {true, 0, 0, false, 0, 0}, remessa, QMessageBox::Warning,
         "Tab_Remessa", "DBEdit15"},
        {"a negative remittance customer", {true, -1, 2, false, 0, 0}, remessa, QMessageBox::Warning, "Tab_Remessa", "DBEdit15"},
        {"the remittance tab with its customer", {true, 8611, 2, false, 0, 0}, {}, QMessageBox::NoIcon, {}, {}},
        {"a hidden remittance tab asks nothing", {false, 0, 2, false, 0, 0}, {}, QMessageBox::NoIcon, {}, {}},
        {"no items", {false, 0, 0, false, 0, 0}, itens, QMessageBox::Warning, {}, {}},
        {"items short of the planned quantity (99.5 of 100)", {false, 0, 3, true, 100, 99.5}, prevista, QMessageBox::Critical, {},
         "edtQuantidadePrevista"},
        {"items above it (100.5 of 100)", {false, 0, 3, true, 100, 100.5}, {}, QMessageBox::NoIcon, {}, {}},
        {"items equal to it", {false, 0, 3, true, 100, 100}, {}, QMessageBox::NoIcon, {}, {}},
        {"a planned quantity above the items counts only per order", {false, 0, 3, false, 100, 99.5}, {}, QMessageBox::NoIcon, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = RecusaFechaPedido(c.e);
        ASSERT_EQ(r.has_value(), !c.texto.isEmpty());
        // Rows that may close end here, so their NoIcon and their empty tab and field are not
        // compared with anything.
        if (!r) continue;
        EXPECT_EQ(r->texto, c.texto);
        EXPECT_EQ(r->tipo, c.icone);
        EXPECT_EQ(r->aba, c.aba);
        EXPECT_EQ(r->campo, c.campo);
    }
}

// A total halfway between two whole numbers goes to the even one: 100.5 gives 100 and 101.5 gives
// 102. 100.50001 is still taken as such a half and gives 100, whereas 100.51 is past it and gives
// 101, so plain half-to-even rounding of the raw double would fail this table.
TEST(RegrasFechamentoPedido, AClosedMixOrdersPlannedQuantityIsTheItemsTotalRoundedHalfToEven)
{
    const std::pair<double, double> casos[] = {{100.5, 100}, {101.5, 102}, {100.49, 100}, {100.51, 101}, {99.5, 100},
                                               {100, 100}, {0.5, 0}, {2.5, 2}, {3.5, 4}, {100.50001, 100}};
    for (const auto& [total, esperado] : casos) EXPECT_EQ(QuantidadePrevistaFechada(total), esperado) << total;
}

// Four checks run in order: the user's right, the card's pre-authorisation, the transfer, the
// sealed romaneio. The rows for the earlier checks also fill in the conditions of the later ones,
// so swapping two checks changes the text and fails the test.
TEST(RegrasFechamentoPedido, TheReopensChecksStopInTheirOrder)
{
    struct Caso {
        const char* nome;
        // By position: the right, the species, the card situation, the transfer flag, the order
        // number, the re-invoicing flag, the plate and the seal. The seal blocks when plate and
        // seal are both filled and the order is not in re-invoicing.
        EntradaReabrePedido e;
        QString texto;
        QMessageBox::Icon icone;
    };
    const QString semPermissao = "Atenção! Usuário sem permissão para Reabrir pedido. Verifique!";
    const QString cartao = QString::fromUtf8(kTextoCartaoPreAutorizado);
    // The number in this text and the next is the one each row passes in.
    const QString transferencia = "Operação não permitida! O Pedido 8601 é proveniente de uma transferência e não pode ser alterado nesta tela.";
    const QString lacre = "Operação não permitida! O Pedido 8601 já teve seu romaneio encerrado ao receber o lacre.";
    const Caso casos[] = {
        {"with the right", {true, "CA", "", false, "8601", false, "", ""}, {}, QMessageBox::NoIcon},
        {"without the right, before every other check", {false, "CT", "P", true, "8601", false, "ABC1234", "L1"}, semPermissao,
         QMessageBox::Warning},
        {"a card order whose pre-authorisation was sent", {true, "CT", "P", true, "8601", false, "ABC1234", "L1"}, cartao,
         QMessageBox::Critical},
        {"a card order without a card situation", {true, "CT", " ", false, "8601", false, "", ""}, {}, QMessageBox::NoIcon},
        {"a card situation of another species counts nothing", {true, "CA", "P", false, "8601", false, "", ""}, {}, QMessageBox::NoIcon},
        {"an order of a transfer", {true, "CA", "", true, "8601", false, "ABC1234", "L1"}, transferencia, QMessageBox::Critical},
        {"a sealed romaneio", {true, "CA", "", false, "8601", false, "ABC1234", "L1"}, lacre, QMessageBox::Critical},
        {"a plate without a seal", {true, "CA", "", false, "8601", false, "ABC1234", ""}, {}, QMessageBox::NoIcon},
        {"a seal without a plate", {true, "CA", "", false, "8601", false, "", "L1"}, {}, QMessageBox::NoIcon},
        {"a sealed romaneio in re-invoicing", {true, "CA", "", false, "8601", true, "ABC1234", "L1"}, {}, QMessageBox::NoIcon},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A card situation counts for species "CT" and not for "CA", and one made of blanks counts
        // as none.
        const auto r = RecusaReabrePedido(c.e);
        ASSERT_EQ(r.has_value(), !c.texto.isEmpty());
        if (!r) continue;
        EXPECT_EQ(r->texto, c.texto);
        EXPECT_EQ(r->tipo, c.icone);
    }
}

TEST(RegrasFechamentoPedido, TheLinkIsMadeOnceForAnIntegratedCardAndDeletedUntilThePreAuthorisation)
{
    struct Caso {
        const char* nome;
        EspecieLink especie;
        QString idLink, orderNumber;
        bool cria, exclui;
        QString recusa;
    };
    const QString cartao = QString::fromUtf8(kTextoCartaoPreAutorizado);
    const Caso casos[] = {
        {"an integrated card without a link", {"CT", 1}, "", "", true, true, {}},
        {"an integrated card with its link: no second one", {"CT", 1}, "L-86", "", false, true, {}},
        {"a card not integrated", {"CT", 0}, "", "", false, false, {}},
        {"a card not integrated with a pre-authorisation", {"CT", 0}, "", "ON-1", false, false, cartao},
        {"an integrated card with a pre-authorisation", {"CT", 1}, "L-86", "ON-1", false, false, cartao},
        {"another species", {"CA", 1}, "", "ON-1", false, false, {}},
        {"no species", {"", 0}, "", "", false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Creating needs an integrated "CT" (the 1 in the pair) and no link id yet.
        EXPECT_EQ(CriaLinkCartao(c.especie, c.idLink), c.cria);
        // Deleting does not look at the link id, which is not passed: it needs an integrated "CT"
        // without an order number. With an order number a "CT" is refused, integrated or not,
        // while the other species in the table get neither a call nor a text.
        const DecisaoExclusaoLink d = ExcluiLinkCartao(c.especie, c.orderNumber);
        EXPECT_EQ(d.chama, c.exclui);
        EXPECT_EQ(d.recusa, c.recusa);
    }
    // One carriage return parts the fixed text from the message passed in.
    EXPECT_EQ(ErroCielo("Link inexistente"), "Erro ao comunicar com a Cielo \rLink inexistente");
}

} // namespace
