// The entry item's ICMS and note shares as a table: the shares and their residue, each tax type,
// "090" of a transfer or special regime, the deferred part, the 5860 tax-included branch; the
// deferral edit's state.
#include "entry_notes/items/ImpostoItemEntrada.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;

namespace {

// The text must be a valid number, as the parse result is dereferenced unchecked. Starting from
// text keeps binary rounding out of the expected amounts.
Currency C(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// A taxed item of 1000 on a note of 4000 with 100 of discount and 40 of expenses.
EntradaImpostoItem Item()
{
    // The base case of the table. The item is 1000 / 4000, a quarter of the note, so it bears 25
    // of the discount and 10 of the expenses: base 1000 - 25 + 10 = 985, and 12 % of it is 118.20.
    EntradaImpostoItem e;
    e.aliquota = C("12");
    e.valorMercadoria = C("1000");
    e.totalNota = C("4000");
    e.descontoNota = C("100");
    e.despesasNota = C("40");
    e.tipoTributacao = 1;
    // The three switches start on, so a case shows the effect of one by turning it off.
    e.rateiaResiduo = true;
    e.calculaValor = true;
    e.atualizaBase = true;
    return e;
}

} // namespace

TEST(ImpostoItemEntrada, TableOfCases)
{
    // The lambdas capture nothing, which lets them convert to a plain function pointer: a case may
    // change only its three arguments. The expected texts follow in the order rate, reduction,
    // base, value, discount share, expense share.
    const struct {
        const char* caso;
        void (*prepara)(EntradaImpostoItem&, OutrosItensNota&, Currency&);
        const char *aliquota, *reducao, *base, *valor, *desconto, *despesa;
    } casos[] = {
        {"shares of a quarter of the products, taxed",
         [](EntradaImpostoItem&, OutrosItensNota&, Currency&) {}, "12", "0", "985", "118.2", "25", "10"},
        {"the discount share left out of the base",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) { e.naoConsideraDesconto = true; }, "12", "0", "1010",
         "121.2", "25", "10"},
        {"IPI and freight enter the base, the reduction takes 20 %",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The additions come before the reduction: 985 + 50 + 15 = 1050, less 20 % is 840,
             // and 12 % of that is 100.80.
             e.ipiNaBase = C("50");
             e.frete = C("15");
             e.reducao = C("20");
         },
         "12", "20", "840", "100.8", "25", "10"},
        // 1000 × 100 / 3000 = 33.333… and 1000 × 10 / 3000 = 3.333…: the note's other items hold
        // 66.66 and 6.65, the residues 0.01 and 0.02 go to the largest item.
        {"the residue to the item with the largest total",
         [](EntradaImpostoItem& e, OutrosItensNota& o, Currency& total) {
             // With the rounded shares the note holds 33.33 + 66.66 = 99.99 of 100 and 3.33 + 6.65
             // = 9.98 of 10. This item ties with the largest other one at 1000 and still takes
             // both residues, giving a base of 1000 - 33.34 + 3.35 = 970.01.
             e.totalNota = C("3000");
             e.despesasNota = C("10");
             o = {2, C("66.66"), C("6.65"), C("1000")};
             total = C("1000");
         },
         "12", "0", "970.01", "116.4", "33.34", "3.35"},
        {"no residue to an item below the largest",
         [](EntradaImpostoItem& e, OutrosItensNota& o, Currency& total) {
             // Same amounts, but another item totals 1500 against this one's 1000, so the shares
             // stay at 33.33 and 3.33 and the base at 970.
             e.totalNota = C("3000");
             e.despesasNota = C("10");
             o = {2, C("66.66"), C("6.65"), C("1500")};
             total = C("1000");
         },
         "12", "0", "970", "116.4", "33.33", "3.33"},
        {"no residue without the apportion flag",
         [](EntradaImpostoItem& e, OutrosItensNota& o, Currency& total) {
             // The tie at 1000 would earn the residue, as two cases above; only the flag holds it
             // back.
             e.totalNota = C("3000");
             e.despesasNota = C("10");
             e.rateiaResiduo = false;
             o = {2, C("66.66"), C("6.65"), C("1000")};
             total = C("1000");
         },
         "12", "0", "970", "116.4", "33.33", "3.33"},
        // 1000 × 0.25 / 2000 = 0.125 exactly: the even cent.
        {"a share on the half cent goes to the even cent",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // Between 0.12 and 0.13 the even cent is 0.12. The base of 999.88 then gives
             // 119.9856, written as 119.99.
             e.totalNota = C("2000");
             e.descontoNota = C("0.25");
             e.despesasNota = C("0");
         },
         "12", "0", "999.88", "119.99", "0.12", "0"},
        // 1000 × 0.2501 / 2000 = 0.12505: above the half, up.
        {"a share just above the half cent goes up",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The quotient has to be rounded to cents in one step. Brought first to four places,
             // half to even, 0.12505 would become 0.1250 and then 0.12, and the cent would be
             // lost.
             e.totalNota = C("2000");
             e.descontoNota = C("0.2501");
             e.despesasNota = C("0");
         },
         "12", "0", "999.87", "119.98", "0.13", "0"},
        {"a note of no products shares nothing",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) { e.totalNota = C("0"); }, "12", "0", "1000", "120",
         "0", "0"},
        {"a typed base kept without the update flag",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The shares are still worked out, but they do not touch the typed base: 12 % of 500
             // is 60.
             e.atualizaBase = false;
             e.base = C("500");
         },
         "12", "0", "500", "60", "25", "10"},
        {"an empty base rebuilt without the update flag",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) { e.atualizaBase = false; }, "12", "0", "985", "118.2",
         "25", "10"},
        {"goods of no value keep the base",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The update flag is on here, yet the base of 300 stays, since there is no goods
             // value to rebuild it from. The item's shares are zero for the same reason.
             e.valorMercadoria = C("0");
             e.base = C("300");
         },
         "12", "0", "300", "36", "0", "0"},
        {"the value kept without the compute flag",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // Only the value is held back: the base is still rebuilt to 985 next to the old value
             // of 7.
             e.calculaValor = false;
             e.valorIcms = C("7");
         },
         "12", "0", "985", "7", "25", "10"},
        {"a deferral of 40 % leaves 60 % of the value",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) { e.icmsDiferido = C("40"); }, "12", "0", "985",
         "70.92", "25", "10"},
        {"tax type 2: no rate, no reduction, no value, the base rebuilt",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The typed reduction is dropped before it can act: the base is 985, not 788, which
             // would be 985 less 20 %.
             e.tipoTributacao = 2;
             e.reducao = C("20");
             e.valorIcms = C("5");
         },
         "0", "0", "985", "0", "25", "10"},
        {"tax type 0 (a situation not found) as any untaxed one",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The rate and value are cleared while the typed base of 500 stays, as for a taxed
             // item without the update flag.
             e.tipoTributacao = 0;
             e.base = C("500");
             e.atualizaBase = false;
         },
         "0", "0", "500", "0", "25", "10"},
        {"untaxed without the compute flag keeps the value",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The compute flag guards the value alone; the rate is cleared all the same.
             e.tipoTributacao = 3;
             e.calculaValor = false;
             e.valorIcms = C("5");
         },
         "0", "0", "985", "5", "25", "10"},
        {"\"090\" of a transfer keeps the rate and the base, computes the value",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The flag overrides tax type 2, which would clear the rate. The base of 800 stays
             // although the update flag is on, and the reduction of 10 is handed back without
             // being applied: 800 × 12 % = 96, not 86.40.
             e.tipoTributacao = 2;
             e.especial090 = true;
             e.base = C("800");
             e.reducao = C("10");
         },
         "12", "10", "800", "96", "25", "10"},
        {"\"090\" less its deferred part",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // 800 × 12 % = 96, of which the deferred half is taken off, leaving 48.
             e.tipoTributacao = 2;
             e.especial090 = true;
             e.base = C("800");
             e.icmsDiferido = C("50");
         },
         "12", "0", "800", "48", "25", "10"},
        // 5860: the tax included in a base of 1210.40 at 10 %: 1210.40 / 1.1 = 1100.36…, tax 110.04.
        {"5860 in another currency: cents",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // Discount and expenses are zeroed so that the tax-included amount is the goods value
             // itself. Base and tax add up to it again: 1100.36 + 110.04 = 1210.40.
             e.pais5860 = true;
             e.aliquota = C("10");
             e.descontoNota = C("0");
             e.despesasNota = C("0");
             e.valorMercadoria = C("1210.40");
         },
         "10", "0", "1100.36", "110.04", "0", "0"},
        {"5860 in the national currency: whole units",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // The same amounts without cents: 1100.36 becomes 1100 and the tax 110, so the two
             // add up to 1210 and the 0.40 is not carried anywhere.
             e.pais5860 = true;
             e.moedaNacional = true;
             e.aliquota = C("10");
             e.descontoNota = C("0");
             e.despesasNota = C("0");
             e.valorMercadoria = C("1210.40");
         },
         "10", "0", "1100", "110", "0", "0"},
        {"5860 at rate 0: no tax, the base whole",
         [](EntradaImpostoItem& e, OutrosItensNota&, Currency&) {
             // At rate 0 the divisor is 1, so only the rounding acts: 1210.50 lies halfway and
             // goes to the even unit, 1210.
             e.pais5860 = true;
             e.moedaNacional = true;
             e.aliquota = C("0");
             e.descontoNota = C("0");
             e.despesasNota = C("0");
             e.valorMercadoria = C("1210.50");
         },
         "0", "0", "1210", "0", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh item for each case, so the changes of one do not reach the next.
        EntradaImpostoItem e = Item();
        // Left at its default, it brings no residue: in the first case 75 of the discount is held
        // by no item, and the share stays 25 although the apportion flag is on.
        OutrosItensNota outros;
        Currency total = C("1000");
        c.prepara(e, outros, total);
        const ImpostoItem r = CalculaImpostoItemEntrada(e, outros, total);
        // Amounts are compared as Currency, so "118.2" matches 118.20. The text after each check
        // prints the computed amount when it fails.
        EXPECT_EQ(r.aliquota, C(c.aliquota)) << r.aliquota.toString().toStdString();
        EXPECT_EQ(r.reducao, C(c.reducao)) << r.reducao.toString().toStdString();
        EXPECT_EQ(r.base, C(c.base)) << r.base.toString().toStdString();
        EXPECT_EQ(r.valorIcms, C(c.valor)) << r.valorIcms.toString().toStdString();
        EXPECT_EQ(r.descontoRateado, C(c.desconto)) << r.descontoRateado.toString().toStdString();
        EXPECT_EQ(r.despesaRateada, C(c.despesa)) << r.despesaRateada.toString().toStdString();
    }
}

TEST(ImpostoItemEntrada, DeferralEditFollowsTheSituation)
{
    EXPECT_TRUE(HabilitaDiferimento(1).habilitado);
    EXPECT_FALSE(HabilitaDiferimento(1).zeraDiferido);
    // Values on both sides of 1, a negative one included: whatever closes the edit also asks for
    // the deferred percentage to be zeroed.
    for (int d : {0, 2, -1}) {
        EXPECT_FALSE(HabilitaDiferimento(d).habilitado) << d;
        EXPECT_TRUE(HabilitaDiferimento(d).zeraDiferido) << d;
    }
}
