// The console's PDF-mode print of 500 authorised notes (each PDF asked of the stand-in server,
// fetched, written to the private folder and merged, the merged file handed to the tests'
// spooler) beside qpdf's own merge of the same 500 files; and the conference DANFE of 500 notes
// of 20 items read and rendered to PDF beside psql's COPY of the rows it reads. Each anchor is
// measured in the same run; peak memory beside each road. bench/run-impressao runs it.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"
#include "fiscal_docs/printing/RelatorioDanfeConferencia.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Programas.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

using namespace tulva;
using namespace tulva::fiscal_docs;

namespace {

// setUp's SQL repeats these values as literals: notes 20001 to 20500 are kPrimeira to kPrimeira +
// kNotas - 1, and 1 to 20 is kItens. Change both places together.
constexpr int kNotas = 500;
constexpr int kItens = 20;
constexpr int kPrimeira = 20001; // the notes' ids, in romaneio 73 of company 1
QTemporaryDir* gDir = nullptr;
// Mean seconds per pass, except gPaginas, which is a page count. Each benchmark stores its own and
// Razoes combines them at the end.
double gRoteiro = 0, gQpdf = 0, gLeitura = 0, gCopia = 0, gRelatorio = 0, gPaginas = 0;
// Paths of the PDFs fetched in the last pass of ImprimePdf500. QpdfJunta500 merges exactly these
// files, so they must still be on disk when it runs.
QStringList gBaixados;

void setUp()
{
    auto banco = test::SessaoPreparada();
    test::Semeia(*banco, {"empresa", "edoc_console"});
    // The access key is a prefix of 25 digits, the note's number padded to 9, a 1 and the number
    // again, which makes 25 + 9 + 1 + 9 = 44 characters; the padding keeps that length for every
    // note. Item amounts add up to the note's: 20 items of 2.5 * 4 = 10 make 200, and 20 * 1.2
    // makes the 24 of ICMS. The last update switches company 1 to PDF printing, the mode that
    // ImprimePdf500 measures.
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio) VALUES (73);
        INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega)
        SELECT n, n, 1, 0 FROM generate_series(20001, 20500) n;
        INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) SELECT 73, n FROM generate_series(20001, 20500) n;
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido)
        SELECT n, n, '1', n, n FROM generate_series(20001, 20500) n;
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie, serie,
                                           numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao,
                                           valor_icms, valor_fcp, forma_pagamento, modalidade_frete)
        SELECT n, 1, 'A', 1, 1, 'NFE', '1', n, '5026031234567800019055001' || lpad(n::text, 9, '0') || '1' || lpad(n::text, 9, '0'),
               'Cliente ' || n, 200, 12.5, '2026-03-16 08:00:00', 24, 2, 1, 0
          FROM generate_series(20001, 20500) n;
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm, cfop, unidade,
                                                quantidade, valor_unitario, valor_total, tag_icms, base_icms, aliquota_icms,
                                                valor_icms, aliquota_fcp, valor_fcp)
        SELECT n * 100 + i, n, i, 'P' || i, 'PRODUTO ' || i, '02013000', '5101', 'KG', 2.5, 4, 10, '00', 10, 12, 1.2, 1, 0.1
          FROM generate_series(20001, 20500) n, generate_series(1, 20) i;
        INSERT INTO tulva_nfe.nota_fiscal_parcela (id_nota_fiscal, numero, vencimento, valor)
        SELECT n, p, DATE '2026-04-15' + 30 * p, 66.67 FROM generate_series(20001, 20500) n, generate_series(1, 3) p;
        UPDATE tulva_ven.parametros SET imprime_documento_pdf = 1 WHERE codigo_empresa = 1;
    END $bench$)"));
    bench::Psql({QStringLiteral("ANALYZE")});
}

// The console on romaneio 73, every note marked, "Imprime" in PDF mode.
void ImprimePdf500(benchmark::State& state)
{
    // Created before the parameters are updated, because its port is known only once it exists;
    // the update below then directs company 1 to it.
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha-um")}};
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    banco.execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                  {{QStringLiteral("porta"), QString::number(servidor.porta())}});
    test::ScriptedUi ui;
    test::Programas programas;
    bench::ResetPeakMemory();
    double segundos = 0;
    for (auto _ : state) {
        // Key 14 carries the romaneio the console is to open. It is cleared and written again in
        // each pass, so it holds 73 once and not once per iteration.
        frame::LimpaClausulaIn(banco, 14);
        frame::GravaClausulaIn(banco, 14, 73);
        console::TF_eDoc janela(nullptr);
        // Registered before gerenciarRomaneio, which opens the window modally and so does not
        // return until the dialog closes; everything done to the open window has to happen in this
        // handler. The cast relies on that window being the only modal dialog to reach it.
        ui.onModal([&](QDialog& d) {
            auto& j = static_cast<console::TF_eDoc&>(d);
            platform::Query& q = *j.Q_Romaneio;
            // Marks every row of the romaneio. Each change needs edit before it and post after it,
            // since the field can only be set while the row is being edited.
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.field(QStringLiteral("SEL")).setValue(1);
                q.post();
            }
            printing::ImpressaoEdoc impressao(j);
            QElapsedTimer relogio;
            // Only imprimeFacade is timed for gRoteiro. Opening the window and marking 500 rows
            // still count in the time the library itself reports, so the two figures differ.
            relogio.start();
            impressao.imprimeFacade();
            segundos += relogio.elapsed() / 1000.0;
            // Copied out while impressao is alive, as it is destroyed when the handler returns.
            gBaixados = impressao.arquivosBaixados();
            return int(QDialog::Accepted);
        });
        janela.gerenciarRomaneio();
        // Checked after the window has closed. If the handler did not run in the first pass, the
        // list is still empty and this fails too.
        if (gBaixados.size() != kNotas) state.SkipWithError("not every note was fetched");
    }
    gRoteiro = segundos / double(state.iterations());
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * kNotas);
}

