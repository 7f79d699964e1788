// The "FAT" reclassification document of a romaneio of 20,000 and of 200,000 batch rows: its
// header and items queries and the JSON text, beside psql's COPY of the two queries' own rows in
// the same run; the ratio and the step's peak memory. bench/run-reclassificacao runs it.
#include "integrations/registry/TReclassificacao.h"

#include "frame/Sessao.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <map>

using namespace tulva;

namespace {

QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gDocumento, gCopia;

// The romaneio of a size: its number is 9,900,000 + the number of batches / 1,000.
qint64 Romaneio(int64_t lotes) { return 9900000 + lotes / 1000; }

// Orders of ten items, each drawn from the entry movement of one of 50 products and shipped in ten
// batches of another product, in two warehouses: some 300 items in the document.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_mat.material (codigo_material, nome, codigo_tipo_item_efd)
        SELECT 990000 + m, 'Material ' || m, '04' FROM generate_series(1, 50) m;
        INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
        SELECT 990000 + m, 9900000 + m, 'Produto ' || m, 990000 + m FROM generate_series(1, 50) m;
    END $bench$)"));
    for (const int64_t lotes : {int64_t(20000), int64_t(200000)}) {
        const qint64 romaneio = Romaneio(lotes);
        const qint64 pedidos = lotes / 100;
        banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (%1, 1, '2026-03-16');
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_romaneio)
            SELECT CAST(%1 AS bigint) * 10000 + p, p, 1, TIMESTAMP '2026-03-16 08:00:00' - p * INTERVAL '1 minute', %1
              FROM generate_series(1, %2) p;
            INSERT INTO tulva_ven.conta_corrente_produto (seq_conta_corrente, codigo_material, sequencial_produto, operacao, quantidade, peso)
            SELECT CAST(%1 AS bigint) * 100000 + p * 10 + i, 990001 + (p * 10 + i) % 50, 990001 + (p * 10 + i) % 50, 'E', 10, 250
              FROM generate_series(1, %2) p, generate_series(0, 9) i;
            INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                               seq_conta_corrente_entrada)
            SELECT CAST(%1 AS bigint) * 100000 + p * 10 + i, CAST(%1 AS bigint) * 10000 + p, 990001 + (p * 10 + i) % 50, 10, CAST(%1 AS bigint) * 100000 + p * 10 + i
              FROM generate_series(1, %2) p, generate_series(0, 9) i;
            INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, quantidade,
                                                    codigo_almoxarifado)
            SELECT CAST(%1 AS bigint) * 1000000 + p * 100 + i * 10 + b, CAST(%1 AS bigint) * 100000 + p * 10 + i,
                   990001 + ((p * 10 + i) % 50 + 1 + b % 3) % 50, 20 + b * 0.25, 1, 1 + b % 2
              FROM generate_series(1, %2) p, generate_series(0, 9) i, generate_series(0, 9) b;
        END $bench$)").arg(romaneio).arg(pedidos));
    }
    bench::Psql({QStringLiteral("ANALYZE")});
}

// A query of the document with this benchmark's own fixed values in place of its parameters, for
// psql to copy out.
QString ComValores(const char* sql, qint64 romaneio)
{
    return QString::fromUtf8(sql)
        .replace(QStringLiteral(":id_reclassificacao"), QString::number(romaneio))
        .replace(QStringLiteral(":tipo"), QStringLiteral("'FAT'"));
}

void PsqlCopyReclassificacao(benchmark::State& state)
{
    const qint64 romaneio = Romaneio(state.range(0));
    const QString cabecalho = ComValores(integrations::registry::SqlReclassificacao, romaneio);
    const QString itens = ComValores(integrations::registry::SqlItemReclassificacao, romaneio);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state)
        bench::Psql({QStringLiteral("COPY (%1) TO STDOUT").arg(cabecalho), QStringLiteral("COPY (%1) TO STDOUT").arg(itens)});
    gCopia[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void Reclassificacao(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    const QString romaneio = QString::number(Romaneio(state.range(0)));
    bench::ResetPeakMemory();
    size_t itens = 0, bytes = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        const auto documento = integrations::registry::DocumentoReclassificacao(*banco, romaneio, QStringLiteral("I"), QStringLiteral("FAT"));
        if (!documento) {
            state.SkipWithError("the romaneio has nothing to reclassify");
            break;
        }
        const std::string texto = documento->dump();
        itens = (*documento)["dados"]["itens"].size();
        bytes = texto.size();
        benchmark::DoNotOptimize(texto.data());
    }
    gDocumento[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["items"] = double(itens);
    state.counters["json_bytes"] = double(bytes);
}

void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "document", gDocumento, gCopia); }

} // namespace

BENCHMARK(PsqlCopyReclassificacao)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Reclassificacao)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
