// The payment files' small routines: fills that never cut, the digit readers, amounts in cents,
// the file's name and path.
#include "payments/payment_files/RemessaPagamento.h"
#include "payments/payment_files/TextosPagamento.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::payments;

namespace {

// Each test feeds fixed inputs to the payment text routines and compares the results with values
// written out by hand. Two of them walk a local table of cases, and the file-name test passes a
// fixed date. No test touches the disk or the database, and none depends on another.
TEST(TextosPagamento, FillsNeverCutAndTheReadersKeepWhatTheySay)
{
    const struct {
        QString obtido, esperado;
    } casos[] = {
        {RetZero(QStringLiteral("123"), 5), QStringLiteral("00123")},
        {RetZero(QStringLiteral("123456"), 5), QStringLiteral("123456")},   // never cut
        {RetSpace(QStringLiteral("AB"), 4), QStringLiteral("AB  ")},
        {RetSpace(QString(), 3), QStringLiteral("   ")},
        {RetSpace(QStringLiteral("ABCDE"), 3), QStringLiteral("ABCDE")},
        {Formata8Digitos(QStringLiteral("01310-100")), QStringLiteral("01310100")},
        {Formata8Digitos(QStringLiteral("sem número")), QStringLiteral("00000000")},
        {Formata8Digitos(QStringLiteral("123456789")), QStringLiteral("123456789")},   // all nine digits
        {Formata8Digitos(QStringLiteral("0")), QStringLiteral("00000000")},
        {SoNumeros(QStringLiteral("12.345-6")), QStringLiteral("123456")},
        {SoLetrasNumeros(QStringLiteral("Ação 12-B")), QStringLiteral("Ao12B")},
    };
    // In the expected values, digits beyond the width survive, and text without a digit still
    // gives a full field of zeros.
    for (const auto& c : casos) EXPECT_EQ(c.obtido, c.esperado);
}

TEST(TextosPagamento, AmountsInCentsComeFromTheAmountsDigitsRoundedHalfAway)
{
    // Half a cent is the turning point on both sides of zero: 0.005 gives 1 and -0.005 gives -1,
    // while 0.0049 stays 0.
    const struct {
        const char* valor;
        qint64 centavos;
    } casos[] = {
        {"1234.5", 123450}, {"0.005", 1}, {"0.0049", 0}, {"-0.005", -1}, {"99999999.99", 9999999999}, {"0", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Centavos(*platform::Currency::parse(QString::fromLatin1(c.valor))), c.centavos) << c.valor;
}

TEST(TextosPagamento, TheFileIsNamedByTodayAndTheDaysNumberAndJoinedToItsFolder)
{
    // A fixed date keeps the expected names constant.
    const QDate hoje(2026, 3, 16);
    // Day 16, month 03 and number 3, padded to two digits, follow the prefix, giving PG160303.
    EXPECT_EQ(NomeArquivoPagamento(hoje, 3), "PG160303");
    EXPECT_EQ(NomeArquivoPagamento(hoje, 0), "PG160300");
    EXPECT_EQ(NomeArquivoPagamento(hoje, 100), "PG1603100");   // nine characters
    // With or without its final separator the folder gets one; only the name is upper-cased.
    EXPECT_EQ(CaminhoArquivoPagamento(QStringLiteral("/srv/Remessa/"), QStringLiteral("pg160303.rem")), "/srv/Remessa/PG160303.REM");
    EXPECT_EQ(CaminhoArquivoPagamento(QStringLiteral("/srv/Remessa"), QStringLiteral("PG160303.REM")), "/srv/Remessa/PG160303.REM");
}

} // namespace
