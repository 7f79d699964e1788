// The purchase-order picker's lookup of pending orders ("Detalhes Ordem Compra", `b_pesquisa`) on
// note 13801 (company 81, supplier 4081, issued 1 December 2026; seed ordens_compra_nota) over the
// supplier's family (4081 and its branch 13882) with 20,000 and then 200,000 order items: orders
// of ten items, every 25th closed by hand, every fourth item received in full. At each size, in
// the same run:
// - COPY of the bare ITEM_COMPRA rows the lookup sums;
// - COPY of the lookup's statement as the picker sent it (its parameters written in, JIT off),
//   with its ratio to the bare rows' COPY, also net of psql's own start (PsqlInicio, once);
// - the lookup opened by the picker's own command through the detail window and read into its
//   dataset, with its ratio to that COPY and the peak resident memory of the step (VmHWM, reset
//   before it).
// Run it with bench/run-ordens, which makes a private cluster.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Ordem_Novo.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Query.h"

#include "DetalheEntradaBench.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

constexpr int kNota = 13801;
constexpr int kItensPorOrdem = 10;

QTemporaryDir* gDir = nullptr;
int gArmazenados = 0;               // the bench's order items so far
double gInicioPsql = 0;             // psql's own start, login and a one-row COPY, seconds
std::map<int64_t, double> gBare;     // COPY of the bare item rows, seconds, by size
std::map<int64_t, double> gCopia;    // COPY of the lookup's statement, seconds, by size
std::map<int64_t, double> gPicker;   // the picker's lookup read into its dataset, seconds, by size
std::map<int64_t, int> gLinhas;      // the rows the lookup listed, by size
QString gTexto;                      // the lookup's statement as the picker sent it, values written in

// The order items up to `total`: order k of year 2025 (number 2,000,000 + k, document "B k") of
// 4081 or its branch 13882 in turns, issued in October and November 2026, index 1, sent and
// approved, every 25th closed by hand; its ten items of the seed's materials (goods 12701 and
// 12706, service 12702), 5 each ordered, every fourth received in full, the others 0 to 2.
void ArmazenaOrdens(int total)
{
    if (total <= gArmazenados) return;
    const int de = gArmazenados / kItensPorOrdem + 1, ate = total / kItensPorOrdem;
    bench::Psql({uR"(
      INSERT INTO tulva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa, codigo_fornecedor,
             data_emissao, valor_total, codigo_indice, enviada, aprovado, data_baixa, direta, valor_descontos, valor_ipi,
             valor_acrescimos, id_integracao, previsao_entrega)
      SELECT 2025, 2000000 + k, 'B ' || k, 81, (ARRAY[4081, 13882])[1 + k % 2], timestamp '2026-10-01' + (k % 60) * interval '1 day',
             500.00, 1, 1, 'S', CASE WHEN k % 25 = 0 THEN timestamp '2026-11-30' END, 0, 0, 0, 0, 'NB' || k,
             timestamp '2026-11-15' + (k % 40) * interval '1 day'
        FROM generate_series(%1, %2) k)"_s.arg(de).arg(ate),
                 uR"(
      INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material,
             quantidade, quantidade_recebida, unidade, valor_unitario, valor_total, codigo_almoxarifado, codigo_natureza_operacao,
             aprovado)
      SELECT 2025, 2000000 + k, s, 900000000 + (k - 1) * %3 + s, (ARRAY[12701, 12706, 12702])[1 + s % 3], 5,
             CASE WHEN s % 4 = 0 THEN 5 ELSE s % 3 END, (ARRAY['KG', 'UN', 'UN'])[1 + s % 3], 10.00, 50.00,
             (ARRAY[12702, 12701, 12701])[1 + s % 3], 1101.0, 1
        FROM generate_series(%1, %2) k CROSS JOIN generate_series(1, %3) s)"_s.arg(de).arg(ate).arg(kItensPorOrdem),
                 u"ANALYZE tulva_mat.ordem_compra"_s, u"ANALYZE tulva_mat.item_compra"_s});
    gArmazenados = total;
}

void Prepara()
{
    auto banco = test::TestDatabase::instance().connect();
    bench::entrada::PreparaBanco(*banco);
    test::Semeia(*banco, {"postagem_itens_entrada", "ordens_compra_nota"});
}

// The console with its detail window, the picker's slot filled as the application fills it;
// each step makes its own and lets it go before the application ends.
std::unique_ptr<bench::entrada::Detalhe> Janela()
{
    entry_notes::detail::RegistraJanelaOrdemCompra();
    return std::make_unique<bench::entrada::Detalhe>();
}

