// The return order's item checks before a save, against the price engine on real price tables.
#include "receivables/devolucoes/ItemPedidoDevolucao.h"

#include "frame/FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

// Order 9100 on table 77 (minimum 10,00 for product 1); order 9200 on table 78, derived from base
// table 79 (number 9), where product 1 has base price 20,00 and product 2 is missing; product 3
// is in no table.
class ItemPedido : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        banco->execute("BEGIN");
        // The statements run in this order because later rows refer to earlier ones: prices to
        // tables and products, orders to tables, items to orders. The first switches the price
        // table check on, and the last gives each order one item, which counts towards the item
        // limit.
        for (const char* s : {
                 "UPDATE tulva.config_tulva SET utiliza_tabela_preco = 1",
                 "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, peso_bruto) VALUES (1, 101, 2), (2, 102, 1), (3, 103, 1)",
                 "INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, sequencial_tabela_base) VALUES (77, 7, NULL), (78, 8, 79), (79, 9, NULL)",
                 "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela, preco_liberado, preco_promocao)"
                 " VALUES (77, 1, 10, 12, 0, 0), (78, 1, 5, 6, 0, 0), (78, 2, 5, 6, 0, 0), (79, 1, 0, 20, 0, 0)",
                 "INSERT INTO tulva_ven.pedido (sequencial_pedido, sequencial_tabela_preco, codigo_cliente) VALUES (9100, 77, 1), (9200, 78, 1)",
                 "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (91001, 9100, 1), (92001, 9200, 1)"})
            banco->execute(s);
    }
    void TearDown() override { banco->execute("ROLLBACK"); }

    QString valida(double pedido, double produto, double unitario, bool refaturamento = false, int limite = 0)
    {
        // The item is built anew on each call. "UN" and 7.5 are deliberately not what the check
        // should leave behind, so a test can see whether they were replaced.
        item = {{"SEQUENCIAL_PRODUTO", produto}, {"QUANTIDADE", 1}, {"VALOR_UNITARIO", unitario},
                {"TIPO_UNIDADE_MEDIDA", "UN"}, {"VALOR_UNITARIO_TABELA", 7.5}};
        // The item is passed in to be changed as well as checked. The result is empty when the
        // item is accepted and holds the refusal otherwise, and this helper turns both into one
        // text to compare. The default limit 0 lets these orders through although they already
        // hold an item.
        const auto r = ValidaItemPedido(*banco, item, pedido, limite, refaturamento);
        return r ? r->texto : QStringLiteral("ok");
    }

    std::unique_ptr<platform::Connection> banco;
    QVariantMap item;
};

// Order 9200 of company 1 and agent 1 issued on 10 January 2026, for a release or promotion of
// that day.
#define PEDIDO_9200_DATADO \
    "UPDATE tulva_ven.pedido SET codigo_empresa = 1, codigo_representante = 1, data_emissao = '2026-01-10' WHERE sequencial_pedido = 9200;"

