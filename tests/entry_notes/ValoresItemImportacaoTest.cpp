// The entry item's values from a merged item of the import save and its three situations, as
// tables without a database: the credit decisions, the completed bases (each amount rounded to
// cents with halves to even), a CT-e's bases by the note total and the unrounded recomputations,
// both in the values bound and in the merged row written back.
#include "entry_notes/xml_import/ItensImportacao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

const SituacaoItem kAusente{};
const SituacaoItem kTributada{true, 1, 0, 0};
const SituacaoItem kTipo2{true, 2, 0, 0};
const SituacaoItem kComSt{true, 1, 1, 0};
const SituacaoItem kAliquotaZero{true, 1, 0, 1};

// The merged item of the edge cases: 1000.00 less 50.00, plus 10.00 and 20.00, no bases.
QVariantMap Linha()
{
    return {{u"ProdutoValor"_s, 1000.0}, {u"DescontoItem"_s, 50.0}, {u"DespesasAcessorias"_s, 10.0}, {u"ValorFrete"_s, 20.0},
            {u"ProdutoQtde"_s, 4.0},     {u"QuantidadeConvertida"_s, 8.0}, {u"AliquotaIPI"_s, 10.0}, {u"ValorIPI"_s, 95.0},
            {u"AliquotaIcms"_s, 12.0},   {u"ValorIcms"_s, 117.6},        {u"AliquotaPis"_s, 1.65},  {u"AliquotaCofins"_s, 7.6},
            {u"ValorPIS"_s, 1.0},        {u"ValorCofins"_s, 2.0}};
}

