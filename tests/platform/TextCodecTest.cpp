// Tests of the Windows-1252 codec and of the readers of numbers written as text.
#include "platform/Ansi.h"
#include "platform/Currency.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QDate>

#include <limits>

using namespace tulva::platform;

namespace {

TEST(Ansi, RoundTripsTheCodePageAndKeepsOneBytePerCharacter)
{
    const QString text = QString::fromUtf8("Ação – “São” €5 ñ");
    const QByteArray bytes = toAnsi(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xE7);             // ç
    EXPECT_EQ(static_cast<unsigned char>(bytes[5]), 0x96);             // en dash
    EXPECT_EQ(fromAnsi(bytes), text);
    EXPECT_EQ(toAnsi(QString::fromUtf8("日本")), QByteArray("??"));
}

TEST(Numbers, ParseDecimalAcceptsCommaOrPointAndNothingElse)
{
    const struct { const char* text; std::optional<double> value; } cases[] = {
        {"12", 12}, {" 12 ", 12}, {"12,5", 12.5}, {"12.5", 12.5}, {"-3", -3},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"12a", std::nullopt},
        {"1e5", std::nullopt}, {"-", std::nullopt}, {"1 2", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(parseDecimal(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Every reader of a number written as text over the same texts: what each takes, and what each
// refuses (nullopt), so that a caller picks the reader of its text's form and says its policy.
TEST(Numbers, EachReaderTakesItsOwnFormAndRefusesTheRest)
{
    using N = std::optional<double>;
    const N no = std::nullopt;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        N decimal, typed, number, numberComma, digits, integer;
    } cases[] = {
        // text         parseDecimal typed    parseNumber comma=Point parseDigits parseInteger
        {"12",          12,          12,      12,         12,         12,         12},
        {" 007 ",       7,           7,       7,          7,          7,          7},
        {"12,5",        12.5,        12.5,    no,         12.5,       no,         no},
        {"12.5",        12.5,        12.5,    12.5,       12.5,       no,         no},
        {"1.234,56",    no,          1234.56, no,         no,         no,         no},
        {"-3",          -3,          -3,      -3,         -3,         no,         -3},
        {"1e3",         no,          no,      1000,       1000,       no,         no},
        {"inf",         no,          no,      inf,        inf,        no,         no},
        {"",            no,          no,      no,         no,         0,          no},
        {"   ",         no,          no,      no,         no,         0,          no},
        {"4A2",         no,          no,      no,         no,         no,         no},
        {"1 2",         no,          no,      no,         no,         no,         no},
    };
    for (const auto& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(parseDecimal(t), c.decimal) << c.text;
        EXPECT_EQ(parseTypedDecimal(t), c.typed) << c.text;
        EXPECT_EQ(parseNumber(t), c.number) << c.text;
        EXPECT_EQ(parseNumber(t, DecimalComma::Point), c.numberComma) << c.text;
        EXPECT_EQ(parseDigits(t), c.digits) << c.text;
        const auto inteiro = parseInteger(t);
        EXPECT_EQ(inteiro ? N(double(*inteiro)) : no, c.integer) << c.text;
        // The "or zero" policy is parseNumber's reading with 0 for what it refuses.
        EXPECT_EQ(numberOrZero(t), c.number.value_or(0)) << c.text;
    }
    // Digits alone are read without the general conversion: the same double, however many
    // leading zeros a bank file's field carries, and past 18 significant digits too.
    for (const char* d : {"0", "-0", "000000000000000000000000007", "0000000010000000000100001", "-42",
                          "123456789012345678", "999999999999999999", "9007199254740993", "1234567890123456789",
                          "00000000000000000012345678901234567890"}) {
        const QString t = QString::fromLatin1(d);
        ASSERT_TRUE(parseNumber(t).has_value()) << d;
        EXPECT_EQ(*parseNumber(t), t.toDouble()) << d;
        EXPECT_EQ(std::signbit(*parseNumber(t)), std::signbit(t.toDouble())) << d;
    }
    // An int refuses what does not fit one; a 64-bit integer takes it.
    EXPECT_EQ(parseInt(u"2147483647"), 2147483647);
    EXPECT_EQ(parseInt(u"2147483648"), std::nullopt);
    EXPECT_EQ(parseInteger(u"2147483648"), 2147483648LL);
}

TEST(Numbers, AValueReadsAsANumberOrNothing)
{
    const struct { QVariant value; std::optional<double> number; } cases[] = {
        {QVariant(), std::nullopt},
        {QVariant(7), 7},
        {QVariant(2.5), 2.5},
        {QVariant::fromValue(*Currency::parse("1234,5678")), 1234.5678},
        {QVariant(QStringLiteral("12.5")), 12.5},
        {QVariant(QStringLiteral("12,5")), std::nullopt},
        {QVariant(QStringLiteral("")), std::nullopt},
        {QVariant(QDate(2026, 1, 1)), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberOfValue(c.value), c.number) << c.value.toString().toStdString();
        EXPECT_EQ(valueOrZero(c.value), c.number.value_or(0)) << c.value.toString().toStdString();
    }
}

// The picture masks of the pre-printed layouts, and the edges of each placeholder.
TEST(Numbers, FormatFloatWritesThroughTheLayoutsMasks)
{
    const struct { const char* mask; double value; const char* text; } cases[] = {
        // The integer part holds at least the placeholders from its leftmost "0".
        {"00#.###", 0, "000"}, {"00#.###", 7.25, "007,25"}, {"#0.0", 0, "0,0"}, {"#0.0", 12, "12,0"},
        // "#" decimals go when zero, the separator with them; "0" decimals stay.
        {"#####.00", 0.5, ",50"}, {"#####.00", 0, ",00"}, {"#####.00", 25.125, "25,13"}, {"###.00", 500.456, "500,46"},
        {"0.##", 1.5, "1,5"}, {"0.##", 1, "1"}, {"0.#0", 1.5, "1,50"},
        // "%" is a character like any other: the value is not scaled.
        {"0%", 12, "12%"}, {"##%", 0, "%"}, {"0.00%", 5, "5,00%"},
        // A number wider than the mask prints whole at the leftmost placeholder.
        {"000000", 1234567, "1234567"}, {"000000", 5003, "005003"}, {"#####", 12, "12"},
        // Thousands grouped with "." wherever the mask has its ",".
        {"###,###,##0.00", 1234567.89, "1.234.567,89"}, {"###,###,##0.00", 0, "0,00"},
        {"#,###,##0.00", 150, "150,00"}, {"###,###,##0.00", 999999.995, "1.000.000,00"},
        {"#,##0", 1234567890, "1.234.567.890"},
        // Literals where they stand.
        {"000-000", 123456, "123-456"}, {"R$ #,##0.00", 12.5, "R$ 12,50"},
        // Halves away from zero, at the digits the value is written with; a zero has no sign.
        {"0.00", 0.125, "0,13"}, {"0.00", -0.125, "-0,13"}, {"0.00", 2.675, "2,68"}, {"0.00", 1.005, "1,01"},
        {"0.00", -0.001, "0,00"}, {"###,##0.00", -1234.5, "-1.234,50"}, {"0", 0.5, "1"}, {"0", -2.5, "-3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFloat(QString::fromUtf8(c.mask), c.value), QString::fromUtf8(c.text)) << c.mask << " " << c.value;
}

} // namespace
