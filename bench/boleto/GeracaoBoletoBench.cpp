// The boleto run over 10,000 open titles, as the title list's batch calls the boleto form (no
// window, no final print): per title the nosso número, the filling, the PDF made and recorded.
// Beside it three anchors measured in the same run, on the same private cluster: psql's COPY out
// of the same title rows; psql's COPY in of the 10,000 history rows the run wrote, with the same
// PDF bytes, into an empty table shaped like the history (its defaults and indexes); and the
// boleto engine rendering the same 10,000 PDFs alone, without the database. The merge of the
// run's files into one PDF is measured apart. The last benchmark's counters are the ratios. Run
// it with bench/run-boletos, which makes a private cluster for it.
#include "boleto/SaidaBoleto.h"
#include "boleto_issuing/ConsultaBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Biblioteca.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ctime>
#include <memory>
#include <vector>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

constexpr int kTitulos = 10000;
constexpr int kPrimeiro = 100001;
constexpr int kUltimo = kPrimeiro + kTitulos - 1;
const QDate kDataBase(2026, 4, 15);

QTemporaryDir* gDir = nullptr;
using bench::Psql;

// Seconds of one run of the boleto run and of each anchor, for the ratios.
double gGeracao = 0, gCopiaTitulos = 0, gCopiaBoletos = 0, gRenderizacao = 0, gJuncao = 0;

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

// The seeded banks, accounts and payers (tests/support/seeds/boleto_titulos.sql) and 10,000 open
// titles like the seed's title 6003: bank 741 (issued under 237's rules), its account 613, a
// wallet printed "14", each of R$ 100,00 to R$ 1.099,00, of note 521 and order 603, due over a
// year. The bank's instruction text carries lookup and value tags, so each title's text is filled
// as in a real run. The account numbers the titles from 1 on.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "boleto_titulos"});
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
}

// The run: the form's batch over the 10,000 titles (errors raised, not shown), under invoicing so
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
}

// Anchor: the boleto engine alone making the same 10,000 PDFs. The boletos are filled first, as
// the run fills them (the form's own steps, with the numbers the run gave), outside the time.
void RenderizaPdfs(benchmark::State& state)
{
    std::vector<boleto::TgbTitulo> titulos;
    titulos.reserve(kTitulos);
    {
        Biblioteca biblioteca;
        TF_eDocImpressaoBoleto form;
        platform::Query& q = *form.Q_Impressao_Boleto_Laser;
        AbreConsultaBoleto(q, form.sql_boleto_laser, {CriterioTitulos()}, 0, kDataBase,
                           QStringLiteral(" ORDER BY t.sequencial_titulo_receber "));
        q.first();
        form.AbreDadosEmpresa();
        for (; !q.eof(); q.next()) {
            form.Seq_Titulo = q.field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
            form.NumeroBoletoTitulo = q.field(QStringLiteral("NUMERO_TITULO_BANCO")).asString();
            form.AbreAgenciaBoleto();
            titulos.push_back(form.Preenche(0).titulo);
        }
    }
    if (titulos.size() != size_t(kTitulos)) state.SkipWithError("wrong title count");
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        QStringList mensagem;
        for (boleto::TgbTitulo& t : titulos) QFile::remove(t.GerarPDF(QStringLiteral("X"), QStringLiteral("M"), mensagem));
        segundos += relogio.elapsed() / 1000.0;
    }
    gRenderizacao = segundos / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// Apart: the run's 10,000 files merged into one PDF, as the final print does.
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
}

// The ratios: the run against the sum of the three anchors (the target: within 2) and against the
// COPY of the title rows; the merge against the run.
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
    state.counters["merge_s"] = gJuncao;
}

} // namespace

BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(GerarBoletos)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PsqlCopyBoletos)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(RenderizaPdfs)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(JuntaPdf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