TEST(ValoresItemImportacao, CreditDecisionsByTheSituationsFound)
{
    const struct {
        const char* caso;
        SituacaoItem ipi, icms, pis;
        bool creditaIpi, creditaIcms, creditaSt, creditaPis;
    } casos[] = {
        {"none found: credit but for ST", kAusente, kAusente, kAusente, true, true, false, true},
        {"all taxed", kTributada, kTributada, kTributada, true, true, false, true},
        {"ICMS with substitution", kTributada, kComSt, kTributada, true, true, true, true},
        {"type 2 everywhere", kTipo2, kTipo2, kTipo2, false, false, false, false},
        {"PIS/COFINS taxed at rate zero", kTributada, kTributada, kAliquotaZero, true, true, false, false},
        {"ST situation of type 2: no ICMS, ST credited", kTributada, SituacaoItem{true, 2, 1, 0}, kTributada, true, false, true, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QVariantMap l = Linha();
        const ValoresItemEntrada v = valoresItemEntrada(l, c.ipi, c.icms, c.pis, false, 0);
        EXPECT_EQ(v.creditaIpi, c.creditaIpi);
        EXPECT_EQ(v.creditaIcms, c.creditaIcms);
        EXPECT_EQ(v.creditaIcmsSt, c.creditaSt);
        EXPECT_EQ(v.creditaPisCofins, c.creditaPis);
        EXPECT_EQ(v.algumCredito(), c.creditaIpi || c.creditaIcms || c.creditaSt || c.creditaPis);
        // The IPI rate column and the document's IPI value whatever the credit.
        EXPECT_DOUBLE_EQ(v.ipi, 10.0);
        EXPECT_DOUBLE_EQ(v.valorIpi, 95.0);
        if (!c.creditaIpi) {
            EXPECT_EQ(v.aliquotaIpiNfe, 0.0);
            EXPECT_EQ(v.baseIpi, 0.0);
            EXPECT_DOUBLE_EQ(v.valorIpiNfe, 95.0); // not recomputed
            EXPECT_DOUBLE_EQ(l.value(u"ValorIPI"_s).toDouble(), 95.0);
        }
        if (!c.creditaIcms) {
            EXPECT_EQ(v.icms + v.aliquotaIcmsNfe + v.valorIcmsNfe, 0.0);
        } else {
            EXPECT_DOUBLE_EQ(v.icms, 12.0);
            EXPECT_DOUBLE_EQ(v.valorIcmsNfe, 117.6); // never recomputed
        }
        if (!c.creditaPis) {
            EXPECT_EQ(v.aliquotaPis + v.aliquotaCofins + v.valorPisNfe + v.valorCofinsNfe, 0.0);
            EXPECT_DOUBLE_EQ(l.value(u"ValorPIS"_s).toDouble(), 1.0);
        }
        // The bases are written whatever the credit.
        EXPECT_DOUBLE_EQ(v.baseIcms, 980.0);
        EXPECT_DOUBLE_EQ(v.basePis, 980.0);
        EXPECT_DOUBLE_EQ(v.baseCofins, 980.0);
    }
}

TEST(ValoresItemImportacao, AnNfesBasesCompletedAndTaxesRecomputed)
{
    QVariantMap l = Linha();
    ValoresItemEntrada v = valoresItemEntrada(l, kTributada, kTributada, kTributada, false, 0);
    EXPECT_DOUBLE_EQ(baseItemPadrao(Linha()), 980.0);
    EXPECT_DOUBLE_EQ(v.valorMercadoria, 950.0);
    EXPECT_DOUBLE_EQ(v.baseIcms, 980.0);
    EXPECT_DOUBLE_EQ(v.baseIpi, 980.0);
    EXPECT_DOUBLE_EQ(v.valorIpiNfe, 98.0);
    EXPECT_DOUBLE_EQ(v.valorIpi, 95.0);
    EXPECT_DOUBLE_EQ(v.valorTotal, 1045.0);
    EXPECT_DOUBLE_EQ(v.quantidade, 8.0);
    EXPECT_DOUBLE_EQ(v.quantidadeUnd, 8.0);
    EXPECT_DOUBLE_EQ(v.quantidadeConversao, 4.0);
    EXPECT_DOUBLE_EQ(v.valorUnitario, 125.0);
    // The merged row carries the completed bases and the recomputed values, unrounded.
    for (const char* base : {"BaseCalculoIcms", "BaseCalculoIPI", "BaseCalculoPIS", "BaseCalculoCofins"}) {
        EXPECT_DOUBLE_EQ(l.value(QString::fromLatin1(base)).toDouble(), 980.0) << base;
    }
    EXPECT_DOUBLE_EQ(l.value(u"ValorIPI"_s).toDouble(), 98.0);
    EXPECT_DOUBLE_EQ(l.value(u"ValorPIS"_s).toDouble(), 1.65 * 980.0 / 100);
    EXPECT_DOUBLE_EQ(v.valorCofinsNfe, 7.6 * 980.0 / 100);

    // No IPI value in the document: the total is the merchandise.
    l = Linha();
    l[u"ValorIPI"_s] = 0.0;
    v = valoresItemEntrada(l, kTributada, kTributada, kTributada, false, 0);
    EXPECT_DOUBLE_EQ(v.valorTotal, 950.0);
    EXPECT_DOUBLE_EQ(v.valorIpiNfe, 98.0);

    // The document's bases kept; PIS 1.65 on 200.00 gives 3.30 whatever the document's value.
    l = Linha();
    l[u"BaseCalculoPIS"_s] = 200.0;
    l[u"BaseCalculoIcms"_s] = 500.0;
    l[u"ValorPIS"_s] = 9.99;
    v = valoresItemEntrada(l, kAusente, kAusente, kAusente, false, 0);
    EXPECT_DOUBLE_EQ(v.basePis, 200.0);
    EXPECT_DOUBLE_EQ(v.baseIcms, 500.0);
    EXPECT_NEAR(v.valorPisNfe, 3.30, 1e-12);
    EXPECT_DOUBLE_EQ(l.value(u"BaseCalculoIcms"_s).toDouble(), 500.0);

    // Without converted quantity (a complement): quantities 0, the unit value the item's value.
    l = Linha();
    l[u"QuantidadeConvertida"_s] = 0.0;
    v = valoresItemEntrada(l, kTributada, kTributada, kTributada, false, 0);
    EXPECT_EQ(v.quantidade + v.quantidadeUnd + v.quantidadeConversao, 0.0);
    EXPECT_DOUBLE_EQ(v.valorUnitario, 1000.0);
}

TEST(ValoresItemImportacao, TheStandardBaseRoundsEachAmountHalvesToEven)
{
    const struct {
        double valor, desconto, despesas, frete, base;
    } casos[] = {
        {1000.0, 50.0, 10.0, 20.0, 980.0},
        {10.125, 0.0, 0.0, 0.0, 10.12},       // half to the even cent
        {10.135, 0.0, 0.0, 0.0, 10.14},
        {100.004, 0.005, 0.015, 0.025, 100.0 - 0.0 + 0.02 + 0.02},
    };
    for (const auto& c : casos) {
        const QVariantMap l{{u"ProdutoValor"_s, c.valor}, {u"DescontoItem"_s, c.desconto}, {u"DespesasAcessorias"_s, c.despesas},
                            {u"ValorFrete"_s, c.frete}};
        EXPECT_NEAR(baseItemPadrao(l), c.base, 1e-9) << c.valor;
    }
}

TEST(ValoresItemImportacao, ACteCreditedBasesAreTheNoteTotal)
{
    QVariantMap l = Linha();
    l[u"BaseCalculoIcms"_s] = 300.0;
    l[u"BaseCalculoIPI"_s] = 300.0;
    l[u"BaseCalculoPIS"_s] = 0.0;
    l[u"BaseCalculoCofins"_s] = 40.0;
    ValoresItemEntrada v = valoresItemEntrada(l, kTributada, kTributada, kTributada, true, 1234.56);
    EXPECT_DOUBLE_EQ(v.baseIcms, 1234.56);
    EXPECT_DOUBLE_EQ(v.baseIpi, 1234.56);
    EXPECT_DOUBLE_EQ(v.valorIpiNfe, 123.456);
    // PIS and COFINS bases as they are, not completed.
    EXPECT_EQ(v.basePis, 0.0);
    EXPECT_DOUBLE_EQ(v.baseCofins, 40.0);
    EXPECT_EQ(l.value(u"BaseCalculoPIS"_s).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(l.value(u"BaseCalculoIcms"_s).toDouble(), 300.0);
    // IPI not credited: no IPI base, the ICMS base still the total.
    l = Linha();
    v = valoresItemEntrada(l, kTipo2, kTributada, kTributada, true, 1234.56);
    EXPECT_EQ(v.baseIpi, 0.0);
    EXPECT_DOUBLE_EQ(v.baseIcms, 1234.56);
}

} // namespace

namespace {

// The rules each older form writes otherwise, over the edge-case row as one table: the merged row
// of 1000.00 less 50.00 plus 10.00 and 20.00, four document units converted to eight.
TEST(ValoresItemImportacao, TheOlderFormsRulesAsATable)
{
    using Q = RegrasValoresItem::Quantidades;
    RegrasValoresItem v3;
    RegrasValoresItem v2;
    v2.quantidades = Q::RetornaQtd;
    v2.quantidadeUnd = 60;
    v2.ipiNoTotal = false;
    RegrasValoresItem v1;
    v1.quantidades = Q::Convertida;
    v1.ipiNoTotal = false;
    v1.antigas = true;
    const auto semConvertida = [](QVariantMap& l) { l[u"QuantidadeConvertida"_s] = 0.0; };
    const auto comBases = [](QVariantMap& l) {
        l[u"BaseCalculoIcms"_s] = 900.0;
        l[u"BaseCalculoPIS"_s] = 300.0;
        l[u"BaseCalculoCofins"_s] = 400.0;
    };
    const auto nada = [](QVariantMap&) {};
    const auto zerado = [](QVariantMap& l) {
        for (const char* c : {"ProdutoValor", "DescontoItem", "DespesasAcessorias", "ValorFrete"}) l[QString::fromLatin1(c)] = 0.0;
        l[u"BaseCalculoPIS"_s] = 300.0; // given, and still replaced: the ICMS base is 0
        l[u"BaseCalculoCofins"_s] = 400.0;
    };
    const struct {
        const char* caso;
        RegrasValoresItem regras;
        bool cte;
        SituacaoItem ipi;
        std::function<void(QVariantMap&)> ajusta;
        // quantidade, conversao, und, unitario, total, valorIpi, valorIpiNfe, baseIpi, baseIcms, basePis, baseCofins, baseSt, valorPis
        double esperado[13];
    } casos[] = {
        {"newest: IPI in the total, IPI and PIS recomputed", v3, false, kTributada, nada,
         {8, 4, 8, 125, 1045, 95, 98, 980, 980, 980, 980, 0, 16.17}},
        {"newest without converted quantity: quantities 0", v3, false, kTributada, semConvertida,
         {0, 0, 0, 1000, 1045, 95, 98, 980, 980, 980, 980, 0, 16.17}},
        {"middle: QUANTIDADE_UND by retornaQtd, no IPI in the total", v2, false, kTributada, nada,
         {8, 4, 60, 125, 950, 95, 98, 980, 980, 980, 980, 0, 16.17}},
        {"middle without converted quantity: the document quantity kept", v2, false, kTributada, semConvertida,
         {0, 4, 60, 1000, 950, 95, 98, 980, 980, 980, 980, 0, 16.17}},
        {"middle CT-e: the note total's bases", v2, true, kTributada, nada,
         {8, 4, 60, 125, 950, 95, 123.4, 1234, 1234, 0, 0, 0, 0}},
        {"oldest credited IPI: no value stored, nothing recomputed, the zero bases the value less the discount", v1, false,
         kTributada, nada, {8, 4, 8, 125, 950, 0, 95, 980, 980, 950, 950, 950, 1}},
        {"oldest IPI not credited: its zero base the value less the discount", v1, false, kTipo2, nada,
         {8, 4, 8, 125, 950, 95, 95, 950, 980, 950, 950, 950, 1}},
        {"oldest CT-e: the NF-e rule for its IPI and ICMS bases", v1, true, kTributada, nada,
         {8, 4, 8, 125, 950, 0, 95, 980, 980, 950, 950, 950, 1}},
        {"oldest with the document's bases: PIS and COFINS kept", v1, false, kTributada, comBases,
         {8, 4, 8, 125, 950, 0, 95, 980, 900, 300, 400, 950, 1}},
        {"oldest without converted quantity: the three quantities as they are", v1, false, kTributada, semConvertida,
         {0, 4, 0, 1000, 950, 0, 95, 980, 980, 950, 950, 950, 1}},
        {"oldest of no value: the PIS and COFINS bases the standard base, every base 0", v1, false, kTributada, zerado, {8, 4, 8, 0, 0, 0, 95, 0, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QVariantMap l = Linha();
        c.ajusta(l);
        const ValoresItemEntrada v = valoresItemEntrada(l, c.ipi, kTributada, kTributada, c.cte, 1234, c.regras);
        const double lido[] = {v.quantidade, v.quantidadeConversao, v.quantidadeUnd, v.valorUnitario, v.valorTotal, v.valorIpi,
                               v.valorIpiNfe, v.baseIpi, v.baseIcms, v.basePis, v.baseCofins, v.baseIcmsSt, v.valorPisNfe};
        for (size_t i = 0; i < std::size(lido); ++i) EXPECT_NEAR(lido[i], c.esperado[i], 1e-9) << "value " << i;
    }
}

// retornaQtd: the purchase factor times the document quantity without the auxiliary quantity
// (a missing factor giving 0), else the converted quantity.
TEST(ValoresItemImportacao, TheMiddleFormsStockQuantity)
{
    const struct {
        double calculaQtd;
        QVariant fator;
        double esperado;
    } casos[] = {{0, 12.0, 60}, {0, QVariant(), 0}, {1, 12.0, 7}, {1, QVariant(), 7}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(retornaQtd(c.calculaQtd, c.fator, 5, 7), c.esperado) << c.calculaQtd;
}

} // namespace
