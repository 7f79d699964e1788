// The rows-to-JSON converter on real PostgreSQL: every column type it meets in the integration
// documents, Null, the names in lower case and the select-list order.
#include "integrations/registry/LinhasJson.h"

#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::registry;

// Runs one two-row SELECT on the test database, turns the result into JSON and compares the first
// row with its exact text, so that column order, number form and date form are all checked at
// once. The second row covers what the first leaves out, such as a Null in a timestamp column and
// a number in a column that was Null before. One row is also converted on its own, by its
// zero-based index.
TEST(LinhasJson, TypesNullsNamesAndOrder)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT CAST(7 AS numeric) AS zeta, CAST(12.5000 AS numeric(15,4)) AS "Peso", CAST(-3 AS integer) AS inteiro,
               CAST(80 AS numeric(15,4)) AS inteira, CAST(-0.0500 AS numeric(15,4)) AS fracao,
               CAST(9007199254740993 AS bigint) AS grande, CAST(123456789012.3456 AS numeric(16,4)) AS longo,
               CAST(0.1 AS float8) AS flutuante, CAST('ROM9510' AS varchar) AS documento, CAST(' ' AS text) AS endereco,
               CAST('Açougue "Central"' AS varchar) AS nome,
               CAST('2026-03-09 07:30:00.750' AS timestamp) AS "DATA", CAST('2026-03-09 07:30:15' AS oracle.date) AS data_oracle,
               DATE '2026-03-09' AS dia, true AS ativo, CAST(NULL AS numeric) AS nulo_numero, CAST(NULL AS varchar) AS nulo_texto,
               CAST(NULL AS timestamp) AS nulo_data
        UNION ALL
        SELECT 8, 0, 0, 0, 0, 0, 0, 0, 'b', 'c', 'd', NULL, NULL, NULL, false, 1, 'x', NULL)"));
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so that column has to travel as an
    // integer. The timestamp's .750 is dropped, and 12.5000 loses its trailing zeros.
    const Json linhas = LinhasJson(r);
    ASSERT_TRUE(linhas.is_array());
    ASSERT_EQ(linhas.size(), 2u);
    // The order of the select list, every name in lower case.
    EXPECT_EQ(linhas[0].dump(),
              R"({"zeta":7,"peso":12.5,"inteiro":-3,"inteira":80,"fracao":-0.05,"grande":9007199254740993,"longo":123456789012.3456,)"
              R"("flutuante":0.1,)"
              R"("documento":"ROM9510","endereco":" ","nome":"Açougue \"Central\"","data":"2026-03-09 07:30:00",)"
              R"("data_oracle":"2026-03-09 07:30:15","dia":"2026-03-09","ativo":true,"nulo_numero":null,"nulo_texto":null,)"
              R"("nulo_data":null})");
    EXPECT_TRUE(linhas[0]["zeta"].is_number_integer());
    EXPECT_TRUE(linhas[0]["peso"].is_number_float());
    // The column has four decimals and the value arrives as 80.0000, yet it has to become the
    // integer 80, not 80.0.
    EXPECT_TRUE(linhas[0]["inteira"].is_number_integer()) << "a decimal column's whole value";
    EXPECT_EQ(linhas[1]["nulo_numero"], Json(1));
    EXPECT_TRUE(linhas[1]["data"].is_null());
    EXPECT_EQ(LinhaJson(r, 1)["ativo"], Json(false));
}
