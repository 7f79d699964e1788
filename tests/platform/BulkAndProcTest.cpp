// Tests of stored procedures, bulk copies and transactions on the database object.
#include "DatasetFixture.h"

#include "platform/StoredProc.h"

#include <limits>

using namespace tulva::platform;
using tulva::test::DatasetTest;

namespace {

// Runs the database layer against a test server: stored procedures, replicated changes,
// transactions, bulk copies, row streaming and prepared statements. The tests on the fixture work
// through its db object, and several call seed() first because their expected values count on its
// rows. Others fill the tables themselves and read back what the server stored. Failure cases are
// usually followed by another query, which shows what was kept and that the connection still
// answers. The two Currency tests at the end use no fixture and check the decimal type that
// carries amounts in the other tests.
class BulkAndProc : public DatasetTest {};

TEST_F(BulkAndProc, StoredProcedureInputsAndOutputs)
{
    seed();
    StoredProc p(*db, "public.soma_parcelas");
    // p_quantidade is a pure output and is never bound, while the input-output p_total needs a
    // value before the call and is read back afterwards.
    p.addParam("p_titulo").addParam("p_total", ParamDirection::InputOutput).addParam("p_quantidade", ParamDirection::Output);
    p.bind("p_titulo", 1).bind("p_total", QVariant::fromValue(*Currency::parse("0.01"))).execProc();
    // The 0.01 bound above comes back as 100.11, so the value sent in takes part in the result and
    // the call itself adds 100.10.
    EXPECT_EQ(p.value("p_total").toString(), "100.11");
    EXPECT_EQ(p.value("p_quantidade").toInt(), 2);

    StoredProc f(*db, "public.dobro");
    // With this flag set, the return value is read under the name "Result", which is not declared
    // with addParam.
    f.function = true;
    f.addParam("p").bind("p", 21).execProc();
    EXPECT_EQ(f.value("Result").toInt(), 42);

    StoredProc missing(*db, "public.soma_parcelas");
    missing.addParam("p_titulo").addParam("p_total", ParamDirection::InputOutput).addParam("p_quantidade", ParamDirection::Output);
    missing.bind("p_titulo", 1);
    EXPECT_THROW(missing.execProc(), Error); // p_total never bound
    // A name that carries arguments and further statements is refused with Error when the
    // procedure is run.
    StoredProc bad(*db, "public.dobro(1); DROP TABLE public.titulo; --");
    EXPECT_THROW(bad.execProc(), Error);
}

TEST_F(BulkAndProc, ReplicatedChangesAreOneUnitAndSwitchTheModeOff)
{
    seed();
    auto& c = db->connection();
    // The body runs with the server's replication mode on. Once the call returns, the mode is off,
    // the update is kept and no transaction is left open.
    replicated(*db, [&] {
        EXPECT_TRUE(c.scalar("SELECT tulva_pkg_rpl.replication_mode()").toBool());
        c.execute("UPDATE public.titulo SET numero_titulo = 'R' WHERE sequencial_titulo = 1");
    });
    EXPECT_FALSE(c.scalar("SELECT tulva_pkg_rpl.replication_mode()").toBool());
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 1").toString(), "R");
    EXPECT_FALSE(c.inTransaction());

    // The second update fails, and that takes the first one with it: title 1 still reads 'R' from
    // the earlier block, not 'S'. The mode must be switched off on this path too, or later work in
    // the session would run as replicated.
    EXPECT_THROW(replicated(*db, [&] {
        c.execute("UPDATE public.titulo SET numero_titulo = 'S' WHERE sequencial_titulo = 1");
        c.execute("UPDATE public.titulo SET numero_titulo = NULL WHERE sequencial_titulo = 2");
    }), DatabaseError);
    EXPECT_FALSE(c.scalar("SELECT tulva_pkg_rpl.replication_mode()").toBool());
    EXPECT_EQ(scalar("SELECT numero_titulo FROM public.titulo WHERE sequencial_titulo = 1").toString(), "R");

    // Inside a caller's transaction it is a savepoint: the caller's rollback decides.
    db->startTransaction();
    replicated(*db, [&] { c.execute("DELETE FROM public.titulo WHERE sequencial_titulo = 3"); });
    // The caller's transaction is still open after the block, so the rollback below also undoes
    // the delete and the three seeded rows are back.
    EXPECT_TRUE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 3);
}

