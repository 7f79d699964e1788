// A return of N titles (20,000 unless the first argument gives another size, 200,000 the large
// run) imported (read, looked up, stored) and processed (receipts, movements, instructions, logs)
// against a company of N open titles, in two layouts, each
// through its importer: a FEBRABAN 240 file, then a Bradesco CNAB 400 file of the same items;
// beside two anchors measured in the same run: psql's COPY out of the title rows the import looks
// up, and its COPY in of the rows the processing wrote (into empty copies of their tables, with
// their indexes; both layouts write the same rows). Each step's time over its anchor's is the last
// benchmark's counters, with the process's peak memory (getrusage) after each step. Run it with
// bench/run-retorno [size], which makes a private cluster for it. Items per second are reported.
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "tulvacob/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/GuiEnvironment.h"
#include "platform/Messages.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>


#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

using namespace tulva;
using namespace tulva::cob;
using namespace tulva::cob::retorno;

namespace {

int gItens = 20000; // the run's size, from the first argument

QTemporaryDir* gDir = nullptr;
// Seconds of one run of each anchor, for the ratios.
double gCopiaTitulos = 0, gCopiaEscritas = 0;
// The tables the processing writes.
const char* const kEscritas[] = {"recebimento_titulo", "movimento_bancario", "instrucao_titulo", "log_retorno_item"};
using bench::Psql;

QString registro(std::initializer_list<std::pair<int, QString>> campos, int largura = 240)
{
    QString l(largura, u' ');
    for (const auto& [pos, texto] : campos) l.replace(pos - 1, texto.size(), texto);
    return l;
}

QString z(qint64 v, int largura) { return QString::number(v).rightJustified(largura, u'0'); }

// Every tenth item is an entry confirmed (02), the others settle (06), a third of all paid 95,00
// of the title's 100,00; each carries the account's key (10) and the title's. Both files the same.
// The file is written a record at a time: the run's peak memory is the road's, not the fixture's.
class Gravador {
public:
    explicit Gravador(const QString& nome) : caminho_(gDir->filePath(nome)), f_(caminho_) { f_.open(QIODevice::WriteOnly); }
    Gravador& operator<<(const QString& registro)
    {
        f_.write(registro.toLatin1());
        f_.write("\r\n");
        return *this;
    }
    QString conclui()
    {
        f_.close();
        return caminho_;
    }

private:
    QString caminho_;
    QFile f_;
};

// FEBRABAN 240: a T and a U segment per title.
QString escreveArquivo240()
{
    Gravador l(QStringLiteral("RETORNO.RET"));
    l << registro({{1, "237"}, {4, "0000"}, {8, "0"}});
    l << registro({{1, "237"}, {4, "0001"}, {8, "1"}, {200, "11032026"}});
    for (int i = 1; i <= gItens; ++i) {
        const qint64 chave = 100000 + i;
        l << registro({{1, "237"}, {8, "3"}, {14, "T"}, {16, i % 10 == 0 ? "02" : "06"}, {24, z(12345, 12)},
                       {38, z(chave, 20)}, {106, z(10, 10)}, {116, z(chave, 15)}});
        l << registro({{1, "237"}, {8, "3"}, {14, "U"}, {78, z(i % 3 == 0 ? 9500 : 10000, 15)}, {108, z(0, 15)},
                       {138, "10032026"}, {146, "10032026"}});
    }
    l << registro({{1, "237"}, {8, "5"}});
    l << registro({{1, "237"}, {8, "9"}});
    return l.conclui();
}

// Bradesco CNAB 400: a detail "1" per title, the keys in the seu número (38-62), the account
// (12345 at agency 1234) in the company's identification (21-37).
QString escreveArquivo400()
{
    Gravador l(QStringLiteral("CB110301.RET"));
    l << registro({{1, "02RETORNO01COBRANCA"}, {77, "237BRADESCO"}, {95, "110326"}, {380, "110326"}, {395, "000001"}}, 400);
    for (int i = 1; i <= gItens; ++i) {
        const qint64 chave = 100000 + i;
        l << registro({{1, "1"}, {21, "00090123400123450"}, {38, z(10, 10)}, {48, z(chave, 15)}, {71, z(chave, 12)},
                       {109, i % 10 == 0 ? "02" : "06"}, {111, "100326"}, {176, z(0, 26)},
                       {254, z(i % 3 == 0 ? 9500 : 10000, 13)}, {296, "100326"}, {319, z(0, 10)}, {395, z(i + 1, 6)}},
                      400);
    }
    l << registro({{1, "9201237"}, {395, z(gItens + 2, 6)}}, 400);
    return l.conclui();
}

// A layout of the return: its importer, the account's return layout, its file; the seconds of one
// run of each step.
struct Estrada {
    const char* importador;
    int layout;
    QString (*escreve)();
    double importacao = 0, processamento = 0;
    double picoImportacao = 0, picoProcessamento = 0; // the process's peak memory after each step, MB
};
Estrada gFebraban240{"ex_importa_retorno_cobranca_cnab240", 0, escreveArquivo240};
Estrada gBradesco400{"ex_importa_retorno_cobranca_bradesco", 1, escreveArquivo400};

void setUp(platform::Connection& banco)
{
    for (const char* sql : {
             "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (237, 'Banco')",
             "INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (1, 237, '1234')",
             R"(INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa,
                    numero_conta, ativa, tipo_remessa, layout_retorno) VALUES (10, 1, 1, '12345', 'S', 'TM', 0))",
             "INSERT INTO tulva_fin.historico_bancario VALUES (5, 'Cobrança', 'CR')",
             R"(INSERT INTO tulva_fin.parametros (codigo_empresa, codigo_historico, codigo_tipo_baixa, rec_desconto1)
                VALUES (1, 5, 1, 901))",
             R"(INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa)
                VALUES (50, 'Liquidação', 0), (51, 'Entrada Confirmada', 0))",
             R"(INSERT INTO tulva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_retorno,
                    liquida_titulo) VALUES (237, 50, '06', 1), (237, 51, '02', 0))",
             "INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, sequencial_conta_corrente, excluido) VALUES (1, 237, 1, localtimestamp(0), 10, 0)",
         })
        banco.execute(QString::fromUtf8(sql));
}

