#include "platform/Ansi.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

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

} // namespace
