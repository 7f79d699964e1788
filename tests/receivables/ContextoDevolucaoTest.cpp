// The return context: the removal of the current returned item, and the two titles queries on
// the titles seed.
#include "receivables/devolucoes/ContextoDevolucao.h"

#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

TEST(ContextoDevolucao, RemovingTheCurrentItemMovesToTheNextOrTheLast)
{
    struct Caso {
        int itens, atual;
        std::vector<double> restam;
        int novoAtual;
    };
    const Caso casos[] = {
        {3, 0, {2, 3}, 0}, {3, 1, {1, 3}, 1}, {3, 2, {1, 2}, 1}, {1, 0, {}, -1}, {2, -1, {1, 2}, -1}, {0, -1, {}, -1},
    };
    for (const Caso& c : casos) {
        ContextoDevolucao contexto;
        for (int i = 1; i <= c.itens; ++i) contexto.itens.push_back({.SEQUENCIAL_PRODUTO = double(i)});
        contexto.itemAtual = c.atual;
        contexto.RemoveItemAtual();
        std::vector<double> restam;
        for (const ItemDevolvido& i : contexto.itens) restam.push_back(i.SEQUENCIAL_PRODUTO);
        EXPECT_EQ(restam, c.restam) << c.itens << "/" << c.atual;
        EXPECT_EQ(contexto.itemAtual, c.novoAtual) << c.itens << "/" << c.atual;
    }
}

class TitulosDevolucao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoPreparada(1);
        banco->execute("BEGIN");
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
        // Order 70 was invoiced in titles 101 (open), 102 (open, overdue) and 103 (settled).
        banco->execute("INSERT INTO tulva_fin.relacionamento_titulo_receber VALUES (101, NULL, 70), (102, NULL, 70), (103, NULL, 70)");
    }
    void TearDown() override { banco->execute("ROLLBACK"); }
    std::unique_ptr<platform::Connection> banco;
};

TEST_F(TitulosDevolucao, TheReturnedOrdersOpenTitlesWithTheColumnsTheInstructionsWindowReads)
{
    const auto r = banco->exec(SqlTitulosAbertosPedido(), {{"SEQUENCIAL_PEDIDO", 70}, {"codigo_empresa_local", QVariant()}});
    QStringList colunas;
    for (int c = 0; c < r.columnCount(); ++c) colunas << r.columnName(c);
    EXPECT_EQ(colunas, (QStringList{"Chave", "Numero", "Codigo Empresa", "Especie", "Favorecido", "Vencimento", "Valor",
                                    "numero_titulo_banco", "abatimento", "valor_aberto"}));
    ASSERT_EQ(r.rowCount(), 2); // the settled one is not open
    EXPECT_EQ(r.value(0, "Chave").toInt(), 102);
    EXPECT_EQ(r.value(0, "valor_aberto").toDouble(),
              banco->scalar("SELECT tulva_fin_pkg_titulo_receber.valor_aberto(102)").toDouble());
    EXPECT_EQ(r.value(1, "Chave").toInt(), 101);
    EXPECT_EQ(r.value(1, "Especie").toString(), "DM");
    EXPECT_EQ(banco->exec(SqlTitulosAbertosPedido(), {{"SEQUENCIAL_PEDIDO", 70}, {"codigo_empresa_local", 99}}).rowCount(), 0);
}

TEST_F(TitulosDevolucao, TheSettlementsOpenTitlesAddFineAndInterestToTheOpenValue)
{
    const QDate hoje = banco->scalar("SELECT current_date").toDate();
    const auto r = banco->exec(SqlTitulosAbertosRecebimento() + " AND z.sequencial_titulo_receber IN (101, 102, 103)"
                               " ORDER BY z.sequencial_titulo_receber",
                               {{"DATA_BASE", hoje}, {"EMPRESA", 1}, {"LOCAL", QVariant()}});
    ASSERT_EQ(r.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const double chave = r.value(i, "sequencial_titulo_receber").toDouble();
        const double atualizado = banco->scalar("SELECT tulva_fin_pkg_titulo_receber.valor_atualizado(:t, current_date)",
                                                {{"t", chave}}).toDouble();
        EXPECT_DOUBLE_EQ(r.value(i, "valor_atualizado").toDouble(), atualizado) << chave;
        EXPECT_DOUBLE_EQ(r.value(i, "valor_aberto").toDouble() + r.value(i, "valor_multa").toDouble()
                             + r.value(i, "valor_mora").toDouble(),
                         atualizado)
            << chave;
    }
    // 102 is 10 days overdue with a 2% fine on 200.
    EXPECT_DOUBLE_EQ(r.value(1, "valor_multa").toDouble(), 4);
    EXPECT_GT(r.value(1, "valor_mora").toDouble(), 0);
    EXPECT_DOUBLE_EQ(r.value(0, "valor_multa").toDouble(), 0);
}

} // namespace
