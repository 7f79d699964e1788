// The price line PKG_TABELA_PRECO.PPL_TABELA_PRECO column by column over the seed's prices, with
// figures computed by hand; its wrappers, the agreement's discounts and the items waiting for a
// release read the same rows.
#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tulva;

namespace {

class LinhaPreco : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        banco->execute(QStringLiteral("BEGIN"));
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pedidos"});
    }
    void TearDown() override { banco->execute(QStringLiteral("ROLLBACK")); }

    struct Contexto {
        double tabela = 8695, produto = 8601, empresa = 1, cliente = 8612, condicao = 861;
        const char* data = "2026-01-16";
        double representante = 861, peso = 0, quantidade = 0;
        QVariant item, campanha;
    };
    // The line's row by column name; empty when the line has none.
    QVariantMap linha(const Contexto& c)
    {
        const platform::Result r = banco->exec(QStringLiteral(R"(
SELECT * FROM tulva_ven_pkg_tabela_preco.ppl_tabela_preco(:tabela, :produto, :empresa, :cliente, :condicao,
       CAST(:data AS timestamp), 86, 862, :representante, 861, 0, :peso, :quantidade, :item, :campanha))"),
                                               {{QStringLiteral("tabela"), c.tabela}, {QStringLiteral("produto"), c.produto},
                                                {QStringLiteral("empresa"), c.empresa}, {QStringLiteral("cliente"), c.cliente},
                                                {QStringLiteral("condicao"), c.condicao}, {QStringLiteral("data"), QString::fromLatin1(c.data)},
                                                {QStringLiteral("representante"), c.representante}, {QStringLiteral("peso"), c.peso},
                                                {QStringLiteral("quantidade"), c.quantidade}, {QStringLiteral("item"), c.item},
                                                {QStringLiteral("campanha"), c.campanha}});
        QVariantMap m;
        if (r.rowCount() == 0) return m;
        EXPECT_EQ(r.rowCount(), 1);
        for (int j = 0; j < r.columnCount(); ++j) m.insert(r.columnName(j).toUpper(), r.value(0, j));
        return m;
    }
    void executa(const char* sql) { banco->execute(QString::fromUtf8(sql)); }
    double numero(const char* sql) { return banco->scalar(QString::fromUtf8(sql)).toDouble(); }

    std::unique_ptr<platform::Connection> banco;
};

// Each expected figure beside the line's; a Null column is -1.
void Confere(const QVariantMap& l, std::initializer_list<std::pair<const char*, double>> esperado, const char* caso)
{
    ASSERT_FALSE(l.isEmpty()) << caso;
    for (const auto& [coluna, valor] : esperado) {
        const QVariant v = l.value(QString::fromLatin1(coluna));
        const double lido = v.isNull() ? -1 : v.toDouble();
        EXPECT_NEAR(lido, valor, 1e-9) << caso << ": " << coluna;
    }
}

TEST_F(LinhaPreco, ReleasedDerivedTableColumnByColumn)
{
    // Release 8601 (27,00, general) holds from 10 to 31 January; the table's minimum 26, price 31,
    // the base table's 30; the agreement adds 3 % to 31; campaign 861 prices 8601 at 28.
    Contexto c;
    c.campanha = 861;
    Confere(linha(c),
            {{"PRECO_LIBERADO", 27}, {"PRECO_MINIMO", 27}, {"PRECO_MINIMO_TABELA", 26}, {"PRECO_TABELA", 31},
             {"PRECO_BASE", 30}, {"TABELA_PRECO_BASE", 861}, {"SEQUENCIAL_PRODUTO_BASE", 8601}, {"NUMERO_TABELA_BASE", 86},
             {"PRECO_ACORDO", 31.93}, {"PRECO_FIFO", 28}, {"PRECO_MAXIMO", 40}, {"VENDA_LIBERADA", 1},
             {"PRECO_PROMOCAO", 0}, {"PESO_MINIMO_NEGOCIADO", 0}, {"ID_LIBERACAO_PRECO", 8601}},
            "liberado");

    // A release bound to item 99 comes before the general one for that item only.
    executa("INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
            " sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento, sequencial_item_pedido)"
            " VALUES (8603, 1, 8612, 861, 8695, 8601, 26.5, '2026-01-16', 99)");
    c.item = 99;
    Confere(linha(c), {{"PRECO_LIBERADO", 26.5}, {"PRECO_MINIMO", 26.5}, {"ID_LIBERACAO_PRECO", 8603}}, "do item");
    c.item = 98;
    Confere(linha(c), {{"PRECO_LIBERADO", 27}, {"ID_LIBERACAO_PRECO", 8601}}, "de outro item");

    // Another date finds none: the table's minimum again; campaign and agreement stay.
    c.data = "2026-02-01";
    Confere(linha(c), {{"PRECO_LIBERADO", 0}, {"PRECO_MINIMO", 26}, {"ID_LIBERACAO_PRECO", -1}, {"PRECO_FIFO", 28},
                       {"PRECO_ACORDO", 31.93}},
            "outra data");
    // Another agent, customer or company: no release, no agreement.
    c.data = "2026-01-16";
    c.representante = 862;
    Confere(linha(c), {{"PRECO_LIBERADO", 0}, {"PRECO_ACORDO", 0}}, "outro agente");
    c.representante = 861;
    c.cliente = 8611;
    Confere(linha(c), {{"PRECO_LIBERADO", 0}, {"PRECO_ACORDO", 0}}, "outro cliente");
    c.cliente = 8612;
    c.campanha = QVariant();
    Confere(linha(c), {{"PRECO_FIFO", 0}}, "sem campanha");
}

