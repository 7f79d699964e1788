// The item window's opening pages by category and country, the discount exits and the deferral of
// an ICMS situation, without a database.
#include "manual_notes/RegrasItemNotaAvulsa.h"

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

// A table of categories goes through ConfiguraPaginasItem and the returned pages are compared flag
// by flag; two more calls then look at which amount can be typed. The calls share no state, so a
// row can be added or moved without touching its neighbours.
TEST(RegrasItemNotaAvulsa, PaginasPorCategoriaEPais)
{
    // Filled by position in the table, so the seven flags must keep this order: swapping two of
    // them still compiles and moves the expectation to another page.
    struct Esperado {
        bool impostos, complemento, nfse, patrimonio, iva, baixa, localizacao;
        const char* atual;
    };
    const struct {
        const char* nome;
        // The rows differ by position: the first flag false is the "sem categoria" row, where the
        // other flags, "T" and 5860 are ignored and the tax page alone opens. The service row
        // carries the same 1 and "B" as the "patrimonio de baixa" row, yet expects no asset page.
        CategoriaDoItem categoria;
        Esperado e;
    } casos[] = {
        {"venda", {true, 0, 0, 0, 0, "", 55}, {true, false, false, false, false, false, false, "tsImpostos"}},
        {"servico eletronico: so o ISS", {true, 0, 1, 0, 1, "B", 55}, {false, false, true, false, false, false, false, "TabSheetNFSE"}},
        {"complementar", {true, 1, 0, 0, 0, "", 55}, {false, true, false, false, false, false, false, "TabSheetComplemento"}},
        {"5860: IVA", {true, 1, 0, 0, 1, "T", 5860}, {false, true, false, false, true, false, false, "TabSheetComplemento"}},
        {"patrimonio de baixa", {true, 0, 0, 0, 1, "B", 55}, {true, false, false, true, false, true, false, "tsImpostos"}},
        {"patrimonio de transferencia", {true, 0, 0, 0, 1, "T", 55}, {true, false, false, true, false, true, true, "tsImpostos"}},
        {"patrimonio de entrada", {true, 0, 0, 0, 1, "E", 55}, {true, false, false, true, false, false, true, "tsImpostos"}},
        {"sem categoria", {false, 1, 1, 1, 1, "T", 5860}, {true, false, false, false, false, false, false, "tsImpostos"}},
    };
    for (const auto& c : casos) {
        // The checks below are the same lines for all rows, so the row's name is what tells which
        // one failed.
        SCOPED_TRACE(c.nome);
        const PaginasItem p = ConfiguraPaginasItem(c.categoria);
        EXPECT_EQ(p.tsImpostos, c.e.impostos);
        EXPECT_EQ(p.tabSheetComplemento, c.e.complemento);
        EXPECT_EQ(p.tabSheetNFSE, c.e.nfse);
        EXPECT_EQ(p.tsPatrimonio, c.e.patrimonio);
        EXPECT_EQ(p.paginaIva, c.e.iva);
        // Of the asset rows, "B" expects baixa alone, "E" localizacao alone and "T" both.
        EXPECT_EQ(p.baixa, c.e.baixa);
        EXPECT_EQ(p.localizacao, c.e.localizacao);
        EXPECT_EQ(p.paginaAtual, QString::fromLatin1(c.e.atual));
        // The integer mirrors the asset page: 1 with the page open, 0 without it.
        EXPECT_EQ(p.v_controle_patrimonial, c.e.patrimonio ? 1 : 0);
    }
    // Entering by the total: the unit value derived; the service category's "Tipo" fixed.
    CategoriaDoItem total{true, 0, 1, 1, 0, "", 55};
    PaginasItem p = ConfiguraPaginasItem(total);
    EXPECT_EQ(p.v_lancar_item_valor_total, 1);
    // The fourth value of the category is 1 here, so the total is typed and the unit value is
    // closed; with 0, as in the next call, the two swap.
    EXPECT_FALSE(p.unitarioEditavel);
    EXPECT_TRUE(p.totalEditavel);
    EXPECT_TRUE(p.tipoFixoServico);
    p = ConfiguraPaginasItem({true, 1, 0, 0, 0, "", 55});
    EXPECT_TRUE(p.unitarioEditavel);
    EXPECT_FALSE(p.totalEditavel);
    EXPECT_EQ(p.v_nota_complementar, 1);
}

// One item and one state run through all the steps, so the order matters: several checks rely on
// what the step before left behind.
TEST(RegrasItemNotaAvulsa, SaidasDoDescontoEDiferimento)
{
    ItemNotaAvulsa i;
    EstadoItemNotaAvulsa e;
    // Both discounts start nonzero so that a cleared one can be told from one left alone.
    i.descontoValor = 5;
    i.descontoPercentual = 3;
    EXPECT_FALSE(SaidaDescontoPercentual(i, e, -1)); // a negative percentage changes nothing
    EXPECT_TRUE(e.campoDesconto.isEmpty());
    EXPECT_EQ(i.descontoValor, 5);
    // Zero is accepted, unlike -1: it records PERC as the field in use and takes the value from 5
    // to 0.
    EXPECT_TRUE(SaidaDescontoPercentual(i, e, 0)); // 0 clears the value
    EXPECT_EQ(e.campoDesconto, QStringLiteral("PERC"));
    EXPECT_EQ(i.descontoValor, 0);
    // Refilled because a percentage of 0 could not show that leaving the value field clears it.
    i.descontoPercentual = 4;
    EXPECT_TRUE(SaidaDescontoValor(i, e, 0));
    EXPECT_EQ(e.campoDesconto, QStringLiteral("VALOR"));
    EXPECT_EQ(i.descontoPercentual, 0);
    // The refused -2 leaves VALOR from the accepted exit above, so a refusal must return before it
    // writes the state.
    EXPECT_FALSE(SaidaDescontoValor(i, e, -2));
    EXPECT_EQ(e.campoDesconto, QStringLiteral("VALOR"));
    EXPECT_TRUE(SaidaDescontoPercentual(i, e, 10));
    EXPECT_EQ(i.descontoPercentual, 10);

    // A deferral situation fills a zero deferral and a zero rate from the group; others clear it.
    i.icmsDiferido = 0;
    i.icms = 0;
    // With the flag at 1 both zeros are filled from the arguments: the deferral becomes 33.33 and
    // the rate 12.
    EXPECT_TRUE(DiferimentoDaSituacao(i, 1, 33.33, 12));
    EXPECT_EQ(i.icmsDiferido, 33.33);
    EXPECT_EQ(i.icms, 12);
    // Nonzero figures win over the group's: 10 and 7 stay although 33.33 and 12 are offered again.
    i.icmsDiferido = 10;
    i.icms = 7;
    EXPECT_TRUE(DiferimentoDaSituacao(i, 1, 33.33, 12));
    EXPECT_EQ(i.icmsDiferido, 10);
    EXPECT_EQ(i.icms, 7);
    // With the flag at 0 the deferral drops from 10 to 0, but the rate of 7 is kept.
    EXPECT_FALSE(DiferimentoDaSituacao(i, 0, 33.33, 12));
    EXPECT_EQ(i.icmsDiferido, 0);
    EXPECT_EQ(i.icms, 7);
}

} // namespace
} // namespace tulva::manual_notes
