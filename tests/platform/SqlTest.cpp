// Tests of SQL parameter parsing and named values.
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
        ParseCase{"SELECT ':' || : || 'x'", "SELECT ':' || : || 'x'", {}},
        // What PostgreSQL's lexer reads as one token is never split by a parameter.
        ParseCase{"SELECT E'don\\'t' || :p || ' :q'", "SELECT E'don\\'t' || $1 || ' :q'", {"p"}},
        ParseCase{"SELECT e'a\\\\' || :p, name'x' || :q", "SELECT e'a\\\\' || $1, name'x' || $2", {"p", "q"}},
        ParseCase{"SELECT E'a\\'b'\n  'c\\' :no', :yes", "SELECT E'a\\'b'\n  'c\\' :no', $1", {"yes"}},
        ParseCase{"SELECT 'a\\' || :p", "SELECT 'a\\' || $1", {"p"}},
        ParseCase{"SELECT U&'d\\0061t:a' || U&\"x\"\":y\" || :z", "SELECT U&'d\\0061t:a' || U&\"x\"\":y\" || $1", {"z"}},
        ParseCase{"SELECT a[1:2], a[lo:hi], a[f(x):2], a[ :i], b[1][:j], c[CASE WHEN k THEN :k ELSE 1 END] FROM t",
                  "SELECT a[1:2], a[lo:hi], a[f(x):2], a[ $1], b[1][$2], c[CASE WHEN k THEN $3 ELSE 1 END] FROM t",
                  {"i", "j", "k"}},
        ParseCase{"SELECT x$y$, $q$ :no $q$ FROM t WHERE z = :z", "SELECT x$y$, $q$ :no $q$ FROM t WHERE z = $1", {"z"}},
        ParseCase{"SELECT :a#b, :x$y", "SELECT $1#b, $2", {"a", "x$y"}},
        ParseCase{"SELECT :preço, :_p1", "SELECT $1, $2", {"preço", "_p1"}},
        ParseCase{"SELECT /* a /* :b */ :c */ :d -- :e\r:f", "SELECT /* a /* :b */ :c */ $1 -- :e\r$2", {"d", "f"}},
        ParseCase{"SELECT 'open :x", "SELECT 'open :x", {}},
        // A placeholder never joins what stands right before it into one token.
        ParseCase{"SELECT x = $:d -- $$", "SELECT x = $ $1 -- $$", {"d"}},
        ParseCase{"SELECT CASE WHEN:a THEN:b END, v$:c, 1:d, (:e),:f, $$x$$:g",
                  "SELECT CASE WHEN $1 THEN $2 END, v$ $3, 1 $4, ($5),$6, $$x$$ $7", {"a", "b", "c", "d", "e", "f", "g"}}));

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
