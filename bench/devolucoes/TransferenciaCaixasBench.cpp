// The move of every box of an order (5,000 unless told by TULVA_BENCH_CAIXAS) to another order:
// within the local database, and across the MASTER link to an order of a master database of the
// same cluster, each move undone by rolling back its transaction; beside psql's COPY of the same
// box rows in the same run. Each figure carries its ratio to that COPY and the peak memory of
// the move. Run it with bench/run-transferencia, which makes a private cluster for it.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "receivables/devolucoes/TransferenciaCaixas.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QRegularExpression>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;
int gCaixas = 5000;
QString gHost, gMaster;

void setUp()
{
    gCaixas = qEnvironmentVariableIsSet("TULVA_BENCH_CAIXAS") ? qEnvironmentVariableIntValue("TULVA_BENCH_CAIXAS") : 5000;
    const QString admin = test::TestDatabase::instance().adminConninfo();
    gHost = QRegularExpression(QStringLiteral("host=(\\S+)")).match(admin).captured(1);
    gMaster = test::TestDatabase::instance().name() + QStringLiteral("_m");
    auto postgres = platform::Connection::open(QStringLiteral("host=%1 dbname=postgres user=postgres").arg(gHost));
    postgres->execute(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE tulva_template").arg(gMaster));
    bench::Psql({QStringLiteral("ALTER SERVER master OPTIONS (SET host '%1', SET dbname '%2')").arg(gHost, gMaster)});
    const QString produtos = QStringLiteral(
        "INSERT INTO %1produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1, 'COSTELA'), (2, 2, 'KIT');"
        "INSERT INTO %1composicao VALUES (2, 1);");
    bench::Psql({produtos.arg(QStringLiteral("tulva_ven.")), produtos.arg(QStringLiteral("master.")),
                 QStringLiteral("INSERT INTO tulva_ven.pedido (sequencial_pedido) VALUES (10), (20)"),
                 QStringLiteral("INSERT INTO master.pedido (sequencial_pedido) VALUES (30)"),
                 // The origin's items and boxes: 10 items of product 1; the destinations receive it as a component.
                 QStringLiteral("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                                "SELECT g, 10, 1 FROM generate_series(1, 10) g"),
                 QStringLiteral("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (21, 20, 2)"),
                 QStringLiteral("INSERT INTO master.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (31, 30, 2)"),
                 QStringLiteral("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, "
                                "sequencial_produto, quantidade, peso, id_lote) "
                                "SELECT g, 1 + g % 10, 100000 + g, 1, 1, 12.5, 7 FROM generate_series(1, %1) g")
                     .arg(gCaixas),
                 QStringLiteral("ANALYZE")});
}

void tearDown()
{
    auto postgres = platform::Connection::open(QStringLiteral("host=%1 dbname=postgres user=postgres").arg(gHost));
    postgres->execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(gMaster));
}

// The box rows, as the database hands them out at its fastest.
void PsqlCopyCaixas(benchmark::State& state)
{
    gCopySegundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT * FROM tulva_ven.item_pedido_lote"));
    state.SetItemsProcessed(state.iterations() * gCaixas);
}

// Every box of order 10, as the window hands them to the move.
PedidoTransferencia pedido(platform::Connection& banco, Link destino)
{
    PedidoTransferencia p;
    p.origem = {10, Link::Local, 0};
    p.destino = {destino == Link::Local ? 20.0 : 30.0, destino, 0};
    const platform::Result r = banco.exec(QStringLiteral(
        "SELECT id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto FROM tulva_ven.item_pedido_lote"));
    for (int i = 0; i < r.rowCount(); ++i)
        p.caixas.push_back({r.value(i, 0).toDouble(), r.value(i, 1).toDouble(), r.value(i, 2).toDouble(),
                            r.value(i, 3).toDouble(), QStringLiteral("00000001 - COSTELA")});
    return p;
}

void Move(benchmark::State& state, Link destino)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    const PedidoTransferencia p = pedido(*banco, destino);
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        banco->execute(QStringLiteral("BEGIN"));
        const ResultadoTransferencia r = TransfereCaixas(*banco, p);
        if (r.movidas != gCaixas) state.SkipWithError("not every box moved");
        banco->execute(QStringLiteral("ROLLBACK"));
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * gCaixas);
}

void MoveLocal(benchmark::State& state) { Move(state, Link::Local); }
void MoveParaMaster(benchmark::State& state) { Move(state, Link::Remoto); }

} // namespace

BENCHMARK(PsqlCopyCaixas)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MoveLocal)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MoveParaMaster)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    const int rc = bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); });
    try {
        tearDown();
    } catch (const std::exception&) {
    }
    return rc;
}