TEST_F(BulkAndProc, TransactionsOnTheDatabaseAndSecondConnections)
{
    seed();
    EXPECT_FALSE(db->inTransaction());
    db->startTransaction();
    EXPECT_TRUE(db->inTransaction());
    // Starting twice on the same object throws instead of nesting, and the first transaction stays
    // open for the delete that follows. Nesting goes through Transaction, as shown further down.
    EXPECT_THROW(db->startTransaction(), Error);
    db->connection().execute("DELETE FROM public.titulo");
    // A second connection to the same server (the supervisor login) does not see uncommitted work.
    Database second("Supervisor");
    second.setServer(tulva::test::TestDatabase::instance().conninfo(), {}, {});
    EXPECT_EQ(second.connection().scalar("SELECT count(*) FROM public.titulo").toInt(), 3);
    db->rollback();
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 3);

    db->startTransaction();
    {
        // With a transaction already open, this object reports itself as nested. Leaving its scope
        // without a commit undoes just its own work.
        Transaction inner(*db);
        EXPECT_TRUE(inner.nested());
        db->connection().execute("DELETE FROM public.titulo WHERE sequencial_titulo = 1");
    } // not committed: back to the savepoint
    // The outer commit still succeeds, but the inner delete was already undone, so the count stays
    // at three.
    db->commit();
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 3);
}

TEST_F(BulkAndProc, BulkCopyWritesAwkwardValuesExactly)
{
    auto& c = db->connection();
    auto w = c.copyIn("public.titulo", {"sequencial_titulo", "numero_titulo", "valor_titulo", "data_vencimento", "observacao", "anexo"});
    // The length is given explicitly because the first byte is zero, where a constructor taking
    // just the pointer would stop. The other bytes include backslash, tab and newline, which have
    // a meaning of their own in PostgreSQL's text copy format.
    const QByteArray blob("\x00\\\t\n\xff", 5);
    w->add({1, "tab\there", QVariant::fromValue(*Currency::parse("0.07")), QDate(2026, 12, 31), "linha\nbarra\\ fim", blob});
    // Null variants must arrive as SQL NULL, not as empty text; isNull(1, 1) below checks this for
    // the amount.
    w->add({2, "nulos", QVariant(), QVariant(), QVariant(), QVariant()});
    // Keys 3 to 1000 add 998 rows to the two above, which makes the 1000 that finish() must
    // report. The refused short row is not counted.
    for (int i = 3; i <= 1000; ++i) w->add({i, QString("N-%1").arg(i), 1.5, QDate(2026, 1, 1), "x", QVariant()});
    EXPECT_THROW(w->add({1, 2}), Error); // a short row is refused, the copy goes on
    EXPECT_EQ(w->finish(), 1000);
    auto r = c.exec("SELECT numero_titulo, valor_titulo, observacao, anexo, data_vencimento FROM public.titulo WHERE sequencial_titulo IN (1, 2) ORDER BY sequencial_titulo");
    EXPECT_EQ(r.value(0, 0).toString(), "tab\there");
    EXPECT_EQ(r.value(0, 1).toString(), "0.07");
    EXPECT_EQ(r.value(0, 2).toString(), "linha\nbarra\\ fim");
    EXPECT_EQ(r.value(0, 3).toByteArray(), blob);
    EXPECT_EQ(r.value(0, 4).toDate(), QDate(2026, 12, 31));
    EXPECT_TRUE(r.isNull(1, 1));
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 1000);
    // Whole amounts held as doubles travel as their digits: the same numeric as any other form.
    auto inteiros = c.copyIn("public.titulo", {"sequencial_titulo", "numero_titulo", "valor_titulo"});
    // The two decimals in the expected text come from the column. Negative zero is read back as
    // plain 0.00, since a numeric has no signed zero.
    const double valores[] = {2.0, -3.0, 1234567890123.0, -0.0, 0.5};
    for (int i = 0; i < 5; ++i) inteiros->add({2000 + i, QStringLiteral("I"), valores[i]});
    inteiros->finish();
    EXPECT_EQ(scalar("SELECT string_agg(valor_titulo::text, ' ' ORDER BY sequencial_titulo) FROM public.titulo "
                     "WHERE sequencial_titulo >= 2000").toString(),
              "2.00 -3.00 1234567890123.00 0.00 0.50");
    // Removes these five rows so that the count of 1000 expected after the failed copy still
    // holds.
    c.execute("DELETE FROM public.titulo WHERE sequencial_titulo >= 2000");

    // A copy the server refuses writes nothing, and the connection goes on.
    auto dup = c.copyIn("public.titulo", {"sequencial_titulo", "numero_titulo"});
    // Row 5000 is valid by itself, but key 1 already exists. The server's refusal surfaces at
    // finish(), not at add(), and the valid row is dropped along with the duplicate.
    dup->add({5000, "novo"});
    dup->add({1, "duplicado"});
    EXPECT_THROW(dup->finish(), DatabaseError);
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo").toInt(), 1000);
    {
        // The writer goes out of scope without finish(), which abandons the copy: row 6000 is
        // never stored, and the connection can run the count that follows.
        auto dropped = c.copyIn("public.titulo", {"sequencial_titulo", "numero_titulo"});
        dropped->add({6000, "abandonado"});
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM public.titulo WHERE sequencial_titulo = 6000").toInt(), 0);
    EXPECT_THROW(c.copyIn("public.titulo(x); --", {"a"}), Error);
}