// The picker's lookup run once through its command; the dialog, while up, hands its dataset to
// `lido` and is cancelled.
void Pesquisa(bench::entrada::Detalhe& d, const std::function<void(platform::Query&)>& lido)
{
    auto* picker = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_Ordem_Novo*>(d.janela->F_Nota_Entrada_Detalhe_Ordem_Novo.data());
    if (!picker) throw std::runtime_error("the detail window has no purchase-order picker");
    d.ui.onModal([&](QDialog& dialogo) {
        auto* p = qobject_cast<frame::TF_PesquisaGlobal*>(&dialogo);
        if (!p) throw std::runtime_error("the picker opened no lookup");
        lido(*p->Query);
        return int(QDialog::Rejected);
    });
    picker->b_pesquisaClick();
}

// psql's own start, login and a one-row COPY: the part of each anchor that does not grow with the
// rows, taken off both sides of the net ratio of the two COPYs so that it compares across sizes.
void PsqlInicio(benchmark::State& state) { gInicioPsql = bench::PsqlCopyOut(state, u"SELECT 1"_s); }

// The seconds of an anchor beyond psql's start.
double Liquido(double segundos) { return std::max(segundos - gInicioPsql, 1e-6); }

void PsqlCopyItens(benchmark::State& state)
{
    ArmazenaOrdens(int(state.range(0)));
    gBare[state.range(0)] = bench::PsqlCopyOut(state, u"SELECT i.* FROM tulva_mat.item_compra i"_s);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PsqlCopyPesquisa(benchmark::State& state)
{
    // The statement as the picker sends it, taken from its dataset once.
    const auto janela = Janela();
    bench::entrada::Detalhe& d = *janela;
    d.NaNota(kNota, [&] { Pesquisa(d, [](platform::Query& q) { gTexto = bench::TextoComParametros(q); }); });
    bench::PrintPlanIfAsked(gTexto);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql({u"SET jit = off"_s, u"COPY (%1) TO STDOUT"_s.arg(gTexto)});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    gCopia[state.range(0)] = segundos;
    const double bare = gBare[state.range(0)];
    state.counters["ratio_to_bare_rows"] = bare > 0 ? segundos / bare : 0;
    state.counters["net_ratio_to_bare_rows"] = bare > 0 ? Liquido(segundos) / Liquido(bare) : 0;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PesquisaOrdens(benchmark::State& state)
{
    const auto janela = Janela();
    bench::entrada::Detalhe& d = *janela;
    int linhas = 0;
    double segundos = 0, pico = 0, antes = 0;
    d.NaNota(kNota, [&] {
        Pesquisa(d, [](platform::Query&) {}); // the first call prepares the window's statements
        bench::ResetPeakMemory();
        antes = bench::CurrentMemoryMb();
        QElapsedTimer relogio;
        relogio.start();
        for (auto _ : state) Pesquisa(d, [&](platform::Query& q) { linhas = q.recordCount(); });
        segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
        pico = bench::StepPeakMemoryMb();
    });
    // Every order of the family but the closed ones; the seed adds its own two.
    const int esperadas = int(state.range(0) / kItensPorOrdem) * 24 / 25;
    if (linhas < esperadas) state.SkipWithError("the lookup listed too few orders");
    gPicker[state.range(0)] = segundos;
    gLinhas[state.range(0)] = linhas;
    const double copia = gCopia[state.range(0)];
    state.counters["ratio_to_copy"] = copia > 0 ? segundos / copia : 0;
    state.counters["peak_rss_mib"] = pico;
    state.counters["growth_mib"] = pico - antes;
    state.counters["rows"] = linhas;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The sizes side by side: the picker's seconds against its COPY, and that COPY against the bare rows'.
void Resumo(benchmark::State& state)
{
    bench::RazoesPorTamanho(state, "picker", gPicker, gCopia);
    for (const auto& [tamanho, copia] : gCopia) {
        const double bare = gBare[tamanho];
        state.counters["copy_x_bare_" + std::to_string(tamanho)] = bare > 0 ? copia / bare : 0;
        state.counters["net_copy_x_bare_" + std::to_string(tamanho)] = bare > 0 ? Liquido(copia) / Liquido(bare) : 0;
        state.counters["rows_" + std::to_string(tamanho)] = gLinhas[tamanho];
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("PsqlInicio", PsqlInicio)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
    for (int64_t tamanho : {20000, 200000}) {
        benchmark::RegisterBenchmark("PsqlCopyItens", PsqlCopyItens)->Arg(tamanho)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        benchmark::RegisterBenchmark("PsqlCopyPesquisa", PsqlCopyPesquisa)->Arg(tamanho)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        benchmark::RegisterBenchmark("PesquisaOrdens", PesquisaOrdens)->Arg(tamanho)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
    }
    benchmark::RegisterBenchmark("Resumo", Resumo)->Iterations(1);
    return bench::RunDatabaseBenchmarks(argc, argv, gDir, Prepara);
}