// qpdf's own merge of the same 500 files.
void QpdfJunta500(benchmark::State& state)
{
    // --empty starts from a document without pages, so the result holds only the pages of the
    // listed files, and the -- after them ends that list before the output name.
    QStringList args{QStringLiteral("--empty"), QStringLiteral("--pages")};
    args << gBaixados << QStringLiteral("--") << gDir->filePath(QStringLiteral("qpdf.pdf"));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        QProcess qpdf;
        qpdf.start(QStringLiteral("qpdf"), args);
        // Allows five minutes per merge. Any exit code but 0 counts as a failure, including qpdf's
        // code 3, which means it finished with warnings.
        if (!qpdf.waitForFinished(300000) || qpdf.exitCode() != 0) state.SkipWithError("qpdf failed");
    }
    gQpdf = relogio.elapsed() / 1000.0 / double(state.iterations());
}

// The rows the conference DANFE reads, copied out by psql.
void PsqlCopyDanfe(benchmark::State& state)
{
    // Pasted as text into both statements: IN (SELECT generate_series(20001, 20500)) picks the
    // notes without needing a key in the session.
    const QString ids = QStringLiteral("generate_series(%1, %2)").arg(kPrimeira).arg(kPrimeira + kNotas - 1);
    QElapsedTimer relogio;
    relogio.start();
    // The left join keeps a note that has no items, and with 20 items each the first COPY gives
    // 500 * 20 = 10,000 rows. The second copies the invoice rows with an amount above 0.
    for (auto _ : state)
        bench::Psql({QStringLiteral("COPY (SELECT nf.*, i.* FROM tulva_nfe.nota_fiscal nf JOIN tulva_nfe.vw_nfe2 v ON "
                                    "v.id_nota_fiscal = nf.id_nota_fiscal LEFT JOIN tulva_nfe.vw_item_nfe2 i ON "
                                    "i.id_nota_fiscal = nf.id_nota_fiscal WHERE nf.id_nota_fiscal IN (SELECT %1)) TO STDOUT").arg(ids),
                     QStringLiteral("COPY (SELECT * FROM tulva_nfe.vw_fatura2 WHERE id_nota_fiscal IN (SELECT %1) AND valor > 0) "
                                    "TO STDOUT").arg(ids)});
    gCopia = relogio.elapsed() / 1000.0 / double(state.iterations());
}

// As with the print, the notes are chosen through the session: their ids go under key 5, written
// once, and each pass builds a new report that is given only the connection.
void DanfeConferencia500(benchmark::State& state)
{
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    // Emptied first, so that ids already under key 5 cannot add notes to the report.
    frame::LimpaClausulaIn(banco, 5);
    QVariantList ids;
    for (int n = kPrimeira; n < kPrimeira + kNotas; ++n) ids << n;
    frame::GravaClausulaInNumeros(banco, 5, ids);
    bench::ResetPeakMemory();
    double leitura = 0, total = 0;
    int paginas = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        // The constructor does the reading, so the time taken right after it is the read alone.
        // The same timer runs on through rendering and writing, and the total therefore includes
        // the read.
        printing::RelatorioDanfeConferencia relatorio(banco);
        leitura += relogio.elapsed() / 1000.0;
        const platform::RenderedReport r = relatorio.render();
        paginas = r.pageCount();
        platform::writePdf(r, gDir->filePath(QStringLiteral("danfe.pdf")), relatorio.title);
        total += relogio.elapsed() / 1000.0;
    }
    gLeitura = leitura / double(state.iterations());
    gRelatorio = total / double(state.iterations());
    // The page count of the last pass, not a sum, which matches gRelatorio being the mean time of
    // one pass.
    gPaginas = paginas;
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["pages"] = paginas;
}

// Publishes the stored times side by side without measuring anything. Each quotient is 0 when its
// divisor was not recorded; a print of 6 s beside a merge of 2 s, for example, shows
// pdf_road_x_qpdf as 3.
void Razoes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    state.counters["pdf_road_s"] = gRoteiro;
    state.counters["qpdf_merge_s"] = gQpdf;
    state.counters["pdf_road_x_qpdf"] = gQpdf > 0 ? gRoteiro / gQpdf : 0;
    state.counters["danfe_read_s"] = gLeitura;
    state.counters["copy_s"] = gCopia;
    state.counters["danfe_read_x_copy"] = gCopia > 0 ? gLeitura / gCopia : 0;
    state.counters["danfe_total_s"] = gRelatorio;
    state.counters["pages_per_s"] = gRelatorio > 0 ? gPaginas / gRelatorio : 0;
}

} // namespace

// The order matters twice: QpdfJunta500 needs the file list left by ImprimePdf500, and Razoes
// needs the times of all four before it.
BENCHMARK(ImprimePdf500)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(QpdfJunta500)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PsqlCopyDanfe)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(DanfeConferencia500)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
