// The romaneio window's two lists as the window opens them: the offered orders of a company on N
// closed orders of the period (20,000 unless the first argument says; 200,000 the large run), with
// their values, weights and marchant counts, and the romaneio list of a romaneio of 500 orders,
// each with the step's peak memory. Beside them, in the same run: psql's COPY of each list's own
// statement (as the window bound it, the parameters written in: the same rows and joins, the
// anchor of the ratio) and psql's COPY of the plain order rows, reported only. Run it with
// bench/run-romaneios.
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "orders/shipping/TF_AdicionaPedidoRomaneio.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

using namespace tulva;

namespace {

int gPedidos = 20000;
constexpr int kRomaneio = 900001;
constexpr int kNoRomaneio = 500;
QTemporaryDir* gDir = nullptr;
double gCopyOferecidos = 0, gCopyRomaneio = 0;
QStringList gCopiaOferecidos, gCopiaRomaneio;

// The orders of the run, from key 1,000,001: closed, of company 1, region 861, February 2026, of
// the seeds' customers 8611 to 8613 and agents 872 and (every tenth) the marchant 871, two items
// each (boxes of 8601 and kilos of 8602); the last 500 on romaneio 900001, a tenth of those with a
// picked batch.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "pedidos", "romaneios"});
    const QString n = QString::number(gPedidos), ultimo = QString::number(1000000 + gPedidos - kNoRomaneio);
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, usuario_visto, expedido)
      VALUES (%3, 1, current_date, 'operador', 0);
      INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao,
                                    data_entrega, situacao, fechado, sequencial_categoria_pedido, sequencial_tabela_preco,
                                    sequencial_condicao_pagamento, id_especie_cobranca, sequencial_regiao_venda, tipo_frete,
                                    codigo_modalidade_frete, situacao_sintegra, sequencial_romaneio, ordem_carregamento)
      SELECT g, g, 1, CASE WHEN g % 10 = 0 THEN 8613 ELSE 8611 + g % 2 END, CASE WHEN g % 10 = 0 THEN 871 ELSE 872 END,
             DATE '2026-02-01' + g % 28, DATE '2026-02-03' + g % 28, 'A', 1, 861, 861, 861, 861, 861, 'C', 3, 'H',
             CASE WHEN g > %2 THEN %3 END, CASE WHEN g > %2 THEN g - %2 END
        FROM generate_series(1000001, 1000000 + %1) g;
      INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida, quantidade,
                                         quantidade_original, valor_unitario, expedido)
      SELECT g * 10 + i, g, CASE i WHEN 1 THEN 8601 ELSE 8602 END, CASE i WHEN 1 THEN 'U' ELSE 'P' END, 5 + g % 7, 5 + g % 7,
             10 + g % 13, 0
        FROM generate_series(1000001, 1000000 + %1) g, generate_series(1, 2) i;
      INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, quantidade)
      SELECT g, g * 10 + 1, 2.6, 1 FROM generate_series(%2 + 1, 1000000 + %1) g WHERE g % 10 = 0;
    )").arg(n, ultimo).arg(kRomaneio),
                 QStringLiteral("ANALYZE")});
}

struct Janela {
    Janela()
    {
        orders::shipping::ContextoListaPedidos c;
        c.empresa = 1;
        c.data = QDate(2026, 2, 1);
        c.dataFinal = QDate(2026, 2, 28);
        janela = std::make_unique<orders::shipping::TF_AdicionaPedidoRomaneio>(c);
        janela->Q_Pedidos->setSql(janela->Q_PedidosRegiao);
        janela->sequencial_romaneio = QString::number(kRomaneio);
    }
    int oferecidos()
    {
        janela->AbrePedidos();
        return janela->Q_Pedidos->recordCount();
    }
    int romaneio()
    {
        janela->AbreRomaneio();
        return janela->Q_Pedido_Romaneio->recordCount();
    }
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<orders::shipping::TF_AdicionaPedidoRomaneio> janela;
};

QStringList Copia(platform::Query& q) { return {QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(bench::TextoComParametros(q))}; }

void PsqlCopyOferecidos(benchmark::State& state)
{
    Janela j;
    if (j.oferecidos() < gPedidos - kNoRomaneio) {
        state.SkipWithError("wrong row count");
        return;
    }
    gCopiaOferecidos = Copia(*j.janela->Q_Pedidos);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(gCopiaOferecidos);
    gCopyOferecidos = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void Oferecidos(benchmark::State& state)
{
    if (gCopiaOferecidos.isEmpty()) {
        state.SkipWithError("PsqlCopyOferecidos must run first");
        return;
    }
    Janela j;
    const int linhas = j.oferecidos();
    bench::ResetPeakMemory();
    const bench::SomasEmTurnos somas = bench::EmTurnos(state, [&] { j.oferecidos(); }, gCopiaOferecidos);
    const double segundos = somas.passo / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["ratio_to_list_copy"] = gCopyOferecidos > 0 ? segundos / gCopyOferecidos : 0;
    state.counters["ratio_in_turns"] = somas.razao();
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
}

void PsqlCopyRomaneio(benchmark::State& state)
{
    Janela j;
    if (j.romaneio() != kNoRomaneio) {
        state.SkipWithError("wrong row count");
        return;
    }
    gCopiaRomaneio = Copia(*j.janela->Q_Pedido_Romaneio);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(gCopiaRomaneio);
    gCopyRomaneio = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void Romaneio(benchmark::State& state)
{
    if (gCopiaRomaneio.isEmpty()) {
        state.SkipWithError("PsqlCopyRomaneio must run first");
        return;
    }
    Janela j;
    const int linhas = j.romaneio();
    bench::ResetPeakMemory();
    const bench::SomasEmTurnos somas = bench::EmTurnos(state, [&] { j.romaneio(); }, gCopiaRomaneio);
    const double segundos = somas.passo / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["ratio_to_list_copy"] = gCopyRomaneio > 0 ? segundos / gCopyRomaneio : 0;
    state.counters["ratio_in_turns"] = somas.razao();
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
}

void PsqlCopyLinhasPedidos(benchmark::State& state)
{
    bench::PsqlCopyOut(state, QStringLiteral("SELECT p.* FROM tulva_ven.pedido p WHERE p.codigo_empresa = 1 AND p.sequencial_romaneio IS NULL"
                                             " AND p.fechado = 1 AND p.data_emissao >= DATE '2026-02-01' AND p.data_emissao < DATE '2026-03-01'"));
}

} // namespace

BENCHMARK(PsqlCopyOferecidos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Oferecidos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyRomaneio)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(Romaneio)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyLinhasPedidos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gPedidos);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
