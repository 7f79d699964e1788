// The settlement console's two paths over many titles, each beside psql's COPY of the same
// title rows in the same run, with the ratio and the step's peak memory:
// - the open-title list of a period over 50,000 open titles (all overdue, every fourth partly
//   received), read by the real console window with the fine, interest and updated value of
//   every title at the base date;
// - a bank settlement of 5,000 titles: the titles staged in the session's staging table, the
//   movement, the 5,000 receipts and the settlement rule over the titles (PostaRecebimentoBanco),
//   each iteration rolled back.
// Run it with bench/run-liquidacao.
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QDateEdit>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace tulva;

namespace {

// This count is repeated in the key range kTitulosBanco and in the generate_series of setUp, so
// the three change together: the item rates are computed from it, not from rows read.
constexpr int kTitulos = 5000;
constexpr int kAbertos = 50000;
QTemporaryDir* gDir = nullptr;
// Seconds per COPY, left here by the two psql steps for the console steps to divide by. Zero means
// that the anchor has not run.
double gCopySegundos = 0;
double gCopyAbertosSegundos = 0;
// BETWEEN takes both ends: 2005000 - 2000001 + 1 = 5,000 keys. The same text picks the rows for
// the COPY and for the staging, so both sides of the ratio cover the same titles.
const QString kTitulosBanco = QStringLiteral("t.sequencial_titulo_receber BETWEEN 2000001 AND 2005000");
const QString kTitulosLista = QStringLiteral("t.sequencial_titulo_receber BETWEEN 3000001 AND 3050000");

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    // The two key blocks stay apart by due date: the bank titles fall due from today to 29 days
    // ahead, outside the list's period. The receipts step by 4 from 3000001, which gives 12,500 of
    // them; each is of 10 against a title of at least 101, so the title keeps a balance. ANALYZE
    // comes last so that the planner's statistics include the new rows.
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_fin.titulo_receber
        (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
         sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, origem, data_emissao, data_vencimento)
      SELECT g, 1, 1, 'NF' || g, 31, 1, 31, 31, 1, 100 + g % 1000, 0, 'D', current_date - 30, current_date + g % 30
        FROM generate_series(2000001, 2000000 + 5000) g;
      -- The list's titles, due 201 to 400 days ago (overdue: fine 2% and 0,50 a day); every
      -- fourth partly received.
      INSERT INTO tulva_fin.titulo_receber
        (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
         sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, multa, mora_diaria, origem,
         data_emissao, data_vencimento, data_vencimento_original)
      SELECT g, 1, 1, 'LT' || g, 31 + g % 2, 1, 31, 31, 1, 100 + g % 1000, 0, 2, 0.5, 'D', current_date - 500,
             current_date - 201 - g % 200, current_date - 201 - g % 200
        FROM generate_series(3000001, 3000000 + 50000) g;
      INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto)
      SELECT g, g, current_date - 100, 10 FROM generate_series(3000001, 3000000 + 50000, 4) g;
      INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (41, 'BANCO', 'B') ON CONFLICT DO NOTHING;
      SELECT setval('tulva_fin.sq_receb_titulo', 1000000); -- past the seed's receipts
    )"), QStringLiteral("ANALYZE")});
}

void PsqlCopyTitulos(benchmark::State& state)
{
    // The library may call a benchmark function several times while it looks for the iteration
    // count; each call overwrites the global, so the last one stands.
    gCopySegundos = bench::PsqlCopyOut(
        state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t WHERE ") + kTitulosBanco);
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void PsqlCopyTitulosAbertos(benchmark::State& state)
{
    gCopyAbertosSegundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t WHERE ") + kTitulosLista);
    state.SetItemsProcessed(state.iterations() * kAbertos);
}

// The console's list of the period (the criterion "Período") that holds the 50,000 titles.
void ListaTitulosAbertos(benchmark::State& state)
{
    // Declared before the console, so it is destroyed after it.
    test::BibliotecaConectada biblioteca;
    receivables::liquidacao::TF_Recebimento_Titulo console;
    console.show();
    console.ComboBox1->setCurrentIndex(receivables::liquidacao::TF_Recebimento_Titulo::Periodo);
    console.ComboBox1Change();
    // These two dates are the exact ends of the due dates written by setUp: g % 200 runs from 0 to
    // 199, so the titles fall due from 201 to 400 days ago. A narrower period would drop titles
    // and make the comparison with the COPY uneven.
    console.DateEdit1->setDate(QDate::currentDate().addDays(-400));
    console.DateEdit2->setDate(QDate::currentDate().addDays(-201));
    const auto abreLista = [&console] {
        console.b_executaClick();
        return console.Q_Titulo_Aberto->recordCount();
    };
    const int linhas = abreLista(); // warms the plan
    // Reset after the first search, so that the peak reported belongs to the measured loop.
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) benchmark::DoNotOptimize(abreLista());
    // Milliseconds to seconds, then per iteration: 3,000 ms over 10 searches give 0.3 s, and
    // beside a COPY of 0.1 s the ratio is 3.
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    // The guard avoids a division by zero when the COPY step was left out, for example by a
    // benchmark filter; a ratio of 0 then means no anchor.
    state.counters["ratio_to_copy"] = gCopyAbertosSegundos > 0 ? segundos / gCopyAbertosSegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * linhas);
}

void LiquidacaoBanco(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    receivables::liquidacao::MovimentoRecebimento m;
    m.contaCorrente = 77;
    m.data = QDate::currentDate();
    m.historico = 5;
    m.especie = QStringLiteral("DEP");
    m.documento = QStringLiteral("DIVERSOS");
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    // The whole turn is timed, so the ratio includes the staging insert and the ROLLBACK as well
    // as the posting.
    for (auto _ : state) {
        banco->execute(QStringLiteral("BEGIN"));
        // Each title is staged as paid in full: gross and net both equal its value, with no
        // additions or discounts. Type 41 is the one setUp makes sure exists.
        banco->execute(QStringLiteral(R"(
INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber,
                                        codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data)
SELECT 1, 1, t.sequencial_titulo_receber, 41, t.valor, t.valor, 0, 0, 0, 0, current_date
  FROM tulva_fin.titulo_receber t WHERE )") + kTitulosBanco);
        // It must use the connection that staged the titles, since those rows are not committed
        // and no other session sees them.
        receivables::liquidacao::PostaRecebimentoBanco(*banco, m);
        // Takes back the staged rows along with the posting, so the next iteration starts from the
        // same unsettled titles and an INSERT that does not pile up on the last one.
        banco->execute(QStringLiteral("ROLLBACK"));
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

} // namespace

// Benchmarks run in the order of registration, so each COPY stands before the step that divides by
// its time. Real time is used because the work is done largely in psql and the server, which this
// process's CPU time would not count.
BENCHMARK(PsqlCopyTitulosAbertos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(ListaTitulosAbertos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(LiquidacaoBanco)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// setUp is handed over, not called here, because it connects to the test database, which has to be
// up by then.
int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
