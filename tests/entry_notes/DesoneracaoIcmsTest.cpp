// The item's exempted ICMS as a table over the billing methods, SUFRAMA and public bodies, the
// company's benefit, the resolution and the tax type; the rate of 100 % and a negative result;
// CalculaValorDesonerado's two roundings.
#include "entry_notes/items/DesoneracaoIcms.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;

namespace {

// A METODO_E item of a benefit company, tax type 2 under a resolution, goods 1000 at 12 %.
EntradaDesoneracao Item()
{
    // Fields not set here stay at the struct's own defaults. The table relies on that: the
    // SUFRAMA, public body, deferral and reduction fields count as absent until a case sets them.
    EntradaDesoneracao e;
    e.metodo = QStringLiteral("METODO_E");
    // The entry date lies between the two SUFRAMA expiry dates used in the table, 31 January and
    // 31 December 2026, so one counts as expired and the other as valid.
    e.dataEntrada = QDate(2026, 5, 10);
    e.exigeBeneficio = true;
    e.possuiBeneficio = true;
    e.tipoTributacao = 2;
    e.aliquota = 12;
    e.valorMercadoria = 1000;
    e.base = 1000;
    e.possuiResolucao = 1;
    e.codigoAjuste = QStringLiteral("SP10090719");
    return e;
}

// A previous exemption of 50 with reason 9 and a code.
Desoneracao Anterior() { return {50, 9, QStringLiteral("MS10000001")}; }

// The parse result is dereferenced unchecked, so the text must be a valid number.
Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

} // namespace