TEST_F(LinhaPreco, ReleaseByQuantityAndDayForcesTheSale)
{
    // Release 8602 of 8603: 5,80 on 16 January only, for 50 or more, forcing the sale; the
    // promotion 6,20 holds the whole month.
    executa("UPDATE tulva_ven.item_preco SET venda_liberada = 0 WHERE sequencial_tabela_preco = 8695 AND sequencial_produto = 8603");
    Contexto c;
    c.produto = 8603;
    c.quantidade = 60;
    Confere(linha(c), {{"PRECO_LIBERADO", 5.8}, {"PRECO_MINIMO", 5.8}, {"PESO_MINIMO_NEGOCIADO", 50}, {"VENDA_LIBERADA", 1},
                       {"PRECO_PROMOCAO", 6.2}, {"PRECO_MINIMO_TABELA", 5.5}, {"PRECO_TABELA", 6.5}, {"PRECO_BASE", 6}},
            "60 no dia");
    c.quantidade = 0;
    c.peso = 50; // PESO counts when above 0
    Confere(linha(c), {{"PRECO_LIBERADO", 5.8}}, "peso 50");
    c.peso = 49.99;
    Confere(linha(c), {{"PRECO_LIBERADO", 0}, {"PRECO_MINIMO", 5.5}, {"VENDA_LIBERADA", 0}, {"PESO_MINIMO_NEGOCIADO", 0}},
            "abaixo da quantidade");
    c.peso = 60;
    c.data = "2026-01-17";
    Confere(linha(c), {{"PRECO_LIBERADO", 0}, {"VENDA_LIBERADA", 0}, {"PRECO_PROMOCAO", 6.2}}, "dia seguinte");
    c.data = "2026-02-01";
    Confere(linha(c), {{"PRECO_PROMOCAO", 0}}, "fora da promoção");

    // A release of a table by condition names its condition; a table of type "UN" matches none.
    executa("UPDATE tulva_ven.liberacao_preco SET sequencial_condicao_pagamento = 861 WHERE id_liberacao_preco = 8602");
    c.data = "2026-01-16";
    Confere(linha(c), {{"PRECO_LIBERADO", 0}}, "condição numa tabela UN");
}

