// An order's card history of 20,000 and of 200,000 events opened in the real window
// (TF_HistoricoTransacaoPagamento, shown, on the library's connection), beside psql's COPY of the
// window's own statement in the same run; the ratio and the step's peak memory.
// bench/run-historico-cartao runs it.
#include "orders/TF_HistoricoTransacaoPagamento.h"

#include "FrameTestSupport.h"
#include "frame/Sessao.h"
#include "platform/Query.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <map>

using namespace tulva;

namespace {

// Compares opening an order's card history in its real window with having psql copy out the rows
// of the same statement. setUp creates one order for each size, and both benchmarks find theirs
// through Pedido. Each stores its average seconds in a map keyed by the number of events, and
// Razoes passes the two maps on to be compared, so it has to run last.
QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gJanela, gCopia;

// The order of a size: 9,910,000 + the number of events / 1,000.
qint64 Pedido(int64_t eventos) { return 9910000 + eventos / 1000; }

// Events of every operation and status, a third of them with an answer code (half of those
// known), one a minute.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    // Reasons exist for codes 00 to 49 only, while the events below use codes 00 to 99: event 3
    // carries 03 and finds its reason, event 51 carries 51 and finds none.
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_ven.motivo_autorizacao_pagamento (codigo_retorno, descricao)
        SELECT lpad(m::text, 2, '0'), 'Motivo ' || m FROM generate_series(0, 49) m;
    END $bench$)"));
    for (const int64_t eventos : {int64_t(20000), int64_t(200000)}) {
        // A DO block takes no bound parameters, so the order (9910020 or 9910200) and the event
        // count are put into the text. The cast to bigint is needed because 9910020 * 1000000 does
        // not fit a 32-bit integer. Up to 200,000 events fit within the million ids each order
        // has, so the two orders' ids cannot collide. The + 1 is there because PostgreSQL arrays
        // start at 1.
        banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, situacao)
            VALUES (%1, %1, 1, TIMESTAMP '2026-01-01 08:00:00', 'A');
            INSERT INTO tulva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, data,
                                                              data_evento, vigencia_autorizacao, valor, status, codigo_retorno)
            SELECT CAST(%1 AS bigint) * 1000000 + e, %1, (ARRAY['A', 'P', 'F', 'V', 'C'])[e % 5 + 1],
                   TIMESTAMP '2026-01-01 08:00:00' + e * INTERVAL '1 minute', TIMESTAMP '2026-01-01 07:59:00' + e * INTERVAL '1 minute',
                   TIMESTAMP '2026-01-16 08:00:00' + e * INTERVAL '1 minute', round((e % 10000) * 1.37, 2), e % 9,
                   CASE WHEN e % 3 = 0 THEN lpad((e % 100)::text, 2, '0') END
              FROM generate_series(1, %2) e;
        END $bench$)").arg(Pedido(eventos)).arg(eventos));
    }
    bench::Psql({QStringLiteral("ANALYZE")});
}

void PsqlCopyHistorico(benchmark::State& state)
{
    QString sql;
    {
        // The window is opened once, off the clock, just to take its statement with the parameters
        // filled in; the copy thus follows the window's own SQL when that changes. The block
        // closes window and connection before the timing starts.
        test::BibliotecaConectada biblioteca;
        orders::TF_HistoricoTransacaoPagamento janela;
        janela.SetSequencialPedido(double(Pedido(state.range(0))));
        janela.show();
        sql = bench::TextoComParametros(*janela.Q_Historico);
        janela.close();
    }
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql({QStringLiteral("COPY (%1) TO STDOUT").arg(sql)});
    gCopia[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void AbreHistorico(benchmark::State& state)
{
    test::BibliotecaConectada biblioteca;
    bench::ResetPeakMemory();
    int linhas = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        // A new window each time, so its construction, display, closing and destruction are all
        // part of the measured time.
        orders::TF_HistoricoTransacaoPagamento janela;
        janela.SetSequencialPedido(double(Pedido(state.range(0))));
        janela.show();
        // Read while the window is still open; the value of the last iteration is checked after
        // the loop.
        linhas = janela.Q_Historico->recordCount();
        janela.close();
    }
    gJanela[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
    if (linhas != state.range(0)) state.SkipWithError("the window did not list every event");
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["rows"] = double(linhas);
}

// Both maps must hold the same sizes, so the two benchmarks before it need the same arguments.
void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "window", gJanela, gCopia); }

} // namespace

// The sizes have to be ones setUp loads, since any other leads Pedido to an order that was not
// created.
BENCHMARK(PsqlCopyHistorico)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(AbreHistorico)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
