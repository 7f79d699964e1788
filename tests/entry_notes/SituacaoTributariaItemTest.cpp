// verifica_situacao's computation as one table over situation kinds and the callers' flags: taxed,
// untaxed, not found, "090" of a transfer, the tax type right after a change, CIAP, import, the
// discount left out, the COFINS base, PIS/COFINS type 3, automatic taxes, ST, the deferral and the
// exempted ICMS of a special regime; the callers' flags as one table.
#include "entry_notes/items/SituacaoTributariaItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;

namespace {

// The result of parse is dereferenced without a check, so this is for literals that are valid
// numbers. Expected values are compared as exact decimals, for example 16.2525, not as rounded
// cents.
Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// An item of 1000 on a note of 4000 with 100 of discount and 40 of expenses (shares 25 and 10):
// ICMS 12 %, IPI 10 %, PIS 1.65 %, COFINS 7.6 %, ISS 5 %.
ValoresItem Item()
{
    // Fields not assigned here keep their defaults. The two cases that must not execute compare
    // the whole result with a fresh Item(), so this function has to give equal values at every
    // call.
    ValoresItem v;
    v.situacaoIcms = QStringLiteral("000");
    // The item is a quarter of the note's 4000, so the usual base in the table is 1000 - 25 of
    // discount + 10 of expenses = 985.
    v.valorMercadoria = v.valorTotal = C("1000");
    v.icms = C("12");
    v.tipoTributacao = 1;
    v.ipi = C("10");
    v.aliquotaPis = C("1.65");
    v.aliquotaCofins = C("7.6");
    v.aliquotaIss = C("5");
    // The credit-use ST fields and the retained ST fields are both filled, so that a case can tell
    // which of the two groups was cleared and which was left alone.
    v.baseSt = C("300");
    v.aliquotaSt = C("18");
    v.valorSt = C("20");
    v.baseStRetido = C("200");
    v.formatoStRetido = 1;
    // This is a percentage of the ICMS, not an amount: with deferral on, 118.20 less 30 % gives
    // 82.74.
    v.icmsDiferido = C("30");
    return v;
}

// The note that the cases start from: open to recomputation and with its situation just changed. A
// case overrides just the flag it is about.
ContextoSituacao Nota()
{
    ContextoSituacao c;
    c.situacaoNota = QStringLiteral("A");
    c.descontoNota = C("100");
    c.totalNota = C("4000");
    c.despesasNota = C("40");
    // With this flag on, the credit boxes get a value in the result; with it off they come back
    // empty, as the case about no situation typed anew shows.
    c.situacaoMudou = true;
    return c;
}

// The values are given by position, so reordering the members of LinhasSituacao would shift them
// without a compile error wherever the types still match.
LinhasSituacao Tributada() { return {1, 0, 0, 0, 1, 1, 1, "DE"}; }

// One row of the table: a name for failure messages, a step that alters the inputs and a step that
// checks the outcome.
struct Caso {
    const char* caso;
    // A plain function pointer, so the lambdas cannot capture. A case reaches its inputs through
    // these four references, which point to copies made for that case alone.
    void (*prepara)(ContextoSituacao&, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&);
    // The check sees the result and not the inputs, so expected values are written as literals
    // worked out from Item() and Nota().
    void (*confere)(const ResultadoSituacao&);
};

// The flags of a changed merchandise value with no box released, which is the starting set for the
// table. A case that needs a narrower recalculation replaces it in its prepara step.
const AtualizacoesSituacao kTudo = AtualizacoesDe(ChamadaSituacao::ValorMercadoria, {}, true);

} // namespace

