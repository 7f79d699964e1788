// The traceability document of an order of 20,000 and of 200,000 boxes with their entries (one
// production table every 100 boxes, four quarters deboned into each): the builder's queries into
// the model, the documents' text and their storing, beside psql's COPY of the box and entry
// queries' own rows in the same run; the ratio and the step's peak memory.
// bench/run-rastreabilidade runs it.
#include "integrations/traceability/DocumentoSafeTrace.h"
#include "integrations/traceability/IntegracaoSafeTrace.h"
#include "integrations/traceability/MontaRomaneio.h"

#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <map>

using namespace tulva;
using namespace tulva::integrations::traceability;

namespace {

QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gDocumento, gCopia;

// The load and order of a size: 1,700,000 + the number of boxes / 1,000.
qint64 Romaneio(int64_t caixas) { return 1700000 + caixas / 1000; }
qint64 Tabelas(int64_t caixas) { return caixas / 100; }

// On seed "rastreabilidade" (company 16, customer 1601, product 1601, slaughter records 1601 and
// 1602): the order's one item and note, its boxes made by its production tables, each table's
// order deboning four quarters of the two records.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 16);
    test::Semeia(*banco, "rastreabilidade");
    for (const int64_t caixas : {int64_t(20000), int64_t(200000)}) {
        const qint64 r = Romaneio(caixas);
        banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (%1, 16, '2026-03-10');
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, sequencial_romaneio)
            VALUES (%1, %1, 16, 1601, '2026-03-08', 'F', %1);
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, codigo_cliente, sequencial_romaneio, codigo_empresa)
            VALUES (%1, %1, '1', 'I', %1, 1601, %1, 16);
            INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso)
            VALUES (%1, %1, 1601, %2, %2 * 12.5);
            INSERT INTO tulva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, operacao, data_criacao, id_familia)
            SELECT CAST(%1 AS bigint) * 1000 + t, 16, 'D', '2026-03-04', 1601 + t % 2 FROM generate_series(1, %3) t;
            INSERT INTO tulva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, data_abate, codigo_sif)
            SELECT CAST(%1 AS bigint) * 1000 + t, CAST(%1 AS bigint) * 1000 + t, 1601, '2026-03-01', 1616 FROM generate_series(1, %3) t;
            INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, peso, id_quarteio)
            SELECT CAST(%1 AS bigint) * 10000 + t * 4 + q, 0, 1616, 60, 1601 + q
              FROM generate_series(1, %3) t, generate_series(0, 3) q;
            INSERT INTO tulva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso, id_lote_entrada, id_registro_abate, data_movimento)
            SELECT CAST(%1 AS bigint) * 10000 + t * 4 + q, CAST(%1 AS bigint) * 1000 + t, 60, CAST(%1 AS bigint) * 10000 + t * 4 + q,
                   CASE WHEN q < 2 THEN 1601 ELSE 1602 END, TIMESTAMP '2026-03-04 08:00:00' + q * INTERVAL '1 minute'
              FROM generate_series(1, %3) t, generate_series(0, 3) q;
            INSERT INTO tulva_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, peso, data_producao, data_abate, id_pallet_expedicao,
                                                id_tabela_pcp, id_ordem_producao)
            SELECT CAST(%1 AS bigint) * 1000000 + b, 500000 + b, 1616, 10 + b % 7 * 0.25, TIMESTAMP '2026-03-04 10:00:00', '2026-03-02', b / 40,
                   CAST(%1 AS bigint) * 1000 + 1 + b % %3, CAST(%1 AS bigint) * 1000 + 1 + b % %3
              FROM generate_series(1, %2) b;
            INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, sequencial_produto, quantidade)
            SELECT CAST(%1 AS bigint) * 1000000 + b, %1, CAST(%1 AS bigint) * 1000000 + b, 10 + b % 7 * 0.25, 500000 + b, 1601, 1
              FROM generate_series(1, %2) b;
        END $bench$)").arg(r).arg(caixas).arg(Tabelas(caixas)));
    }
    bench::Psql({QStringLiteral("ANALYZE")});
}

// The box and entry queries with the run's values in place of their parameters.
QStringList Copias(platform::Connection& banco, int64_t caixas)
{
    QStringList ids;
    for (qint64 t = 1; t <= Tabelas(caixas); ++t) ids << QString::number(Romaneio(caixas) * 1000 + t);
    QString sqlCaixas = QString::fromUtf8(SqlCaixasSafeTrace);
    sqlCaixas.replace(QStringLiteral(":sequencial_pedido"), QString::number(Romaneio(caixas))).replace(QStringLiteral(":ha_abate"), QStringLiteral("1"));
    QString sqlEntradas = SqlEntradasSafeTrace(banco, QString());
    sqlEntradas.replace(QStringLiteral(":tabelas"), QStringLiteral("'{%1}'").arg(ids.join(u',')));
    // JIT off as the builder runs the entries (the link's tables have no statistics here).
    return {QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(sqlCaixas),
            QStringLiteral("COPY (%1) TO STDOUT").arg(sqlEntradas)};
}

void PsqlCopyRastreabilidade(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 16);
    const QStringList copias = Copias(*banco, state.range(0));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(copias);
    gCopia[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void Documento(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 16);
    const double r = double(Romaneio(state.range(0)));
    bench::ResetPeakMemory();
    size_t caixas = 0, entradas = 0;
    qsizetype texto = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        const romaneio doc = CriaRomaneioSafeTrace(*banco, r, r);
        GravaXMLSafeTrace(*banco, doc, r);
        const pedido& p = (*doc.pedidos)[0];
        caixas = p.caixas ? p.caixas->size() : 0;
        entradas = p.entradas ? p.entradas->size() : 0;
        texto = GeraXMLSafeTrace(p).size();
    }
    gDocumento[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
    if (caixas != size_t(state.range(0))) state.SkipWithError("the document does not hold every box");
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["boxes"] = double(caixas);
    state.counters["entries"] = double(entradas);
    state.counters["order_mchars"] = double(texto) / 1e6;
}

void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "document", gDocumento, gCopia); }

} // namespace

BENCHMARK(PsqlCopyRastreabilidade)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Documento)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
