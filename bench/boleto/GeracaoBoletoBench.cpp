// The boleto run over N open titles (10,000 unless the first argument is --titulos=N; bench/run-
// boletos passes its size argument so), as the title list's batch calls the boleto form (no
// window, no final print): per title the nosso número, the filling, the PDF made and recorded;
// then the titles list's "&Boleto" over the same titles marked in the real list (its one dialog
// answered, the others replayed, the merged print at the end).
// Beside it, measured in the same run on the same private cluster: psql's COPY out of the same
// title rows; psql's COPY in of the history rows the run wrote, with the same PDF bytes, into an
// empty table shaped like the history (its defaults and indexes); and the boleto engine rendering
// the same PDFs alone, without the database, title by title beside its own anchor, the minimal
// page of the same content drawn with the same toolkit (PaginaMinima.h). The merge of the run's
// files into one PDF is measured apart, beside the copy of the same bytes into one file. Every
// step reports the process's peak memory so far (getrusage); the last benchmark's counters are
// the ratios.
#include "boleto/SaidaBoleto.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Biblioteca.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/DBGrid.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "support/ImpressoraIpp.h"
#include "support/Programas.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"
#include "boleto/PaginaMinima.h"

#include <benchmark/benchmark.h>

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>


using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

int kTitulos = 10000;   // --titulos=N
constexpr int kPrimeiro = 100001;
int kUltimo = kPrimeiro + kTitulos - 1;
const QDate kDataBase(2026, 4, 15);
// Titles the engine's anchor fills at a time, outside its timing: the whole run is never held.
constexpr int kLote = 500;

QTemporaryDir* gDir = nullptr;
using bench::Psql;

// Seconds of one run of the boleto run and of each anchor, for the ratios.
double gGeracao = 0, gLista = 0, gCopiaTitulos = 0, gCopiaBoletos = 0, gRenderizacao = 0, gPaginaMinima = 0, gJuncao = 0,
       gCopiaArquivos = 0;

// The library's connection (Data_Base) on a session of the test login, company 1, as the host lends
// one; the selection of the run (key 10) is written on it, its rows being the session's own.
class Biblioteca {
public:
    Biblioteca() : sessao_(test::TestDatabase::instance().connect())
    {
        frame::IniciaBiblioteca();
        frame::DataModule_Library->Data_Base.setParams({QStringLiteral("DEFAULT COMPANY=1")});
        frame::DataModule_Library->Data_Base.attach(sessao_->handle());
        banco().execute(QStringLiteral("DELETE FROM tulva.clausula_in WHERE chave = 10"));
        banco().execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT 10, g FROM generate_series(%1, %2) g")
                            .arg(kPrimeiro)
                            .arg(kUltimo));
    }
    ~Biblioteca() { frame::DataModule_Library->Data_Base.close(); }
    platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

private:
    std::unique_ptr<platform::Connection> sessao_;
};

// The seeded banks, accounts and payers (tests/support/seeds/boleto_titulos.sql, after the titles
// list's commitment and title species of titulos_receber.sql) and the open
// titles like the seed's title 6003: bank 741 (issued under 237's rules), its account 613, a
// wallet printed "14", each of R$ 100,00 to R$ 1.099,00, of note 521 and order 603, due over a
// year. The bank's instruction text carries lookup and value tags, so each title's text is filled
// as in a real run. The account numbers the titles from 1 on.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber", "boleto_titulos"});
    banco->execute(QStringLiteral(R"(
      UPDATE tulva_fin.banco SET observacao_boleto = 'NF <numero nota> Pedido <numero pedido> Cliente <codigo cliente>. '
                                 || 'Apos o vencimento multa de <multa>. Nao receber apos 30 dias do vencimento.'
       WHERE codigo_banco = 741)"));
    banco->execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                                            parcela, codigo_cliente, data_emissao, data_vencimento, data_vencimento_original,
                                            valor, multa, mora_diaria, desconto, codigo_banco, sequencial_conta_corrente,
                                            id_especie_cobranca, codigo_indice)
      SELECT g, 1, 1, 'B' || g, 1, 601 + g % 2, date '2026-03-03', date '2026-06-01' + g % 365, date '2026-06-01' + g % 365,
             100 + g % 1000, 2, 0.1, 0, 741, 613, 601, 1
        FROM generate_series(%1, %2) g)")
                       .arg(kPrimeiro)
                       .arg(kUltimo));
    banco->execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
      SELECT g, 6031, 603 FROM generate_series(%1, %2) g)")
                       .arg(kPrimeiro)
                       .arg(kUltimo));
    // What the titles list reads of them (a commitment and a title species) and their payers as
    // active entities, for the list's run.
    banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET codigo_empenho = 1, sequencial_especie_titulo = 31 "
                                  "WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                       .arg(kPrimeiro)
                       .arg(kUltimo));
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (31, 'ATIVA', 1) ON CONFLICT DO NOTHING"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (601, 602)"));
    // Statistics as autovacuum would leave them (the owner analyses; the session role may not).
    Psql({QStringLiteral("ANALYZE")});
}

