// Tests of queries read in windows: the same rows and values as a query held whole, one window in
// memory at a time.
#include "DatasetFixture.h"

#include "platform/Query.h"

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

class QueryWindowTest : public DatasetTest {};

// Every kind of value the converter knows, Nulls among them, and runs of repeated texts (which a
// window shares between rows as a whole read does).
const char* const kLinhas = R"(
    SELECT g AS n, CASE WHEN g % 5 = 0 THEN NULL ELSE 'texto ' || (g / 3) END AS texto,
           (g * 1.25)::numeric(15,2) AS valor, g::numeric(8,0) AS codigo,
           DATE '2026-03-01' + g AS dia, TIMESTAMP '2026-03-01 08:00' + g * INTERVAL '1 hour' AS momento,
           TIMESTAMPTZ '2026-03-01 08:00+00' + g * INTERVAL '1 minute' AS instante,
           CASE WHEN g % 7 = 0 THEN NULL ELSE decode(lpad(to_hex(g), 4, '0'), 'hex') END AS bytes,
           g % 2 = 0 AS par, ''::varchar AS vazio
      FROM generate_series(1, :ate) g ORDER BY g)";

TEST_F(QueryWindowTest, WindowsHoldTheRowsAndValuesOfTheWholeResult)
{
    for (const int ate : {0, 1, 6, 7, 8, 23}) {
        SCOPED_TRACE(ate);
        Query inteira(*db);
        inteira.setSql(kLinhas);
        inteira.bind("ate", ate).open();
        Query janelas(*db);
        janelas.setWindow(7);
        janelas.setSql(kLinhas);
        janelas.bind("ate", ate).open();
        EXPECT_EQ(rowCount(janelas), ate);
        EXPECT_EQ(janelas.isEmpty(), ate == 0);
        ASSERT_EQ(janelas.fieldCount(), inteira.fieldCount());
        // Read twice: back to the first row after the last window.
        for (int passo = 0; passo < 2; ++passo) {
            int linhas = 0;
            firstRow(inteira);
            for (firstRow(janelas); !janelas.eof(); nextRow(janelas), inteira.next()) {
                ++linhas;
                EXPECT_LE(janelas.recordCount(), 7);
                for (int c = 0; c < inteira.fieldCount(); ++c) {
                    EXPECT_EQ(janelas.field(c).isNull(), inteira.field(c).isNull()) << linhas << " " << inteira.field(c).name().toStdString();
                    EXPECT_EQ(janelas.field(c).value(), inteira.field(c).value()) << linhas << " " << inteira.field(c).name().toStdString();
                }
            }
            EXPECT_EQ(linhas, ate);
            EXPECT_TRUE(inteira.eof());
        }
        // At the end the query stays on its last row, as a whole one does.
        if (ate > 0) {
            EXPECT_FALSE(nextRow(janelas));
            EXPECT_EQ(janelas["n"].asInteger(), ate);
        }
        // Opened again, it starts on its first window.
        janelas.close();
        janelas.bind("ate", ate).open();
        EXPECT_EQ(janelas.isEmpty(), ate == 0);
        if (ate > 0) {
            EXPECT_EQ(janelas["n"].asInteger(), 1);
        }
    }
}

// A failure of the server half-way through the rows fails the open and leaves the query
// closed, as a query read whole does.
TEST_F(QueryWindowTest, AFailureHalfWayFailsTheOpen)
{
    Query q(*db);
    q.setWindow(3);
    q.setSql("SELECT 1 / (g - 20) AS x FROM generate_series(1, 30) g");
    EXPECT_THROW(q.open(), DatabaseError);
    EXPECT_FALSE(q.active());
    q.setSql("SELECT g AS x FROM generate_series(1, 10) g");
    q.open();
    EXPECT_EQ(rowCount(q), 10);
}

} // namespace