// Each case changes the base item through prepara, runs the calculation with or without a previous
// exemption, and compares value, reason and code. Three outcomes must stay distinct: a newly
// computed exemption, a cleared one (0 with null reason and code) and an untouched previous one.
TEST(DesoneracaoIcms, TableOfCases)
{
    const QVariant nulo;
    const QVariant codigo = QStringLiteral("SP10090719");
    // This differs from the item's own code, so a result shows whether the code was kept or
    // rewritten. The reason cannot show it, since 9 is both the previous reason and the one the
    // tax-type table gives.
    const QVariant anterior = QStringLiteral("MS10000001");
    const struct {
        const char* caso;
        void (*prepara)(EntradaDesoneracao&);
        bool comAnterior;
        double valor;
        QVariant motivo, codigo;
    } casos[] = {
        {"METODO_M, SUFRAMA valid on the entry date: 7 % of 1000, reason 7",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             e.suframa = "200100500";
             e.dataValidadeSuframa = QDate(2026, 12, 31);
             e.aliquota = 7;
         },
         false, 70, 7, nulo},
        {"METODO_M, SUFRAMA expired: the tax-type table (resolution: gross)",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             e.suframa = "200100500";
             e.dataValidadeSuframa = QDate(2026, 1, 31);
         },
         false, 1000 / 0.88 * 0.12, 9, codigo},
        {"METODO_M, a public body without SUFRAMA: reason 8",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             // The item still has benefit and resolution, which alone would give 136.36 with
             // reason 9. The expected 120 is the plain 12 % of 1000, so the public body is decided
             // before the tax-type table.
             e.orgaoPublico = true;
         },
         false, 120, 8, nulo},
        {"METODO_H, a public body with an expired SUFRAMA: reason 7",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_H";
             e.orgaoPublico = true;
             e.suframa = "200100500";
             e.dataValidadeSuframa = QDate(2026, 1, 31);
         },
         false, 120, 7, nulo},
        {"METODO_E skips the SUFRAMA test",
         [](EntradaDesoneracao& e) {
             e.suframa = "200100500";
             // Were this valid registration considered, the result would be 120 with reason 7
             // instead of 136.36 with reason 9.
             e.dataValidadeSuframa = QDate(2026, 12, 31);
         },
         false, 1000 / 0.88 * 0.12, 9, codigo},
        {"METODO_E, tax type 2, benefit and resolution: 136.3636…, reason 9 and the code",
         [](EntradaDesoneracao&) {}, false, 1000 / 0.88 * 0.12, 9, codigo},
        {"METODO_M without resolution: the rate on the base, reason 9, no code",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             e.possuiResolucao = 0;
             // The base is set apart from the goods value of 1000 to show which one is used: 900 ×
             // 12 % = 108, not 120.
             e.base = 900;
         },
         false, 108, 9, nulo},
        {"METODO_M takes any resolution flag but 0",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             e.possuiResolucao = 2;
         },
         false, 1000 / 0.88 * 0.12, 9, codigo},
        {"METODO_E without resolution keeps what was there",
         [](EntradaDesoneracao& e) { e.possuiResolucao = 0; }, true, 50, 9, anterior},
        {"tax type 1, no deferral, reduction type 1, R 20: 27.2727…",
         [](EntradaDesoneracao& e) {
             e.tipoTributacao = 1;
             e.tipoReducao = 1;
             // A reduction of 20 leaves 80 % of the rate: 1 - 0.12 × 0.8 = 0.904, then 904 / 0.88
             // = 1027.27, less the goods value of 1000 gives 27.27.
             e.reducao = 20;
         },
         false, (1 - 0.12 * 0.8) * 1000 / 0.88 - 1000, 9, codigo},
        {"tax type 1 with deferral: gross",
         [](EntradaDesoneracao& e) {
             e.tipoTributacao = 1;
             e.diferimento = 1;
         },
         false, 1000 / 0.88 * 0.12, 9, codigo},
        {"tax type 1, deferral 0 and no reduction type clears a previous exemption",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 1; }, true, 0, nulo, nulo},
        {"tax type 1, reduction type without a reduction clears",
         [](EntradaDesoneracao& e) {
             e.tipoTributacao = 1;
             e.tipoReducao = 1;
         },
         true, 0, nulo, nulo},
        {"METODO_M, tax type 1 without resolution: the rate on the base",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             e.tipoTributacao = 1;
             // Without a resolution this method ignores the tax type, so the missing deferral and
             // reduction type do not clear the item as they do for METODO_E.
             e.possuiResolucao = 0;
         },
         false, 120, 9, nulo},
        {"a company that does not require the benefit clears",
         [](EntradaDesoneracao& e) { e.exigeBeneficio = false; }, true, 0, nulo, nulo},
        {"no benefit row for the situation clears",
         [](EntradaDesoneracao& e) { e.possuiBeneficio = false; }, true, 0, nulo, nulo},
        {"without benefit, SUFRAMA still computes",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_M";
             e.exigeBeneficio = false;
             e.suframa = "200100500";
             // The SUFRAMA result is reached before the benefit test and replaces value and reason
             // only, so the previous code survives.
             e.dataValidadeSuframa = QDate(2026, 12, 31);
         },
         true, 120, 7, anterior},
        {"a rate of 100 % clears (no gross value to exempt)",
         [](EntradaDesoneracao& e) { e.aliquota = 100; }, true, 0, nulo, nulo},
        {"a rate of 100 % in the reduced form clears",
         [](EntradaDesoneracao& e) {
             e.aliquota = 100;
             e.tipoTributacao = 1;
             e.tipoReducao = 1;
             // Both the gross and the reduced form divide by 1 minus the rate, which is 0 at 100
             // %.
             e.reducao = 20;
         },
         true, 0, nulo, nulo},
        {"a negative result is stored as 0, reason and code kept",
         [](EntradaDesoneracao& e) {
             e.tipoTributacao = 1;
             e.tipoReducao = 1;
             e.reducao = 20;
             // The reduced form gives -27.27 here. The value becomes 0, but the previous code
             // stays, unlike in the cases that clear.
             e.valorMercadoria = -1000;
         },
         true, 0, 9, anterior},
        {"a result of 0 keeps the reason and the code",
         [](EntradaDesoneracao& e) { e.valorMercadoria = 0; }, true, 0, 9, anterior},
        {"METODO_O with a SUFRAMA registration leaves the item alone",
         [](EntradaDesoneracao& e) {
             e.metodo = "METODO_O";
             e.suframa = "200100500";
             // Reaching the tax-type table would clear the item because of this flag, so the kept
             // 50 shows that the table is not entered.
             e.exigeBeneficio = false;
         },
         true, 50, 9, anterior},
        {"METODO_P without SUFRAMA: the table",
         [](EntradaDesoneracao& e) { e.metodo = "METODO_P"; }, true, 1000 / 0.88 * 0.12, 9, codigo},
        {"an unknown method changes nothing",
         [](EntradaDesoneracao& e) {
             e.metodo = "";
             e.exigeBeneficio = false;
         },
         true, 50, 9, anterior},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaDesoneracao e = Item();
        c.prepara(e);
        const Desoneracao r = CalculaDesoneracaoIcms(e, c.comAnterior ? Anterior() : Desoneracao{});
        EXPECT_NEAR(r.valor, c.valor, 1e-9);
        // Nullness is compared first, because a null QVariant converts to 0 and would pass for a
        // real reason of 0.
        EXPECT_EQ(r.motivo.isNull(), c.motivo.isNull());
        if (!c.motivo.isNull()) {
            EXPECT_EQ(r.motivo.toInt(), c.motivo.toInt());
        }
        // Compared as text, a null code equals an empty one.
        EXPECT_EQ(r.codigoAjuste.toString(), c.codigo.toString());
    }
}

