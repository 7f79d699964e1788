// Tests of the connection and of the unit of work Transaction.
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstring>

using tulva::platform::Connection;
using tulva::platform::DatabaseError;
using tulva::platform::Transaction;
using tulva::test::TestDatabase;

namespace {

TEST(Connection, BoundValuesComeBackWithTheirTypes)
{
    auto db = TestDatabase::instance().connect();
    const QByteArray blob("a\0b\xff\x01", 5);
    const QDateTime stamp(QDate(2026, 2, 28), QTime(23, 59, 58, 125));
    auto r = db->exec(R"(SELECT :inteiro::int8, :valor::numeric(15,2), :texto::varchar, :data::date,
                                :momento::timestamp, :bloco::bytea, :nulo::int, :sim::boolean, :fracao::float8)",
                      {{"inteiro", 9007199254740993LL}, {"valor", 1234567.89}, {"texto", QString("Açúcar ção")},
                       {"data", QDate(2024, 2, 29)}, {"momento", stamp}, {"bloco", blob}, {"nulo", QVariant()},
                       {"sim", true}, {"fracao", 0.1}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toLongLong(), 9007199254740993LL);
    EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 1234567.89);
    EXPECT_EQ(r.value(0, 2).toString(), QString("Açúcar ção"));
    EXPECT_EQ(r.value(0, 3).toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(r.value(0, 4).toDateTime(), stamp);
    EXPECT_EQ(r.value(0, 5).toByteArray(), blob);
    EXPECT_TRUE(r.isNull(0, 6));
    EXPECT_FALSE(r.value(0, 6).isValid());
    EXPECT_TRUE(r.value(0, 7).toBool());
    EXPECT_DOUBLE_EQ(r.value(0, 8).toDouble(), 0.1);
}

// A list bound as an array literal gives back each text as it was, quotes, backslashes and
// braces included, empty and null ones too.
TEST(Connection, AnArrayLiteralKeepsEveryText)
{
    auto db = TestDatabase::instance().connect();
    const QVariantList textos = {QString("simples"), QString("aspas \"dentro\""), QString("barra \\ e \\\""),
                                 QString("{chaves, vírgula}"), QString(), QString("\"\\"), QVariant(),
                                 QString("NFe|1|\r")};
    const auto r = db->exec("SELECT t FROM unnest(CAST(:lista AS text[])) WITH ORDINALITY AS x(t, n) ORDER BY n",
                            {{"lista", tulva::platform::arrayLiteral(textos)}});
    ASSERT_EQ(r.rowCount(), textos.size());
    for (int i = 0; i < r.rowCount(); ++i) {
        EXPECT_EQ(r.isNull(i, 0), textos[i].isNull()) << i;
        EXPECT_EQ(r.value(i, 0).toString(), textos[i].toString()) << i;
    }
}

TEST(Connection, NumericsAndTimestampsReadTheSameRowAfterRow)
{
    auto db = TestDatabase::instance().connect();
    // Whole numerics come back as integers, the rest as doubles; a timestamp repeated over rows
    // (read once, then kept) is the same value in every row, and distinct ones stay distinct.
    auto r = db->exec(R"(SELECT v.n::numeric AS n, timestamp '2026-03-10 00:00:00' + (g % 2) * interval '1 second' AS t
                           FROM unnest(ARRAY['0', '-5', '123456789012345678', '1234567890123456789012', '1.5', '-0.25'])
                                WITH ORDINALITY AS v(n, g))");
    ASSERT_EQ(r.rowCount(), 6);
    EXPECT_EQ(r.value(0, "n"), QVariant(0LL));
    EXPECT_EQ(r.value(1, "N"), QVariant(-5LL));
    EXPECT_EQ(r.value(2, "n"), QVariant(123456789012345678LL));
    EXPECT_EQ(r.value(3, "n").toDouble(), 1234567890123456789012.0);
    EXPECT_EQ(r.value(4, "n"), QVariant(1.5));
    EXPECT_EQ(r.value(5, "n"), QVariant(-0.25));
    for (int i = 0; i < r.rowCount(); ++i)
        EXPECT_EQ(r.value(i, "t").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0, i % 2 == 0 ? 1 : 0))) << i;
}

