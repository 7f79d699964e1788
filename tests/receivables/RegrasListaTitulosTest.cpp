// The titles list's control rules: row colours, the situation boxes, the inconsistencies' button.
#include "receivables/RegrasListaTitulos.h"

#include <gtest/gtest.h>

using namespace tulva::receivables;

namespace {

TEST(RegrasListaTitulos, RowColoursFollowTheSituationAndTheCurrentRowIsWhiteOnNavy)
{
    const QDate hoje(2026, 12, 19);
    const struct {
        const char* caso;
        QVariant baixa;
        QVariant vencimento;
        bool atual;
        QColor texto;
        QColor fundo;
    } casos[] = {
        {"open, due later", QVariant(), QDate(2026, 12, 20), false, Qt::blue, {}},
        {"open, due today", QVariant(), QDate(2026, 12, 19), false, Qt::blue, {}},
        {"open, overdue", QVariant(), QDate(2026, 12, 18), false, Qt::red, {}},
        {"open, no due date", QVariant(), QVariant(), false, Qt::blue, {}},
        {"settled, overdue", QDateTime(QDate(2026, 12, 1), QTime(0, 0)), QDate(2026, 11, 1), false, Qt::black, {}},
        {"current overdue row", QVariant(), QDate(2026, 12, 18), true, Qt::white, QColor(0, 0, 128)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const CoresTitulo cor = CorTitulo(c.baixa, c.vencimento, hoje, c.atual);
        EXPECT_EQ(cor.texto, c.texto);
        EXPECT_EQ(cor.fundo, c.fundo);
    }
}

TEST(RegrasListaTitulos, ClearingTheLastSituationBoxChecksLiquidadosAfterAbertosElseAbertos)
{
    using C = CaixaSituacao;
    const struct {
        bool abertos, liquidados, vencidos;
        C clicada;
        std::optional<C> marcar;
    } casos[] = {
        {false, false, false, C::Abertos, C::Liquidados},
        {false, false, false, C::Liquidados, C::Abertos},
        {false, false, false, C::Vencidos, C::Abertos},
        {false, true, false, C::Abertos, std::nullopt},
        {true, false, false, C::Vencidos, std::nullopt},
        {false, false, true, C::Liquidados, std::nullopt},
    };
    for (const auto& c : casos) EXPECT_EQ(CaixaAMarcarDeNovo(c.abertos, c.liquidados, c.vencidos, c.clicada), c.marcar);
}

TEST(RegrasListaTitulos, TheInconsistenciesButtonShowsOnlyForANotGeneratedTitleWithProblems)
{
    const struct {
        QVariant gerado, quantidade;
        bool mostra;
    } casos[] = {
        {QStringLiteral("Não"), 2, true},
        {QStringLiteral("Não"), QStringLiteral(" 1 "), true},
        {QStringLiteral("Não"), 0, false},
        {QStringLiteral("Não"), QStringLiteral("x"), false}, // not a number counts as 0
        {QStringLiteral("Não"), QVariant(), false},
        {QStringLiteral("Sim"), 3, false},
    };
    for (const auto& c : casos) EXPECT_EQ(MostraInconsistencias(c.gerado, c.quantidade), c.mostra) << c.quantidade.toString().toStdString();
}

} // namespace