// The titles as before a run: no nosso número, no boleto recorded, the account's counter at 0.
void reinicia(platform::Connection& banco)
{
    banco.execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                      .arg(kPrimeiro)
                      .arg(kUltimo));
    banco.execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL "
                                 "WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                      .arg(kPrimeiro)
                      .arg(kUltimo));
    banco.execute(QStringLiteral("UPDATE tulva_fin.banco SET numero_boleto = 0 WHERE codigo_banco = 741"));
    banco.execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_boleto = 0 WHERE sequencial_conta_corrente = 613"));
    QDir pasta(boleto::PastaPdfBoleto());
    for (const QString& f : pasta.entryList({QStringLiteral("*.pdf")}, QDir::Files)) pasta.remove(f);
}

// The run's PDF files (each title's file, as recorded), in the title order.
QStringList ArquivosDaGeracao(platform::Connection& banco)
{
    const platform::Result r = banco.exec(QStringLiteral(
        "SELECT nome_arquivo FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN %1 AND %2 "
        "ORDER BY sequencial_titulo_receber")
                                              .arg(kPrimeiro)
                                              .arg(kUltimo));
    QStringList arquivos;
    const QDir pasta(boleto::PastaPdfBoleto());
    for (int i = 0; i < r.rowCount(); ++i) arquivos << pasta.filePath(r.value(i, 0).toString());
    return arquivos;
}

// Anchor: the title rows of the run (every column), copied out by psql.
void PsqlCopyTitulos(benchmark::State& state)
{
    gCopiaTitulos = bench::PsqlCopyOut(state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t "
                                                             "WHERE t.sequencial_titulo_receber BETWEEN %1 AND %2")
                                                  .arg(kPrimeiro)
                                                  .arg(kUltimo));
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
}

// The run: the form's batch over the titles (errors raised, not shown), under invoicing so
// that nothing is merged or printed at the end; every title gets its number, PDF and record.
void GerarBoletos(benchmark::State& state)
{
    Biblioteca biblioteca;
    double segundos = 0, cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reinicia(biblioteca.banco());
        TF_eDocImpressaoBoleto form;
        form.ImpressaoBoletoPelaTelaTituloReceber = true;
        form.Faturamento = 1;
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        const std::clock_t inicio = std::clock();
        form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, kDataBase, {}, true, false, false);
        segundos += relogio.elapsed() / 1000.0;
        cpu += double(std::clock() - inicio) / CLOCKS_PER_SEC;
    }
    const int gravados = biblioteca.banco()
                             .scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto "
                                                    "WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                                         .arg(kPrimeiro)
                                         .arg(kUltimo))
                             .toInt();
    if (gravados != kTitulos) state.SkipWithError("not every title recorded");
    state.counters["pdf_bytes"] = biblioteca.banco()
                                      .scalar(QStringLiteral("SELECT avg(length(boleto_impresso)) FROM tulva_fin.titulo_receber_boleto "
                                                             "WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                                                  .arg(kPrimeiro)
                                                  .arg(kUltimo))
                                      .toDouble();
    gGeracao = segundos / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["run_s"] = gGeracao;
    // The program's own CPU; the rest of the wall time is the server's and the waits.
    state.counters["run_cpu_s"] = cpu / double(state.iterations());
    state.counters["boletos_per_s"] = kTitulos / gGeracao;
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
}

