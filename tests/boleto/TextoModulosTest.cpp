// Tests of the boleto text routines and check-digit modules.
#include "boleto/Modulos.h"
#include "boleto/Money.h"
#include "boleto/TextoBoleto.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::boleto;

namespace {

// Reads the literal as UTF-8, so accented texts are compared letter by letter and a width of 6
// counts characters, not bytes.
QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(AjustaTextoBoleto, NormalisesCutsAndFills)
{
    // An unwanted character becomes one blank and is not dropped: "a?b" already fills its three
    // places, where dropping the mark would give "0AB".
    const struct { const char* texto; int tamanho; bool direita; char16_t fill; const char* esperado; } casos[] = {
        {"1", 3, false, u'0', "001"},
        {"1234", 3, false, u'0', "234"},            // filling on the left keeps the last characters
        {"1234", 3, true, u'0', "123"},             // filling on the right keeps the first ones
        {"1", 3, true, u'0', "100"},
        {"", 3, false, u'0', "000"},
        {"  ab ", 4, false, u'0', "00AB"},          // trimmed and upper-cased
        {"ação", 6, true, u' ', "ACAO  "},          // accents folded
        {"ÀÁÂÃÄ ÈÊ ÌÏ ÑÒÖ ÙÜ Ç", 20, true, u' ', "AAAAA EE II NOO UU C"},
        {"a?b", 3, false, u'0', "A B"},              // the question mark is not a boleto character
        {"ÅÆ€", 3, false, u'0', "   "},              // neither are other letters and signs
        {"x", 3, false, u'-', "  X"},                // a fill that is not a digit or letter is a blank
        {"12-3/4.5", 8, false, u'0', "12-3/4.5"},    // the boleto's signs stay
    };
    for (const auto& c : casos) {
        EXPECT_EQ(AjustaTextoBoleto(u8(c.texto), c.tamanho, c.direita, QChar(c.fill)), u8(c.esperado)) << c.texto;
    }
}

TEST(RemoveZerosEsquerdaBoleto, KeepsFromTheFirstSignificantCharacter)
{
    EXPECT_EQ(RemoveZerosEsquerdaBoleto(u"000123"), u"123");
    EXPECT_EQ(RemoveZerosEsquerdaBoleto(u"00-1"), u"-1");
    EXPECT_EQ(RemoveZerosEsquerdaBoleto(u"0000"), u"");
    EXPECT_EQ(RemoveZerosEsquerdaBoleto(u""), u"");
    // The letter is cut together with the zero before it: the digit 1 or a minus sign ends the
    // cut, the letter A does not.
    EXPECT_EQ(RemoveZerosEsquerdaBoleto(u"0A1"), u"1");
}

TEST(MascaraTextoBoleto, PlacesTheStoredDigitsInTheMask)
{
    EXPECT_EQ(MascaraTextoBoleto(u"29150970", u"00000-000;0; "), u"29150-970");
    EXPECT_EQ(MascaraTextoBoleto(u"2915097", u"#####\\-##;0; "), u"29150-97");
    EXPECT_EQ(MascaraTextoBoleto(u"12345678000195", u"!##\\.###\\.###\\/####\\-##;0; "), u"12.345.678/0001-95");
    // With "!" the digits fill the mask from the right, so ten digits for fourteen places leave
    // the first four blank while the points stay. Without it, as in the next case, they fill from
    // the left and the gap is at the end.
    EXPECT_EQ(MascaraTextoBoleto(u"5678000195", u"!##\\.###\\.###\\/####\\-##;0; "), u"  .  5.678/0001-95");
    EXPECT_EQ(MascaraTextoBoleto(u"12345", u"00000-000;0;_"), u"12345-___");
}

TEST(Modulo10Boleto, SumsTheDigitsOfEachProduct)
{
    // Weights 2 and 1 alternate from the right, and the digit completes the sum to the next ten.
    // 001905009 gives 9 (from 18) + 5 + 9 + 2 = 25, so 5. A sum already on a ten gives 0.
    const struct { const char* digitos; int esperado; } casos[] = {
        {"0", 0}, {"8", 3},                   // 8 x 2 = 16 counts 1 + 6 = 7
        {"001905009", 5},                     // the fields of a published typeable line
        {"4014481606", 9},
        {"0680935031", 4},
        {"00011210016086074", 1},             // agency 0001, wallet 121, nosso número 0016086074
    };
    for (const auto& c : casos) EXPECT_EQ(Modulo10Boleto(QString::fromLatin1(c.digitos)), c.esperado) << c.digitos;
}

TEST(Modulo11Boleto, WeightsCycleUpToTheBase)
{
    // Weights start at 2 on the right. With resto false the result is 11 minus the remainder, and
    // 10 or 11 becomes 0: 237 sums 14 + 9 + 8 = 31, remainder 9, digit 2; 104 sums 12, remainder
    // 1, digit 0. With resto true the remainder itself comes back, so it can be 10.
    const struct { const char* digitos; int base; bool resto; int esperado; } casos[] = {
        {"237", 9, false, 2}, {"341", 9, false, 7}, {"001", 9, false, 9}, {"104", 9, false, 0},
        {"0", 9, false, 0},                   // remainder 0 gives 0
        {"19", 9, true, 10},                  // 9x2 + 1x3 = 21, remainder 10
        {"1900000000002", 7, true, 3},        // weights 2..7 then 2 again
        {"12345678", 9, true, 2},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Modulo11Boleto(QString::fromLatin1(c.digitos), c.base, c.resto), c.esperado) << c.digitos;
    }
}

