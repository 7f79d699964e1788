// The note totals' rules as tables: an item's cost distribution against its value to the cent (an
// item of total 0 among them), the payables' refusal naming the divergent materials, and the
// reopening's refusal by the closed assessments.
#include "entry_notes/detail/TotaisNotaEntrada.h"

#include <Qt>

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;
using namespace Qt::StringLiterals;

namespace {

// The expected cost is the item's total less its discount share plus freight and expenses: 100 +
// 12.50 + 2.25 = 114.75. The distributed amount, last in each row, is compared with it after
// rounding to cents, so 100.004 agrees with 100.00 and 99.99 does not. The discount share is
// ignored when the header's discount or its products total is zero.
TEST(TotaisNotaEntrada, TheDistributionIsComparedToTheCent)
{
    const struct {
        const char* caso;
        RateioItemNota item;
        double esperado;
        bool divergente;
    } casos[] = {
        {"the total alone", {100.00, 0, 0, 0, 0, 100.00, 100.00}, 100.00, false},
        {"a cent short", {100.00, 0, 0, 0, 0, 100.00, 99.99}, 100.00, true},
        {"half a cent off rounds to the same cent", {100.00, 0, 0, 0, 0, 100.00, 100.004}, 100.00, false},
        // The discount share counts while the header has a discount and a products total.
        {"discounted", {100.00, 3.33, 0, 0, 10.00, 300.00, 96.67}, 96.67, false},
        {"discount share without header discount", {100.00, 3.33, 0, 0, 0, 300.00, 100.00}, 100.00, false},
        {"header discount without products total", {100.00, 3.33, 0, 0, 10.00, 0, 100.00}, 100.00, false},
        {"freight and expenses", {100.00, 0, 12.50, 2.25, 0, 100.00, 114.75}, 114.75, false},
        {"freight left out of the distribution", {100.00, 0, 12.50, 2.25, 0, 100.00, 102.25}, 114.75, true},
        // An item of total 0 expects 0: nothing distributed agrees, something distributed does not.
        {"zero item, nothing distributed", {0, 0, 0, 0, 0, 100.00, 0}, 0, false},
        {"zero item, a distribution", {0, 0, 0, 0, 0, 100.00, 5.00}, 0, true},
        // Binary sums that miss the cent by a hair compare equal.
        {"0.1 + 0.2", {0.1, 0, 0.2, 0, 0, 100.00, 0.3}, 0.3, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The expected value is a double and is checked almost exactly, far below a cent. The
        // tolerance only absorbs binary noise, as in 0.1 + 0.2, and would not hide a wrong share.
        EXPECT_NEAR(ValorEsperadoRateioNota(c.item), c.esperado, 1e-9);
        EXPECT_EQ(ItemComDivergenciaRateio(c.item), c.divergente);
    }
}

// With no divergent item the message is empty, so emptiness is the sign that the payables may be
// added. The codes are joined by a comma without a space, in the order given.
TEST(TotaisNotaEntrada, ThePayablesRefusalNamesTheDivergentMaterials)
{
    EXPECT_TRUE(MensagemDivergenciaRateio({}).isEmpty());
    EXPECT_EQ(MensagemDivergenciaRateio({u"12701"_s, u"12703"_s}),
              u"Existem os itens (12701,12703) com divergência de rateio de custo. Necessário ajustar antes de adicionar "
              u"os títulos a pagar!"_s);
}

// The arguments are counts of closed assessments, and only whether each is above zero matters: 3
// gives the same singular wording as 1. Both kinds closed switch the sentence to the plural, and
// two zeros give an empty text, meaning no refusal.
TEST(TotaisNotaEntrada, TheReopeningIsRefusedByEachClosedAssessment)
{
    const struct {
        long long icms, pis;
        QString mensagem;
    } casos[] = {
        {0, 0, {}},
        {2, 1,
         u"Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por "
         u"favor, reabra as apurações para prosseguir com a reabertura da Nota!"_s},
        {1, 0,
         u"Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
         u"apuração para prosseguir com a reabertura da Nota!"_s},
        {0, 3,
         u"Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a "
         u"apuração para prosseguir com a reabertura da Nota!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.icms << "/" << c.pis);
        EXPECT_EQ(MensagemApuracaoFechada(c.icms, c.pis), c.mensagem);
    }
}

// For the tests below, which work in exact Currency. The text must parse, because the result is
// dereferenced without a check.
Currency D(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// Values are ordered products, discount, expenses. A changed products total matters only while a
// discount or expenses are spread over the items: 300 to 400 alone does nothing, but under a
// discount of 10 the shares shift and need recalculating. Expenses with neither products nor
// services have nothing to be spread on and are refused; a service value of 50 is enough to accept
// them.
TEST(TotaisNotaEntrada, LeavingAHeaderValueDecidesTheRecalculation)
{
    using D_ = DecisaoRecalculo;
    const struct {
        const char* caso;
        ValoresCabecalho antes, agora;
        double servico;
        DecisaoRecalculo decisao;
    } casos[] = {
        {"nothing changed", {300, 10, 5}, {300, 10, 5}, 0, D_::Nada},
        {"a discount typed", {300, 0, 0}, {300, 10, 0}, 0, D_::Recalcula},
        {"a discount taken away", {300, 10, 0}, {300, 0, 0}, 0, D_::Recalcula},
        {"expenses typed", {300, 0, 0}, {300, 0, 5}, 0, D_::Recalcula},
        {"the products total alone, no discount nor expenses", {300, 0, 0}, {400, 0, 0}, 0, D_::Nada},
        {"the products total under a discount", {300, 10, 0}, {400, 10, 0}, 0, D_::Recalcula},
        {"expenses without products", {0, 0, 0}, {0, 0, 5}, 0, D_::RecusaDespesasSemProdutos},
        {"expenses on services", {0, 0, 0}, {0, 0, 5}, 50, D_::Recalcula},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(DecideRecalculo(c.antes, c.agora, c.servico), c.decisao);
    }
}

// The residue is the header's amount less the sum of the rounded shares, and it can be negative:
// 1.67 + 6.67 + 1.67 = 10.01 against 10 leaves -0.01 for the item of 200. Among equal totals the
// first item is chosen. An index of -1 means no item gets an adjustment, either because nothing is
// left over or because the items do not add up to the header's total.
TEST(TotaisNotaEntrada, TheResidueGoesToTheLargestItemOnlyWhenTheHeaderIsTheItems)
{
    const struct {
        const char* caso;
        std::vector<Currency> totais, descontos, acrescimos;
        Currency totalCabecalho, desconto, acrescimo;
        int indice;
        Currency restoDesconto, restoAcrescimo;
    } casos[] = {
        {"10,00 over three equal items: the first", {D("100"), D("100"), D("100")}, {D("3.33"), D("3.33"), D("3.33")},
         {D("0"), D("0"), D("0")}, D("300"), D("10"), D("0"), 0, D("0.01"), D("0")},
        {"the largest takes it", {D("50"), D("200"), D("50")}, {D("1.67"), D("6.67"), D("1.67")}, {D("0.17"), D("0.67"), D("0.17")},
         D("300"), D("10"), D("1"), 1, D("-0.01"), D("-0.01")},
        {"nothing left", {D("100"), D("100")}, {D("5"), D("5")}, {D("0"), D("0")}, D("200"), D("10"), D("0"), -1, D("0"), D("0")},
        {"header differs from the items", {D("100"), D("100"), D("100")}, {D("3.33"), D("3.33"), D("3.33")},
         {D("0"), D("0"), D("0")}, D("310"), D("10"), D("0"), -1, D("0"), D("0")},
        {"no discount nor expenses", {D("100")}, {D("0")}, {D("0")}, D("100"), D("0"), D("0"), -1, D("0"), D("0")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ResiduoRateio r = ResiduoRateioNota(c.totais, c.descontos, c.acrescimos, c.totalCabecalho, c.desconto, c.acrescimo);
        EXPECT_EQ(r.indice, c.indice);
        // The remainders mean something only with a valid index, so for -1 they are not compared;
        // the zeros in those rows just fill the fields.
        if (c.indice >= 0) {
            EXPECT_EQ(r.desconto, c.restoDesconto);
            EXPECT_EQ(r.acrescimo, c.restoAcrescimo);
        }
    }
}

// Three items of 100,00 under a discount of 10,00 and expenses of 1,00: each 3,33 and 0,33 with
// the residue on the first, each base rebuilt from its computed shares (an untaxed item keeps no
// rate nor value; the one left out of the discount keeps its base whole), the old shares kept for
// the distribution's move.
TEST(TotaisNotaEntrada, EveryItemIsRecalculatedWithTheResidueOnTheFirstOfTheLargest)
{
    // Every item starts with an earlier discount share of 1 and no expenses share, the figures
    // expected back as descontoAntes and despesasAntes. They differ from the new shares, so a
    // result that mixed up old and new would show. The items vary only in key, taxation type and
    // the exemption from the discount.
    auto item = [](int chave, int tipo, bool semDesconto) {
        ItemRecalculo i;
        i.chave = chave;
        i.icms = D("12");
        i.base = D("100");
        i.valorIcms = D("12");
        i.descontoNota = D("1");
        i.valorMercadoria = i.valorTotal = D("100");
        i.tipoTributacao = tipo;
        i.naoConsideraDesconto = semDesconto;
        return i;
    };
    NotaRecalculo nota;
    nota.totalNota = D("300");
    nota.desconto = D("10");
    nota.despesas = D("1");
    // The 300 equals the sum of the three items, the condition for handing out the residue. With
    // another total, the cent left over from 3 * 3.33 and the one from 3 * 0.33 would stay
    // unassigned.
    const std::vector<ItemRecalculado> r = RecalculaItensNota({item(1, 1, false), item(2, 2, false), item(3, 1, true)}, nota, D("300"));
    // Stops the test here on a wrong size, since the loop below indexes the result directly.
    ASSERT_EQ(r.size(), 3u);
    // The base is 100 less the discount share plus the expenses share: 100 - 3.34 + 0.34 = 97, and
    // 12 % of it is 11.64. The second item has the same base but no rate or value. The third still
    // records its discount share of 3.33 without taking it off the base: 100.33, of which 12 % is
    // 12.0396, rounded to 12.04.
    const struct {
        Currency desconto, despesas, base, valor, aliquota;
    } esperados[] = {
        {D("3.34"), D("0.34"), D("97"), D("11.64"), D("12")},
        {D("3.33"), D("0.33"), D("97"), D("0"), D("0")},
        {D("3.33"), D("0.33"), D("100.33"), D("12.04"), D("12")},
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The keys were given as 1, 2, 3, so this also checks that the results keep the order of
        // the input.
        EXPECT_EQ(r[k].chave.toInt(), k + 1);
        EXPECT_EQ(r[k].descontoNota, esperados[k].desconto);
        EXPECT_EQ(r[k].despesas, esperados[k].despesas);
        EXPECT_EQ(r[k].base, esperados[k].base);
        EXPECT_EQ(r[k].valorIcms, esperados[k].valor);
        EXPECT_EQ(r[k].icms, esperados[k].aliquota);
        EXPECT_EQ(r[k].descontoAntes, D("1"));
        EXPECT_EQ(r[k].despesasAntes, D("0"));
    }
}

} // namespace
