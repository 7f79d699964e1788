#include "platform/Sql.h"

#include <gtest/gtest.h>

using tulva::platform::parseSql;

namespace {

struct ParseCase {
    const char* sql;
    const char* expected;
    QStringList names;
};

class ParseSql : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseSql, TurnsNamedParametersIntoPlaceholders)
{
    const ParseCase& c = GetParam();
    const auto parsed = parseSql(QString::fromUtf8(c.sql));
    EXPECT_EQ(parsed.text.toStdString(), c.expected);
    EXPECT_EQ(parsed.names, c.names);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseSql,
    ::testing::Values(
        ParseCase{"SELECT :a, :b FROM dual WHERE x = :A", "SELECT $1, $2 FROM dual WHERE x = $1", {"a", "b"}},
        ParseCase{"SELECT 'hh:mi', \"odd:name\" FROM t WHERE c = :c", "SELECT 'hh:mi', \"odd:name\" FROM t WHERE c = $1", {"c"}},
        ParseCase{"SELECT 'it''s :no' || :yes", "SELECT 'it''s :no' || $1", {"yes"}},
        ParseCase{"SELECT x::numeric, :p::text", "SELECT x::numeric, $1::text", {"p"}},
        ParseCase{"SELECT /*PRG# 7572*/ 1 -- :none\nFROM t WHERE a = :a_1", "SELECT /*PRG# 7572*/ 1 -- :none\nFROM t WHERE a = $1", {"a_1"}},
        ParseCase{"DO $$ BEGIN PERFORM :x; END $$; SELECT :y", "DO $$ BEGIN PERFORM :x; END $$; SELECT $1", {"y"}},
        ParseCase{"SELECT $tag$ :x $tag$, :empresa", "SELECT $tag$ :x $tag$, $1", {"empresa"}},
        ParseCase{"SELECT 1 WHERE a = :1 AND b = :2", "SELECT 1 WHERE a = $1 AND b = $2", {"1", "2"}},
        ParseCase{"SELECT ':' || : || 'x'", "SELECT ':' || : || 'x'", {}}));

TEST(Params, MatchNamesWithoutCaseAndReplaceEarlierValues)
{
    tulva::platform::Params p;
    p.bind("Empresa", 1).bind("EMPRESA", 2);
    ASSERT_NE(p.find("empresa"), nullptr);
    EXPECT_EQ(p.find("empresa")->toInt(), 2);
    EXPECT_EQ(p.items().size(), 1u);
    EXPECT_EQ(p.find("other"), nullptr);
}

} // namespace
