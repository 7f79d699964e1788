// The console's CT-e "Visualizar" over a load of 200 ticked CT-e of 200 KB PDFs each
// (ImprimeVisualizaDocumento: each stored PDF read and written into the user's private folder,
// the 200 merged into "Merge.pdf", handed to an opener that does nothing), beside psql's COPY of
// the same 200 stored PDFs plus qpdf's own merge of the same 200 files, in the same run: the
// ratio to their sum, and the step's peak memory. bench/run-multicte-pdf runs it.
#include "integrations/tms_console/DocumentosPdfMultiCTe.h"

#include "frame/Arquivos.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>

using namespace tulva;
using namespace tulva::integrations::tms_console;

namespace {

QTemporaryDir* gDir = nullptr;
constexpr int kCTes = 200;
constexpr qint64 kRomaneio = 17790;
double gVisualiza = 0, gAncora = 0;

// A one-page PDF of about 200 KB: a picture of noise, which no compression shrinks.
QByteArray Pdf200Kb(int n)
{
    QImage imagem(440, 400, QImage::Format_RGB32);
    QRandomGenerator gerador(quint32(n + 1));
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) imagem.setPixel(x, y, gerador.generate() | 0xFF000000u);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter escritor(&buffer);
        escritor.setPageSize(QPageSize(QPageSize::A4));
        QPainter pintor(&escritor);
        pintor.drawText(200, 200, QStringLiteral("CTE %1").arg(n));
        pintor.drawImage(QRect(200, 400, 4000, 3700), imagem);
    }
    return buffer.data();
}

// On seed "multicte": load 17790 with 200 item rows of authorised, numbered CT-e, each its PDF.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, "multicte");
    auto insere = banco->prepare(QStringLiteral(
        "INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, "
        "protocolo_integracao, cte_numero, cte_serie, cte_situacao, cte_pdf) "
        "VALUES (:id, :romaneio, :id, 1, :id::text, :id, '1', 'A', :pdf)"));
    for (int i = 1; i <= kCTes; ++i)
        insere->exec({{QStringLiteral("id"), 900000 + i}, {QStringLiteral("romaneio"), kRomaneio}, {QStringLiteral("pdf"), Pdf200Kb(i)}});
}

QVector<LinhaPdfCTe> Grade()
{
    QVector<LinhaPdfCTe> grade;
    for (int i = 1; i <= kCTes; ++i) grade.push_back({1, double(900000 + i), double(900000 + i)});
    return grade;
}

void BM_VisualizaCTes(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    // An opener that takes the file and does nothing.
    const QString opener = gDir->filePath(QStringLiteral("abre.sh"));
    {
        QFile f(opener);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nexit 0\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("programas/abre_arquivo"), opener}});
    const QVector<LinhaPdfCTe> grade = Grade();
    double pico = 0, base = 0;
    qint64 tamanho = 0;
    QElapsedTimer relogio;
    qint64 total = 0;
    for (auto _ : state) {
        bench::ResetPeakMemory();
        base = bench::CurrentMemoryMb();
        relogio.start();
        const QString juntado = ImprimeVisualizaDocumento(*banco, AcaoPdf::Visualizar, DocumentoPdf::CTe, grade, 0);
        total += relogio.elapsed();
        pico = std::max(pico, bench::StepPeakMemoryMb() - base);
        tamanho = QFileInfo(juntado).size();
    }
    gVisualiza = total / 1000.0 / double(state.iterations());
    state.counters["merged_mb"] = tamanho / 1048576.0;
    state.counters["peak_growth_mb"] = pico;
}
BENCHMARK(BM_VisualizaCTes)->Unit(benchmark::kMillisecond)->Iterations(3);

// The anchor: psql's COPY of the same 200 stored PDFs, plus qpdf's own merge of the same 200
// files as the step wrote them.
void BM_Ancora(benchmark::State& state)
{
    QStringList arquivos;
    const QDir privada(frame::PastaPrivadaUsuario());
    for (int i = 1; i <= kCTes; ++i) arquivos << privada.filePath(QStringLiteral("CTe_%1.PDF").arg(900000 + i));
    const QString destino = gDir->filePath(QStringLiteral("ancora.pdf"));
    QElapsedTimer relogio;
    qint64 total = 0;
    for (auto _ : state) {
        relogio.start();
        bench::Psql({QStringLiteral("COPY (SELECT cte_pdf FROM tulva_ven.item_multicte WHERE sequencial_romaneio = %1 "
                                    "ORDER BY id_item_multicte) TO STDOUT").arg(kRomaneio)});
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), QStringList{QStringLiteral("--empty"), QStringLiteral("--pages")} + arquivos
                                               + QStringList{QStringLiteral("--"), destino});
        if (!qpdf.waitForFinished(600000) || qpdf.exitCode() != 0) throw std::runtime_error("qpdf failed");
        total += relogio.elapsed();
    }
    gAncora = total / 1000.0 / double(state.iterations());
}
BENCHMARK(BM_Ancora)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Razao(benchmark::State& state)
{
    for (auto _ : state) {
    }
    state.counters["visualizar_s"] = gVisualiza;
    state.counters["copy_qpdf_s"] = gAncora;
    state.counters["visualizar_x_copy_qpdf"] = gAncora > 0 ? gVisualiza / gAncora : 0;
}
BENCHMARK(BM_Razao)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
