#pragma once

// The main of a benchmark that works in a database of its own, made from the run's schema
// template (bench/run-* start the cluster) and dropped at the end, with a scratch folder.
#include "platform/GuiEnvironment.h"
#include "platform/Query.h"
#include "platform/Sql.h"
#include "support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <functional>
#include <map>
#include <stdexcept>

namespace tulva::bench {

// Runs the commands in one psql session as the database's owner, its output thrown away: the
// anchors of the benchmarks, what the database does at its fastest (COPY of the same rows).
inline void Psql(const QStringList& commands)
{
    QStringList args{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                     // The owner reads the rows: the application login reaches the schemas only through its session role.
                     test::TestDatabase::instance().adminConninfo()};
    for (const QString& c : commands) args << QStringLiteral("-c") << c;
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("psql"), args);
    // The limit only catches a hang: an anchor at 200,000 rows moves gigabytes (the boleto
    // history's PDFs) and takes minutes.
    if (!p.waitForFinished(3 * 3600 * 1000) || p.exitCode() != 0)
        throw std::runtime_error("psql failed: " + p.readAllStandardError().toStdString());
}

// The anchor of a step that reads rows: psql's COPY of the statement's rows to /dev/null, timed
// over the state's iterations; returns the seconds of one.
inline double PsqlCopyOut(benchmark::State& state, const QString& select)
{
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({QStringLiteral("COPY (%1) TO STDOUT").arg(select)});
    return relogio.elapsed() / 1000.0 / double(state.iterations());
}

// A statement with its parameters written in as the given SQL texts (a parameter not given
// reads NULL; names are matched upper-cased): the same statement a window binds, for psql's
// anchors and plans. The parameters are the ones platform::findSqlParams finds, so a cast's "::"
// or a colon in a quoted text ('HH24:MI') stays as it is. Only for the benchmarks' own constants.
inline QString WithValues(const QString& sql, const std::map<QString, QString>& values)
{
    QString text;
    qsizetype from = 0;
    for (const platform::SqlParam& p : platform::findSqlParams(sql)) {
        const auto v = values.find(p.name.toUpper());
        text += sql.mid(from, p.position - from) + (v == values.end() ? QStringLiteral("NULL") : v->second);
        from = p.position + p.length;
    }
    return text + sql.mid(from);
}

// With TULVA_BENCH_PLANO set (=verbose: with each node's output), prints on stderr the plan of a
// statement as the server runs it for psql's anchor (EXPLAIN ANALYZE, BUFFERS, JIT off).
inline void PrintPlanIfAsked(const QString& select)
{
    if (!qEnvironmentVariableIsSet("TULVA_BENCH_PLANO")) return;
    QProcess p;
    p.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                                     test::TestDatabase::instance().adminConninfo(), QStringLiteral("-c"), QStringLiteral("SET jit = off"),
                                     QStringLiteral("-c"), QStringLiteral("EXPLAIN (ANALYZE, BUFFERS%1) %2")
                                         .arg(qEnvironmentVariable("TULVA_BENCH_PLANO") == u"verbose" ? QStringLiteral(", VERBOSE") : QString(), select)});
    p.waitForFinished(600000);
    std::fprintf(stderr, "%s%s\n", p.readAllStandardOutput().constData(), p.readAllStandardError().constData());
}

// The resident memory now, in MB (VmRSS): what a step's growth is counted from.
inline double CurrentMemoryMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// The process's peak resident memory, in MB (getrusage): since it started, or since the last
// ResetPeakMemory.
inline double PeakMemoryMb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024.0;
}

// Starts the high-water mark of resident memory over from the memory in use now (Linux: 5
// written to clear_refs), so that a step's peak is its own and not an earlier step's. The memory
// the C library keeps after an earlier step's frees is given back first, or it would count.
inline void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The high-water mark of resident memory since the last ResetPeakMemory, in MB, as the kernel
// keeps it for the process (VmHWM); -1 where it cannot be read.
inline double StepPeakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmHWM:", 0) == 0) return std::stod(linha.substr(6)) / 1024.0;
    return -1;
}

