// The delivery-monitoring service's invoiced trip of a romaneio of 200 NF-e with 5,000 items
// (100 orders of two notes of 25 items) sent through the console's "Envia" against the REST
// stand-in on 127.0.0.1, beside the same number of bare round trips to the stand-in (a small JSON
// POST each, through the same REST call) in the same run; the ratio and the send's peak memory.
// bench/run-entregas runs it.
#include "integrations/monitoring_console/OperacoesConsole.h"
#include "integrations/registry/ChamadaRest.h"

#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;

namespace {

// Times one whole send of a trip and an equal number of bare HTTP calls, then divides the first
// time by the second. setUp fills the database, starts the local service and points the
// integration's address at it. The benchmarks then hand results on through the globals below: the
// send stores its seconds and its number of calls, the bare calls repeat that number and store
// their own seconds, and the last benchmark only reports. They therefore depend on running in the
// order in which they are registered.
QTemporaryDir* gDir = nullptr;
std::unique_ptr<host::ServicosIntegracaoLocal> gServico;
double gEnvio = 0, gIdas = 0;
// Calls made by the last send. It stays 0, and IdasEVoltas then posts nothing, unless
// EnviaViagemFaturada has run first.
int gChamadas = 0;
// Has to agree with the 9690 written out in the SQL of setUp and LimpaIds.
constexpr double kRomaneio = 9690;

// Romaneio 9690 of company 95: orders 9690001-9690100, each of client 96901 or 96902 with two NF-e
// of 25 items of the seed's two products.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"integracoes", "monitoramento_entregas"});
    // One DO block carries all the INSERTs as a single statement, so a failure in one leaves none
    // of them behind. Note n belongs to order 9690000 + (n + 1) / 2 in integer division: notes 1
    // and 2 go to order 1, notes 199 and 200 to order 100. The note's client is derived from that
    // same order number, so the two agree. Item ids leave 100 places for each note, of which 25
    // are used.
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, codigo_veiculo, km_final, situacao)
        VALUES (9690, 95, '2026-12-05', 9601, 812.5, 'F');
        INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_romaneio,
                                      ordem_carregamento)
        SELECT 9690000 + p, 9690000 + p, 95, 96901 + p % 2, 'F', 9690, p FROM generate_series(1, 100) p;
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, especie, serie, numero_documento, valor_total)
        SELECT 96900000 + n, 95, 'A', 'NFE', '1', 690000 + n, 1000 + n FROM generate_series(1, 200) n;
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                          codigo_cliente, codigo_empresa, valor_total, peso_bruto, peso_liquido, quantidade_volumes,
                                          sequencial_romaneio)
        SELECT 96900000 + n, 690000 + n, '1', 'A', 96900000 + n, 9690000 + (n + 1) / 2, 96901 + ((n + 1) / 2) % 2, 95, 1000 + n,
               110, 100, 10, 9690
          FROM generate_series(1, 200) n;
        INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida, valor_unitario,
                                         quantidade, quantidade_volumes)
        SELECT 969000000 + n * 100 + i, 96900000 + n, 9601 + i % 2, 'ITEM ' || i, CASE WHEN i % 2 = 0 THEN 'KG' ELSE 'CX' END,
               9.5, 4 + i, 1
          FROM generate_series(1, 200) n, generate_series(1, 25) i;
    END $bench$)"));
    gServico = std::make_unique<host::ServicosIntegracaoLocal>();
    gServico->ligaRavex();
    // Has to follow the creation of the service, which is what supplies the address.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 95"),
                   {{QStringLiteral("url"), gServico->url()}});
    // Runs after the inserts so that the planner's statistics describe the loaded rows; with stale
    // ones the timed queries could get plans meant for far smaller tables.
    bench::Psql({QStringLiteral("ANALYZE")});
}

