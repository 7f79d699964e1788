// Reading the rows of a 10-column table through a dataset (plain and streamed) and writing as
// many through the bulk path, each step timed beside psql's COPY of the same rows in the same
// iterations, with the ratio and the process's peak memory during the step. Run it with
// bench/run-datasets [rows], which makes a private cluster for it (100,000 rows by default).
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/GuiEnvironment.h"
#include "platform/Query.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace tulva;
using namespace tulva::platform;

namespace {

int gRows = 100000;

QTemporaryDir* gDir = nullptr;

QString copyFile() { return gDir->filePath("bench_linha.copy"); }

const QString kSelect = QStringLiteral(
    "SELECT id, codigo, nome, descricao, valor, quantidade, data, momento, ativo, obs FROM public.bench_linha");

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
          FROM generate_series(1, CAST(:linhas AS integer)) g)",
                   {{"linhas", gRows}});
    admin->execute("CREATE TABLE public.bench_escrita (LIKE public.bench_linha)");
    admin->execute("GRANT ALL ON public.bench_linha, public.bench_escrita TO operador");
    admin->execute("ANALYZE public.bench_linha");
    psql("COPY public.bench_linha TO STDOUT", {}, copyFile());
}

// One step: in every iteration the anchor runs first and then ours, on the same rows, so that
// both meet the machine's load of the same moment. The time reported is ours; the counters give
// the anchor's mean, the ratio of the sums and the process's peak memory while the step ran.
class Step {
public:
    explicit Step(benchmark::State& state) : state_(state) { bench::ResetPeakMemory(); }

    template <typename F>
    void anchor(F&& f)
    {
        QElapsedTimer t;
        t.start();
        f();
        anchor_ += t.nsecsElapsed() / 1e9;
    }

    template <typename F>
    void ours(F&& f)
    {
        QElapsedTimer t;
        t.start();
        f();
        const double s = t.nsecsElapsed() / 1e9;
        ours_ += s;
        state_.SetIterationTime(s);
    }

    ~Step()
    {
        const double n = double(state_.iterations());
        state_.counters["anchor_ms"] = n > 0 ? anchor_ / n * 1000 : 0;
        state_.counters["ratio"] = anchor_ > 0 ? ours_ / anchor_ : 0;
        state_.counters["peak_MB"] = bench::PeakMemoryMb();
        state_.SetItemsProcessed(state_.iterations() * gRows);
    }

private:
    benchmark::State& state_;
    double anchor_ = 0;
    double ours_ = 0;
};

// Opens the query, walks every row touching every field, and closes it.
void readAll(Query& q, benchmark::State& state)
{
    q.open();
    qint64 touched = 0;
    const int n = q.fieldCount();
    for (q.first(); !q.eof(); q.next())
        for (int i = 0; i < n; ++i) touched += q.field(i).isNull() ? 0 : 1;
    benchmark::DoNotOptimize(touched);
    if (q.recordCount() != gRows) state.SkipWithError("wrong row count");
    q.close();
}

void read(benchmark::State& state, bool streamed)
{
    Database db("Data_Base");
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    Query q(db);
    q.setStreamed(streamed);
    q.setSql(kSelect);
    Step step(state);
    for (auto _ : state) {
        step.anchor([] { psql("COPY public.bench_linha TO STDOUT", {}, {}); });
        step.ours([&] { readAll(q, state); });
    }
}

void DatasetRead(benchmark::State& state) { read(state, false); }

// The same, with the rows read one at a time as the server sends them.
void DatasetReadStreamed(benchmark::State& state) { read(state, true); }

// The rows of the table made again by the program, written through Connection::copyIn. A row is
// one list filled again for every row, as a caller that copies many rows writes it.
void BulkWrite(benchmark::State& state)
{
    Database db("Data_Base");
    db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
    auto admin = test::TestDatabase::instance().connectAdmin();
    const QStringList columns = {"id", "codigo", "nome", "descricao", "valor", "quantidade", "data", "momento", "ativo", "obs"};
    // Fixed-offset stamps, as datasets hand them out: local-time arithmetic of Qt would ask the
    // C library for the zone at every row and measure that instead of the writer.
    const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    const QDate first(2026, 1, 1);
    Step step(state);
    for (auto _ : state) {
        admin->execute("TRUNCATE public.bench_escrita");
        step.anchor([] { psql("COPY public.bench_escrita FROM STDIN", copyFile(), {}); });
        admin->execute("TRUNCATE public.bench_escrita");
        step.ours([&] {
            auto w = db.connection().copyIn("public.bench_escrita", columns);
            QVariantList row(columns.size());
            for (int g = 1; g <= gRows; ++g) {
                const QString n = QString::number(g);
                row[0] = qlonglong(g);
                row[1] = g % 1000;
                row[2] = QStringLiteral("Cliente ") + n;
                row[3] = QStringLiteral("descrição descrição descrição ") + n;
                row[4] = QVariant::fromValue(Currency::fromUnits(qint64(g) * 13700));
                row[5] = g / 7.0;
                row[6] = first.addDays(g % 365);
                row[7] = start.addSecs(60LL * g);
                row[8] = g % 2 == 0;
                row[9] = g % 10 == 0 ? QVariant() : QVariant(QStringLiteral("obs ") + n);
                w->add(row);
            }
            if (w->finish() != gRows) state.SkipWithError("wrong row count");
        });
    }
}

} // namespace

BENCHMARK(DatasetRead)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(DatasetReadStreamed)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BulkWrite)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();

int main(int argc, char** argv)
{
    // --rows=N (before Google Benchmark's own flags): the table's size.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rows=", 7) != 0) continue;
        gRows = std::atoi(argv[i] + 7);
        if (gRows <= 0) {
            std::fprintf(stderr, "--rows wants a positive number\n");
            return 2;
        }
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
