// Reading 100,000 rows of a 10-column table through a dataset and writing 100,000 rows through
// the bulk path, each beside psql's COPY of the same rows in the same run. Run it with
// bench/run-datasets, which makes a private cluster for it.
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/GuiEnvironment.h"
#include "platform/Query.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace tulva;
using namespace tulva::platform;

namespace {

constexpr int kRows = 100000;

QTemporaryDir* gDir = nullptr;

QString copyFile() { return gDir->filePath("bench_linha.copy"); }

// psql with the test login; the COPY text travels through stdin/stdout as it would for a user.
void psql(const QString& command, const QString& in, const QString& out)
{
    QProcess p;
    if (!in.isEmpty()) p.setStandardInputFile(in);
    p.setStandardOutputFile(out.isEmpty() ? QProcess::nullDevice() : out);
    p.start("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", test::TestDatabase::instance().conninfo(), "-c", command});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error("psql failed: " + p.readAllStandardError().toStdString());
}

void setUp()
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(
        CREATE TABLE public.bench_linha (
            id bigint PRIMARY KEY, codigo integer, nome varchar(40), descricao text, valor numeric(15,2),
            quantidade float8, data date, momento timestamp, ativo boolean, obs varchar(20)))");
    admin->execute(R"(
        INSERT INTO public.bench_linha
        SELECT g, g % 1000, 'Cliente ' || g, repeat('descrição ', 3) || g, (g * 1.37)::numeric(15,2),
               g / 7.0, date '2026-01-01' + (g % 365), timestamp '2026-01-01 08:00' + g * interval '1 minute',
               g % 2 = 0, CASE WHEN g % 10 = 0 THEN NULL ELSE 'obs ' || g END
          FROM generate_series(1, 100000) g)");
    admin->execute("CREATE TABLE public.bench_escrita (LIKE public.bench_linha)");
    admin->execute("GRANT ALL ON public.bench_linha, public.bench_escrita TO operador");
    admin->execute("ANALYZE public.bench_linha");
    psql("COPY public.bench_linha TO STDOUT", {}, copyFile());
}

void PsqlCopyOut(benchmark::State& state)
{
    for (auto _ : state) psql("COPY public.bench_linha TO STDOUT", {}, {});
    state.SetItemsProcessed(state.iterations() * kRows);
}

void DatasetRead(benchmark::State& state)
{
    Database db("Data_Base");
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    Query q(db);
    q.setSql("SELECT id, codigo, nome, descricao, valor, quantidade, data, momento, ativo, obs FROM public.bench_linha");
    for (auto _ : state) {
        q.open();
        qint64 touched = 0;
        const int n = q.fieldCount();
        for (q.first(); !q.eof(); q.next())
            for (int i = 0; i < n; ++i) touched += q.field(i).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(touched);
        if (q.recordCount() != kRows) state.SkipWithError("wrong row count");
        q.close();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The same, with the rows read one at a time as the server sends them.
void DatasetReadStreamed(benchmark::State& state)
{
    Database db("Data_Base");
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    Query q(db);
    q.setStreamed(true);
    q.setSql("SELECT id, codigo, nome, descricao, valor, quantidade, data, momento, ativo, obs FROM public.bench_linha");
    for (auto _ : state) {
        q.open();
        qint64 touched = 0;
        const int n = q.fieldCount();
        for (q.first(); !q.eof(); q.next())
            for (int i = 0; i < n; ++i) touched += q.field(i).isNull() ? 0 : 1;
        benchmark::DoNotOptimize(touched);
        if (q.recordCount() != kRows) state.SkipWithError("wrong row count");
        q.close();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void PsqlCopyIn(benchmark::State& state)
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    for (auto _ : state) {
        state.PauseTiming();
        admin->execute("TRUNCATE public.bench_escrita");
        state.ResumeTiming();
        psql("COPY public.bench_escrita FROM STDIN", copyFile(), {});
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BulkWrite(benchmark::State& state)
{
    Database db("Data_Base");
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    auto admin = test::TestDatabase::instance().connectAdmin();
    const QStringList columns = {"id", "codigo", "nome", "descricao", "valor", "quantidade", "data", "momento", "ativo", "obs"};
    // Fixed-offset stamps, as datasets hand them out: local-time arithmetic of Qt would ask the
    // C library for the zone at every row and measure that instead of the writer.
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (auto _ : state) {
        state.PauseTiming();
        admin->execute("TRUNCATE public.bench_escrita");
        state.ResumeTiming();
        auto w = db.connection().copyIn("public.bench_escrita", columns);
        for (int g = 1; g <= kRows; ++g) {
            w->add({qlonglong(g), g % 1000, QString("Cliente %1").arg(g), QString("descrição descrição descrição %1").arg(g),
                    QVariant::fromValue(Currency::fromUnits(qint64(g) * 13700)), g / 7.0, QDate(2026, 1, 1).addDays(g % 365),
                    start.addSecs(60LL * g), g % 2 == 0, g % 10 == 0 ? QVariant() : QVariant(QString("obs %1").arg(g))});
        }
        if (w->finish() != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

} // namespace

BENCHMARK(PsqlCopyOut)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(DatasetRead)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(DatasetReadStreamed)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyIn)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BulkWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
