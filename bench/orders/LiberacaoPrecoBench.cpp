// The hidden release list's search, as the order detail runs it at each release made from an
// order item: the company selected and "&Localiza", the releases' query opened and read, on N
// releases of company 1 (20,000 unless the first argument says; 200,000 the large run), with the
// step's peak memory. Beside it, in the same run: psql's COPY of the search's own statement (as
// the list bound it, the parameter written in: the same rows and joins, the anchor of the ratio)
// and psql's COPY of the plain release rows, reported only. Run it with bench/run-liberacoes.
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "orders/prices/TF_LiberacaoPreco.h"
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

int gLiberacoes = 20000;
QTemporaryDir* gDir = nullptr;
double gCopyListaSegundos = 0;
QStringList gCopiaLista;

// The releases of the run, from key 1,000,001: of the seed's three customers, agent 861, table
// 86, the three products in turn, dated over the last two years, a tenth made from an order item,
// every fifth with a final date.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "pedidos"});
    const QString n = QString::number(gLiberacoes);
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,
                                             sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_produto,
                                             preco_anterior, preco_liberado, data_vencimento, data_vencimento_final, comissao,
                                             altera_comissao, preco_custo_anterior, preco_custo_liberado, altera_preco_custo,
                                             venda_liberada, liberado_preco_fora_alcada, peso_minimo_liberacao, rede,
                                             sequencial_item_pedido, usuario)
      SELECT g, 1, 8611 + g % 3, 861, 861, CASE WHEN g % 2 = 0 THEN 861 END, 8601 + g % 3,
             30 + g % 7, 28 + g % 5, current_date - g % 730, CASE WHEN g % 5 = 0 THEN current_date - g % 730 + 30 END,
             g % 3, g % 2, 20, 0, 0, g % 2, 0, CASE WHEN g % 4 = 0 THEN 50 END, 0, CASE WHEN g % 10 = 0 THEN g END,
             'VENDEDOR_86'
        FROM generate_series(1000001, 1000000 + %1) g;
    )").arg(n),
                 QStringLiteral("ANALYZE")});
}

// The list as the order detail holds it: created, never shown.
struct Lista {
    int pesquisa()
    {
        janela.SelecionaEmpresa(1);
        janela.B_LocalizaClick();
        return janela.MainTable->recordCount();
    }
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    orders::prices::TF_LiberacaoPreco janela;
};

void PsqlCopyLinhasLiberacoes(benchmark::State& state)
{
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state)
        bench::Psql({QStringLiteral("COPY (SELECT l.* FROM tulva_ven.liberacao_preco l WHERE l.codigo_empresa = 1) TO STDOUT")});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_list_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.SetItemsProcessed(state.iterations() * gLiberacoes);
}

void PsqlCopyListaLiberacoes(benchmark::State& state)
{
    Lista lista;
    if (lista.pesquisa() < gLiberacoes) {
        state.SkipWithError("wrong row count");
        return;
    }
    gCopiaLista = {QStringLiteral("COPY (%1) TO STDOUT").arg(bench::TextoComParametros(*lista.janela.MainTable))};
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(gCopiaLista);
    gCopyListaSegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * gLiberacoes);
}

// The hidden list's search: the query closed, opened and read. After each search, outside its
// time, the anchor runs once more (ratio_in_turns).
void PesquisaLiberacoes(benchmark::State& state)
{
    if (gCopiaLista.isEmpty()) {
        state.SkipWithError("PsqlCopyListaLiberacoes must run first");
        return;
    }
    Lista lista;
    const int linhas = lista.pesquisa(); // connects and prepares once
    bench::ResetPeakMemory();
    const bench::SomasEmTurnos somas = bench::EmTurnos(
        state,
        [&] {
            if (lista.pesquisa() < gLiberacoes) state.SkipWithError("wrong row count");
        },
        gCopiaLista);
    const double segundos = somas.passo / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["ratio_to_list_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.counters["ratio_in_turns"] = somas.razao();
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * gLiberacoes);
}

} // namespace

BENCHMARK(PsqlCopyListaLiberacoes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PesquisaLiberacoes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyLinhasLiberacoes)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gLiberacoes);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