TEST_F(LinhaPreco, RangesAndConditionOfATableByUnitSold)
{
    // 20,00 less 10 % = 18; ranges up to 100 (+0), 500 (-1), 900 (-2), 2000 (-3), 5000 (-4) and
    // 99999 (-5), the last taken above it too; condition 861 adds 2 % rounded to 2 decimals, 862
    // takes 1,5 % rounded to 3. A quantity on a range's limit is of that range.
    executa("UPDATE tulva_ven.item_preco SET faixa4 = 2000, faixa5 = 5000, faixa6 = 99999, vlr_desconto_faixa5 = -4,"
            " vlr_desconto_faixa6 = -5 WHERE sequencial_tabela_preco = 8696 AND sequencial_produto = 8602");
    const struct { double quantidade, condicao, preco; } casos[] = {
        {100, 861, 18.36}, {101, 861, 17.34}, {500, 861, 17.34}, {900, 861, 16.32}, {1000, 861, 15.30}, {800, 861, 16.32},
        {50, 862, 17.73}, {501, 862, 15.76}, {50, 0, 18}, {0, 861, 18.36},
        {2000, 861, 15.30},                     // range 4's limit: 15 + 0,30
        {2001, 861, 14.28}, {5000, 861, 14.28}, // range 5 and its limit: 14 + 0,28
        {3000, 862, 13.79},                     // range 5 under 862: 14 - 0,21
        {5001, 861, 13.26}, {99999, 861, 13.26}, // range 6 and its limit: 13 + 0,26
        {99999, 862, 12.805},                   // 13 - round(0,195, 3)
        {150000, 861, 13.26},                   // above the last limit: range 6's value
    };
    for (const auto& k : casos) {
        Contexto c;
        c.tabela = 8696;
        c.produto = 8602;
        c.cliente = 8611;
        c.quantidade = k.quantidade;
        c.condicao = k.condicao;
        const auto l = linha(c);
        const std::string caso = std::to_string(k.quantidade) + " / " + std::to_string(k.condicao);
        Confere(l, {{"PRECO_TABELA", k.preco}, {"PRECO_MINIMO", k.preco}, {"PRECO_MINIMO_TABELA", k.preco}, {"TABELA_PRECO_BASE", 0},
                    {"SEQUENCIAL_PRODUTO_BASE", -1}, {"PRECO_BASE", 0}},
                caso.c_str());
    }
    // The table price function alone: cost and flag beside the price.
    const platform::Result r = banco->exec(QStringLiteral("SELECT * FROM tulva_ven.preco_tabela_produto(8696, 8602, 862, 1000)"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 15 - 0.225); // 15 - round(0,225, 3)
    EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 11);
    EXPECT_EQ(r.value(0, 2).toInt(), 1);
    EXPECT_EQ(banco->exec(QStringLiteral("SELECT * FROM tulva_ven.preco_tabela_produto(8696, 8601, 861, 0)")).rowCount(), 0);
}

TEST_F(LinhaPreco, MissingProductsAndTheBaseTable)
{
    Contexto c;
    c.produto = 8602; // not in table 8695
    EXPECT_TRUE(linha(c).isEmpty());
    // In the derived table but not in its base: the base key Null, the base price 0.
    executa("DELETE FROM tulva_ven.item_preco WHERE sequencial_tabela_preco = 861 AND sequencial_produto = 8603");
    c.produto = 8603;
    c.data = "2026-02-01";
    Confere(linha(c), {{"TABELA_PRECO_BASE", 861}, {"SEQUENCIAL_PRODUTO_BASE", -1}, {"NUMERO_TABELA_BASE", 86}, {"PRECO_BASE", 0}},
            "fora da base");
}

TEST_F(LinhaPreco, WrappersReadTheSameLine)
{
    // The twelve-argument form: the first nine columns of the line without quantity, item and
    // campaign.
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT * FROM tulva_ven_pkg_tabela_preco.ppl_tabela_preco(8695, 8601, 1, 8612, 861, '2026-01-16', 86, 862, 861, 861, 0, 0)"));
    ASSERT_EQ(r.rowCount(), 1);
    ASSERT_EQ(r.columnCount(), 9);
    const double esperado[] = {27, 31, 30, 27, 0, 861, 8601, 86, 0};
    for (int j = 0; j < 9; ++j) EXPECT_DOUBLE_EQ(r.value(0, j).toDouble(), esperado[j]) << r.columnName(j).toStdString();

    // The table value: the table price under the condition for no quantity.
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_tabela_preco.valor_unitario_tabela(8696, 8602, 86, 861, 8611, 861)"), 18.36);
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_tabela_preco.valor_unitario_tabela(8695, 8601, 86, 861, 8612, 862)"), 31);
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_tabela_preco.valor_unitario_tabela(8695, 8602, 86, 861, 8612, 862)"), 0);
    // PRECO_MINIMO: the table's minimum, with or without the agent, never the released price.
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_tabela_preco.preco_minimo(8695, 8601, 1, 8612, 861, '2026-01-16', 86, 862)"), 26);
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_tabela_preco.preco_minimo(8695, 8601, 1, 8612, 861, '2026-01-16', 86, 862, 861)"), 26);
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_tabela_preco.preco_minimo(8695, 8602, 1, 8612, 861, '2026-01-16', 86, 862, 861)"), 0);
}

