// The item's money figures as tables, without a database: the three roundings side by side, the
// row's cost (the note's shares, the credits, the ST), the walk over the complement chain (a
// circle included), the goods value after the discount and the supplier's unit price.
#include "entry_notes/items/ValorItemEntrada.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;

namespace {

// The parse result is dereferenced unchecked, so every text in the tables must be a number that
// Currency::parse accepts.
Currency C(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

TEST(ValorItemEntrada, RoundingModesSideBySide)
{
    // Only a half that follows an even cent tells the modes apart: 0.125 goes to 0.13 away from
    // zero but to 0.12 under halves to even, while 0.135 gives 0.14 either way. 2.3449 catches
    // rounding in two steps, which would pass through 2.345 and end at 2.35.
    const struct {
        const char* valor;
        const char* r2;        // "0.00": halves away from zero
        const char* redonda;   // the database's ROUND: the same
        const char* valores;   // halves to the even cent
    } casos[] = {
        {"0.125", "0.13", "0.13", "0.12"},
        {"-0.125", "-0.13", "-0.13", "-0.12"},
        {"0.135", "0.14", "0.14", "0.14"},
        {"2.345", "2.35", "2.35", "2.34"},
        {"2.3449", "2.34", "2.34", "2.34"},
        {"10.005", "10.01", "10.01", "10.00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(r2(C(c.valor)), C(c.r2));
        EXPECT_EQ(Redonda(C(c.valor), 2), C(c.redonda));
        EXPECT_EQ(RedondaValores(C(c.valor), 2), C(c.valores));
    }
}

// Builds a row whose goods are the whole of the note's products, so its share of the note's
// discounts and expenses is the full amount until a test overwrites totalProdutosNota. Everything
// not set here keeps the defaults of LinhaCustoItem, and the tests switch on the credits they
// need.
LinhaCustoItem Linha(const char* mercadoria, const char* quantidade = "1")
{
    LinhaCustoItem l;
    l.valorMercadoria = C(mercadoria);
    l.quantidadeUnd = C(quantidade);
    l.totalProdutosNota = C(mercadoria);
    return l;
}

TEST(ValorItemEntrada, RowCostTable)
{
    // Freight and DIFAL are rounded one by one before they are added: 12.345 gives 12.35 and 6.005
    // gives 6.01, so 1018.36, where rounding their sum would give 1018.35. In the credited IPI row
    // the value of 100 is added and the credit of 10 % of 1000 taken off again, which leaves 1000.
    const struct {
        const char* caso;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // only the fields its case is about.
        void (*prepara)(LinhaCustoItem&);
        const char* custo;
    } casos[] = {
        {"goods only", [](LinhaCustoItem&) {}, "1000"},
        {"note discount 100 and expenses 40 on 1000 of 4000: 25.00 off, 10.00 on",
         [](LinhaCustoItem& l) { l.totalProdutosNota = C("4000"); l.descontosNota = C("100"); l.despesasNota = C("40"); }, "985"},
        {"ICMS 18 % on a base reduced by 33.33 %: base 666.70, credit 120.01",
         [](LinhaCustoItem& l) { l.creditaIcms = true; l.icms = C("18"); l.reducaoIcms = C("33.33"); }, "879.99"},
        {"a reduction of 100 % credits the unreduced value",
         [](LinhaCustoItem& l) { l.creditaIcms = true; l.icms = C("18"); l.reducaoIcms = C("100"); }, "820"},
        {"ICMS not credited", [](LinhaCustoItem& l) { l.icms = C("18"); }, "1000"},
        {"IPI credited at its rate on the goods",
         [](LinhaCustoItem& l) { l.creditaIpi = true; l.ipi = C("10"); l.valorIpi = C("100"); }, "1000"},
        {"IPI not credited adds its value", [](LinhaCustoItem& l) { l.ipi = C("10"); l.valorIpi = C("100"); }, "1100"},
        {"PIS and COFINS credited",
         [](LinhaCustoItem& l) { l.creditaPis = l.creditaCofins = true; l.valorPisNfe = C("16.5"); l.valorCofinsNfe = C("76"); }, "907.5"},
        {"PIS and COFINS values without their flags",
         [](LinhaCustoItem& l) { l.valorPisNfe = C("16.5"); l.valorCofinsNfe = C("76"); }, "1000"},
        {"ST with its flag, the retained ST left out",
         [](LinhaCustoItem& l) { l.creditaIcmsSt = true; l.valorIcmsSt = C("50"); l.valorIcmsStRetido = C("30"); }, "1050"},
        {"retained ST only when there is no ST",
         [](LinhaCustoItem& l) { l.creditaIcmsSt = true; l.valorIcmsStRetido = C("30"); }, "1030"},
        {"ST and retained ST need the flag",
         [](LinhaCustoItem& l) { l.valorIcmsSt = C("50"); l.valorIcmsStRetido = C("30"); }, "1000"},
        {"freight is the item's own, DIFAL added",
         [](LinhaCustoItem& l) { l.valorFrete = C("12.345"); l.valorDiferencialAliquota = C("6.005"); }, "1018.36"},
        {"no products on the note: no share",
         [](LinhaCustoItem& l) { l.totalProdutosNota = {}; l.descontosNota = C("100"); }, "1000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A fresh row for each case keeps one case's flags and values out of the next. The
        // quantity of 7 must come back as it went in, and the cost must be that of the whole row,
        // not divided by it.
        LinhaCustoItem l = Linha("1000", "7");
        c.prepara(l);
        const CustoItem r = ValorCustoItem(l);
        EXPECT_EQ(r.custo, C(c.custo));
        EXPECT_EQ(r.quantidade, C("7"));
    }
}

TEST(ValorItemEntrada, SharesRoundHalvesAwayFromTheExactProduct)
{
    // A discount of 10 × 1 / 3 = 3.3333... is 3.33; expenses of 1 × 1000 / 8000 = 0.125 go to 0.13,
    // not to the even 0.12.
    LinhaCustoItem l = Linha("1");
    l.totalProdutosNota = C("3");
    l.descontosNota = C("10");
    // The cost has no floor at zero: 1 - 3.33 stays -2.33.
    EXPECT_EQ(ValorCustoItem(l).custo, C("-2.33"));
    l = Linha("1000");
    l.totalProdutosNota = C("8000");
    l.despesasNota = C("1");
    EXPECT_EQ(ValorCustoItem(l).custo, C("1000.13"));
}

TEST(ValorItemEntrada, ImportCostOnTheGrossValueWithTheShareCut)
{
    // 12.3499 is the telling value, since rounding it to cents would give 12.35.
    EXPECT_EQ(TruncaDuasCasas(C("12.3499")), C("12.34"));
    EXPECT_EQ(TruncaDuasCasas(C("12.35")), C("12.35"));
    EXPECT_EQ(TruncaDuasCasas(C("7")), C("7"));
    // The share is a percentage with two decimals, 1000 × 100 / 3000 = 33.333..., cut to 33.33.
    EXPECT_EQ(ParticipacaoTruncada(C("1000"), C("3000")), C("33.33"));
    // 2 / 3 of a percent: 66.666...: cut, not rounded.
    EXPECT_EQ(ParticipacaoTruncada(C("2"), C("300")), C("0.66"));
    // A note total of nothing gives a share of nothing instead of a division by zero.
    EXPECT_EQ(ParticipacaoTruncada(C("2"), Currency()), Currency());

    LinhaCustoItem l = Linha("900", "5");
    // The import cost adds the item's own discount back to the goods, 900 + 100 = 1000, and takes
    // both the share and the cost from that gross value.
    l.valorDescontoItem = C("100");
    l.totalProdutosNota = C("3000");
    l.descontosNota = C("90");
    // Gross 1000, share 33.33 %: discount r2(29.997) = 30.00, against 27.00 on the goods alone.
    EXPECT_EQ(ValorCustoItemImportacao(l).custo, C("970"));
    // The same row by the ordinary rule ignores the item discount: 900 less 90 × 900 / 3000 =
    // 27.00 leaves 873.
    EXPECT_EQ(ValorCustoItem(l).custo, C("873"));
    // The IPI credit stays on the goods: 10 % of 900.
    l.creditaIpi = true;
    l.ipi = C("10");
    l.valorIpi = C("100");
    // The import cost of 970, plus the IPI value of 100, less the credit of 90, gives 980. A
    // credit taken on the gross 1000 would be 100 and leave 970.
    EXPECT_EQ(ValorCustoItemImportacao(l).custo, C("980"));
}

// A set of notes by their keys: complements[n] is the note that complements n.
struct Cadeia {
    QHash<int, int> complementa; // note -> the note that complements it
    QHash<int, LinhaCustoItem> itens;
    // Counts the link lookups in both directions, but not the row reads, so that a walk that keeps
    // going round shows up as a high number.
    int chamadas = 0;

    // The three readers capture this, so the Cadeia must stay alive and in place for as long as
    // the returned LeituraCadeia is used.
    LeituraCadeia leitura()
    {
        LeituraCadeia l;
        // Follows the chain forward. Only sequencial identifies a note here; the other three
        // values are the same constants for every note. An empty result ends the chain.
        l.complementar = [this](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            ++chamadas;
            const auto it = complementa.constFind(n.sequencial.toInt());
            if (it == complementa.cend()) return std::nullopt;
            return NotaCadeia{*it, 81, 4081, 0};
        };
        // Follows the chain backward by scanning for the note that points at this one. The hash
        // has no fixed order, so the answer is definite only while a note complements at most one
        // other, as in all the tables below.
        l.origem = [this](const NotaCadeia& n) -> std::optional<NotaCadeia> {
            ++chamadas;
            for (auto it = complementa.cbegin(); it != complementa.cend(); ++it)
                if (it.value() == n.sequencial.toInt()) return NotaCadeia{it.key(), 81, 4081, 0};
            return std::nullopt;
        };
        // An empty result means that the note exists in the chain but has no row for the material;
        // the walk must go on past it.
        l.itemDaNota = [this](const QVariant& s) -> std::optional<LinhaCustoItem> {
            const auto it = itens.constFind(s.toInt());
            if (it == itens.cend()) return std::nullopt;
            return *it;
        };
        return l;
    }
};

TEST(ValorItemEntrada, UnitCostOverTheComplementChain)
{
    // In the chain of three from its middle, the walk has to reach back to note 1 as well as on to
    // note 3: 100 + 30 + 5 = 135, over the quantity 10 of note 1. The edited row is passed apart
    // and is missing from itens, since its values are the ones on screen and not those read.
    const struct {
        const char* caso;
        QHash<int, int> complementa;
        QHash<int, LinhaCustoItem> itens; // the other notes' rows
        int nota;                         // the note being edited
        LinhaCustoItem editado;
        const char* total;
        const char* quantidade;
        // Counts the notes that contributed a row, not the notes visited: the chain of three with
        // no row for note 2 gives 2.
        int custeadas;
    } casos[] = {
        {"no complement and no origin: the edited row over its quantity", {}, {}, 1, Linha("100", "8"), "100", "8", 1},
        {"a stock quantity of 0 divides by 1", {}, {}, 1, Linha("100", "0"), "100", "1", 1},
        {"a complement of the first note: both costs over the first note's quantity",
         {{1, 2}}, {{1, Linha("100", "10")}}, 2, Linha("30", "0"), "130", "10", 2},
        {"the first note edited, its complement read", {{1, 2}}, {{2, Linha("30", "0")}}, 1, Linha("100", "10"), "130", "10", 2},
        {"a chain of three from its middle", {{1, 2}, {2, 3}}, {{1, Linha("100", "10")}, {3, Linha("5", "0")}}, 2,
         Linha("30", "0"), "135", "10", 3},
        {"a note of the chain without the material adds nothing", {{1, 2}, {2, 3}}, {{1, Linha("100", "4")}}, 3,
         Linha("30", "0"), "130", "4", 2},
        {"a circle of complements: each note once", {{1, 2}, {2, 1}}, {{2, Linha("30", "0")}}, 1, Linha("100", "10"), "130",
         "10", 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A named object and not a temporary inside the call, because its readers refer back to it
        // and its counter is read afterwards.
        Cadeia cadeia{c.complementa, c.itens};
        const ValorUnitarioCadeia r = Valor_Unitario(NotaCadeia{c.nota, 81, 4081, 0}, c.editado, cadeia.leitura());
        EXPECT_EQ(r.total, C(c.total));
        EXPECT_EQ(r.quantidade, C(c.quantidade));
        EXPECT_EQ(r.notasCusteadas, c.custeadas);
        // The unit value is a plain double quotient and is not rounded to cents or to the four
        // decimals of a Currency.
        EXPECT_DOUBLE_EQ(r.valorUnitario, C(c.total).toDouble() / C(c.quantidade).toDouble());
        // The bound is generous for the longest chain of three notes; it is there for the circle,
        // where each note always has a next one.
        EXPECT_LT(cadeia.chamadas, 10);
    }
}

TEST(ValorItemEntrada, ChainTotalIsRoundedAfterEachNote)
{
    // Two rows of 0.125 each are costed r2 on their own: 0.13 + 0.13.
    LinhaCustoItem a = Linha("0.125");
    // Rounding only the sum would give 0.125 + 0.125 = 0.25, so 0.26 proves the rounding per note.
    // The quantity 0 does no harm, as the divisor comes from the first note.
    LinhaCustoItem b = Linha("0.125", "0");
    Cadeia cadeia{{{1, 2}}, {{1, a}}};
    const ValorUnitarioCadeia r = Valor_Unitario(NotaCadeia{2, 81, 4081, 0}, b, cadeia.leitura());
    EXPECT_EQ(r.total, C("0.26"));
    EXPECT_EQ(Valor_UnitarioImportacao(NotaCadeia{2, 81, 4081, 0}, b, cadeia.leitura()).total, C("0.26"));
}

TEST(ValorItemEntrada, GoodsValueAfterTheItemDiscount)
{
    // A refused percentage counts as 0, and the discount value then applies: with 100 % and 30 on
    // 500 the result is 470, not 500. A refused discount value leaves the goods at the full total.
    const struct {
        const char* caso;
        const char* quantidade, *unitario, *percentual, *desconto;
        const char* total;
        bool descontoRecusado, percentualRecusado;
        // A double, because the percentage result keeps its decimals: 10.01 less 10 % is 9.009,
        // not 9.01. Empty means that the caller gets no goods value at all, which differs from a
        // value of 0.
        std::optional<double> mercadoria;
    } casos[] = {
        {"the total rounded as ROUND: 3 × 3.335", "3", "3.335", "0", "0", "10.01", false, false, 10.01},
        {"a percentage off the total, unrounded", "3", "3.335", "10", "0", "10.01", false, false, 9.009},
        {"a discount value", "25", "20", "0", "50", "500", false, false, 450},
        {"a discount value equal to the total", "25", "20", "0", "500", "500", false, false, 0},
        {"a discount value above the total: warned and taken as 0", "25", "20", "0", "500.01", "500", true, false, 500},
        {"a percentage wins over the discount value", "25", "20", "10", "30", "500", false, false, 450},
        {"a discount of 100 %: warned and taken as 0", "25", "20", "100", "30", "500", false, true, 470},
        {"quantity 0: no total, the goods value untouched", "0", "20", "10", "0", "0", false, false, std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const TotalItem t = Valor_Total_Item(C(c.quantidade), C(c.unitario), C(c.percentual), C(c.desconto));
        EXPECT_EQ(t.total, C(c.total));
        EXPECT_EQ(t.descontoRecusado, c.descontoRecusado);
        EXPECT_EQ(t.percentualRecusado, c.percentualRecusado);
        // Must stop the test on a mismatch, since the line below dereferences both sides.
        ASSERT_EQ(t.valorMercadoria.has_value(), c.mercadoria.has_value());
        if (c.mercadoria) { EXPECT_DOUBLE_EQ(*t.valorMercadoria, *c.mercadoria); }
    }
    // The three amounts are simply added: 450 + 45 + 12.5 = 507.5.
    EXPECT_EQ(Valor_Total(C("450"), C("45"), C("12.5")), C("507.5"));
}

TEST(ValorItemEntrada, SupplierUnitPriceFromTheGoodsValue)
{
    // This is the way back from goods to price: (450 + 50) / 25 = 20, and 450 / 0.90 = 500, over
    // 25 again 20. An empty result means that no price is proposed, while a purchase quantity of 0
    // does propose one, namely 0. At 100 % the divisor would be 0, hence nothing.
    const struct {
        const char* caso;
        const char* mercadoria, *unitario, *quantidade, *percentual, *desconto;
        std::optional<double> esperado;
    } casos[] = {
        {"goods plus the discount value", "450", "0", "25", "0", "50", 20.0},
        {"goods grossed up by the percentage", "450", "0", "25", "10", "0", 20.0},
        {"a price already typed stays", "450", "18", "25", "0", "0", std::nullopt},
        {"no goods value", "0", "0", "25", "0", "0", std::nullopt},
        {"purchase quantity 0 gives 0", "450", "0", "0", "0", "0", 0.0},
        {"a discount of 100 % gives nothing", "450", "0", "25", "100", "0", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = Valor_Unitario_Item(C(c.mercadoria), C(c.unitario), C(c.quantidade), C(c.percentual), C(c.desconto));
        ASSERT_EQ(r.has_value(), c.esperado.has_value());
        if (r) { EXPECT_DOUBLE_EQ(*r, *c.esperado); }
    }
}

TEST(ValorItemEntrada, MultiplyDivideIsCutTowardZero)
{
    // The result keeps four decimals and drops the rest. The negative case tells the cut from
    // rounding down, which would give -0.3334, and 2 / 3 tells it from rounding to nearest, which
    // would give 0.6667.
    EXPECT_EQ(MultiplicaDivide(C("1"), C("1"), C("3")), C("0.3333"));
    EXPECT_EQ(MultiplicaDivide(C("-1"), C("1"), C("3")), C("-0.3333"));
    EXPECT_EQ(MultiplicaDivide(C("2"), C("1"), C("3")), C("0.6666"));
    // A zero divisor gives zero instead of failing.
    EXPECT_EQ(MultiplicaDivide(C("2"), C("1"), Currency()), Currency());
    // Large amounts do not overflow: 9 999 999 999.99 × 100 / 100.
    EXPECT_EQ(MultiplicaDivide(C("9999999999.99"), C("100"), C("100")), C("9999999999.99"));
}

} // namespace