// The writer formats the common types itself; each must give the server the very text the
// general conversion of bound values gives (read back here from a text column), edge values too.
TEST_F(BulkAndProc, BulkCopyFormatsEachTypeAsBoundValuesAre)
{
    // Gives the fewest digits that read back as the same double, for cases whose digits would be
    // awkward to spell out.
    const auto shortest = [](double d) { return QString::fromLatin1(QByteArray::number(d, 'g', QLocale::FloatingPointShortest)); };
    // Half of a surrogate pair has no valid UTF-8 form, so the expected text is whatever Qt's own
    // conversion to UTF-8 and back yields.
    const QString surrogate = QString(QChar(0xd800)) + QStringLiteral("x");
    // Each pair holds a value and the text the server must return for it. Currency units are
    // ten-thousandths, so 500 units read 0.05 and 123450000 units read 12345, without trailing
    // zeros. Date-times keep their own clock reading whatever their offset: 05:06:07.008 at three
    // hours behind UTC is written unchanged.
    const std::vector<std::pair<QVariant, QString>> casos{
        {qlonglong(std::numeric_limits<qint64>::min()), "-9223372036854775808"},
        {qlonglong(std::numeric_limits<qint64>::max()), "9223372036854775807"},
        {std::numeric_limits<int>::min(), "-2147483648"},
        {0, "0"},
        {true, "t"},
        {false, "f"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {14285.714285714286, "14285.714285714286"},
        {1e15 + 0.5, shortest(1e15 + 0.5)},
        {0.0001, shortest(0.0001)},
        {-1.5e-7, shortest(-1.5e-7)},
        {1e300, shortest(1e300)},
        {5e-324, shortest(5e-324)},
        {1e16, shortest(1e16)},
        {QVariant::fromValue(Currency::fromUnits(std::numeric_limits<qint64>::max())), "922337203685477.5807"},
        {QVariant::fromValue(Currency::fromUnits(std::numeric_limits<qint64>::min())), "-922337203685477.5808"},
        {QVariant::fromValue(Currency::fromUnits(-1)), "-0.0001"},
        {QVariant::fromValue(Currency::fromUnits(500)), "0.05"},
        {QVariant::fromValue(Currency::fromUnits(123450000)), "12345"},
        {QVariant::fromValue(Currency::fromUnits(0)), "0"},
        {QDate(1, 1, 1), "0001-01-01"},
        {QDate(9999, 12, 31), "9999-12-31"},
        {QDate(12000, 1, 1), "12000-01-01"},
        {QDate(-44, 3, 15), "-044-03-15"},
        {QDateTime(QDate(2026, 3, 1), QTime(23, 59, 58, 125)), "2026-03-01 23:59:58.125"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), "2026-01-01 00:00:00.000"},
        {QDateTime(QDate(2026, 7, 4), QTime(5, 6, 7, 8), Qt::OffsetFromUTC, -3 * 3600), "2026-07-04 05:06:07.008"},
        {QString("barra\\ tab\t fim\n volta\r"), "barra\\ tab\t fim\n volta\r"},
        {QString("Açúcar, ção, € œ ™ ÿ"), "Açúcar, ção, € œ ™ ÿ"},
        {QString("sorriso 😀 fim"), "sorriso 😀 fim"},
        {surrogate, QString::fromUtf8(surrogate.toUtf8())},
        {QString(""), ""},
    };
    auto& c = db->connection();
    auto w = c.copyIn("public.titulo", {"sequencial_titulo", "numero_titulo", "observacao"});
    // The index serves as the key, so ordering by it below lines row i up with case i.
    for (size_t i = 0; i < casos.size(); ++i) w->add({qlonglong(i), "T", casos[i].first});
    EXPECT_EQ(w->finish(), qint64(casos.size()));
    auto r = c.exec("SELECT observacao FROM public.titulo ORDER BY sequencial_titulo");
    // Stops the test here if the count differs, because the loop below reads one row per case.
    ASSERT_EQ(r.rowCount(), int(casos.size()));
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(casos[i].first.toString().toStdString());
        EXPECT_EQ(r.value(int(i), 0).toString(), casos[i].second);
    }
}

