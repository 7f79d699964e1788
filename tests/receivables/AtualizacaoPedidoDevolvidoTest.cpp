// The order update of a goods return: what it sends, and a failing call leaving nothing.
#include "receivables/devolucoes/AtualizacaoPedidoDevolvido.h"

#include "frame/FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

// Order 700 with products 1 and 2, invoiced in note 7001; grouped order 800 with note 8001 and
// a title.
class AtualizacaoPedido : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        // The whole test runs inside this transaction, opened before the first insert, so the
        // ROLLBACK in TearDown removes the seeded orders and whatever the calls under test wrote,
        // and the same keys can be inserted again for the next test.
        banco->execute("BEGIN");
        for (const char* s : {
                 "INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (700, 1), (800, 1)",
                 "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
                 " VALUES (7001, 700, 1, 10), (7002, 700, 2, 5)",
                 "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (7001, 700), (8001, 800)",
                 "INSERT INTO tulva_ven.distribuicao_pedido VALUES (1, 800)",
                 "INSERT INTO tulva_ven.item_distribuicao_pedido VALUES (1, 700)"})
            banco->execute(s);
        c.tipo = ContextoDevolucao::Devolucao;
        c.sequencialPedido = 700;
        c.sequencialNotaSaida = 7001;
        c.itens = {{.SEQUENCIAL_PRODUTO = 1, .QUANTIDADE = 2, .DESCONTO = 3.5}, {.SEQUENCIAL_PRODUTO = 2, .QUANTIDADE = 1}};
    }
    void TearDown() override { banco->execute("ROLLBACK"); }

    // Joins the four columns of one return row, in SELECT order, so that a single comparison
    // checks them together: "7001 4 D null" is note 7001, reason 4, type D and no abatement order.
    // An id without a row gives "none", which no expected text matches.
    QString devolucao(double id)
    {
        const auto r = banco->exec("SELECT sequencial_nota_saida, codigo_motivo_devolucao, tipo_devolucao, sequencial_pedido_abatimento"
                                   "  FROM tulva_ven.devolucao_pedido WHERE id_devolucao_pedido = :id", {{"id", id}});
        if (r.rowCount() == 0) return QStringLiteral("none");
        QStringList p;
        for (int i = 0; i < 4; ++i) p << (r.isNull(0, i) ? QStringLiteral("null") : r.value(0, i).toString());
        return p.join(QLatin1Char(' '));
    }

    std::unique_ptr<platform::Connection> banco;
    ContextoDevolucao c;
};

TEST_F(AtualizacaoPedido, SendsTheTypeLetterAndUpdatesEachReturnedItem)
{
    const double id = AtualizaPedidoDevolvido(*banco, c, 4, 0);
    EXPECT_EQ(c.idDevolucaoPedido, id);
    EXPECT_EQ(devolucao(id), "7001 4 D null"); // a zero abatement order goes as Null
    const auto r = banco->exec("SELECT quantidade_devolvida, desconto_devolucao, tipo_devolucao FROM tulva_ven.item_pedido"
                               " WHERE sequencial_pedido = 700 ORDER BY sequencial_produto");
    EXPECT_EQ(r.value(0, 0).toDouble(), 2);
    EXPECT_EQ(r.value(0, 1).toDouble(), 3.5);
    EXPECT_EQ(r.value(1, 0).toDouble(), 1);
    EXPECT_EQ(r.value(1, 2).toString(), "D");

    // The type is still Devolucao here, so the flag alone turns the letter from D to Q. It is
    // cleared again before the next case, which has to get its O from the type.
    c.quebraPeso = true;
    EXPECT_EQ(devolucao(AtualizaPedidoDevolvido(*banco, c, 4, 0)), "7001 4 Q null");
    c.quebraPeso = false;
    c.tipo = ContextoDevolucao::DevolucaoAbatimentoOutraVenda;
    EXPECT_EQ(devolucao(AtualizaPedidoDevolvido(*banco, c, 4, 900)), "7001 4 O 900");
}

TEST_F(AtualizacaoPedido, AGroupedOrderSendsTheGroupedNoteOnlyWhenItHasTitles)
{
    c.pedidoAgrupado = 1;
    // The context is the same for both calls; between them just the title relation row is added,
    // so that row alone moves the note from 7001 to 8001.
    EXPECT_EQ(devolucao(AtualizaPedidoDevolvido(*banco, c, 4, 0)), "7001 4 D null"); // no titles yet
    banco->execute("INSERT INTO tulva_fin.relacionamento_titulo_receber VALUES (1, 8001, 800)");
    EXPECT_EQ(devolucao(AtualizaPedidoDevolvido(*banco, c, 4, 0)), "8001 4 D null");
}

TEST_F(AtualizacaoPedido, AFailingCallLeavesNothingAndIsThrown)
{
    c.itens.push_back({.SEQUENCIAL_PRODUTO = 99, .QUANTIDADE = 1}); // not an item of the order
    const double antes = banco->scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido").toDouble();
    EXPECT_ANY_THROW(AtualizaPedidoDevolvido(*banco, c, 4, 0));
    EXPECT_EQ(c.idDevolucaoPedido, 0);
    // PostgreSQL refuses further statements in a transaction after an error until a rollback to a
    // savepoint. These counts run on the same connection with no rollback by the test, so they
    // pass only if the call has confined its own failure.
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido").toDouble(), antes);
    // Products 1 and 2 are valid and stand before product 99 in the list, so zero here means that
    // their updates are gone too. The count spans the whole table, not just order 700.
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_ven.item_pedido WHERE quantidade_devolvida IS NOT NULL").toInt(), 0);
    // The wizard's transaction goes on.
    c.itens.pop_back();
    EXPECT_GT(AtualizaPedidoDevolvido(*banco, c, 4, 0), 0);
}

} // namespace