TEST_F(ItemPedido, PriceChecksOnTheEngine)
{
    // On order 9100 the floor is the minimum 10: 9.994 falls 0.006 short and is refused. On 9200
    // it is the base table's 20, not the 5 of its own table, until a release or promotion lowers
    // it. With both a release at 15 and a promotion at 18 the message names 15, so the release
    // counts first; with the promotion alone 18 passes.
    const struct { const char* caso; const char* sql; double pedido, produto, unitario; const char* esperado; } casos[] = {
        {"meio centavo acima", "", 9100, 1, 10.004, "ok"},
        {"meio centavo abaixo", "", 9100, 1, 9.994, "Valor unitário não pode ser menor que 10,00 !"},
        {"fora da tabela", "", 9100, 3, 50, "Este produto não pertence à esta tabela! "},
        {"fora da tabela base", "", 9200, 2, 50, "O Produto 102 não está informado na Tabela Base 9 .Verifique!"},
        {"acima da base", "", 9200, 1, 20, "ok"},
        {"abaixo da base, sem liberado nem promoção", "", 9200, 1, 19, "Valor unitário não pode ser menor que 20,00 !"},
        {"abaixo da base, liberado",
         "DO $$ BEGIN " PEDIDO_9200_DATADO
         " INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
         "  sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento) VALUES (1, 1, 1, 1, 78, 1, 15, '2026-01-10');"
         " INSERT INTO tulva_ven.promocao_preco VALUES (1, 78, 1, '2026-01-01', '2026-01-31', 18); END $$",
         9200, 1, 14.99, "Valor unitário não pode ser menor que 15,00 !"},
        {"abaixo da base, promoção",
         "DO $$ BEGIN " PEDIDO_9200_DATADO " INSERT INTO tulva_ven.promocao_preco VALUES (1, 78, 1, '2026-01-01', '2026-01-31', 18); END $$",
         9200, 1, 18, "ok"},
        {"verificação desligada", "UPDATE tulva.config_tulva SET utiliza_tabela_preco = 0", 9100, 1, 1, "ok"},
    };
    for (const auto& k : casos) {
        // A savepoint for each case keeps its release, promotion or switched-off check from
        // leaking into the next one, while the seeds of SetUp stay.
        banco->execute("SAVEPOINT caso");
        // Cases that need several statements wrap them in one DO block, so each case stays a
        // single call.
        if (*k.sql) banco->execute(QString::fromUtf8(k.sql));
        EXPECT_EQ(valida(k.pedido, k.produto, k.unitario), QString::fromUtf8(k.esperado)) << k.caso;
        banco->execute("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(ItemPedido, TheTableValueAndTheUnitLetters)
{
    ASSERT_EQ(valida(9100, 1, 11), "ok");
    EXPECT_EQ(item["TIPO_UNIDADE_MEDIDA"].toString(), "U");
    // The two-letter "UN" is cut down to the one-letter code, and the 7.5 gives way to the
    // engine's value. That value is the table's minimum price 10, not its list price 12.
    EXPECT_EQ(item["VALOR_UNITARIO_TABELA"].toDouble(), 10);
    EXPECT_EQ(item["VALOR_UNITARIO_MINIMO"].toDouble(), 10);
    // A re-invoicing item keeps its table value whatever the engine answers.
    ASSERT_EQ(valida(9100, 1, 11, true), "ok");
    // The same call with the re-invoicing flag set; the table value that came with the item stays
    // at 7.5.
    EXPECT_EQ(item["VALOR_UNITARIO_TABELA"].toDouble(), 7.5);
}

TEST_F(ItemPedido, TheItemLimitRefusesAtTheLimitOnly)
{
    // With the seeded item 91001 these two make three items, the limit passed below.
    banco->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (91002, 9100, 2), (91003, 9100, 3)");
    EXPECT_EQ(valida(9100, 1, 11, false, 3), "Quantidade de itens maior que a quantidade permitida.");
    banco->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (91004, 9100, 3)");
    EXPECT_EQ(valida(9100, 1, 11, false, 3), "ok");
}

TEST_F(ItemPedido, ItemsFromTheReturnOncePerProduct)
{
    ContextoDevolucao c;
    c.tipo = ContextoDevolucao::Refaturamento;
    c.idDevolucaoPedido = 555;
    // The three items cover a unit item with a billing unit, a weight item without one, and a
    // product the order already has. In the first, 24 units in 2 boxes are 12 to a box, and 12
    // times 9 gives the billing value 108.
    c.itens = {{.SEQUENCIAL_PRODUTO = 2, .TIPO_UNIDADE_MEDIDA = "U", .QUANTIDADE = 24, .QUANTIDADE_CAIXAS = 2, .VALOR_UNITARIO = 9,
                .UNIDADE_MEDIDA_FATURAMENTO = "CX", .QUANTIDADE_FATURAMENTO = 2, .VALOR_UNITARIO_FATURAMENTO = 108,
                .VALOR_UNITARIO_TABELA = 8.5},
               {.SEQUENCIAL_PRODUTO = 3, .TIPO_UNIDADE_MEDIDA = "P", .QUANTIDADE = 12.5, .QUANTIDADE_CAIXAS = 1, .VALOR_UNITARIO = 7},
               {.SEQUENCIAL_PRODUTO = 1, .TIPO_UNIDADE_MEDIDA = "P", .QUANTIDADE = 3}}; // product 1 is already an item
    // Returns how many items were added: products 2 and 3, but not product 1, which item 91001
    // already covers.
    EXPECT_EQ(AdicionaItensDevolucao(*banco, c, 9100), 2);
    // Leaves out the seeded item 91001, so only the added rows are read, ordered by product to
    // make their positions certain.
    const auto r = banco->exec("SELECT sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, unidade_medida_faturamento,"
                               "       valor_unitario_faturamento, valor_unitario_tabela, modo_embarque, expedido"
                               "  FROM tulva_ven.item_pedido WHERE sequencial_pedido = 9100 AND sequencial_item_pedido <> 91001"
                               " ORDER BY sequencial_produto");
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 1).toDouble(), 2);   // a unit item by its box count
    EXPECT_EQ(r.value(0, 2).toDouble(), 9);   // a billing unit keeps the unit value
    EXPECT_EQ(r.value(0, 4).toString(), "CX");
    EXPECT_EQ(r.value(0, 5).toDouble(), 108);
    EXPECT_EQ(r.value(0, 6).toDouble(), 8.5); // re-invoicing: the returned table value
    EXPECT_EQ(r.value(0, 7).toString(), "B");
    EXPECT_EQ(r.value(1, 1).toDouble(), 12.5); // a weight item by its quantity
    // The returned item carried a unit value of 7, but without a billing unit it is not taken
    // over.
    EXPECT_EQ(r.value(1, 2).toDouble(), 0);    // no billing unit: no unit value
    // Adding the items also links the order to return 555, with one row for the order however many
    // items went in.
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 555 AND sequencial_pedido = 9100").toInt(), 1);
    // A second click adds nothing and links once.
    EXPECT_EQ(AdicionaItensDevolucao(*banco, c, 9100), 0);
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido_refaturado WHERE id_devolucao_pedido = 555").toInt(), 1);
}

} // namespace