TEST(Connection, DecimalsDatesAndIntegersReadInPlaceAsTheGeneralConversionReadsThem)
{
    auto db = TestDatabase::instance().connect();
    // Short decimals, dates and int4 are read from the server's text in place; each must be the
    // value Qt's own conversion of the same text gives, to the last bit of the double, and the
    // forms read in place (fifteen digits at most, a four-digit year) border on ones that are not.
    auto r = db->exec(R"(SELECT v.n::numeric AS n, v.n::numeric::text AS texto FROM unnest(ARRAY[
                             '0.1', '100.05', '-0.25', '0.00', '-0.00', '95.00', '1234567890.12345', '0.000000000000001',
                             '12345678901234.5', '1234567890123.456', '99999999999999.99', '0.1234567890123456',
                             '3.141592653589793238']) AS v(n))");
    ASSERT_EQ(r.rowCount(), 13);
    for (int i = 0; i < r.rowCount(); ++i) {
        const QByteArray texto = r.value(i, "texto").toString().toLatin1();
        const QVariant lido = r.value(i, "n");
        ASSERT_EQ(lido.typeId(), QMetaType::Double) << texto.constData();
        const double esperado = texto.toDouble();
        EXPECT_EQ(std::memcmp(&esperado, lido.constData(), sizeof esperado), 0) << texto.constData();
    }
    auto d = db->exec(R"(SELECT v.d::date AS d, v.d::date::text AS texto, v.i::int4 AS i, v.s::int2 AS s, v.l::int8 AS l
                           FROM unnest(ARRAY['2024-02-29', '1999-12-31', '0001-01-01', '9999-12-31', '0044-03-15 BC',
                                             '10000-01-01'],
                                       ARRAY['0', '-2147483648', '2147483647', '-1', '32767', '-32768'],
                                       ARRAY['0', '-1', '1', '-32768', '32767', '7'],
                                       ARRAY['0', '-9223372036854775808', '9223372036854775807', '-1', '200000',
                                             '4294967296']) AS v(d, i, s, l))");
    ASSERT_EQ(d.rowCount(), 6);
    for (int k = 0; k < d.rowCount(); ++k) {
        const QString texto = d.value(k, "texto").toString();
        EXPECT_EQ(d.value(k, "d").toDate(), QDate::fromString(texto, Qt::ISODate)) << qPrintable(texto);
        EXPECT_EQ(d.value(k, "d").typeId(), QMetaType::QDate);
        EXPECT_EQ(d.value(k, "i"), QVariant(d.text(k, 2).toByteArray().toInt())) << k;
        EXPECT_EQ(d.value(k, "i").typeId(), QMetaType::Int);
        EXPECT_EQ(d.value(k, "s"), QVariant(d.text(k, 3).toByteArray().toInt())) << k;
        EXPECT_EQ(d.value(k, "l"), QVariant(d.text(k, 4).toByteArray().toLongLong())) << k;
        EXPECT_EQ(d.value(k, "l").typeId(), QMetaType::LongLong);
    }
    EXPECT_EQ(d.value(0, "d").toDate(), QDate(2024, 2, 29));
    EXPECT_EQ(d.value(1, "i"), QVariant(-2147483647 - 1));
    EXPECT_EQ(d.value(4, "s"), QVariant(32767));
}