TEST(SituacaoTributariaItem, TableOfSituationsAndFlags)
{
    // The rows do not depend on each other. Each starts from the same taxed item, so the expected
    // numbers can be read against the 985 base and the rates in Item().
    const Caso casos[] = {
        {"a note in F is never recomputed",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&) { c.situacaoNota = "F"; },
         [](const ResultadoSituacao& r) {
             EXPECT_FALSE(r.executou);
             EXPECT_EQ(r.valores, Item());
             // The box states are optional values: empty means the calculation has no say and the
             // box stays as it is, while false means it must be unchecked. The checks below depend
             // on that difference.
             EXPECT_FALSE(r.controles.creditaIcms.has_value());
         }},
        {"nothing while the opening loads",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&) { c.executa = false; },
         [](const ResultadoSituacao& r) {
             EXPECT_FALSE(r.executou);
             EXPECT_EQ(r.valores, Item());
         }},
        {"taxed: ICMS, IPI, PIS/COFINS and ISS from the shares, every box checked",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&) {},
         [](const ResultadoSituacao& r) {
             const ValoresItem& v = r.valores;
             EXPECT_EQ(v.desconto, C("25"));
             EXPECT_EQ(v.despesas, C("10"));
             // 1000 - 25 + 10. The same 985 serves as the IPI, PIS, COFINS and ISS base, and the
             // 98.50 of IPI is not added to the ICMS base.
             EXPECT_EQ(v.baseIcms, C("985"));
             EXPECT_EQ(v.valorIcmsNfe, C("118.2"));
             EXPECT_EQ(v.baseIpi, C("985"));
             EXPECT_EQ(v.valorIpiNfe, C("98.5"));
             EXPECT_EQ(v.basePis, C("985"));
             // 985 at 1.65 %, kept to four decimals. Rounding to cents inside the calculation
             // would break this check.
             EXPECT_EQ(v.valorPis, C("16.2525"));
             EXPECT_EQ(v.baseCofins, C("985"));
             EXPECT_EQ(v.valorCofins, C("74.86"));
             EXPECT_EQ(v.baseIss, C("985"));
             EXPECT_EQ(v.valorIss, C("49.25"));
             EXPECT_EQ(r.controles.reducaoIcms, false);
             EXPECT_EQ(r.controles.creditaIcms, true);
             EXPECT_EQ(r.controles.creditaIpi, true);
             EXPECT_EQ(r.controles.creditaPis, true);
             EXPECT_EQ(r.controles.creditaCofins, true);
             // The ICMS ST box follows the substitution flag, which is off here, so it is
             // unchecked although the other credit boxes are checked.
             EXPECT_EQ(r.controles.creditaIcmsSt, false);
         }},
        {"a reduction type enables the reduction, which takes its part of the base",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem& v, AtualizacoesSituacao&) {
             // Both parts are needed: the type switches the reduction on and the 20 is its
             // percentage. The next case has the percentage without the type, and it is dropped.
             l.tipoReducao = 1;
             v.reducaoIcms = C("20");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.controles.reducaoIcms, true);
             // 985 less 20 % is 788, and 12 % of that is the 94.56 checked below.
             EXPECT_EQ(r.valores.baseIcms, C("788"));
             EXPECT_EQ(r.valores.valorIcmsNfe, C("94.56"));
             EXPECT_EQ(r.tipoReducao, 1);
         }},
        {"no reduction type zeroes the reduction",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao&) { v.reducaoIcms = C("20"); },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.reducaoIcms, C("0"));
             // The reduction has to be zeroed before the base is built; applied first, the 20 %
             // would have left 788 here.
             EXPECT_EQ(r.valores.baseIcms, C("985"));
         }},
        {"untaxed ICMS: no rate, no reduction, no value, the base rebuilt; box unchecked",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem& v, AtualizacoesSituacao&) {
             l.tipoIcms = 2;
             // The reduction and the value start above zero, so the zeros checked below prove that
             // they were cleared and not merely never set.
             v.reducaoIcms = C("20");
             v.valorIcmsNfe = C("50");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.icms, C("0"));
             EXPECT_EQ(r.valores.reducaoIcms, C("0"));
             EXPECT_EQ(r.valores.baseIcms, C("985"));
             EXPECT_EQ(r.valores.valorIcmsNfe, C("0"));
             // The row takes over the tax type found for the situation, replacing the 1 from
             // Item().
             EXPECT_EQ(r.valores.tipoTributacao, 2);
             EXPECT_EQ(r.controles.creditaIcms, false);
         }},
        {"situations not found: tax type 0 everywhere",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem&, AtualizacoesSituacao&) { l = {}; },
         [](const ResultadoSituacao& r) {
             const ValoresItem& v = r.valores;
             EXPECT_EQ(v.icms, C("0"));
             EXPECT_EQ(v.valorIcmsNfe, C("0"));
             EXPECT_EQ(v.ipi, C("0"));
             EXPECT_EQ(v.valorIpiNfe, C("0"));
             EXPECT_EQ(v.baseIpi, C("985")); // the IPI value (0 here) enters the untaxed base
             // The rates are cleared along with the values, so a later recalculation from the row
             // cannot bring the tax back.
             EXPECT_EQ(v.aliquotaPis, C("0"));
             EXPECT_EQ(v.valorPis, C("0"));
             EXPECT_EQ(v.aliquotaCofins, C("0"));
             EXPECT_EQ(v.valorCofins, C("0"));
             EXPECT_EQ(r.controles.creditaIcms, false);
             EXPECT_EQ(r.controles.creditaIpi, false);
             EXPECT_EQ(r.controles.creditaPis, false);
             EXPECT_EQ(r.controles.creditaCofins, false);
         }},
        {"\"090\" of a transfer keeps the rate last typed and computes the value",
         [](ContextoSituacao& c, LinhasSituacao& l, ValoresItem& v, AtualizacoesSituacao&) {
             c.transferenciaIcms = true;
             // The rate last typed is held in the context while the row's own rate is 0. The 7
             // must be put back on the row before the value is computed.
             c.aliqNew = C("7");
             l.tipoIcms = 2;
             v.situacaoIcms = "090";
             v.baseIcms = C("1000");
             v.icms = C("0");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.icms, C("7"));
             // The typed base survives although the flags ask for a new one; rebuilt, it would be
             // 985. The value is then 1000 at 7 % = 70.
             EXPECT_EQ(r.valores.baseIcms, C("1000"));
             EXPECT_EQ(r.valores.valorIcmsNfe, C("70"));
         }},
        {"\"090\" outside a transfer or special regime loses its rate",
         [](ContextoSituacao& c, LinhasSituacao& l, ValoresItem& v, AtualizacoesSituacao&) {
             // The remembered rate is present but must be ignored, because the transfer flag is
             // off. Together with the previous case this shows that the flag decides and not the
             // rate.
             c.aliqNew = C("7");
             l.tipoIcms = 2;
             v.situacaoIcms = "090";
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.icms, C("0"));
             EXPECT_EQ(r.valores.valorIcmsNfe, C("0"));
         }},
        {"right after a change to a taxed situation the new tax type computes the ICMS",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao&) {
             v.tipoTributacao = 2; // still the previous situation's on the row
             v.situacaoIcms = "000";
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.icms, C("12"));
             // 985 at 12 %. Had the old type 2 still on the row been used, the result would have
             // been zero, as in the untaxed case.
             EXPECT_EQ(r.valores.valorIcmsNfe, C("118.2"));
             EXPECT_EQ(r.valores.tipoTributacao, 1);
         }},
        {"right after a change to an untaxed situation no ICMS is left",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem& v, AtualizacoesSituacao&) {
             // The reverse of the case above: a taxed type is still on the row, and following it
             // would leave 12 % and 118.20 behind.
             v.tipoTributacao = 1;
             l.tipoIcms = 3;
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.icms, C("0"));
             EXPECT_EQ(r.valores.valorIcmsNfe, C("0"));
             EXPECT_EQ(r.valores.tipoTributacao, 3);
         }},
        {"a CIAP credit note leaves the ICMS and the shares; the other bases go without them",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao&) {
             c.creditoCiap = true;
             v.baseIcms = C("500");
             v.valorIcmsNfe = C("60");
             v.desconto = C("3");
             v.despesas = C("4");
         },
         [](const ResultadoSituacao& r) {
             const ValoresItem& v = r.valores;
             EXPECT_EQ(v.baseIcms, C("500"));
             EXPECT_EQ(v.valorIcmsNfe, C("60"));
             EXPECT_EQ(v.desconto, C("3"));
             EXPECT_EQ(v.despesas, C("4"));
             // The merchandise value alone: neither 985 from the note's shares nor 1001 from the 3
             // and 4 kept on the row.
             EXPECT_EQ(v.baseIpi, C("1000"));
             EXPECT_EQ(v.basePis, C("1000"));
             EXPECT_EQ(v.baseIss, C("1000"));
         }},
        {"an import note keeps a typed base",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             a = AtualizacoesDe(ChamadaSituacao::SituacaoIcms, {});
             // With this flag off, a base already on the row is kept and an empty one is still
             // built, as the next case shows.
             c.buscaBaseIcms = false;
             v.baseIcms = C("1500");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.baseIcms, C("1500"));
             // The value follows the typed base: 1500 at 12 %.
             EXPECT_EQ(r.valores.valorIcmsNfe, C("180"));
         }},
        {"an import note's empty base is built",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&) { c.buscaBaseIcms = false; },
         [](const ResultadoSituacao& r) { EXPECT_EQ(r.valores.baseIcms, C("985")); }},
        {"the discount left out of the IPI, ICMS and ISS bases but not of PIS/COFINS",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao& a) {
             c.naoConsideraDesconto = true;
             a = AtualizacoesDe(ChamadaSituacao::NaoConsideraDesconto, {});
         },
         [](const ResultadoSituacao& r) {
             // 1000 + 10 of expenses, without taking off the 25. PIS and COFINS still deduct it
             // and stay at 985.
             EXPECT_EQ(r.valores.baseIcms, C("1010"));
             EXPECT_EQ(r.valores.baseIpi, C("1010"));
             EXPECT_EQ(r.valores.baseIss, C("1010"));
             EXPECT_EQ(r.valores.basePis, C("985"));
             EXPECT_EQ(r.valores.baseCofins, C("985"));
         }},
        {"no ICMS highlighted: the COFINS base follows the PIS base",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             // This call does not ask for new PIS/COFINS bases, so the two different amounts typed
             // below reach the step that may align them.
             a = AtualizacoesDe(ChamadaSituacao::BasePisCofins, {});
             v.basePis = C("800");
             v.baseCofins = C("900");
         },
         [](const ResultadoSituacao& r) {
             // With no highlighted ICMS the 900 is overwritten by the PIS base, and the value is
             // 800 at 7.6 % = 60.80.
             EXPECT_EQ(r.valores.baseCofins, C("800"));
             EXPECT_EQ(r.valores.valorCofins, C("60.8"));
         }},
        {"an ICMS highlighted keeps the two bases apart",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             a = AtualizacoesDe(ChamadaSituacao::BasePisCofins, {});
             v.basePis = C("800");
             v.baseCofins = C("900");
             // An amount other than zero here is the sole difference from the previous case. It
             // keeps the 900, which at 7.6 % gives 68.40.
             v.valorIcmsDestacado = C("50");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.baseCofins, C("900"));
             EXPECT_EQ(r.valores.valorCofins, C("68.4"));
         }},
        {"PIS/COFINS type 3 computes the values and unchecks the boxes",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem&, AtualizacoesSituacao&) { l.tipoPisCofins = 3; },
         [](const ResultadoSituacao& r) {
             // The same amount as for type 1: type 3 changes the credit boxes, not the arithmetic.
             EXPECT_EQ(r.valores.valorPis, C("16.2525"));
             EXPECT_EQ(r.controles.creditaPis, false);
             EXPECT_EQ(r.controles.creditaCofins, false);
         }},
        {"PIS/COFINS type 1 not bearing on the average cost unchecks the boxes",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem&, AtualizacoesSituacao&) { l.incideCustoMedio = 0; },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.controles.creditaPis, false);
             // The average cost flag acts on the PIS/COFINS credit and must not spill over to the
             // ICMS box.
             EXPECT_EQ(r.controles.creditaIcms, true);
         }},
        {"no situation typed anew: the boxes stay",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&) { c.situacaoMudou = false; },
         [](const ResultadoSituacao& r) {
             EXPECT_FALSE(r.controles.creditaIcms.has_value());
             EXPECT_FALSE(r.controles.creditaPis.has_value());
         }},
        {"automatic taxes leave the boxes, the reduction and the ST rates as the rules set them",
         [](ContextoSituacao& c, LinhasSituacao& l, ValoresItem& v, AtualizacoesSituacao&) {
             c.impostoAutomatico = true;
             l.tipoIcms = 2;
             v.icms = C("4");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_FALSE(r.controles.creditaIcms.has_value());
             EXPECT_FALSE(r.controles.reducaoIcms.has_value());
             EXPECT_FALSE(r.controles.aliquotasAproveitamentoSt.has_value());
             EXPECT_FALSE(r.controles.diferencialAliquota.has_value());
             // the rate the rules set is not forced here; CalculaImpostoItemEntrada still zeroes it
             EXPECT_EQ(r.valores.icms, C("0"));
         }},
        {"substitution keeps the credit-use ST and clears the retained one",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem&, AtualizacoesSituacao&) { l.substituicao = 1; },
         [](const ResultadoSituacao& r) {
             EXPECT_TRUE(r.controles.aproveitamentoSt);
             EXPECT_FALSE(r.controles.semAproveitamentoSt);
             // The retained format becomes null, not 0, while its base becomes a zero amount.
             EXPECT_TRUE(r.valores.formatoStRetido.isNull());
             EXPECT_EQ(r.valores.baseStRetido, C("0"));
             EXPECT_EQ(r.valores.baseSt, C("300"));
             EXPECT_EQ(r.controles.creditaIcmsSt, true);
         }},
        {"no substitution clears the credit-use ST; format 1 without a retained value zeroes the ST value",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem&, AtualizacoesSituacao&) {},
         [](const ResultadoSituacao& r) {
             // The two enabling flags are opposites, so one ST group is open at a time. Here the
             // retained group keeps its 200 and the credit-use group is emptied.
             EXPECT_FALSE(r.controles.aproveitamentoSt);
             EXPECT_TRUE(r.controles.semAproveitamentoSt);
             EXPECT_TRUE(r.controles.retidoSt);
             EXPECT_EQ(r.valores.baseSt, C("0"));
             EXPECT_EQ(r.valores.aliquotaSt, C("0"));
             // Item() sets format 1 but no retained value, so the 20 of ST is dropped. The next
             // case shows format 3 leaving it in place.
             EXPECT_EQ(r.valores.valorSt, C("0"));
             EXPECT_EQ(r.valores.baseStRetido, C("200"));
         }},
        {"another retained format keeps the ST value and disables the retained edits",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao&) { v.formatoStRetido = 3; },
         [](const ResultadoSituacao& r) {
             EXPECT_FALSE(r.controles.retidoSt);
             EXPECT_EQ(r.valores.valorSt, C("20"));
         }},
        {"a deferral situation keeps the deferred part and enables its edit",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem&, AtualizacoesSituacao&) { l.diferimento = 1; },
         [](const ResultadoSituacao& r) {
             EXPECT_TRUE(r.controles.diferido);
             EXPECT_EQ(r.valores.icmsDiferido, C("30"));
             // 118.20 x 0.70: the deferred 30 % comes off the ICMS already computed on 985.
             EXPECT_EQ(r.valores.valorIcmsNfe, C("82.74"));
             EXPECT_EQ(r.diferimento, 1);
         }},
        {"out-of-state CFOP enables the DIFAL fields but the rate difference",
         [](ContextoSituacao&, LinhasSituacao& l, ValoresItem&, AtualizacoesSituacao&) { l.tipoNatureza = "FE"; },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.controles.diferencialAliquota, false);
             EXPECT_EQ(r.controles.aliquotaInterna, true);
             EXPECT_EQ(r.controles.aliquotaEstadoOrigem, true);
             EXPECT_TRUE(r.controles.baseDiferencial);
             // The CFOP kind does not bring the deferral with it: diferimento is still 0, so the
             // 30 on the row is cleared and its edit stays disabled.
             EXPECT_EQ(r.valores.icmsDiferido, C("0"));
             EXPECT_FALSE(r.controles.diferido);
         }},
        {"the ICMS value kept without its flag, and the bases without theirs",
         [](ContextoSituacao&, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             // A change of the ICMS situation with seven boxes released. The odd amounts below
             // match no result of the formulas, so any recalculation would show.
             a = AtualizacoesDe(ChamadaSituacao::SituacaoIcms, {true, true, true, true, true, true, true});
             v.valorIcmsNfe = C("33");
             v.baseIpi = C("1");
             v.basePis = C("2");
             v.baseIss = C("3");
         },
         [](const ResultadoSituacao& r) {
             EXPECT_EQ(r.valores.valorIcmsNfe, C("33"));
             EXPECT_EQ(r.valores.baseIpi, C("1"));
             EXPECT_EQ(r.valores.basePis, C("2"));
             EXPECT_EQ(r.valores.baseIss, C("3"));
             // The shares of discount and expenses are not governed by these flags and are
             // computed even when the bases and values are kept.
             EXPECT_EQ(r.valores.desconto, C("25"));
         }},
        {"a special regime's exemption rate: 162.00 of ICMS and 18.00 exempted",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             c.regimeEspecial = true;
             // Without discount and expenses the base is the full 1000, so the ICMS before the
             // exemption is 180.
             c.descontoNota = c.despesasNota = C("0");
             v.icms = C("18");
             v.aliquotaDesoneracao = C("10");
             a = AtualizacoesDe(ChamadaSituacao::AliquotaDesoneracao, {});
         },
         [](const ResultadoSituacao& r) {
             // The exemption is 10 % of the 180, which is 18, and 162 is left to the note.
             EXPECT_EQ(r.valores.valorIcmsNfe, C("162"));
             EXPECT_EQ(r.valores.valorDesoneracao, C("18"));
             // Despite its name this holds the ICMS left after the exemption, not the exempted 18.
             EXPECT_EQ(r.valorIcmsDesonerado, C("162"));
         }},
        {"a special regime without an exemption rate clears the exempted value",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             c.regimeEspecial = true;
             v.valorDesoneracao = C("18");
             a = AtualizacoesDe(ChamadaSituacao::AliquotaDesoneracao, {});
         },
         [](const ResultadoSituacao& r) { EXPECT_EQ(r.valores.valorDesoneracao, C("0")); }},
        {"the exempted value released stays",
         [](ContextoSituacao& c, LinhasSituacao&, ValoresItem& v, AtualizacoesSituacao& a) {
             c.regimeEspecial = true;
             v.valorDesoneracao = C("18");
             CaixasLiberadas l;
             // The single difference from the previous case: a released box protects the 18 even
             // though there is no exemption rate.
             l.desoneracao = true;
             a = AtualizacoesDe(ChamadaSituacao::AliquotaDesoneracao, l);
         },
         [](const ResultadoSituacao& r) { EXPECT_EQ(r.valores.valorDesoneracao, C("18")); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // New copies are made on every pass, so what one case changes cannot reach the next. The
        // trace above adds the case name to a failure.
        ContextoSituacao c = Nota();
        LinhasSituacao l = Tributada();
        ValoresItem v = Item();
        AtualizacoesSituacao a = kTudo;
        caso.prepara(c, l, v, a);
        caso.confere(CalculaSituacao(c, l, v, a, {}));
    }
}