TEST_F(LinhaPreco, AgreementDiscountsOfTheOrdersKeys)
{
    const platform::Result r = banco->exec(QStringLiteral(R"(
SELECT tulva_ven_pkg_condicao_desconto.desconto_promocional(1, 861, c, 861, 861),
       tulva_ven_pkg_condicao_desconto.desconto_promocional_ate(1, 861, c, 861, 861),
       tulva_ven_pkg_condicao_desconto.desconto_especial(1, 861, c, 861, 861),
       tulva_ven_pkg_condicao_desconto.desconto_especial_ate(1, 861, c, 861, 861),
       tulva_ven_pkg_condicao_desconto.desconto_financeiro(1, 861, c, 861, 861),
       tulva_ven_pkg_condicao_desconto.desconto_financeiro_ate(1, 861, c, 861, 861)
  FROM (VALUES (8612), (8611)) v(c) ORDER BY c DESC)"));
    ASSERT_EQ(r.rowCount(), 2);
    const double proprio[] = {2, 5, 1.5, 4, 3, 6};
    for (int j = 0; j < 6; ++j) {
        EXPECT_DOUBLE_EQ(r.value(0, j).toDouble(), proprio[j]) << j;
        EXPECT_DOUBLE_EQ(r.value(1, j).toDouble(), 0) << j;
    }
    // The row the order's save chooses: a Null key sorts first, so the agreement without a
    // condition stays before one of the order's condition; alone, that one is found for its
    // condition only.
    executa("INSERT INTO tulva_ven.condicao_desconto (id_condicao_desconto, codigo_empresa, codigo_cliente, codigo_representante,"
            " sequencial_condicao_pagamento, desconto_especial) VALUES (862, 1, 8612, 861, 861, 2.5)");
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_condicao_desconto.desconto_especial(1, 861, 8612, 861, 861)"), 1.5);
    executa("DELETE FROM tulva_ven.condicao_desconto WHERE id_condicao_desconto = 861");
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_condicao_desconto.desconto_especial(1, 861, 8612, 861, 861)"), 2.5);
    EXPECT_DOUBLE_EQ(numero("SELECT tulva_ven_pkg_condicao_desconto.desconto_especial(1, 861, 8612, 861, 862)"), 0);
}

TEST_F(LinhaPreco, ItemsWaitingForARelease)
{
    const auto aguardando = [&](int pedido) {
        return banco->scalar(QStringLiteral(R"(
SELECT tulva_ven_pkg_item_pedido.aguardando_liberacao_preco(p.sequencial_pedido, p.sequencial_tabela_preco, p.codigo_empresa,
       p.codigo_cliente, p.sequencial_condicao_pagamento, p.data_emissao, p.sequencial_regiao_venda, p.codigo_representante,
       p.id_especie_cobranca, p.id_secao_comercial, p.quantidade_prevista)
  FROM tulva_ven.pedido p WHERE p.sequencial_pedido = :pedido)"),
                              {{QStringLiteral("pedido"), pedido}})
            .toInt();
    };
    // Order 8609's 8602 at 10,00 stands below its minimum 12; order 8601's items do not.
    EXPECT_EQ(aguardando(8609), 1);
    EXPECT_EQ(aguardando(8601), 0);
    // A release at 10,00 for its customer, agent, table and day lets it pass; one above does not.
    executa("INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
            " sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento)"
            " VALUES (8604, 1, 8611, 861, 861, 8602, 10, '2026-01-15')");
    EXPECT_EQ(aguardando(8609), 0);
    executa("UPDATE tulva_ven.liberacao_preco SET preco_liberado = 10.5 WHERE id_liberacao_preco = 8604");
    EXPECT_EQ(aguardando(8609), 1);
    // A cancelled item waits for nothing.
    executa("UPDATE tulva_ven.item_pedido SET rotulo = 'CANCELADO' WHERE sequencial_pedido = 8609");
    EXPECT_EQ(aguardando(8609), 0);
}

} // namespace
