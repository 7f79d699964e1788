// A bank settlement of 5,000 titles: the titles staged in the session's staging table, the
// movement, the 5,000 receipts and the settlement rule over the titles (PostaRecebimentoBanco),
// each iteration rolled back; beside psql's COPY of the same 5,000 title rows in the same run,
// with the ratio and the step's peak memory. Run it with bench/run-liquidacao.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace tulva;

namespace {

constexpr int kTitulos = 5000;
QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_fin.titulo_receber
        (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
         sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, origem, data_emissao, data_vencimento)
      SELECT g, 1, 1, 'NF' || g, 31, 1, 31, 31, 1, 100 + g % 1000, 0, 'D', current_date - 30, current_date + g % 30
        FROM generate_series(2000001, 2000000 + 5000) g;
      INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (41, 'BANCO', 'B') ON CONFLICT DO NOTHING;
      SELECT setval('tulva_fin.sq_receb_titulo', 1000000); -- past the seed's receipts
    )"), QStringLiteral("ANALYZE")});
}

void PsqlCopyTitulos(benchmark::State& state)
{
    gCopySegundos = bench::PsqlCopyOut(
        state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber > 2000000"));
    state.SetItemsProcessed(state.iterations() * kTitulos);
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
    for (auto _ : state) {
        banco->execute(QStringLiteral("BEGIN"));
        banco->execute(QStringLiteral(R"(
INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber,
                                        codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data)
SELECT 1, 1, t.sequencial_titulo_receber, 41, t.valor, t.valor, 0, 0, 0, 0, current_date
  FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber > 2000000)"));
        receivables::liquidacao::PostaRecebimentoBanco(*banco, m);
        banco->execute(QStringLiteral("ROLLBACK"));
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

} // namespace

BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(LiquidacaoBanco)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