TEST_F(BulkAndProc, StreamingHandsOverEveryRow)
{
    auto& c = db->connection();
    qint64 sum = 0;
    int rows = 0;
    // The callback receives one row at a time, always at index 0 of the Result it is handed.
    c.stream("SELECT g FROM generate_series(1, :n) g", {{"n", 20000}}, [&](const Result& r) {
        sum += r.value(0, 0).toLongLong();
        ++rows;
    });
    EXPECT_EQ(rows, 20000);
    // The sum, 200010000, would expose a row delivered twice in place of a missing one, which the
    // count alone would not.
    EXPECT_EQ(sum, 20000LL * 20001 / 2);
    // A failure in the middle is reported and leaves the connection usable.
    EXPECT_THROW(c.stream("SELECT 1 / (g - 500) FROM generate_series(1, 1000) g", {}, [](const Result&) {}), DatabaseError);
    // An exception thrown by the callback reaches the caller of stream(). The query after it shows
    // that the connection still works although the rows were not read to the end.
    EXPECT_THROW(c.stream("SELECT g FROM generate_series(1, 10) g", {}, [](const Result&) { throw Error("parou"); }), Error);
    EXPECT_EQ(c.scalar("SELECT 7").toInt(), 7);
}

TEST_F(BulkAndProc, PreparedStatementInALoopAndAfterItsConnection)
{
    auto& c = db->connection();
    auto s = c.prepare("INSERT INTO public.cliente (codigo_cliente, nome) VALUES (:codigo, :nome)");
    // Odd numbers bind a null name and even ones a text, so one prepared statement must take both
    // for the same parameter. count(nome) skips nulls, which leaves 100 of the 200 rows.
    for (int i = 1; i <= 200; ++i) s->execute({{"codigo", i}, {"nome", i % 2 ? QVariant() : QVariant(QString("C%1").arg(i))}});
    EXPECT_EQ(scalar("SELECT count(nome) FROM public.cliente").toInt(), 100);
    c.execute("DEALLOCATE ALL"); // the session forgets its statements: the next run prepares again
    s->execute({{"codigo", 201}, {"nome", "depois"}});
    EXPECT_EQ(scalar("SELECT count(*) FROM public.cliente").toInt(), 201);
    // The statement object outlives the connection it was prepared on. After the close it reports
    // itself invalid, and running it throws instead of using the closed session.
    db->close();
    EXPECT_FALSE(s->valid());
    EXPECT_THROW(s->execute({{"codigo", 1}, {"nome", "x"}}), DatabaseError);
}

