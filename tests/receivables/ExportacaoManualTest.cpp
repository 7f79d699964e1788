// The manual shipped quantities of a return's orders on real rows: the order taken from key 0,
// each posted row written with the quantity to invoice following the shipped one, no row added.
#include "receivables/devolucoes/TF_DevolucaoExportacaoProdutosManual.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

// Runs the manual quantities window on seeded rows inside a transaction that TearDown rolls back.
// The seeds are never committed, so the window has to work on the same connection as the fixture
// to see them.
class ExportacaoManual : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social) VALUES (41, 'CLIENTE A'), (42, 'CLIENTE B')");
        banco().execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (50, 41), (60, 42), (70, 41)");
        banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao) "
                        "VALUES (1, 20, 'COSTELA'), (2, 10, 'PICANHA')");
        // Item 501 holds the product with code 20 and item 502 the one with code 10, so the order
        // by product code is the reverse of the order by item key, and a test can tell them apart.
        banco().execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                        "quantidade_expedido, quantidade_peso, quantidade_faturar) "
                        "VALUES (501, 50, 1, 1, 5, 1), (502, 50, 2, 2, 6, 2), (601, 60, 1, 3, 7, 3)");
        // Empties the list under key 0, where the window takes its orders from. A test that needs
        // orders fills it before showing the window.
        frame::LimpaClausulaIn(banco(), 0);
        janela = std::make_unique<TF_DevolucaoExportacaoProdutosManual>();
    }
    void TearDown() override
    {
        // The window goes before the rollback, so its queries do not outlive the transaction they
        // read from.
        janela.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& itens() { return *janela->Q_Item_Pedido; }
    QString item(int chave)
    {
        const auto r = banco().exec("SELECT quantidade_expedido, quantidade_peso, quantidade_faturar FROM tulva_ven.item_pedido "
                                    "WHERE sequencial_item_pedido = :c",
                                    {{"c", chave}});
        // Joins shipped, weight and quantity to invoice. Doubles print without trailing zeros, so
        // 12, 48.5 and 12 give "12/48.5/12".
        return QStringLiteral("%1/%2/%3").arg(r.value(0, 0).toDouble()).arg(r.value(0, 1).toDouble()).arg(r.value(0, 2).toDouble());
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_DevolucaoExportacaoProdutosManual> janela;
};

TEST_F(ExportacaoManual, WithoutOrdersOfTheReturnItOpensOnOrderZeroAndAnEmptyGrid)
{
    janela->show();
    EXPECT_EQ(janela->edtPedido->Value(), 0);
    EXPECT_TRUE(itens().active());
    EXPECT_EQ(itens().recordCount(), 0);
    EXPECT_EQ(janela->lblCliente->text(), "-");
}

TEST_F(ExportacaoManual, TypedQuantitiesAreWrittenAndTheQuantityToInvoiceFollows)
{
    // The list is given as 60, 50 and the window opens on 50, so the first number passed is not
    // what decides.
    frame::GravaClausulaInNumeros(banco(), 0, {60, 50});
    janela->show();
    EXPECT_EQ(janela->edtPedido->Value(), 50);
    EXPECT_EQ(janela->lblCliente->text(), "CLIENTE A");
    ASSERT_EQ(itens().recordCount(), 2);
    EXPECT_EQ(itens().field("DESCRICAO").asString(), "PICANHA"); // by product code

    itens().edit();
    itens().field("QUANTIDADE_EXPEDIDO").setValue(12);
    itens().field("QUANTIDADE_PESO").setValue(48.5);
    itens().post();
    // Only the shipped quantity and the weight were typed; the quantity to invoice went from 2 to
    // 12 by itself.
    EXPECT_EQ(item(502), "12/48.5/12");
    EXPECT_FALSE(itens().updatesPending());

    // Any value goes: no checks of its own.
    itens().next();
    itens().edit();
    itens().field("QUANTIDADE_EXPEDIDO").setValue(-3);
    // A row still being edited is posted by leaving the order edit, and by closing.
    janela->edtPedido->setValue(60);
    // No post comes before this call, so the exit handler has to post row 501 before it moves to
    // order 60. The weight 5 was not touched and stays.
    janela->edtPedidoExit();
    EXPECT_EQ(item(501), "-3/5/-3");
    EXPECT_EQ(janela->lblCliente->text(), "CLIENTE B");
    ASSERT_EQ(itens().recordCount(), 1);
    itens().edit();
    itens().field("QUANTIDADE_PESO").setValue(9);
    janela->close();
    EXPECT_EQ(item(601), "3/9/3");
}

TEST_F(ExportacaoManual, AnUnknownOrderChangesNothingAndNoRowIsAdded)
{
    frame::GravaClausulaInNumeros(banco(), 0, {50});
    janela->show();
    janela->edtPedido->setValue(999);
    janela->edtPedidoExit();
    EXPECT_EQ(janela->lblCliente->text(), "CLIENTE A");
    EXPECT_EQ(itens().recordCount(), 2);
    // The append must abort and also leave the dataset browsing; a row left half inserted would
    // show up in the count or the state below.
    EXPECT_THROW(itens().append(), platform::Abort);
    EXPECT_EQ(itens().recordCount(), 2);
    EXPECT_EQ(itens().state(), platform::DatasetState::Browse);
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_ven.item_pedido").toInt(), 3);
}

} // namespace