TEST(Connection, AScopedSettingIsPutBackAsItWas)
{
    auto db = TestDatabase::instance().connect();
    db->exec("SET work_mem = '5MB'");
    {
        const tulva::platform::ScopedSetting s(*db, "work_mem", "7MB");
        EXPECT_EQ(db->scalar("SHOW work_mem").toString(), "7MB");
    }
    EXPECT_EQ(db->scalar("SHOW work_mem").toString(), "5MB");
    // A statement that fails inside the scope does not keep the setting.
    try {
        const tulva::platform::ScopedSetting s(*db, "work_mem", "9MB");
        db->exec("SELECT 1/0");
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(db->scalar("SHOW work_mem").toString(), "5MB");
}

TEST(Connection, OracleFunctionsOfOrafceAnswer)
{
    auto db = TestDatabase::instance().connect();
    // sysdate() answers in orafce's own zone (GMT unless set), not the session's: it is compared
    // with the statement's time in that zone, so the test holds at any hour in any zone.
    auto r = db->exec(R"(SELECT nvl(NULL::int, 7),
                                abs(extract(epoch FROM sysdate()::timestamp
                                     - (statement_timestamp() AT TIME ZONE current_setting('orafce.timezone')))) < 1,
                                decode(1, 1, 'um', 'outro')
                           FROM dual)");
    EXPECT_EQ(r.value(0, 0).toInt(), 7);
    EXPECT_TRUE(r.value(0, 1).toBool());
    EXPECT_EQ(r.value(0, 2).toString(), QString("um"));
}

TEST(Connection, NoStoredRoutineOfOursTakesTheDateFromSysdate)
{
    // sysdate() is the date in orafce's zone, a day off the company's for hours each day: our
    // routines take the session's current_date and now() instead.
    auto db = TestDatabase::instance().connect();
    auto r = db->exec(R"(SELECT n.nspname || '.' || p.proname
                           FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
                          WHERE n.nspname NOT IN ('oracle', 'pg_catalog', 'information_schema')
                            AND p.prosrc ~* '\msysdate\M'
                          ORDER BY 1)");
    QStringList nomes;
    for (int i = 0; i < r.rowCount(); ++i) nomes << r.value(i, 0).toString();
    EXPECT_TRUE(nomes.isEmpty()) << nomes.join(u", ").toStdString();
}

TEST(Connection, TextsNamesAndSlicesReachTheServerWhole)
{
    // Each of these once lost a piece to a parameter the server never saw: an escaped quote, an
    // array slice's bounds, a name with "$" taken for a dollar quote that hid :p.
    auto db = TestDatabase::instance().connect();
    auto r = db->exec(R"(SELECT E'it\'s :x' AS texto,
                                array_to_string(a[2:3], ',') AS fatia, array_to_string(a[lo:hi], ',') AS limites,
                                x$y$ AS nome, :p::int AS p
                           FROM (SELECT ARRAY[10, 20, 30] AS a, 1 AS lo, 2 AS hi, 5 AS x$y$) t)",
                      {{"p", 7}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), QString("it's :x"));
    EXPECT_EQ(r.value(0, 1).toString(), QString("20,30"));
    EXPECT_EQ(r.value(0, 2).toString(), QString("10,20"));
    EXPECT_EQ(r.value(0, 3).toInt(), 5);
    EXPECT_EQ(r.value(0, 4).toInt(), 7);
}

TEST(Connection, AParameterRightAfterADollarOrAWordMeansWhatItMeantWritten)
{
    auto db = TestDatabase::instance().connect();
    // "$" before a parameter is no token of the server's: the statement is refused as written,
    // never run as the dollar-quoted text "$$1 AS v -- $$" it once became.
    try {
        db->exec("SELECT $:a AS v -- $$", {{"a", 1}});
        FAIL() << "the statement ran";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QString("42601"));
        EXPECT_TRUE(e.message().contains(QString("\"$\""))) << e.message().toStdString();
    }
    // Keywords written against their parameters stay apart from them.
    auto r = db->exec("SELECT CASE WHEN:a THEN:b ELSE 0 END AS v WHERE NOT:c", {{"a", true}, {"b", 7}, {"c", false}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 7);
}

TEST(Connection, ServerErrorsCarryTheirSqlState)
{
    auto db = TestDatabase::instance().connect();
    try {
        db->scalar("SELECT 1 / :zero", {{"zero", 0}});
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.sqlState(), QString("22012"));
        EXPECT_TRUE(e.message().contains("division by zero"));
    }
    // The connection stays usable after a failed statement.
    EXPECT_EQ(db->scalar("SELECT 2").toInt(), 2);
}

TEST(Connection, MissingParameterIsRefusedBeforeTheServerSeesIt)
{
    auto db = TestDatabase::instance().connect();
    EXPECT_THROW(db->exec("SELECT :nada"), tulva::platform::Error);
}

TEST(Connection, TransactionsCommitAndRollBack)
{
    auto db = TestDatabase::instance().connect();
    db->execute("CREATE TEMP TABLE t (n int)");
    db->begin();
    EXPECT_TRUE(db->inTransaction());
    db->execute("INSERT INTO t VALUES (1)");
    db->rollback();
    EXPECT_FALSE(db->inTransaction());
    db->begin();
    EXPECT_EQ(db->execute("INSERT INTO t VALUES (2), (3)"), 2);
    db->commit();
    EXPECT_EQ(db->scalar("SELECT sum(n) FROM t").toInt(), 5);
}

// A unit of work inside a table of its own that the test login may write, seen from a second
// connection that shows only what was committed.
struct TabelaUnidades {
    TabelaUnidades()
    {
        auto admin = TestDatabase::instance().connectAdmin();
        admin->execute("CREATE TABLE IF NOT EXISTS public.unidade (n int)");
        admin->execute("TRUNCATE public.unidade");
        admin->execute("GRANT ALL ON public.unidade TO operador, tulva_user");
    }
    static QString vistos()
    {
        auto outra = TestDatabase::instance().connect();
        return outra->scalar("SELECT coalesce(string_agg(n::text, ',' ORDER BY n), '') FROM public.unidade").toString();
    }
};