TEST(Modulo11Boleto, BankVariants)
{
    EXPECT_EQ(Modulo11Safra(u"12345678"), 9);
    EXPECT_EQ(Modulo11Safra(u"5"), 1);        // 5 x 2 = 10: 11 - 10
    EXPECT_EQ(Modulo11Safra(u"0"), 1);        // remainder 0 gives 1
    EXPECT_EQ(Modulo11Safra(u"6"), 0);        // remainder 1 gives 0
    // The weights go up to 7 here. This text sums 69, remainder 3, digit 8; without its leading 1
    // it sums 67, remainder 1, and the resulting 10 is written "P", which is why the function
    // returns a text.
    EXPECT_EQ(DigitoRegraP(u"1900000000002"), u"8");
    EXPECT_EQ(DigitoRegraP(u"0900000000002"), u"P");
    EXPECT_EQ(DigitoRegraP(u"0000000000000"), u"0");
    EXPECT_EQ(Modulo10Pesos1973(u"012301123456787654321"), 1);
    // The second digit depends on the first. Modulo 10 of the 23 digits sums 80 and gives 0; with
    // that 0 appended, modulo 11 with weights up to 7 sums 371, remainder 8, and gives 3.
    EXPECT_EQ(DigitosChaveAsbace(u"12345678000123456784021"), u"03");
}

TEST(Modulos, RefuseTextsThatAreNotDigits)
{
    for (const char* t : {"12a4", "12 4", "-1", "1.5"}) {
        EXPECT_THROW(Modulo10Boleto(QString::fromLatin1(t)), tulva::platform::Error) << t;
        EXPECT_THROW(Modulo11Boleto(QString::fromLatin1(t)), tulva::platform::Error) << t;
        EXPECT_THROW(Modulo11Safra(QString::fromLatin1(t)), tulva::platform::Error) << t;
        EXPECT_THROW(Modulo10Pesos1973(QString::fromLatin1(t)), tulva::platform::Error) << t;
    }
    try {
        Modulo11Boleto(u"12a4");
        // Reached only when nothing was raised; without it the test would pass in silence.
        FAIL();
    } catch (const tulva::platform::Error& e) {
        EXPECT_TRUE(e.message().contains(u"\"12a4\"")) << e.message().toStdString();
    }
}

TEST(FatorVencimentoBoleto, CountsDaysAndRestartsAt1000AfterFebruary2025)
{
    // The factor counts the days since 07/10/1997. Day 9999 is 21/02/2025; from day 10000 on, the
    // 9000 values from 1000 to 9999 repeat. One factor therefore stands for several dates: 1000 is
    // both 03/07/2000 and 22/02/2025.
    const struct { QDate vencimento; const char* fator; } casos[] = {
        {QDate(1997, 10, 7), "0000"},
        {QDate(1997, 10, 8), "0001"},
        {QDate(2000, 7, 3), "1000"},
        {QDate(2009, 6, 29), "4283"},
        {QDate(2025, 2, 20), "9998"},
        {QDate(2025, 2, 21), "9999"},   // the last day of the first cycle
        {QDate(2025, 2, 22), "1000"},   // FEBRABAN restarts the factor at 1000, not at 0000
        {QDate(2025, 2, 23), "1001"},
        {QDate(2025, 3, 15), "1021"},
        {QDate(2025, 2, 22).addDays(8999), "9999"},
        {QDate(2025, 2, 22).addDays(9000), "1000"},   // and again after every 9000 days
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FatorVencimentoBoleto(c.vencimento), QString::fromLatin1(c.fator)) << c.vencimento.toString().toStdString();
    }
}

TEST(FatorVencimentoBoleto, RefusesAMissingOrTooEarlyDate)
{
    EXPECT_THROW(FatorVencimentoBoleto(QDate()), tulva::platform::Error);
    // One day before the base would be factor -1, which has no four-digit form.
    EXPECT_THROW(FatorVencimentoBoleto(QDate(1997, 10, 6)), tulva::platform::Error);
}

TEST(Money, KeepsFourPlacesAndRoundsCentsToEven)
{
    EXPECT_EQ(Money::fromDouble(1234.56).cents(), 123456);
    EXPECT_EQ(Money::fromText(u"1234,56")->cents(), 123456);
    EXPECT_EQ(Money::fromText(u"0,1")->units(), 1000);
    // A fifth decimal place is refused, not rounded away.
    EXPECT_FALSE(Money::fromText(u"1,23456"));
    EXPECT_FALSE(Money::fromText(u"abc"));
    EXPECT_EQ(Money::fromUnits(50).cents(), 0);       // 0.0050 -> 0.00
    EXPECT_EQ(Money::fromUnits(150).cents(), 2);      // 0.0150 -> 0.02
    EXPECT_EQ(Money::fromUnits(151).cents(), 2);
    EXPECT_EQ(Money::fromUnits(-150).cents(), -2);
    // The sum of these doubles is slightly above 0.3; rounding to four places removes the excess.
    EXPECT_EQ(Money::fromDouble(0.1 + 0.2).units(), 3000);
}

TEST(ModuloHsbc, AddsThreeDecimalTexts)
{
    // The result is written in the default locale, so the expected text is built the same way and
    // holds with a decimal comma or point.
    EXPECT_EQ(ModuloHsbc(u"1", u"2.5", u"3"), QLocale().toString(6.5, 'g', 15));
    EXPECT_THROW(ModuloHsbc(u"1", u"x", u"3"), tulva::platform::Error);
}

} // namespace
