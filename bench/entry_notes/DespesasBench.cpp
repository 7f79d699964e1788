// The trip-expense selection ("Distribuição Financiera de Despesa") of item 147421 of note 14742
// (company 81, supplier 4081; seed importacao_despesas_item_entrada) over the supplier's expenses:
// 20,000 and then 200,000 of them, on trips of 20 expenses, of the company's two accounts (every
// 20th of an account of company 82), every fifth with the fleet truck and a cost object, every
// tenth already used by a line. At each size, in the same run:
// - COPY of the bare CTE_VIAGEM_DESPESA rows;
// - COPY of the selection's statement as the window sends it (its parameters written in, JIT
//   off), with its ratio to the bare rows' COPY, also net of psql's own start (PsqlInicio, once);
// - the selection made through the item window's slot and shown (its list read into its dataset),
//   with its ratio to that COPY and the peak resident memory of the step (VmHWM, reset before it).
// Run it with bench/run-despesas, which makes a private cluster.
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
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

constexpr int kNota = 14742;
constexpr int kItem = 147421;

QTemporaryDir* gDir = nullptr;
int gArmazenadas = 0;              // the bench's expenses so far
double gInicioPsql = 0;            // psql's own start, login and a one-row COPY, seconds
std::map<int64_t, double> gBare;    // COPY of the bare expense rows, seconds, by size
std::map<int64_t, double> gCopia;   // COPY of the selection's statement, seconds, by size
std::map<int64_t, double> gJanela;  // the selection's list read into its dataset, seconds, by size
std::map<int64_t, int> gLinhas;     // the rows the selection listed, by size
QString gTexto;                     // the selection's statement as the window sent it, values written in

// The supplier's expenses up to `total`, from key 900,000,001: trip 900,000 + k / 20, accounts
// 12731 and 12732 of company 81 in turns (every 20th 14749 of company 82), every fifth with the
// truck 127311 and cost object 12731, every tenth used by line 127311.
void ArmazenaDespesas(int total)
{
    if (total <= gArmazenadas) return;
    bench::Psql({uR"(
      INSERT INTO tulva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, id_objeto_custo_item_entrada, descricao, valor,
             quantidade, despesa_valor, id_bem, codigo_conta_contabil, codigo_objeto_custo, codigo_fornecedor)
      SELECT 900000000 + k, 900000 + k / 20, CASE WHEN k % 10 = 0 THEN 127311 END, 'DESPESA ' || k, 10.00 + k % 90,
             1 + k % 4, 10.00 + k % 90, CASE WHEN k % 5 = 0 THEN 127311 END,
             CASE WHEN k % 20 = 0 THEN 14749 ELSE (ARRAY[12731, 12732])[1 + k % 2] END, CASE WHEN k % 5 = 0 THEN 12731 END, 4081
        FROM generate_series(%1, %2) k)"_s.arg(gArmazenadas + 1).arg(total),
                 u"ANALYZE tulva_fis.cte_viagem_despesa"_s});
    gArmazenadas = total;
}

void Prepara()
{
    auto banco = test::TestDatabase::instance().connect();
    bench::entrada::PreparaBanco(*banco);
    test::Semeia(*banco, {"distribuicao_itens_entrada", "importacao_despesas_item_entrada"});
}

// The item open in the item window on the note, `passo` run while it shows; nothing saved.
void NoItem(bench::entrada::Detalhe& d, const std::function<void(entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo&)>& passo)
{
    d.NaNota(kNota, [&] {
        auto* item = qobject_cast<entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo*>(d.janela->F_Nota_Entrada_Detalhe_Item_Novo.data());
        if (!item) throw std::runtime_error("the detail window has no item window");
        platform::Query& itens = *d.janela->Q_Item_Entrada;
        if (!itens.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, kItem)) throw std::runtime_error("the note lists no item 147421");
        std::exception_ptr falha;
        d.ui.onModal([&](QDialog&) {
            try {
                passo(*item);
            } catch (...) {
                falha = std::current_exception();
            }
            return int(QDialog::Rejected);
        });
        item->AlteraRegistro(itens);
        if (falha) std::rethrow_exception(falha);
    });
}

// The selection made by the item window's slot and shown: its opening reads the list.
int Selecao(entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo& item, QString* texto = nullptr)
{
    const std::unique_ptr<QDialog> tela(entry_notes::items::SubJanelasItemEntrada().despesaViagem(item));
    auto* selecao = qobject_cast<entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Despesa_Novo*>(tela.get());
    if (!selecao) throw std::runtime_error("the trip-expense slot made no selection");
    selecao->show();
    const int linhas = selecao->Q_ViagemDespesa->recordCount();
    if (texto) *texto = bench::TextoComParametros(*selecao->Q_ViagemDespesa);
    selecao->close();
    return linhas;
}

void PsqlInicio(benchmark::State& state) { gInicioPsql = bench::PsqlCopyOut(state, u"SELECT 1"_s); }

double Liquido(double segundos) { return std::max(segundos - gInicioPsql, 1e-6); }

void PsqlCopyDespesas(benchmark::State& state)
{
    ArmazenaDespesas(int(state.range(0)));
    gBare[state.range(0)] = bench::PsqlCopyOut(state, u"SELECT d.* FROM tulva_fis.cte_viagem_despesa d"_s);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PsqlCopySelecao(benchmark::State& state)
{
    {
        bench::entrada::Detalhe d;
        NoItem(d, [](entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo& item) { Selecao(item, &gTexto); });
    }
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

void SelecaoDespesas(benchmark::State& state)
{
    bench::entrada::Detalhe d;
    int linhas = 0;
    double segundos = 0, pico = 0, antes = 0;
    NoItem(d, [&](entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo& item) {
        Selecao(item); // the first call prepares the statement
        bench::ResetPeakMemory();
        antes = bench::CurrentMemoryMb();
        QElapsedTimer relogio;
        relogio.start();
        for (auto _ : state) linhas = Selecao(item);
        segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
        pico = bench::StepPeakMemoryMb();
    });
    // The free ones of the company's accounts: nine in ten, less the other company's twentieths.
    const int esperadas = int(state.range(0) * 17 / 20);
    if (linhas < esperadas) state.SkipWithError("the selection listed too few expenses");
    gJanela[state.range(0)] = segundos;
    gLinhas[state.range(0)] = linhas;
    const double copia = gCopia[state.range(0)];
    state.counters["ratio_to_copy"] = copia > 0 ? segundos / copia : 0;
    state.counters["peak_rss_mib"] = pico;
    state.counters["growth_mib"] = pico - antes;
    state.counters["rows"] = linhas;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Resumo(benchmark::State& state)
{
    bench::RazoesPorTamanho(state, "selection", gJanela, gCopia);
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
        benchmark::RegisterBenchmark("PsqlCopyDespesas", PsqlCopyDespesas)->Arg(tamanho)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        benchmark::RegisterBenchmark("PsqlCopySelecao", PsqlCopySelecao)->Arg(tamanho)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        benchmark::RegisterBenchmark("SelecaoDespesas", SelecaoDespesas)->Arg(tamanho)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
    }
    benchmark::RegisterBenchmark("Resumo", Resumo)->Iterations(1);
    return bench::RunDatabaseBenchmarks(argc, argv, gDir, Prepara);
}