TEST(Transaction, NestedUnitsKeepOrUndoOnlyTheirOwnWork)
{
    TabelaUnidades tabela;
    auto db = TestDatabase::instance().connect();
    {
        Transaction fora(*db);
        EXPECT_FALSE(fora.nested());
        db->execute("INSERT INTO public.unidade VALUES (1)");
        {
            Transaction guardada(*db);
            EXPECT_TRUE(guardada.nested());
            db->execute("INSERT INTO public.unidade VALUES (2)");
            {
                Transaction desfeita(*db); // a unit inside a unit, never committed
                db->execute("INSERT INTO public.unidade VALUES (3)");
            }
            guardada.commit();
        }
        {
            Transaction falha(*db);
            db->execute("INSERT INTO public.unidade VALUES (4)");
            EXPECT_THROW(db->execute("SELECT 1 / 0"), DatabaseError);
        } // the failed statement spoiled only this unit
        db->execute("INSERT INTO public.unidade VALUES (5)");
        EXPECT_EQ(TabelaUnidades::vistos(), QString()); // nothing is seen before the outer commit
        fora.commit();
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(TabelaUnidades::vistos(), QString("1,2,5"));

    // Without commit the outer unit undoes everything, its committed inner units included.
    {
        Transaction fora(*db);
        Transaction dentro(*db);
        db->execute("INSERT INTO public.unidade VALUES (6)");
        dentro.commit();
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(TabelaUnidades::vistos(), QString("1,2,5"));
}

TEST(Transaction, AFailedUnitInsideTheCallersTransactionLeavesTheCallersWorkToItsCommit)
{
    TabelaUnidades tabela;
    auto db = TestDatabase::instance().connect();
    db->begin();
    db->execute("INSERT INTO public.unidade VALUES (1)");
    try {
        Transaction unidade(*db);
        db->execute("INSERT INTO public.unidade VALUES (2)");
        db->execute("INSERT INTO public.unidade VALUES ('dois')");
        unidade.commit();
        FAIL() << "a bad value was written";
    } catch (const DatabaseError&) {
    }
    // The caller's transaction is still open and usable, and the caller decides.
    EXPECT_TRUE(db->inTransaction());
    db->execute("INSERT INTO public.unidade VALUES (3)");
    EXPECT_EQ(TabelaUnidades::vistos(), QString());
    db->commit();
    EXPECT_EQ(TabelaUnidades::vistos(), QString("1,3"));
}

TEST(Transaction, ALostConnectionFailsTheWorkAndCommitsNothing)
{
    TabelaUnidades tabela;
    auto db = TestDatabase::instance().connect();
    // The server's session ends (the wait makes sure it is gone before the next statement).
    auto corta = [](int sessao) {
        TestDatabase::instance().connectAdmin()->scalar("SELECT pg_terminate_backend(:pid::integer, 10000::bigint)", {{"pid", sessao}});
    };
    {
        Transaction unidade(*db);
        db->execute("INSERT INTO public.unidade VALUES (1)");
        corta(db->scalar("SELECT pg_backend_pid()").toInt());
        EXPECT_ANY_THROW(db->execute("INSERT INTO public.unidade VALUES (2)"));
        EXPECT_ANY_THROW(unidade.commit());
    } // the rollback that cannot reach the server stays quiet: the first error said why
    EXPECT_EQ(TabelaUnidades::vistos(), QString());

    // A unit begun on a connection already lost fails at once.
    auto outra = TestDatabase::instance().connect();
    corta(outra->scalar("SELECT pg_backend_pid()").toInt());
    EXPECT_ANY_THROW(Transaction{*outra});
    EXPECT_EQ(TabelaUnidades::vistos(), QString());
}

TEST(Connection, FailedLoginsNeverShowThePassword)
{
    auto& t = TestDatabase::instance();
    const QString base = t.conninfo().section(" passfile=", 0, 0);
    const QString secret = "Segredo-Muito-Secreto-42";
    const QStringList attempts = {
        base + " password=" + secret,          // wrong password
        base + " password='" + secret + " x",  // malformed string
        base + " password=" + secret + " nonsense",
    };
    for (const QString& conninfo : attempts) {
        try {
            Connection::open(conninfo);
            FAIL() << "connected with a wrong password";
        } catch (const DatabaseError& e) {
            EXPECT_FALSE(e.message().contains(secret)) << e.message().toStdString();
            EXPECT_FALSE(QString::fromUtf8(e.what()).contains(secret));
            EXPECT_EQ(e.sqlState(), QString("08001"));
        }
    }
    try {
        Connection::open(base, "operador", secret);
        FAIL() << "connected with a wrong password";
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(e.message().contains(secret));
    }
}

TEST(Connection, BorrowedConnectionStaysOpenForItsOwner)
{
    auto owner = TestDatabase::instance().connect();
    {
        auto borrowed = Connection::borrow(owner->handle());
        EXPECT_FALSE(borrowed->owned());
        EXPECT_EQ(borrowed->scalar("SELECT 1").toInt(), 1);
    }
    EXPECT_EQ(owner->scalar("SELECT 2").toInt(), 2);
    EXPECT_THROW(Connection::borrow(nullptr), DatabaseError);
}

} // namespace

namespace {

using tulva::platform::Pipeline;
using tulva::platform::PipelineError;
using tulva::platform::Params;

// Calls sent back to back come back in order, each with its own values; the statement is prepared
// again inside the pipeline when a value changes its type, and the window of answers read while
// sending is crossed many times.
TEST(Pipeline, ResultsComeBackInTheOrderOfTheCalls)
{
    auto db = TestDatabase::instance().connect();
    auto eco = db->prepare("SELECT :n::int8 * 2, :t");
    Pipeline pipeline(*db);
    const int n = 1000;
    for (int i = 0; i < n; ++i)
        pipeline.add(*eco, {{"n", i}, {"t", i == 0 ? QVariant() : QVariant(QString::number(i))}});
    const auto r = pipeline.finish();
    ASSERT_EQ(int(r.size()), n);
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(r[i].value(0, 0).toLongLong(), 2 * i);
        EXPECT_EQ(r[i].value(0, 1).toString(), i == 0 ? QString() : QString::number(i));
    }
    // Out of pipeline mode the connection answers as before, and the statement still runs.
    EXPECT_EQ(db->scalar("SELECT 7").toInt(), 7);
    EXPECT_EQ(eco->exec({{"n", 4}, {"t", "x"}}).value(0, 0).toInt(), 8);
}

// Calls that leave different parameters Null (one item with a receipt, the next without) settle
// on one prepared form: a Null takes the type its parameter was last prepared with, so the
// statement is not prepared again each time the pattern changes, in a pipeline or out of one.
TEST(Pipeline, AlternatingNullsPrepareTheStatementOnlyUntilEveryTypeIsKnown)
{
    auto db = TestDatabase::instance().connect();
    auto soma = db->prepare("SELECT coalesce(:a, 0) + coalesce(:b, 0), :t::text");
    const auto preparados = [&] {
        return db->scalar("SELECT count(*) FROM pg_prepared_statements").toInt();
    };
    const int antes = preparados();
    const auto valores = [](int i) {
        return Params{{"a", i % 2 ? QVariant(i) : QVariant()},
                      {"b", i % 2 ? QVariant() : QVariant(2.5)},
                      {"t", i % 3 ? QVariant(QStringLiteral("x")) : QVariant()}};
    };
    Pipeline pipeline(*db);
    for (int i = 0; i < 200; ++i) pipeline.add(*soma, valores(i));
    const auto r = pipeline.finish();
    for (int i = 0; i < 200; ++i) {
        EXPECT_DOUBLE_EQ(r[i].value(0, 0).toDouble(), i % 2 ? double(i) : 2.5) << i;
        EXPECT_EQ(r[i].value(0, 1).toString(), i % 3 ? QStringLiteral("x") : QString()) << i;
    }
    for (int i = 0; i < 200; ++i) EXPECT_DOUBLE_EQ(soma->exec(valores(i)).value(0, 0).toDouble(), i % 2 ? double(i) : 2.5);
    // The first call and the second (which brings the second number) prepare it; no other does.
    EXPECT_LE(preparados() - antes, 3);
}

// A failing call names its index; the calls after it do not run, the ones before did, and the
// transaction is left to the caller, whose savepoint takes the batch back.
TEST(Pipeline, AFailureInTheMiddleNamesItsCallAndSkipsTheRest)
{
    auto db = TestDatabase::instance().connect();
    db->execute("CREATE TEMP TABLE pipeline_t (n int PRIMARY KEY)");
    auto insere = db->prepare("INSERT INTO pipeline_t VALUES (:n)");
    db->begin();
    db->execute("SAVEPOINT lote");
    try {
        Pipeline pipeline(*db);
        for (int n : {1, 2, 2, 3, 4}) pipeline.add(*insere, {{"n", n}});
        pipeline.finish();
        FAIL() << "the duplicate went through";
    } catch (const PipelineError& e) {
        EXPECT_EQ(e.index(), 2);
        EXPECT_EQ(e.sqlState(), "23505");
    }
    EXPECT_THROW(db->scalar("SELECT count(*) FROM pipeline_t"), DatabaseError); // the transaction failed
    db->execute("ROLLBACK TO SAVEPOINT lote");
    EXPECT_EQ(db->scalar("SELECT count(*) FROM pipeline_t").toInt(), 0);
    db->rollback();
    // A pipeline given up without finish() leaves the connection usable.
    {
        Pipeline abandonado(*db);
        abandonado.add(*insere, {{"n", 9}});
    }
    EXPECT_EQ(db->scalar("SELECT count(*) FROM pipeline_t").toInt(), 1);
}

// send() puts the calls on the server before finish() is called (another session sees the lock
// the first call takes); a statement run meanwhile first reads the answers owed, and finish()
// still hands them back, or the failure of the call that failed, not the other statement's.
TEST(Pipeline, SentCallsRunBeforeFinishAndAnotherStatementWaitsForThem)
{
    auto db = TestDatabase::instance().connect();
    auto outra = TestDatabase::instance().connect();
    const int pid = db->scalar("SELECT pg_backend_pid()").toInt();
    auto trava = db->prepare("SELECT pg_advisory_lock(62062)");
    auto eco = db->prepare("SELECT :n::int");
    {
        Pipeline pipeline(*db);
        pipeline.add(*trava);
        for (int n = 0; n < 3; ++n) pipeline.add(*eco, {{"n", n}});
        pipeline.send();
        EXPECT_THROW(pipeline.add(*eco, {{"n", 9}}), tulva::platform::Error);
        QElapsedTimer limite;
        limite.start();
        bool travado = false;
        while (!travado && limite.elapsed() < 30000)
            travado = outra->scalar("SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 62062 "
                                    "AND granted AND pid = CAST(:pid AS int)", {{"pid", pid}}).toInt() == 1;
        EXPECT_TRUE(travado) << "the sent calls did not reach the server";
        EXPECT_EQ(db->scalar("SELECT 41 + 1").toInt(), 42);
        const auto r = pipeline.finish();
        ASSERT_EQ(int(r.size()), 4);
        for (int n = 0; n < 3; ++n) EXPECT_EQ(r[n + 1].value(0, 0).toInt(), n);
        db->execute("SELECT pg_advisory_unlock(62062)");
    }
    {
        Pipeline pipeline(*db);
        pipeline.add(*eco, {{"n", 1}});
        pipeline.add(*eco, {{"n", "x"}});
        pipeline.send();
        EXPECT_EQ(db->scalar("SELECT 7").toInt(), 7);
        try {
            pipeline.finish();
            FAIL() << "the bad value went through";
        } catch (const PipelineError& e) {
            EXPECT_EQ(e.index(), 1);
            EXPECT_EQ(e.sqlState(), "22P02");
        }
    }
    // A sent pipeline given up without finish() leaves the connection usable.
    {
        Pipeline abandonado(*db);
        abandonado.add(*eco, {{"n", 3}});
        abandonado.send();
    }
    EXPECT_EQ(db->scalar("SELECT 8").toInt(), 8);
}

TEST(Pipeline, ALostConnectionIsAFailureOfTheFirstUnansweredCall)
{
    auto db = TestDatabase::instance().connect();
    auto admin = TestDatabase::instance().connectAdmin();
    const int pid = db->scalar("SELECT pg_backend_pid()").toInt();
    auto eco = db->prepare("SELECT :n::int");
    Pipeline pipeline(*db);
    for (int n = 0; n < 5; ++n) pipeline.add(*eco, {{"n", n}});
    // The server goes away before answering: the calls are queued, none is answered.
    admin->scalar("SELECT pg_terminate_backend(CAST(:pid AS int))", {{"pid", pid}});
    try {
        pipeline.finish();
        FAIL() << "a lost connection answered";
    } catch (const PipelineError& e) {
        EXPECT_EQ(e.index(), 0);
        // The server's last word (terminated by the administrator), or none.
        EXPECT_TRUE(e.sqlState() == "57P01" || e.sqlState() == "08006") << e.sqlState().toStdString();
    }
}

} // namespace
