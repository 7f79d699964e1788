// The item's rate differential and DIFAL split as tables, without a database: when the
// differential is recomputed, the form of calculation, the split over both forms with its
// roundings and defaults (the database functions' base and value handed as each case's figures),
// the PIS/COFINS injunction deduction and the social-security withholding's rules and totals.
#include "entry_notes/items/DifalItem.h"
#include "entry_notes/items/RetencaoItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using tulva::platform::Currency;
using namespace Qt::StringLiterals;

namespace {

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

} // namespace

TEST(DifalItem, WhenTheDifferentialIsRecomputed)
{
    const QVariant m = 100, k = 7, cfop = 2102, cst = u"000"_s, vazio = u"  "_s;
    const struct {
        const char* caso;
        QString situacao;
        bool edicao;
        QVariant material, classe;
        bool recalcula;
    } casos[] = {
        {"open note, edited, all filled", u"A"_s, true, m, k, true},
        {"cancelled", u"C"_s, true, m, k, false},
        {"closed", u"F"_s, true, m, k, false},
        {"awaiting analysis", u"O"_s, true, m, k, false},
        {"denied", u"R"_s, true, m, k, false},
        {"not edited", u"A"_s, false, m, k, false},
        {"material blank after trimming", u"A"_s, true, vazio, k, false},
        {"no fiscal class", u"A"_s, true, m, QVariant(), false},
        {"an empty situation counts as open", QString(), true, m, k, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RecalculaDiferencial(c.situacao, c.edicao, c.material, c.classe, cfop, cst), c.recalcula) << c.caso;
    EXPECT_FALSE(RecalculaDiferencial(u"A"_s, true, m, k, QVariant(), cst)) << "no CFOP";
    EXPECT_FALSE(RecalculaDiferencial(u"A"_s, true, m, k, cfop, QString())) << "no ICMS situation";
}

TEST(DifalItem, FormOfCalculation)
{
    int perguntas = 0;
    const auto busca = [&perguntas] { ++perguntas; return u"D"_s; };
    const FormaDifal gravada = FormaCalculoDifal(true, u"X"_s, busca);
    EXPECT_EQ(gravada.forma, u"X"_s);
    EXPECT_FALSE(gravada.consultada);
    EXPECT_EQ(perguntas, 0) << "an occurrence bulletin keeps the stored form unasked";
    const FormaDifal consultada = FormaCalculoDifal(false, u"X"_s, busca);
    EXPECT_EQ(consultada.forma, u"D"_s);
    EXPECT_TRUE(consultada.consultada);
}

TEST(DifalItem, SplitTableOfCases)
{
    // ICMS base 1000.00, goods 1000.00, interstate 12 %, destination 18 % unless the case says else;
    // h and t are what the database functions answer for the case's form.
    const QVariant nulo;
    const struct {
        const char* caso;
        const char* forma;
        QVariant partilha, pobreza;
        const char *destino, *interestadual, *reducao, *mercadoria;
        const char *h, *t;
        bool altera, aviso;
        const char *base, *inicio, *valorDestino, *valorPobreza;
        const char* partilhaFinal;
    } casos[] = {
        {"worked example: double base, fund 2, share Null", "D", nulo, 2.0, "18", "12", "0", "1000", "1073.17", "64.39",
         true, false, "1100.00", "0.00", "80.00", "20.00", "100"},
        {"\"U\" without reduction, share 60", "U", 60.0, nulo, "18", "12", "0", "1000", "1000", "60", true, false,
         "1000", "24.00", "36.00", "0", "60"},
        {"\"U\" with a reduction: unreduced base stored, value and fund on the reduced base", "U", 100.0, 2.0, "18",
         "12", "10", "1000", "1000", "60", true, false, "1000", "0.00", "42.00", "18.00", "100"},
        {"\"U\" halves go to the even cent", "U", 50.0, nulo, "18", "12", "0", "1000", "1000", "0.05", true, false,
         "1000", "0.02", "0.02", "0", "50"},
        {"18 with a fund of 82: J becomes 0.18", "D", 100.0, 82.0, "18", "12", "0", "1000", "1073.17", "64.39", true,
         false, "1073.17", "0.00", "-746.83", "820.00", "100"},
        {"share 0 becomes 100", "U", 0.0, nulo, "18", "12", "0", "1000", "1000", "60", true, false, "1000", "0.00",
         "60.00", "0", "100"},
        {"a negative fund becomes 0: base and value of the functions", "D", 100.0, -5.0, "18", "12", "0", "1000",
         "1073.17", "64.39", true, false, "1073.17", "0.00", "64.39", "0", "100"},
        {"goods 0: results unchanged, defaults applied", "D", nulo, nulo, "18", "12", "0", "0", "0", "0", false, false,
         "0", "0", "0", "0", "100"},
        {"destination rate 100 with a fund: zeroed with the warning", "D", 100.0, 2.0, "100", "12", "0", "1000", "1000",
         "880", true, true, "0", "0", "0", "0", "100"},
        {"destination rate 100 with a reduction: zeroed with the warning", "D", 100.0, nulo, "100", "12", "5", "1000",
         "1000", "880", true, true, "0", "0", "0", "0", "100"},
        {"no destination rate: zeroed with the warning", "D", 100.0, 2.0, "0", "12", "0", "1000", "0", "0", true, true,
         "0", "0", "0", "0", "100"},
        {"no interstate rate: zeroed without a message", "D", 100.0, 2.0, "18", "0", "0", "1000", "0", "0", true, false,
         "0", "0", "0", "0", "100"},
        {"a negative share stays and zeroes", "U", -10.0, nulo, "18", "12", "0", "1000", "0", "0", true, false, "0", "0",
         "0", "0", "-10"},
    };
    for (const auto& c : casos) {
        EntradaPartilha e;
        e.forma = QString::fromLatin1(c.forma);
        e.percentualPartilha = c.partilha;
        e.percentualPobreza = c.pobreza;
        e.aliquotaDestino = C(c.destino);
        e.aliquotaInterestadual = C(c.interestadual);
        e.reducaoDestino = C(c.reducao);
        e.baseIcms = C("1000");
        e.valorMercadoria = C(c.mercadoria);
        int chamadas = 0;
        const ResultadoPartilha r = CalculaDifalPartilha(e, [&](const EntradaPartilha& dados) {
            ++chamadas;
            EXPECT_EQ(dados.forma, e.forma) << c.caso;
            return BaseValorDifal{C(c.h), C(c.t)};
        });
        EXPECT_EQ(r.alteraResultados, c.altera) << c.caso;
        EXPECT_EQ(r.avisoAliquota, c.aviso) << c.caso;
        EXPECT_EQ(r.baseDestino, C(c.base)) << c.caso;
        EXPECT_EQ(r.valorInicio, C(c.inicio)) << c.caso;
        EXPECT_EQ(r.valorDestino, C(c.valorDestino)) << c.caso;
        EXPECT_EQ(r.valorPobreza, C(c.valorPobreza)) << c.caso;
        EXPECT_EQ(r.percentualPartilha, C(c.partilhaFinal)) << c.caso;
        const bool calcula = c.altera && !c.aviso && r.baseDestino != Currency();
        if (calcula) {
            EXPECT_EQ(chamadas, 1) << c.caso;
        }
        if (C(c.mercadoria) == Currency()) {
            EXPECT_EQ(chamadas, 0) << c.caso << ": the functions are not asked";
        }
    }
    EXPECT_EQ(QString::fromUtf8(kAvisoAliquotaTermino), u"A Alíquota UF Término não foi informada.\rPor Favor Verifique!"_s);
}

TEST(DifalItem, InjunctionDeduction)
{
    const DeducaoPisCofins todas{true, true, true, true}, icmsPis{true, false, false, false};
    const DeducaoPisCofins fecpCofins{false, false, false, true};
    // freight 20, discount 30, expenses 50, goods 1000: S = 1040.
    const struct {
        const char* caso;
        int liminar;
        DeducaoPisCofins flags;
        const char *icms, *fecp;
        std::optional<BasesPisCofins> bases;
    } casos[] = {
        {"no injunction: nothing", 0, todas, "120", "20", std::nullopt},
        {"every deduction", 1, todas, "120", "20", BasesPisCofins{C("900"), C("900")}},
        {"the ICMS from the PIS only", 1, icmsPis, "120", "20", BasesPisCofins{C("920"), C("1040")}},
        {"the fund from the COFINS only", 1, fecpCofins, "120", "20", BasesPisCofins{C("1040"), C("1020")}},
        {"unrounded", 1, icmsPis, "120.1234", "0", BasesPisCofins{C("919.8766"), C("1040")}},
        {"floored at 0", 1, todas, "2000", "20", BasesPisCofins{C("0"), C("0")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DeduzBasePisCofinsLiminar(c.liminar, c.flags, C("20"), C("30"), C("50"), C("1000"), C(c.icms), C(c.fecp)),
                  c.bases)
            << c.caso;

    EXPECT_EQ(FlagsDeducaoPisCofins(true, icmsPis, todas), icmsPis) << "the situation's exception wins";
    EXPECT_EQ(FlagsDeducaoPisCofins(false, icmsPis, fecpCofins), fecpCofins) << "else the company's";
    EXPECT_EQ(FlagsDeducaoPisCofins(false, icmsPis, std::nullopt), DeducaoPisCofins{}) << "no company row: none";
}

TEST(RetencaoItem, RatesBaseAndTotals)
{
    EXPECT_EQ(AliquotaPrincipalRetencao(true, C("11"), C("3.5")), C("3.5")) << "gross revenue: CPRB";
    EXPECT_EQ(AliquotaPrincipalRetencao(false, C("11"), C("3.5")), C("11"));

    EXPECT_EQ(BaseRetencaoProposta(C("0"), C("1000"), C("50"), C("30"), false), C("1020"));
    EXPECT_EQ(BaseRetencaoProposta(C("0"), C("1000"), C("50"), C("30"), true), C("1050")) << "discount left out";
    EXPECT_EQ(BaseRetencaoProposta(C("800"), C("1000"), C("50"), C("30"), false), std::nullopt) << "typed base stays";

    ValoresRetencao v;
    v.retencaoPrincipal = C("110.0055");
    v.subcontratado = C("10");
    v.processoPrincipal = C("5.5");
    v.retencaoAdicional = C("40.0001");
    v.processoAdicional = C("4");
    TotalizaRetencaoPrevidencia(v);
    EXPECT_EQ(v.totalPrincipal, C("94.5055")) << "unrounded";
    EXPECT_EQ(v.totalAdicional, C("36.0001"));
    EXPECT_EQ(v.totalGeral, C("130.5056"));

    const struct {
        const char* caso;
        bool edicao, liberaPrincipal, liberaAdicional;
        const char *principal, *adicional, *geral;
    } casos[] = {
        {"both from the procedure", true, false, false, "121", "60", "161.5"},
        {"principal released: typed value stays", true, true, false, "110.0055", "60", "150.5055"},
        {"additional released", true, false, true, "121", "40.0001", "141.5001"},
        {"row not edited: nothing written", false, false, false, "110.0055", "40.0001", "130.5056"},
    };
    for (const auto& c : casos) {
        ValoresRetencao x = v;
        AplicaRetencaoPrevidencia(x, {C("121"), C("60")}, c.edicao, c.liberaPrincipal, c.liberaAdicional);
        EXPECT_EQ(x.retencaoPrincipal, C(c.principal)) << c.caso;
        EXPECT_EQ(x.retencaoAdicional, C(c.adicional)) << c.caso;
        EXPECT_EQ(x.totalGeral, C(c.geral)) << c.caso;
    }
}