// Fresh titles and an unprocessed return for each repetition.
void reinicia(platform::Connection& banco)
{
    const QString titulos = QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento,
                                              valor, codigo_banco, sequencial_conta_corrente)
        SELECT 100000 + g, 1, 'T' || g, timestamp '2026-03-10', 100, 237, 10 FROM generate_series(1, %1) g)")
                                .arg(gItens);
    for (const char* sql : {"DELETE FROM tulva_fin.log_retorno_item", "DELETE FROM tulva_fin.log_retorno",
                            "DELETE FROM tulva_fin.arquivo_retorno", "DELETE FROM tulva_fin.recebimento_titulo",
                            "DELETE FROM tulva_fin.movimento_bancario", "DELETE FROM tulva_fin.instrucao_titulo",
                            "DELETE FROM tulva_fin.titulo_receber"})
        banco.execute(QString::fromUtf8(sql));
    banco.execute(titulos);
    banco.execute(QStringLiteral("ANALYZE tulva_fin.titulo_receber"));
}

// With TULVA_BENCH_PERFIL set, the database functions' share of each step (track_functions) is
// printed after it: what the server spent in each, beside the step's wall time.
bool perfil() { return qEnvironmentVariableIsSet("TULVA_BENCH_PERFIL"); }

void imprimePerfil(platform::Connection& banco, const char* passo)
{
    try {
        banco.exec("SELECT pg_stat_force_next_flush()");
    } catch (const std::exception&) {
    }
    banco.exec("SELECT 1");
    auto admin = test::TestDatabase::instance().connectAdmin();
    auto r = admin->exec(R"(SELECT schemaname || '.' || funcname, calls, round(total_time::numeric), round(self_time::numeric)
                              FROM pg_stat_user_functions ORDER BY total_time DESC LIMIT 12)");
    std::fprintf(stderr, "%s: function calls total_ms self_ms\n", passo);
    for (int i = 0; i < r.rowCount(); ++i)
        std::fprintf(stderr, "  %s %s %s %s\n", qPrintable(r.value(i, 0).toString()), qPrintable(r.value(i, 1).toString()),
                     qPrintable(r.value(i, 2).toString()), qPrintable(r.value(i, 3).toString()));
    admin->exec("SELECT pg_stat_reset()");
}