void LimpaIds(platform::Connection& banco)
{
    // Takes back the ids left by an earlier send, so that the count of item ids made after the
    // timed loop speaks for the last send alone.
    banco.execute(QStringLiteral("UPDATE tulva_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = 9690"));
    banco.execute(QStringLiteral("UPDATE tulva_ven.pedido SET id_entrega_monitoramento = NULL WHERE sequencial_romaneio = 9690"));
    banco.execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET id_integracao_monitoramento = NULL "
                                 "WHERE id_nota_fiscal BETWEEN 96900001 AND 96900200"));
    banco.execute(QStringLiteral("UPDATE tulva_nfe.item_nota SET id_integracao_monitoramento = NULL "
                                 "WHERE id_nota_fiscal BETWEEN 96900001 AND 96900200"));
    // Empties the whole log, so each send starts from the same state and not from a log grown by
    // the one before.
    banco.execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
}

void EnviaViagemFaturada(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    QStringList vermelhas;
    bench::ResetPeakMemory();
    double segundos = 0;
    for (auto _ : state) {
        // The clean-up stays off both clocks: the benchmark's is paused, and relogio starts only
        // once that one has resumed.
        state.PauseTiming();
        LimpaIds(*banco);
        gServico->limpaChamadas();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        // Failures are recognised by the colour of the console's messages. The texts gather over
        // all iterations, and the first one is reported after the loop.
        ConsoleMonitoramento console(*banco, [&vermelhas](const QString& t, const QColor& c) {
            if (c == CorFalha()) vermelhas << t;
        });
        console.vCodigoEmpresa = 95;
        console.vSequencialRomaneio = kRomaneio;
        OperacoesConsole operacoes(console, Q_Parametros(*banco, 95));
        operacoes.Botao(QStringLiteral("Envia"));
        segundos += relogio.elapsed() / 1000.0;
        // The service's record was emptied before this send, so its size is the calls of this
        // iteration only; the last iteration's figure is the one kept.
        gChamadas = int(gServico->chamadas().size());
    }
    // Static, so the characters behind c_str() outlive this function; assigned again on each run,
    // so an old failure does not carry over.
    static std::string falha;
    falha = vermelhas.isEmpty() ? std::string() : vermelhas.first().toStdString();
    if (!falha.empty()) state.SkipWithError(falha.c_str());
    const int itens = banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_nfe.item_nota WHERE id_nota_fiscal BETWEEN 96900001 "
                                                  "AND 96900200 AND id_integracao_monitoramento IS NOT NULL")).toInt();
    // 200 notes of 25 items. This catches a send that left items without an id yet showed no
    // failure message.
    if (itens != 5000) state.SkipWithError("not every item was sent");
    gEnvio = segundos / double(state.iterations());
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["calls"] = gChamadas;
    state.counters["items_sent"] = itens;
}

// The same number of calls, each a bare POST of a small record answered with its new id.
void IdasEVoltas(benchmark::State& state)
{
    integrations::registry::RequisicaoRest req;
    req.endereco = gServico->url() + QStringLiteral("/ravex/viagens-faturadas");
    req.corpo = R"({"identificador":"9690"})";
    req.tipoConteudo = "application/json";
    req.tempoLimiteMs = kTempoLimitePassoMs;
    req.seguirRedirecionamentos = true;
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Keeps the service's record of calls from growing from one iteration to the next.
        gServico->limpaChamadas();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < gChamadas; ++i) benchmark::DoNotOptimize(integrations::registry::ChamaRest(req).status);
        segundos += relogio.elapsed() / 1000.0;
    }
    gIdas = segundos / double(state.iterations());
    state.counters["calls"] = gChamadas;
}

void Razao(benchmark::State& state)
{
    // Nothing is measured here, but the library expects each benchmark to run its loop to the end.
    for (auto _ : state) {
    }
    state.counters["send_s"] = gEnvio;
    state.counters["round_trips_s"] = gIdas;
    // A send of 6 s against round trips of 2 s gives 3; with no baseline time the result is 0
    // instead of a division by zero.
    state.counters["send_x_round_trips"] = gIdas > 0 ? gEnvio / gIdas : 0;
}

} // namespace

BENCHMARK(EnviaViagemFaturada)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(IdasEVoltas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Razao)->Iterations(1);

int main(int argc, char** argv)
{
    const int rc = bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); });
    // Ends the service while main is still running, instead of leaving it to the destruction of
    // globals after main returns.
    gServico.reset();
    return rc;
}
