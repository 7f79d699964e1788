// The item's asset rules as tables: the depreciation base and when it is kept, the useful life of a
// rate, the category's depreciation page, when a new item makes assets, the locations' footer check.
#include "entry_notes/items/PatrimonioItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;

namespace {
// The parse result is dereferenced at once, so the tables may only hold texts that Currency::parse
// accepts, written with a point as the decimal mark, such as "250.5".
Currency C(const char* s) { return *Currency::parse(QLatin1StringView(s)); }
} // namespace

// The new base is the unit cost less the CIAP credit: 100 and 10 give 90. An empty result tells
// the caller to keep the base it has.
TEST(PatrimonioItem, DepreciationBase)
{
    // The base is kept without asset control, or when it is set, is not 0 and iguais is true. A
    // null base or a base of 0 is computed even if no pair changed.
    const struct {
        const char* caso;
        bool controle;
        QVariant base;
        bool iguais;
        const char* unitario;
        const char* ciap;
        const char* esperado; // nullptr: kept
    } casos[] = {
        {"no asset control", false, QVariant(), false, "100", "10", nullptr},
        {"set and every pair unchanged: kept", true, QVariant(80), true, "100", "10", nullptr},
        {"set and a pair changed", true, QVariant(80), false, "100", "10", "90"},
        {"null base", true, QVariant(), true, "100", "10", "90"},
        {"base 0", true, QVariant(0), true, "250.5", "0", "250.5"},
        {"unit cost with four places, no rounding", true, QVariant(), false, "10.1234", "1.0001", "9.1233"},
        {"credit above the cost", true, QVariant(), false, "5", "7.5", "-2.5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto r = BaseDepreciacaoBem({c.controle, c.base, c.iguais, C(c.unitario), C(c.ciap)});
        // A null esperado expects no result and must not reach C(), which would have no amount to
        // parse.
        if (!c.esperado) {
            EXPECT_FALSE(r.has_value());
        } else {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(*r, C(c.esperado));
        }
    }
}

// The life in years is 100 divided by the rate, so 12.5 gives 8. A rate of 0 gives 0 and must not
// become a division by zero.
TEST(PatrimonioItem, UsefulLifeAndCategoryPage)
{
    const struct {
        double taxa, vida;
    } vidas[] = {{20, 5}, {10, 10}, {25, 4}, {12.5, 8}, {4, 25}, {0, 0}};
    for (const auto& v : vidas) {
        SCOPED_TRACE(v.taxa);
        EXPECT_DOUBLE_EQ(VidaUtilBem(v.taxa), v.vida);
    }
    // 100 / 3 has no finite decimal form, hence the tolerance. The life is not rounded to whole
    // years.
    EXPECT_NEAR(VidaUtilBem(3), 33.3333333, 1e-6);

    // visivel follows calcular alone; travada also needs a rate other than 0. Values come back in
    // the locked case, and std::nullopt means that the field is left as it is.
    const struct {
        const char* caso;
        QVariant calcular, taxa;
        bool visivel, travada;
        std::optional<double> taxaEscrita, vida;
    } categorias[] = {
        {"rate 20: 5 years, both locked", 1, 20, true, true, 20.0, 5.0},
        {"rate 0: both open, nothing written", 1, 0, true, false, std::nullopt, std::nullopt},
        {"null rate as 0", 1, QVariant(), true, false, std::nullopt, std::nullopt},
        {"no depreciation: page hidden", 0, 20, false, false, std::nullopt, std::nullopt},
        {"unknown category", QVariant(), QVariant(), false, false, std::nullopt, std::nullopt},
    };
    for (const auto& c : categorias) {
        SCOPED_TRACE(c.caso);
        const DepreciacaoCategoria d = DepreciacaoDaCategoria(c.calcular, c.taxa);
        EXPECT_EQ(d.abaVisivel, c.visivel);
        EXPECT_EQ(d.travada, c.travada);
        EXPECT_EQ(d.taxa, c.taxaEscrita);
        EXPECT_EQ(d.vidaUtil, c.vida);
    }
}

// Control must be 1, and the operation picks the flag that counts: dados for "A", ciap for "T".
// "R" and an empty operation make nothing, even with a flag on.
TEST(PatrimonioItem, WhenANewItemMakesAssetsAndTheLocationsCheck)
{
    const struct {
        int controle;
        const char* operacao;
        bool dados, ciap, gera;
    } casos[] = {
        {1, "A", true, false, true}, {1, "T", false, true, true}, {1, "A", false, false, false},
        {1, "R", true, true, false}, {0, "A", true, true, false}, {1, "", true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromLatin1("%1 %2 %3 %4").arg(c.controle).arg(QLatin1StringView(c.operacao)).arg(c.dados).arg(c.ciap).toStdString());
        EXPECT_EQ(GeraBensDoItem(c.controle, QString::fromLatin1(c.operacao), c.dados, c.ciap), c.gera);
    }
    // The comparison is strict, so equal quantities pass, 0 against 0 included.
    EXPECT_FALSE(LocalizacaoExcedeCompra(0, 0));
    EXPECT_FALSE(LocalizacaoExcedeCompra(2, 2));
    EXPECT_TRUE(LocalizacaoExcedeCompra(3, 2));
    // A purchase of 0 is no exemption, and fractions count.
    EXPECT_TRUE(LocalizacaoExcedeCompra(0.5, 0));
}