// The titles list's "&Boleto" over the same titles, none with a boleto: the real list opened on
// company 1 with every situation, the titles marked in its grid, the question answered and the
// one dialog given a justification and "Imprime"; the others replayed with its choices, each
// title's print a job sent through the print system's library to the tests' IPP print system, all
// of them over one connection. Timed from the button's click to its return.
void BoletosDaLista(benchmark::State& state)
{
    Biblioteca biblioteca;
    test::Programas programas({"abre_arquivo"}); // the opener writes down its files only
    test::ImpressoraIpp impressora(false);         // each title's print is a job of the print system's library
    // The list issues boletos only for an account and species in homologation or homologated:
    // this pair in homologation (each title's warning answered), for this step alone.
    biblioteca.banco().execute(QStringLiteral(
        "INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado) "
        "VALUES (96999, 613, 601, '0')"));
    double segundos = 0;
    int marcados = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reinicia(biblioteca.banco());
        biblioteca.banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receb_inconsistencia "
                                                  "WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                                       .arg(kPrimeiro)
                                       .arg(kUltimo));
        test::ScriptedUi ui;
        receivables::TF_Titulo_Receber_Novo janela;
        platform::Query& lista = *janela.Q_Titulo_Receber;
        lista.close();
        receivables::DefineParametrosTitulos(lista, 1, 0, true, true, true);
        lista.open();
        auto* modelo = janela.grd_TituloReceber->model();
        const int marca = janela.grd_TituloReceber->columnOfField(QStringLiteral("check"));
        const platform::Field& chave = lista.field(QStringLiteral("CHAVE"));
        marcados = 0;
        for (int r = 0; r < lista.recordCount(); ++r) {
            const double t = lista.valueAt(r, chave).toDouble();
            if (t >= kPrimeiro && t <= kUltimo && modelo->setData(modelo->index(r, marca), Qt::Checked, Qt::CheckStateRole)) ++marcados;
        }
        ui.answer(QMessageBox::Yes); // "Confirma a geração dos boletos dos Títulos selecionados?"
        ui.onModal([](QDialog& d) {
            if (auto* b = qobject_cast<receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto*>(&d)) {
                b->mmJustificativa->setPlainText(QStringLiteral("Rodada da bancada"));
                b->B_Imprime->click();
            }
            return int(QDialog::Rejected);
        });
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        janela.B_Boleto->click();
        segundos += relogio.elapsed() / 1000.0;
    }
    const int gravados = biblioteca.banco()
                             .scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto "
                                                    "WHERE sequencial_titulo_receber BETWEEN %1 AND %2")
                                         .arg(kPrimeiro)
                                         .arg(kUltimo))
                             .toInt();
    if (marcados != kTitulos) state.SkipWithError("not every title marked in the list");
    else if (gravados != kTitulos) state.SkipWithError("not every title recorded by the list's run");
    biblioteca.banco().execute(QStringLiteral("DELETE FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto = 96999"));
    gLista = segundos / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["list_run_s"] = gLista;
    // One job a title, all of a run over one connection to the print system.
    state.counters["print_jobs"] = double(impressora.trabalhos().size()) / double(state.iterations());
    state.counters["print_connections"] = impressora.conexoes();
    state.counters["boletos_per_s"] = kTitulos / gLista;
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
}

