// The store-network distribution: a ticked store's refusals, the stores' columns (into gaps,
// removed, the 51st), a row's total as tables; the stores' confirmation and the rows prepared
// against the stored rows of order 8601.
#include "PedidosSupport.h"

#include "orders/DistribuicaoRede.h"
#include "orders/TF_DigitacaoPedidoDetalhesRedeLojas.h"

#include "support/Retrato.h"

#include <QPushButton>

namespace tulva::test {
namespace {

using namespace orders;

// Builds a full column vector from its first entries; the columns left out stay 0, which marks a
// free column. Thus colunas({11, 0, 13}) has store 11 in column 1, a gap in column 2 and store 13
// in column 3. The list must not be longer than kColunasDistribuicao, because the loop writes by
// index without a bound.
QVector<qint64> colunas(std::initializer_list<qint64> primeiras)
{
    QVector<qint64> c(kColunasDistribuicao, 0);
    int i = 0;
    for (qint64 l : primeiras) c[i++] = l;
    return c;
}

// The second argument is the number of stores already ticked: with 49 a further store passes as
// the 50th, with 50 it is refused. The blocked status is tested first, so a blocked store at 50
// gets the blocking message and not the limit's.
TEST(RegrasDistribuicaoRede, TickedStoreRefusedWhenBlockedOrThe51st)
{
    EXPECT_EQ(RecusaMarcaLoja("B", 0).value_or("").toStdString(), "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
    EXPECT_EQ(RecusaMarcaLoja("B", 50).value_or("").toStdString(), "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
    EXPECT_EQ(RecusaMarcaLoja("D", 50).value_or("").toStdString(),
              "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
    EXPECT_FALSE(RecusaMarcaLoja("D", 49));
    EXPECT_FALSE(RecusaMarcaLoja("", 0));
}

TEST(RegrasDistribuicaoRede, StoresTakeTheLowestFreeColumn)
{
    // Every column is taken, by stores 1000 and up, so a new store finds a place only if one of
    // these leaves in the same call.
    QVector<qint64> cheias(kColunasDistribuicao);
    for (int i = 0; i < kColunasDistribuicao; ++i) cheias[i] = 1000 + i;
    // One call and its outcome: the columns before, the stores to add and to remove, the columns
    // expected after, and whether a refusal is expected.
    struct Caso {
        const char* nome;
        QVector<qint64> atuais;
        QList<qint64> adicionar, remover;
        QVector<qint64> esperadas;
        bool recusa;
    } const casos[] = {
        {"first stores", colunas({}), {11, 12}, {}, colunas({11, 12}), false},
        {"into a gap", colunas({11, 0, 13}), {14, 15}, {}, colunas({11, 14, 13, 15}), false},
        {"removed frees its column for the next", colunas({11, 12, 13}), {14}, {12}, colunas({11, 14, 13}), false},
        {"removed only", colunas({11, 12}), {}, {11}, colunas({0, 12}), false},
        {"already in a column keeps it", colunas({11, 12}), {12}, {}, colunas({11, 12}), false},
        {"removing a store not in the order", colunas({11}), {}, {99}, colunas({11}), false},
        {"the 51st", cheias, {77}, {}, cheias, true},
        {"the 51st after one removed", cheias, {77}, {1000}, [&] { auto c = cheias; c[0] = 77; return c; }(), false},
    };
    for (const Caso& c : casos) {
        // Removals have to be applied before additions: with {11, 12, 13}, removing 12 and adding
        // 14 gives {11, 14, 13}. Done the other way round, 14 would land in column 4, and the full
        // vector would refuse 77 even though 1000 leaves.
        const ColunasLojas r = EscolheColunasLojas(c.atuais, c.adicionar, c.remover);
        // The columns are compared in the refused case too: a refusal must hand back the vector as
        // it came, without a partial addition.
        EXPECT_EQ(r.colunas, c.esperadas) << c.nome;
        EXPECT_EQ(r.recusa.has_value(), c.recusa) << c.nome;
    }
}

TEST(RegrasDistribuicaoRede, RowTotalWithTheTypedValueInItsColumn)
{
    // The stored row adds up to 4 + 3 + 1.5 = 8.5. Column numbers start at 1 while the vector
    // starts at 0, so q[49] is column 50.
    QVector<double> q(kColunasDistribuicao, 0);
    q[0] = 4;
    q[2] = 3;
    q[49] = 1.5;
    // The typed value replaces what its column holds and is not added to it: column 2 is empty, so
    // 8.5 + 2 = 10.5, while column 1 gives 8.5 - 4 + 2 = 6.5.
    EXPECT_DOUBLE_EQ(CalculaTotalDistribuido(QVariant(2.0), 2, q), 10.5);
    EXPECT_DOUBLE_EQ(CalculaTotalDistribuido(QVariant(2.0), 1, q), 6.5) << "in place of column 1's 4";
    EXPECT_DOUBLE_EQ(CalculaTotalDistribuido(QVariant(QString()), 3, q), 5.5) << "an emptied cell counts 0";
    EXPECT_DOUBLE_EQ(CalculaTotalDistribuido(QVariant(), 50, q), 7);
    // A value that arrives as text is converted as well: 8.5 - 1.5 + 2.5 = 9.5.
    EXPECT_DOUBLE_EQ(CalculaTotalDistribuido(QVariant(QStringLiteral("2.5")), 50, q), 9.5);
    EXPECT_DOUBLE_EQ(CalculaTotalDistribuido(QVariant(1.0), 1, {}), 1) << "no row read";
    EXPECT_FALSE(RecusaTotalDistribuido(10, 10)) << "equal to the item's quantity passes";
    EXPECT_EQ(RecusaTotalDistribuido(10.001, 10).value_or("").toStdString(),
              "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.");
}

// Order 8601 holds items 860101 and 860102.
class Distribuicao : public Pedidos {
protected:
    // "item:store@column=quantity" of the order's rows, by item and column.
    std::string linhas(int pedido = 8601)
    {
        // A row without a column prints "-". Joining '=' to a NULL quantity gives NULL, which
        // coalesce turns into nothing, so the "=quantity" part shows up only where a quantity is
        // stored. An order without rows aggregates to NULL and comes back as an empty string.
        return valor("SELECT string_agg(d.sequencial_item_pedido || ':' || d.codigo_cliente || '@' || coalesce(d.coluna::text, '-')"
                     " || coalesce('=' || d.quantidade::text, ''), ' ' ORDER BY d.sequencial_item_pedido, d.coluna, d.codigo_cliente)"
                     " FROM tulva_ven.pedido_distribuicao_rede d JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido"
                     " WHERE i.sequencial_pedido = :p",
                     {{"p", pedido}})
            .toString()
            .toStdString();
    }
};

TEST_F(Distribuicao, ConfirmedStoresTakeFreeColumnsOnEveryItemAndRemovedOnesTakeTheirQuantities)
{
    // The arguments after the order are the stores to add, the stores to remove and the number
    // selected once the change is done. No refusal means the rows were written, here one per store
    // on both items.
    EXPECT_FALSE(GravaLojasSelecionadas(banco(), 8601, {8612, 8613}, {}, 2));
    EXPECT_EQ(linhas(), "860101:8612@1 860101:8613@2 860102:8612@1 860102:8613@2");
    // Puts a quantity on the store about to leave. If its row were reused for the new store,
    // linhas() would show "8614@1=4".
    executa("UPDATE tulva_ven.pedido_distribuicao_rede SET quantidade = 4 WHERE codigo_cliente = 8612");
    EXPECT_FALSE(GravaLojasSelecionadas(banco(), 8601, {8614}, {8612}, 2));
    EXPECT_EQ(linhas(), "860101:8614@1 860101:8613@2 860102:8614@1 860102:8613@2")
        << "the new store in the freed column, without the removed store's quantities";
    // Both lists are empty here, so it is the selected count of 0 that makes every row go, 8613's
    // and 8614's included.
    EXPECT_FALSE(GravaLojasSelecionadas(banco(), 8601, {}, {}, 0));
    EXPECT_EQ(linhas(), "") << "no store selected: every row goes";
}

TEST_F(Distribuicao, The51stStoreIsRefusedAndNothingChanges)
{
    QList<qint64> cinquenta;
    for (int i = 0; i < 50; ++i) cinquenta << 90000 + i;
    EXPECT_FALSE(GravaLojasSelecionadas(banco(), 8601, cinquenta, {}, 50));
    // Counting distinct columns proves that no two stores share one; NULL columns would not be
    // counted, so 50 also means that every store got its column.
    EXPECT_EQ(valor("SELECT count(DISTINCT coluna) FROM tulva_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 860101").toInt(), 50);
    const std::string antes = linhas();
    // The count passed in is 51, the 50 stores stored plus store 77. The rows are compared with
    // the snapshot taken just before.
    const auto recusa = GravaLojasSelecionadas(banco(), 8601, {77}, {}, 51);
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->toStdString(), "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
    EXPECT_EQ(linhas(), antes);
}

TEST_F(Distribuicao, PreparedRowsCarryTheOrdersStoresExceptOnACancelledOrder)
{
    EXPECT_FALSE(GravaLojasSelecionadas(banco(), 8601, {8612, 8613}, {}, 2));
    // An item added afterwards, with the item post's copy of one store (no column yet) and none of
    // the other.
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido) VALUES (860109, 8601, 8603, 'U', 5, 5, 5.5, 0)");
    // The row has neither column nor quantity, so it prints as "860109:8613@-" until the rows are
    // prepared.
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente)"
            " VALUES (nextval('tulva_ven.sq_pedido_distribuicao_rede'), 860109, 8613)");
    executa("UPDATE tulva_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 8601");
    PreparaLinhasDistribuicao(banco(), 8601);
    EXPECT_EQ(linhas(), "860101:8612@1 860101:8613@2 860102:8612@1 860102:8613@2 860109:8613@-") << "a cancelled order is left";
    executa("UPDATE tulva_ven.pedido SET situacao = 'A' WHERE sequencial_pedido = 8601");
    // On the open order the new item gets the missing store 8612, and its row for 8613 takes
    // column 2, the column that store has on the other items. A store must sit in the same column
    // on all items of the order.
    PreparaLinhasDistribuicao(banco(), 8601);
    EXPECT_EQ(linhas(), "860101:8612@1 860101:8613@2 860102:8612@1 860102:8613@2 860109:8612@1 860109:8613@2");
    PreparaLinhasDistribuicao(banco(), 8601);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 860109").toInt(), 2)
        << "no row made twice";
}

// The stores dialog over order 8601 of head office 8611: its network 8612 (blocked) and 8613.
TEST_F(Distribuicao, StoresDialogRefusesABlockedStoreAndConfirmsTheTickedOnes)
{
    // The network is found through the head office's cgc: both stores point to it, and the head
    // office itself points to nobody.
    executa("UPDATE tulva_fin.cliente SET cgc_matriz = (SELECT cgc FROM tulva_fin.cliente WHERE codigo_cliente = 8611)"
            " WHERE codigo_cliente IN (8612, 8613)");
    executa("UPDATE tulva_fin.cliente SET cgc_matriz = NULL WHERE codigo_cliente = 8611");
    // Two history rows for 8612, released on the first day and blocked on the second, so that
    // reading the older one would show the wrong status.
    executa("INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente) VALUES"
            " (-2, '2026-01-01', 'D', 8612), (-1, '2026-01-02', 'B', 8612)");
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        // Ticks or unticks a store as the grid does; the post is what sets off the dialog's checks
        // and its count. The ASSERT leaves just this lambda when the store is missing, not the
        // whole test.
        const auto marca = [](platform::Query& q, int loja, int v) {
            ASSERT_TRUE(q.locate("CODIGO_CLIENTE", loja));
            q.edit();
            q.field("SELECIONADO").setValue(v);
            q.post();
        };
        {
            orders::TF_DigitacaoPedidoDetalhesRedeLojas j(w, &w);
            j.show();
            platform::Query& q = *j.Q_RedesLojas;
            ASSERT_EQ(q.recordCount(), 2);
            EXPECT_EQ(j.windowTitle(), "Redes Lojas");
            ASSERT_TRUE(q.locate("CODIGO_CLIENTE", 8612));
            EXPECT_EQ(q.field("DESCRICAO_SIT_CLIENTE").asString(), "Bloqueado") << "the latest block row";
            // The refusal has to undo the tick as well as show the message: the field goes back to
            // 0 and the count stays at 0.
            marca(q, 8612, 1);
            EXPECT_EQ(ultima(), "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
            EXPECT_EQ(q.field("SELECIONADO").asInteger(), 0);
            EXPECT_EQ(j.qtdeAdicionada, 0);
            marca(q, 8613, 1);
            EXPECT_EQ(j.qtdeAdicionada, 1);
            SalvaRetrato(j, "redes-lojas.png");
            j.B_Adicionar->click();
            EXPECT_FALSE(j.isVisible());
        }
        EXPECT_EQ(linhas(), "860101:8613@1 860102:8613@1");
        {
            // A second dialog reads the stored rows again, so the count starts at 1 from the
            // confirmed store, without a click.
            orders::TF_DigitacaoPedidoDetalhesRedeLojas j(w, &w);
            j.show();
            platform::Query& q = *j.Q_RedesLojas;
            EXPECT_EQ(q.field("CODIGO_CLIENTE").asInteger(), 8613) << "the stores in a column first";
            EXPECT_EQ(q.field("SELECIONADO").asInteger(), 1);
            EXPECT_EQ(j.qtdeAdicionada, 1);
            // The untick lowers the dialog's count at once but stays in memory; leaving through
            // B_Sair must not bring it to the table.
            marca(q, 8613, 0);
            EXPECT_EQ(j.qtdeAdicionada, 0);
            j.B_Sair->click();
        }
        EXPECT_EQ(linhas(), "860101:8613@1 860102:8613@1") << "\"&Sair\" writes nothing";
    });
}

} // namespace
} // namespace tulva::test