// The closing benchmark of a run measured at several sizes beside its anchor (COPY unless named
// otherwise, e.g. "replay"): for each size the step's seconds, the anchor's and their ratio, as the
// counters "<name>_s_<n>", "<anchor>_s_<n>" and "<name>_x_<anchor>_<n>".
inline void RazoesPorTamanho(benchmark::State& state, const std::string& nome, const std::map<int64_t, double>& passo,
                             const std::map<int64_t, double>& copia, const std::string& nomeAncora = "copy")
{
    for (auto _ : state) {
    }
    for (const auto& [tamanho, segundos] : passo) {
        const std::string n = std::to_string(tamanho);
        const auto c = copia.find(tamanho);
        const double ancora = c == copia.end() ? 0 : c->second;
        state.counters[nome + "_s_" + n] = segundos;
        state.counters[nomeAncora + "_s_" + n] = ancora;
        state.counters[nome + "_x_" + nomeAncora + "_" + n] = ancora > 0 ? segundos / ancora : 0;
    }
}

// A window's step timed in turns with its anchor: each iteration runs `passo` (timed), then,
// outside the benchmark's time, the anchor's psql commands once more; on a loaded machine the
// ratio of the two sums compares runs made side by side. The two sums in milliseconds.
struct SomasEmTurnos {
    qint64 passo = 0;
    qint64 ancora = 0;
    double razao() const { return ancora > 0 ? double(passo) / double(ancora) : 0; }
};
inline SomasEmTurnos EmTurnos(benchmark::State& state, const std::function<void()>& passo, const QStringList& ancora)
{
    SomasEmTurnos somas;
    QElapsedTimer relogio;
    for (auto _ : state) {
        relogio.start();
        passo();
        somas.passo += relogio.elapsed();
        state.PauseTiming();
        relogio.start();
        Psql(ancora);
        somas.ancora += relogio.elapsed();
        state.ResumeTiming();
    }
    return somas;
}

// A query's text as the program ran it, each ":name" parameter (the platform's own scanner finds
// them) written in as a literal of its bound value: NULL, a number, a date or a timestamp in ISO
// form, a text quoted with its quotes doubled. The statement psql's anchors copy out.
inline QString TextoComParametros(platform::Query& consulta)
{
    const auto literal = [](const QVariant& v) -> QString {
        if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong: case QMetaType::Bool:
            return QString::number(v.toLongLong());
        case QMetaType::Double: case QMetaType::Float: return QString::number(v.toDouble(), 'g', 17);
        case QMetaType::QDate: return QLatin1Char('\'') + v.toDate().toString(Qt::ISODate) + QLatin1Char('\'');
        case QMetaType::QDateTime: return QLatin1Char('\'') + v.toDateTime().toString(Qt::ISODateWithMs) + QLatin1Char('\'');
        default: return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
        }
    };
    const QString& sql = consulta.sql();
    std::map<QString, QString> valores;
    for (const platform::SqlParam& p : platform::findSqlParams(sql)) valores[p.name.toUpper()] = literal(consulta.param(p.name).value());
    return WithValues(sql, valores);
}

// The first argument, when it is a number, is the run's size: it goes into tamanho and is taken
// off, so that Google Benchmark reads only its own options.
inline void TiraTamanho(int& argc, char** argv, int& tamanho)
{
    if (argc > 1 && argv[1][0] != '\0' && std::strspn(argv[1], "0123456789") == std::strlen(argv[1])) {
        tamanho = std::atoi(argv[1]);
        for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
        --argc;
    }
}

inline int RunDatabaseBenchmarks(int argc, char** argv, QTemporaryDir*& pasta, const std::function<void()>& prepara = {})
{
    platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    pasta = &dir;
    test::TestDatabase::instance().create();
    int rc = 0;
    try {
        if (prepara) prepara();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    test::TestDatabase::instance().drop();
    benchmark::Shutdown();
    return rc;
}

} // namespace tulva::bench