TEST(SituacaoTributariaItem, CallPointsRunInTheirPlace)
{
    ContextoSituacao c = Nota();
    ValoresItem v = Item();
    // A highlighted ICMS keeps the COFINS base apart from the PIS base, as the table shows, and
    // the step below lowers just the PIS base.
    v.valorIcmsDestacado = C("100");
    PassosSituacao passos;
    int difal = 0;
    // The position of the step is checked from inside it: the ICMS base is unset in Item(), so
    // finding 985 means that the ICMS was computed first.
    passos.recalculaDifalItem = [&](ValoresItem& item) {
        ++difal;
        EXPECT_EQ(item.baseIcms, C("985")); // after the ICMS
    };
    // The amounts arrive as merchandise, expenses, discount and freight. All have the same type,
    // so a swapped pair would compile and be caught only by these checks.
    passos.deduzBasePisCofinsLiminar = [](ValoresItem& item, Currency mercadoria, Currency e, Currency d, Currency frete) {
        EXPECT_EQ(mercadoria, C("1000"));
        EXPECT_EQ(e, C("10"));
        EXPECT_EQ(d, C("25"));
        EXPECT_EQ(frete, C("0"));
        // 985 - 100 = 885, and 1.65 % of it is 14.6025. Run after the PIS value, the step would
        // leave 16.2525 there.
        item.basePis = item.basePis - C("100"); // before the PIS value
    };
    const ResultadoSituacao r = CalculaSituacao(c, Tributada(), v, kTudo, {}, passos);
    EXPECT_EQ(difal, 1);
    EXPECT_EQ(r.valores.basePis, C("885"));
    EXPECT_EQ(r.valores.valorPis, C("14.6025"));
    // A CIAP credit note skips the ICMS and its DIFAL.
    c.creditoCiap = true;
    passos.deduzBasePisCofinsLiminar = {};
    CalculaSituacao(c, Tributada(), v, kTudo, {}, passos);
    // The counter carries on from the first call, so a DIFAL step run for the CIAP note would make
    // it 2.
    EXPECT_EQ(difal, 1);
}

