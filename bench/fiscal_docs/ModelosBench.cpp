// An ODT model with ten placeholders merged over the 1,000 rows of its stored query into 1,000
// documents (MesclaDocumento), beside the anchor: the same model's archive read and written 1,000
// times unchanged through platform::ReadZip/WriteZip, in the same run; each with its peak
// memory. One LibreOffice conversion of a merged copy to PDF is timed apart (it is seconds, and
// not the merge's). Run it with bench/run-modelos.
#include "fiscal_docs/models/MotorDocumento.h"
#include "frame/FrameTestSupport.h"
#include "platform/Office.h"
#include "platform/Zip.h"

#include "BenchDatabase.h"
#include "fiscal_docs/ModeloOdt.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>

using namespace tulva;

namespace {

constexpr int kLinhas = 1000;
QTemporaryDir* gDir = nullptr;
std::unique_ptr<test::BibliotecaConectada> gBiblioteca;
QString gModelo;

QString Modelo()
{
    QStringList paragrafos;
    for (int i = 0; i < 10; ++i)
        paragrafos << QStringLiteral("Campo %1: &lt;&lt;C%1&gt;&gt; do contrato de compra de gado.").arg(i);
    test::ModeloOdt(gDir->path(), paragrafos, QStringLiteral("modelo.odt"));
    return gDir->filePath(QStringLiteral("modelo.odt"));
}

void Prepara()
{
    gBiblioteca = std::make_unique<test::BibliotecaConectada>();
    auto& banco = gBiblioteca->banco();
    gModelo = Modelo();
    banco.execute(R"(INSERT INTO tulva.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo)
                     VALUES (1, 'Contrato', 'O', 'modelo.odt'))");
    banco.execute(R"(INSERT INTO tulva.modelo_documento_query VALUES (1, 1, 'CONTRATOS', :sql, NULL, 0))",
                  {{"sql", QStringLiteral("SELECT n AS c0, 'Fazenda ' || n AS c1, 'Comprador ' || n AS c2, n * 1.5 AS c3, "
                                          "'Rua ' || n AS c4, 'Cidade ' || n AS c5, 'MT' AS c6, lpad(n::text, 14, '0') AS c7, "
                                          "current_date + n AS c8, 'Observação ' || n AS c9 FROM generate_series(1, %1) n ORDER BY n")
                                .arg(kLinhas)}});
}

// Each iteration runs the anchor, then the merge, so both meet the machine's load of the same
// moment; the time shown is the merge's, the counters the anchor's mean and the ratio of the sums.
void BM_MesclaDocumento(benchmark::State& state)
{
    const QString copias = gDir->filePath(QStringLiteral("copias"));
    const QString mescla = gDir->filePath(QStringLiteral("mescla"));
    QDir().mkpath(copias);
    QDir().mkpath(mescla);
    QObject dono;
    double ancora = 0, nossa = 0, picoAncora = 0, picoNosso = 0;
    qsizetype documentos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::ResetPeakMemory();
        QElapsedTimer relogio;
        relogio.start();
        for (int k = 0; k < kLinhas; ++k)
            platform::WriteZip(QDir(copias).filePath(QStringLiteral("modelo%1.odt").arg(k)), platform::ReadZip(gModelo),
                               platform::ZipNames::Folders);
        ancora += relogio.elapsed() / 1000.0;
        picoAncora = std::max(picoAncora, bench::StepPeakMemoryMb());
        bench::ResetPeakMemory();
        state.ResumeTiming();
        relogio.restart();
        fiscal_docs::models::CriaFontesDados(&dono, frame::DataModule_Library->Data_Base, 1);
        documentos = fiscal_docs::models::MesclaDocumento(&dono, gBiblioteca->banco(), 1, gModelo, mescla).size();
        fiscal_docs::models::LiberaFontesDados(&dono, gBiblioteca->banco(), 1);
        nossa += relogio.elapsed() / 1000.0;
        picoNosso = std::max(picoNosso, bench::StepPeakMemoryMb());
    }
    if (documentos != kLinhas) state.SkipWithError("the merge did not give one document a row");
    const double n = double(state.iterations());
    state.counters["documentos_por_s"] = kLinhas / (nossa / n);
    state.counters["ancora_ms"] = ancora / n * 1000;
    state.counters["razao"] = nossa / ancora;
    state.counters["pico_mb"] = picoNosso;
    state.counters["pico_ancora_mb"] = picoAncora;
}

void BM_ConversaoPdf(benchmark::State& state)
{
    if (!platform::officeAvailable()) return state.SkipWithError("LibreOffice is not installed");
    const QString copia = gDir->filePath(QStringLiteral("mescla/modelo0.odt"));
    for (auto _ : state) platform::convertWithOffice(copia, QStringLiteral("pdf"), gDir->path());
    gBiblioteca.reset();   // the library's connection closed before the database is dropped
}

BENCHMARK(BM_MesclaDocumento)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConversaoPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    const int rc = bench::RunDatabaseBenchmarks(argc, argv, gDir, Prepara);
    return rc;
}