TEST(Currency, ExactDecimalArithmetic)
{
    struct Case { const char* text; const char* expected; };
    // A comma is accepted as the decimal separator. 1.23450 passes despite its fifth decimal
    // because that digit is zero and nothing is lost, unlike 1.23456 below.
    const Case cases[] = {{"0.1", "0.1"}, {"-0,05", "-0.05"}, {"12", "12"}, {"1.23450", "1.2345"}, {"922337203685477.5807", "922337203685477.5807"}};
    for (const Case& c : cases) {
        auto v = Currency::parse(QString::fromLatin1(c.text));
        // The value is dereferenced on the next line, so a failed parse has to end the test here.
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->toString(), QString::fromLatin1(c.expected));
    }
    EXPECT_FALSE(Currency::parse("1.23456")); // a fifth decimal would be lost
    EXPECT_FALSE(Currency::parse("abc"));
    EXPECT_FALSE(Currency::parse("922337203685478"));
    // The decimals may carry the whole part past the range: refused, never wrapped to a negative.
    EXPECT_FALSE(Currency::parse("922337203685477.5808"));
    EXPECT_FALSE(Currency::parse("-922337203685477.5809"));
    // The negative side reaches one unit further than the positive: 922337203685477.5808 is
    // refused, but its negative is exactly the smallest 64-bit integer in units.
    EXPECT_EQ(Currency::parse("-922337203685477.5808")->units(), std::numeric_limits<qint64>::min());
    Currency sum;
    // Ten additions of 0.1 give exactly 1, where the same sum in doubles falls just short of it.
    for (int i = 0; i < 10; ++i) sum += *Currency::parse("0.1");
    EXPECT_EQ(sum.toString(), "1");
    // The double sum is slightly above 0.3, and the excess disappears when it is brought to four
    // decimals.
    EXPECT_EQ(Currency::fromDouble(0.1 + 0.2).toString(), "0.3");
    registerCurrencyType();
    EXPECT_DOUBLE_EQ(QVariant::fromValue(*Currency::parse("2.5")).toDouble(), 2.5);
    // Each operand fits by itself, but their sum passes the upper limit of about 922 trillion, so
    // the addition throws instead of wrapping.
    EXPECT_THROW(*Currency::parse("900000000000000") + *Currency::parse("900000000000000"), Error);
}

// Percentages and cents rounded once, exactly, halves to the even cent: the ties a binary double
// puts on the wrong side of the half, and their negatives.
TEST(Currency, PercentAndCentsRoundHalvesToEven)
{
    const auto c = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    struct Case { const char* amount; const char* rate; const char* expected; };
    // Ties show the rule: 10% of 5.75 is 0.575 and goes up to 0.58, while 7.5% of 16.60 is 1.245
    // and goes down to 1.24. A result off the tie rounds to the nearest cent, as 7.55% of 16.63,
    // which is 1.255565, gives 1.26.
    const Case percents[] = {
        {"5.75", "10", "0.58"},  {"16.60", "7.5", "1.24"},  {"0.25", "10", "0.02"},   {"0.35", "10", "0.04"},
        {"1000", "2", "20"},     {"-5.75", "10", "-0.58"},  {"-16.60", "7.5", "-1.24"}, {"1234.5678", "0.0001", "0"},
        {"16.63", "7.55", "1.26"}, {"123456789.12", "33.3333", "41152221.89"},
    };
    for (const Case& p : percents)
        EXPECT_EQ(c(p.amount).percent(c(p.rate)).toString(), QString::fromLatin1(p.expected)) << p.amount << " x " << p.rate;
    // 2.5049 and 2.5051 lie on either side of the tie at 2.505, so evenness plays no part: they
    // give 2.5 and 2.51.
    const Case cents[] = {{"0.125", "", "0.12"}, {"0.135", "", "0.14"}, {"-0.125", "", "-0.12"}, {"10.015", "", "10.02"},
                          {"2.5049", "", "2.5"}, {"2.5051", "", "2.51"}};
    for (const Case& p : cents) EXPECT_EQ(c(p.amount).roundedToCents().toString(), QString::fromLatin1(p.expected)) << p.amount;
    // Twice the largest amount cannot be held, so the percentage throws.
    EXPECT_THROW(Currency::fromUnits(std::numeric_limits<qint64>::max()).percent(c("200")), Error);

    registerCurrencyType();
    // The variant may hold a Currency, text with a decimal comma, an integer or a double; a null
    // variant gives zero instead of an error.
    EXPECT_EQ(Currency::fromVariant(QVariant::fromValue(c("5.75"))), c("5.75"));
    EXPECT_EQ(Currency::fromVariant(QVariant(QStringLiteral("16,60"))), c("16.6"));
    EXPECT_EQ(Currency::fromVariant(QVariant(12)), c("12"));
    EXPECT_EQ(Currency::fromVariant(QVariant(0.1 + 0.2)), c("0.3"));
    EXPECT_EQ(Currency::fromVariant(QVariant()), Currency());
}

} // namespace