// Anchor: the history rows the run wrote (the PDF bytes among them), copied out to a file first,
// then timed as psql copies them into an empty table of the history's shape.
void PsqlCopyBoletos(benchmark::State& state)
{
    const QString arquivo = gDir->filePath(QStringLiteral("titulo_receber_boleto.copy"));
    Psql({QStringLiteral("\\copy (SELECT * FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN %1 AND %2) "
                         "TO '%3'")
              .arg(kPrimeiro)
              .arg(kUltimo)
              .arg(arquivo)});
    Psql({QStringLiteral("DROP SCHEMA IF EXISTS bench_copia CASCADE"), QStringLiteral("CREATE SCHEMA bench_copia"),
          QStringLiteral("CREATE TABLE bench_copia.titulo_receber_boleto (LIKE tulva_fin.titulo_receber_boleto INCLUDING ALL)")});
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Psql({QStringLiteral("TRUNCATE bench_copia.titulo_receber_boleto")});
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        Psql({QStringLiteral("\\copy bench_copia.titulo_receber_boleto FROM '%1'").arg(arquivo)});
        segundos += relogio.elapsed() / 1000.0;
    }
    gCopiaBoletos = segundos / double(state.iterations());
    // The bytes psql reads per row: the PDF in the text form of COPY (bytea as hex) and the rest.
    state.counters["copy_bytes_per_row"] = double(QFileInfo(arquivo).size()) / kTitulos;
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
    QFile::remove(arquivo);
}

// Anchor: the boleto engine alone making the same PDFs, and beside each the minimal page of the
// same content (its anchor). The titles are read by the form's own steps (`AbreDadosEmpresa`,
// `AbreAgenciaBoleto`, `Preenche`, with the numbers the run gave) kLote at a time (the title
// query itself a window of kLote rows at a time, as the run reads it), and each
// page's content taken from the engine's layout, outside the times; then, title by title, the
// engine's GerarPDF and the minimal page are timed in turns, so the machine's load weighs on both
// alike.
void RenderizaPdfs(benchmark::State& state)
{
    double motor = 0, ancora = 0;
    int feitos = 0;
    const QString minima = gDir->filePath(QStringLiteral("minima.pdf"));
    for (auto _ : state) {
        Biblioteca biblioteca;
        TF_eDocImpressaoBoleto form;
        platform::Query& q = *form.Q_Impressao_Boleto_Laser;
        q.setWindow(kLote); // as the run reads it: never the whole selection in memory
        AbreConsultaBoleto(q, form.sql_boleto_laser, {CriterioTitulos()}, 0, kDataBase,
                           QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
        q.first();
        form.AbreDadosEmpresa();
        std::vector<boleto::TgbTitulo> lote;
        lote.reserve(kLote);
        QStringList mensagem;
        auto renderiza = [&] {
            for (boleto::TgbTitulo& t : lote) {
                const bench::PaginaMinima pagina =
                    bench::DescrevePagina(boleto::FormularioBoleto(t)->QRBoleto.render(), t.CodigoBarra());
                QElapsedTimer relogio;
                relogio.start();
                const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("M"), mensagem);
                motor += relogio.nsecsElapsed() / 1e9;
                relogio.restart();
                bench::GravaPaginaMinima(pagina, minima);
                ancora += relogio.nsecsElapsed() / 1e9;
                QFile::remove(pdf);
                QFile::remove(minima);
                ++feitos;
            }
            lote.clear();
        };
        for (bool haTitulo = !q.eof(); haTitulo; haTitulo = platform::nextRow(q)) {
            form.Seq_Titulo = q.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
            form.NumeroBoletoTitulo = q.field(QStringLiteral("NUMERO_TITULO_BANCO")).asString();
            form.AbreAgenciaBoleto();
            lote.push_back(form.Preenche(0).titulo);
            if (int(lote.size()) == kLote) renderiza();
        }
        renderiza();
    }
    if (feitos != kTitulos * int(state.iterations())) state.SkipWithError("wrong title count");
    gRenderizacao = motor / double(state.iterations());
    gPaginaMinima = ancora / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["engine_s"] = gRenderizacao;
    state.counters["engine_ms_per_pdf"] = gRenderizacao * 1000 / kTitulos;
    state.counters["minimal_page_s"] = gPaginaMinima;
    state.counters["minimal_ms_per_pdf"] = gPaginaMinima * 1000 / kTitulos;
    state.counters["engine_x_minimal"] = gPaginaMinima > 0 ? gRenderizacao / gPaginaMinima : 0;
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
}