void ImportaEProcessa(benchmark::State& state, Estrada* estrada)
{
    if (perfil())
        Psql({QStringLiteral("DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET track_functions = ''all''', "
                             "current_database()); END $$")});
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    if (!banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.retorno")).toInt()) setUp(*banco);
    const QString caminho = estrada->escreve();
    platform::Messages::setScript([](const platform::MessageRequest& r) {
        return r.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
    double importacao = 0, processamento = 0, cpuImportacao = 0, cpuProcessamento = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reinicia(*banco);
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        std::clock_t cpu = std::clock();
        ImportacaoRetorno ctx(*banco, LeRetorno(*banco, 1));
        ctx.ArquivoImportado = caminho;
        ctx.rgLayout = estrada->layout; // the account's return layout, as the detail form reads it
        const auto r = ExecutaRotinaRetorno(ctx, QString::fromLatin1(estrada->importador), cob::ImportadoresRetorno());
        if (!r.gravado || r.itens != gItens) state.SkipWithError("import failed");
        importacao += relogio.elapsed() / 1000.0;
        cpuImportacao += double(std::clock() - cpu) / CLOCKS_PER_SEC;
        estrada->picoImportacao = bench::PeakMemoryMb();
        if (perfil()) imprimePerfil(*banco, "import");
        relogio.restart();
        cpu = std::clock();
        const auto p = ProcessaRetorno(*banco, 1, {true, true});
        processamento += relogio.elapsed() / 1000.0;
        cpuProcessamento += double(std::clock() - cpu) / CLOCKS_PER_SEC;
        estrada->picoProcessamento = bench::PeakMemoryMb();
        if (perfil()) imprimePerfil(*banco, "processing");
        if (!p.confirmado || p.processados != gItens) state.SkipWithError("processing failed");
    }
    state.SetItemsProcessed(state.iterations() * gItens);
    estrada->importacao = importacao / double(state.iterations());
    estrada->processamento = processamento / double(state.iterations());
    state.counters["import_s"] = estrada->importacao;
    state.counters["process_s"] = estrada->processamento;
    // The program's own CPU in each step; the rest of the wall time is the server's and the waits.
    state.counters["import_cpu_s"] = cpuImportacao / double(state.iterations());
    state.counters["process_cpu_s"] = cpuProcessamento / double(state.iterations());
    state.counters["import_items_per_s"] = gItens / estrada->importacao;
    state.counters["process_items_per_s"] = gItens / estrada->processamento;
    state.counters["import_peak_mb"] = estrada->picoImportacao;
    state.counters["process_peak_mb"] = estrada->picoProcessamento;
}

// Anchor of the import: the title rows it looks up (every column), copied out by psql.
void PsqlCopyTitulos(benchmark::State& state)
{
    gCopiaTitulos = bench::PsqlCopyOut(state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t WHERE t.codigo_empresa = 1 AND "
                                                             "t.codigo_banco = 237 AND t.sequencial_titulo_receber BETWEEN 100001 AND %1")
                                                  .arg(100000 + gItens));
    state.SetItemsProcessed(state.iterations() * gItens);
}

// Anchor of the processing: the rows the last run wrote (receipts, movements, instructions, log
// items; either layout's run writes the same), copied out to files first, then timed as psql
// copies them into empty copies of their tables (same columns, defaults and indexes).
void PsqlCopyEscritas(benchmark::State& state)
{
    QStringList exporta, cria, copia, limpa;
    cria << QStringLiteral("DROP SCHEMA IF EXISTS bench_copia CASCADE") << QStringLiteral("CREATE SCHEMA bench_copia");
    for (const char* t : kEscritas) {
        const QString tabela = QString::fromLatin1(t);
        const QString arquivo = gDir->filePath(tabela + QStringLiteral(".copy"));
        exporta << QStringLiteral("\\copy tulva_fin.%1 TO '%2'").arg(tabela, arquivo);
        cria << QStringLiteral("CREATE TABLE bench_copia.%1 (LIKE tulva_fin.%1 INCLUDING ALL)").arg(tabela);
        copia << QStringLiteral("\\copy bench_copia.%1 FROM '%2'").arg(tabela, arquivo);
        limpa << QStringLiteral("TRUNCATE bench_copia.%1").arg(tabela);
    }
    Psql(exporta);
    Psql(cria);
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Psql(limpa);
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        Psql(copia);
        segundos += relogio.elapsed() / 1000.0;
    }
    Psql({QStringLiteral("DROP SCHEMA bench_copia CASCADE")});
    gCopiaEscritas = segundos / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * gItens);
}

// Each step's time over its anchor's, in each layout, and the process's peak memory over the
// whole run (targets at 200,000 items: import 10 or less, processing 8 or less, peak under 300 MB).
void Razoes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    state.counters["import_x_anchor"] = gFebraban240.importacao / gCopiaTitulos;
    state.counters["process_x_anchor"] = gFebraban240.processamento / gCopiaEscritas;
    state.counters["import400_x_anchor"] = gBradesco400.importacao / gCopiaTitulos;
    state.counters["process400_x_anchor"] = gBradesco400.processamento / gCopiaEscritas;
    state.counters["items"] = gItens;
    state.counters["peak_mb"] = bench::PeakMemoryMb();
}

} // namespace

BENCHMARK_CAPTURE(ImportaEProcessa, febraban240, &gFebraban240)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(ImportaEProcessa, bradesco400, &gBradesco400)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyEscritas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gItens);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir);
}