TEST(SituacaoTributariaItem, CallersPassTheirFlags)
{
    using C = ChamadaSituacao;
    CaixasLiberadas liberadas;
    // Released boxes normally hold back their own value flag. In the rows below the ICMS value is
    // on just for NaoConsideraDesconto, and the PIS value for that call and BaseIcms.
    liberadas.icms = liberadas.pis = true;
    // Flags in order: base, value, IPI base, IPI value, PIS/COFINS base, ISS base, PIS, COFINS, ISS, exemption.
    const struct {
        C chamada;
        // For ValorMercadoria, mudou adds the IPI, PIS/COFINS and ISS bases; for
        // AtualizaIcmsDestacado, liminar adds the PIS/COFINS base.
        bool mudou, liminar;
        // One digit for each flag in the order given above: "1001000110" asks for the ICMS base
        // and the IPI, COFINS and ISS values.
        const char* esperado;
    } casos[] = {
        {C::ValorMercadoria, true, false, "1011110110"},
        {C::ValorMercadoria, false, false, "1001000110"},
        {C::ValorIpi, true, false, "1011000000"},
        {C::SituacaoIcms, false, false, "0000000000"},
        {C::SituacaoIcmsLiminar, false, false, "0000100100"},
        {C::ReducaoIcms, false, false, "1000000000"},
        {C::BaseIcms, true, false, "0000101100"},
        {C::AliquotaDesoneracao, false, false, "0000000001"},
        {C::IcmsDestacado, false, false, "0000100100"},
        {C::FormatoSt, false, false, "0000000000"},
        {C::BaseIpi, false, false, "0001000000"},
        {C::SituacaoPisCofins, true, false, "0000100100"},
        {C::BasePisCofins, false, false, "0000000100"},
        {C::AliquotaPis, false, false, "0000000000"},
        {C::AliquotaCofins, false, false, "0000000100"},
        {C::BaseAliquotaIss, false, false, "0000000010"},
        {C::AtualizaIcmsDestacado, false, true, "0000100100"},
        {C::AtualizaIcmsDestacado, false, false, "0000000100"},
        {C::AliquotaIpi, false, false, "0001000000"},
        {C::NaoConsideraDesconto, false, false, "1111111110"},
        {C::SemAtualizacao, false, false, "0000000000"},
    };
    for (const auto& c : casos) {
        const AtualizacoesSituacao a = AtualizacoesDe(c.chamada, liberadas, c.mudou, c.liminar);
        // This order is what ties a flag to its digit, so it must change together with the
        // expected strings. A new flag needs an entry here and a digit in every row.
        const bool b[] = {a.base,    a.valorImposto, a.baseIpi,     a.valorIpi, a.basePisCofins,
                          a.baseIss, a.valorPis,     a.valorCofins, a.valorIss, a.valorDesoneracao};
        std::string s;
        for (bool x : b) s += x ? '1' : '0';
        EXPECT_EQ(s, c.esperado) << int(c.chamada) << " mudou " << c.mudou;
    }
}