// Apart: the run's files merged into one PDF, as the final print does; its anchor, the same bytes
// read and written into one file (what the disk does at its fastest).
void JuntaPdf(benchmark::State& state)
{
    QStringList arquivos;
    {
        Biblioteca biblioteca;
        arquivos = ArquivosDaGeracao(biblioteca.banco());
    }
    if (arquivos.size() != kTitulos) state.SkipWithError("wrong file count");
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        const QString juntado = frame::JuntaPDF(arquivos, QStringLiteral("Boletos.pdf"), gDir->path());
        segundos += relogio.elapsed() / 1000.0;
        state.PauseTiming();
        QFile::remove(juntado);
        state.ResumeTiming();
    }
    gJuncao = segundos / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTitulos);
    state.counters["merge_s"] = gJuncao;
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();

    QElapsedTimer relogio;
    relogio.start();
    {
        QFile destino(gDir->filePath(QStringLiteral("copia.bin")));
        if (!destino.open(QIODevice::WriteOnly)) state.SkipWithError("no copy file");
        for (const QString& a : arquivos) {
            QFile f(a);
            if (f.open(QIODevice::ReadOnly)) destino.write(f.readAll());
        }
    }
    gCopiaArquivos = relogio.elapsed() / 1000.0;
    QFile::remove(gDir->filePath(QStringLiteral("copia.bin")));
    state.counters["copy_files_s"] = gCopiaArquivos;
    state.counters["merge_x_copy_files"] = gCopiaArquivos > 0 ? gJuncao / gCopiaArquivos : 0;
}

// The ratios: the run and the list's run against the sum of the three anchors (the target: within
// 2) and the run against the COPY of the title rows; the merge against its copy of the bytes.
void Razoes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    const double ancoras = gCopiaTitulos + gCopiaBoletos + gRenderizacao;
    state.counters["copy_titles_s"] = gCopiaTitulos;
    state.counters["copy_in_boletos_s"] = gCopiaBoletos;
    state.counters["render_s"] = gRenderizacao;
    state.counters["anchors_s"] = ancoras;
    state.counters["run_s"] = gGeracao;
    state.counters["run_x_anchors"] = ancoras > 0 ? gGeracao / ancoras : 0;
    state.counters["run_x_copy_titles"] = gCopiaTitulos > 0 ? gGeracao / gCopiaTitulos : 0;
    state.counters["list_run_s"] = gLista;
    state.counters["list_run_x_anchors"] = ancoras > 0 ? gLista / ancoras : 0;
    state.counters["minimal_page_s"] = gPaginaMinima;
    state.counters["engine_x_minimal"] = gPaginaMinima > 0 ? gRenderizacao / gPaginaMinima : 0;
    state.counters["merge_s"] = gJuncao;
    state.counters["copy_files_s"] = gCopiaArquivos;
    state.counters["merge_x_copy_files"] = gCopiaArquivos > 0 ? gJuncao / gCopiaArquivos : 0;
    state.counters["titles"] = kTitulos;
    state.counters["peak_rss_mb"] = bench::PeakMemoryMb();
}

} // namespace

BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(GerarBoletos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BoletosDaLista)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PsqlCopyBoletos)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(RenderizaPdfs)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(JuntaPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv)
{
    // --titulos=N, taken out before Google Benchmark reads the rest.
    int n = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--titulos=", 10) == 0) {
            kTitulos = std::atoi(argv[i] + 10);
            kUltimo = kPrimeiro + kTitulos - 1;
            continue;
        }
        argv[n++] = argv[i];
    }
    argc = n;
    if (kTitulos <= 0) {
        std::fprintf(stderr, "--titulos must be a positive number of titles\n");
        return 2;
    }
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
