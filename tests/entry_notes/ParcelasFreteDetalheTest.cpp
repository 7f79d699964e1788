// The instalments command's rules as tables: the carrier's freight split (the last instalment
// taking the rounding difference and the withheld taxes once), the approval of the first, what the
// note's links leave to pay, and the due date a new title starts from.
#include "entry_notes/detail/ParcelasFreteDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;

namespace {

const std::vector<RegraParcela> kTresTercos{{1, 33.33, 30}, {2, 33.33, 60}, {3, 33.33, 90}};

TEST(ParcelasFreteDetalhe, TheCarriersSplitRoundsAndTheLastTakesTheRestAndTheRetention)
{
    const QDate entrada(2026, 3, 10);
    const struct {
        const char* caso;
        std::vector<RegraParcela> regra;
        double restante, retido;
        std::vector<double> valores;
    } casos[] = {
        {"1,000.00 in three thirds", kTresTercos, 1000.00, 0, {333.30, 333.30, 333.40}},
        // The retention comes off once, off the last, not off every instalment.
        {"a retention of 10.00", kTresTercos, 1000.00, 10.00, {333.30, 333.30, 323.40}},
        {"a retention rounded to the cent", kTresTercos, 1000.00, 10.004, {333.30, 333.30, 323.40}},
        {"half and half of an odd cent", {{1, 50, 10}, {2, 50, 20}}, 100.01, 0, {50.00, 50.01}},
        {"one instalment takes it all", {{1, 100, 10}}, 250.55, 5.55, {245.00}},
        // Given out of order: written by number, the last by number taking the rest.
        {"rule listed out of order", {{2, 40, 20}, {1, 60, 10}}, 99.99, 0, {59.99, 40.00}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::vector<ParcelaFrete> p = ParcelasFrete(c.regra, c.restante, c.retido, entrada, QStringLiteral("T"));
        ASSERT_EQ(p.size(), c.valores.size());
        double soma = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_NEAR(p[i].valor, c.valores[i], 1e-9) << i;
            EXPECT_EQ(p[i].numero, int(i) + 1);
            EXPECT_EQ(p[i].vencimento, entrada.addDays(p[i].numero * (c.regra.size() == 3 ? 30 : 10)));
            EXPECT_FALSE(p[i].aprovada);
            soma += p[i].valor;
        }
        // Together they pay the note less the retention, to the cent.
        EXPECT_NEAR(soma, c.restante - c.retido, 0.0051);
    }
    EXPECT_TRUE(ParcelasFrete({}, 100, 0, entrada, QStringLiteral("S")).empty());
}

TEST(ParcelasFreteDetalhe, OnlyTheFirstOfSeveralIsApprovedAndOnlyUnderCriterionS)
{
    const QDate entrada(2026, 3, 10);
    const struct {
        const char* criterio;
        std::vector<RegraParcela> regra;
        std::vector<bool> aprovadas;
    } casos[] = {
        {"S", kTresTercos, {true, false, false}},
        {"T", kTresTercos, {false, false, false}},
        {"S", {{1, 100, 0}}, {false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.criterio) + " " + std::to_string(c.regra.size()));
        const std::vector<ParcelaFrete> p = ParcelasFrete(c.regra, 900, 0, entrada, QString::fromLatin1(c.criterio));
        ASSERT_EQ(p.size(), c.aprovadas.size());
        for (std::size_t i = 0; i < p.size(); ++i) EXPECT_EQ(p[i].aprovada, c.aprovadas[i]) << i;
    }
}

TEST(ParcelasFreteDetalhe, TheLinksLeaveTheRemainingAmountOrRefuse)
{
    using R = Cobertura::Resultado;
    const struct {
        double total, coberto;
        R resultado;
        double restante;
        bool geraSemRetencao, geraComRetencao10;
    } casos[] = {
        {0, 0, R::TotalZero, 0, false, false},
        {1000, 0, R::Restante, 1000, true, true},
        {1000, 400, R::Restante, 600, true, true},
        // Covered exactly: no title and no message.
        {1000, 1000, R::Restante, 0, false, false},
        {1000, 1000.01, R::Excedido, 0, false, false},
        // A total of 0 with links over it exceeds.
        {0, 5, R::Excedido, 0, false, false},
        // What is left is no more than the retention: no title.
        {1000, 990, R::Restante, 10, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.total) + " / " + std::to_string(c.coberto));
        const Cobertura r = CoberturaTitulos(c.total, c.coberto);
        EXPECT_EQ(r.resultado, c.resultado);
        EXPECT_NEAR(r.restante, c.restante, 1e-9);
        EXPECT_EQ(GeraTitulo(r.restante, 0), c.geraSemRetencao);
        EXPECT_EQ(GeraTitulo(r.restante, 10), c.geraComRetencao10);
    }
}

TEST(ParcelasFreteDetalhe, TheDueDateSuggestionReplacesOnlyWhenLater)
{
    const QDate emissao(2026, 3, 10);
    // The purchase orders' payment forms: the first form's date on or after the emission; none
    // gives the minimum days, or nothing.
    EXPECT_EQ(SugestaoVencimentoCompra(emissao, {28, 35}, 5), emissao.addDays(28));
    EXPECT_EQ(SugestaoVencimentoCompra(emissao, {-3, 14}, 5), emissao.addDays(14));
    EXPECT_EQ(SugestaoVencimentoCompra(emissao, {0}, 5), emissao);
    EXPECT_EQ(SugestaoVencimentoCompra(emissao, {}, 5), emissao.addDays(5));
    EXPECT_EQ(SugestaoVencimentoCompra(emissao, {-1}, 0), std::nullopt);

    const QDate entrada(2026, 3, 12), parametro(2026, 3, 22);
    const struct {
        const char* caso;
        int diasMinimo;
        std::optional<QDate> sugestao;
        QDate esperado;
    } casos[] = {
        {"minimum days, no suggestion", 10, std::nullopt, parametro},
        {"no minimum days", 0, std::nullopt, entrada},
        {"an earlier suggestion leaves it", 10, QDate(2026, 3, 15), parametro},
        {"a later suggestion becomes it", 10, QDate(2026, 4, 9), QDate(2026, 4, 9)},
        {"a later suggestion over the entry date", 0, QDate(2026, 3, 13), QDate(2026, 3, 13)},
        {"an invalid suggestion is none", 0, QDate(), entrada},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(VencimentoTitulo(entrada, c.diasMinimo, parametro, c.sugestao), c.esperado);
    }
}

} // namespace
