// The titles list's query: search fields and operators.
#include "receivables/ConsultaTitulosReceber.h"

#include <gtest/gtest.h>

namespace tulva::receivables {
namespace {

// Numbers and dates compare; only texts take the three LIKE forms, and they come first.
TEST(CamposPesquisaTitulos, NumbersAndDatesOfferOnlyTheSixComparisons)
{
    const QStringList comparacoes = {"=", "<", "<=", ">", ">=", "<>"};
    const auto& campos = CamposPesquisaTitulos();
    ASSERT_EQ(campos.size(), 18u);
    for (int i : {1, 6, 7, 8, 9, 10, 11, 14, 17}) EXPECT_EQ(OperadoresCampoTitulo(i), comparacoes) << i;
    for (int i : {0, 2, 3, 4, 5, 12, 13, 15, 16})
        EXPECT_EQ(OperadoresCampoTitulo(i), QStringList({"Contendo", "Iniciado", "Finalizado"}) + comparacoes) << i;
    EXPECT_TRUE(OperadoresCampoTitulo(18).isEmpty());
    EXPECT_TRUE(OperadoresCampoTitulo(-1).isEmpty());
}

} // namespace
} // namespace tulva::receivables