// The table writes its expectations as formulas; these literal figures check the same two forms
// independently of that arithmetic.
TEST(DesoneracaoIcms, ComputedValuesAreTheWrittenFigures)
{
    EntradaDesoneracao e = Item();
    EXPECT_NEAR(CalculaDesoneracaoIcms(e, {}).valor, 136.36363636, 1e-7);
    e.tipoTributacao = 1;
    e.tipoReducao = 1;
    e.reducao = 20;
    EXPECT_NEAR(CalculaDesoneracaoIcms(e, {}).valor, 27.27272727, 1e-7);
}

// The exempted percentage splits the base, and each part is multiplied by the rate and rounded to
// cents on its own, with exact halves going to the even cent. The two figures need not add up to
// the rounded tax on the whole base: 1.25 × 12.5 % = 0.15625 rounds to 0.16, while the parts give
// 0.12 + 0.03.
TEST(DesoneracaoIcms, ValorDesoneradoRoundsEachFigureOnce)
{
    const struct {
        // Amounts are kept as text so that they reach Currency as exact decimals, without passing
        // through a double.
        const char *base, *aliquota, *desoneracao, *icms, *desonerado;
    } casos[] = {
        {"1000", "18", "10", "162", "18"},
        // 100.05 × 0.9 × 0.125 = 11.255625 and 100.05 × 0.1 × 0.125 = 1.250625: both above the half.
        {"100.05", "12.5", "10", "11.26", "1.25"},
        // 0.5 × 50 % × 25 % = 0.0625, and the same exempted: below the half, down.
        {"0.5", "25", "50", "0.06", "0.06"},
        // 1.25 × 80 % × 12.5 % = 0.125 exactly: the even cent; exempted 1.25 × 20 % × 12.5 % = 0.03125.
        {"1.25", "12.5", "20", "0.12", "0.03"},
        {"1000", "18", "0", "180", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        const ValorDesonerado v = CalculaValorDesonerado(C(c.base), C(c.aliquota), C(c.desoneracao));
        EXPECT_EQ(v.valorIcms, C(c.icms)) << v.valorIcms.toString().toStdString();
        EXPECT_EQ(v.valorDesonerado, C(c.desonerado)) << v.valorDesonerado.toString().toStdString();
    }
}
