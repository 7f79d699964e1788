// The items' recalculation after a header value: one open note of 990 items (the NF-e's largest)
// whose header discount is typed and left in the detail window (`DBEdit8Exit`), so that every
// item's discount share, ICMS base and value are figured again through the item tax kernel, the
// rounding residue put on the first of the largest items, the items written and their cost
// distribution moved (one statement each), the unit costs set and the automatic tax summary made
// again, in one unit; then the items and the summary read again and the summary's first CFOP
// checked. ITEM_ENTRADA holds 20,000 and then 200,000 other items around it (company 81's older
// notes of 100 items each, with their summaries and cost distributions): a company's scale is the
// items it has stored, not the size of one note, which the NF-e caps at 990. Peak memory of the
// recalculations (VmHWM, reset before them).
// The anchor, in the same run: psql replaying in one session every statement the recalculation
// sent, as the server's statement log has them (log_min_duration_statement 0 for the first pass
// only, each statement with its parameters written in; the five costliest printed on stderr): the
// database's own share of the same work. Before each pass and each replay the note is put back as
// it was (its items, distribution and summary rows written again), so both sides meet the same
// rows. Run it with bench/run-recalculo, which makes a private cluster and gives the server's log
// file (TULVA_BENCH_SERVER_LOG).
#include "entry_notes/DetalheEntradaBench.h"

#include "BenchDatabase.h"
#include "ReproducaoServidor.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

constexpr int kItens = 990;
constexpr int kNota = 12785;         // the note recalculated
constexpr double kDesconto = 1000.0; // the header discount typed
QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gRecalculos, gReproducoes; // seconds of one recalculation and of its replay, by size

// Each note's cost distribution between notes `de` and `ate`: per material and stock room of its
// items, 60 % of their total to the cost object DESOSSA and the rest to ABATE.
QString Distribuicao(const QString& de, const QString& ate)
{
    return uR"(
      INSERT INTO tulva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
             codigo_objeto_custo, valor)
      SELECT g.nota, g.material, g.almoxarifado, o.objeto,
             CASE WHEN o.objeto = 12701 THEN round(g.total * 0.6, 2) ELSE g.total - round(g.total * 0.6, 2) END
        FROM (SELECT sequencial_nota_entrada AS nota, codigo_material AS material, codigo_almoxarifado AS almoxarifado,
                     sum(valor_total) AS total
                FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada BETWEEN %1 AND %2
               GROUP BY 1, 2, 3) g
       CROSS JOIN (VALUES (12701), (12702)) AS o (objeto)
       ORDER BY g.nota, g.material, g.almoxarifado, o.objeto)"_s.arg(de, ate);
}

// The other items up to `total`, with their notes' cost distributions.
void Armazena(int total)
{
    const int antes = bench::entrada::ItensArmazenados();
    if (total <= antes) return;
    bench::entrada::ArmazenaItens(total);
    bench::Psql({Distribuicao(QString::number(4000000 + antes / bench::entrada::kItensPorNota + 1),
                              QString::number(4000000 + total / bench::entrada::kItensPorNota)),
                 u"ANALYZE tulva_mat.objeto_custo_item_entrada"_s});
}

// The note as it was before any recalculation: 990 items of the seed's stock materials in their
// rooms at 10,00 a kg (1 to 20 kg), ICMS "000" at 12 % on their value (every third "040",
// exempt), none changed by hand and no share of a note discount yet; the products total their
// sum, no discount; its cost distribution and its automatic ICMS line of those items.
void PoeNota()
{
    bench::Psql({u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 uR"(
      INSERT INTO tulva_mat.item_entrada
             (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
              unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa, valor_unitario_item, valor_unitario,
              valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item, aplicacao_direta, utilizacao,
              codigo_situacao_tributaria, codigo_natureza_operacao, base_calculo_icms, icms, reducao_icms, valor_icms_nfe,
              desconto_nota, despesas_acessorias, acrescimo_nota, valor_frete, tributacao_alterada_manual,
              situacao_tributaria_pis, situacao_tributaria_cofins)
      SELECT %1 * 1000 + g, %1, m.material, m.almoxarifado, 'KG', 'KG', 1 + g % 20, 1 + g % 20, 1 + g % 20, 1,
             10.00, 10.00, 10.00 * (1 + g % 20), 10.00 * (1 + g % 20), 0, 0, 0, 'C',
             CASE WHEN g % 3 = 0 THEN '040' ELSE '000' END, 1101.0,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 10.00 * (1 + g % 20) END, CASE WHEN g % 3 = 0 THEN 0 ELSE 12 END, 0,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 1.20 * (1 + g % 20) END, 0, 0, 0, 0, 0, 70, 70
        FROM generate_series(1, %2) g
       CROSS JOIN LATERAL (SELECT (ARRAY[12701, 12703, 12701])[1 + g % 3] AS material,
                                  (ARRAY[12702, 12701, 12702])[1 + g % 3] AS almoxarifado) m)"_s.arg(kNota).arg(kItens),
                 Distribuicao(QString::number(kNota), QString::number(kNota)),
                 uR"(
      INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
             base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem)
      SELECT sequencial_nota_entrada, 1, 1101.0, sum(base_calculo_icms), 12, sum(valor_icms_nfe), 1, 'A'
        FROM tulva_mat.item_entrada
       WHERE sequencial_nota_entrada = %1 AND base_calculo_icms > 0
       GROUP BY sequencial_nota_entrada)"_s.arg(kNota),
                 uR"(
      UPDATE tulva_mat.nota_entrada
         SET total_produtos = (SELECT sum(valor_total) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1),
             valor_total = (SELECT sum(valor_total) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1),
             descontos = 0
       WHERE sequencial_nota_entrada = %1)"_s.arg(kNota)});
}

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    bench::entrada::PreparaBanco(*banco);
    // The note recalculated: supplier 4081's NF-e of the purchase category 12701, entered 3 days
    // ago, open; its items come with PoeNota.
    bench::entrada::InsereNotaAberta(*banco, kNota);
}

// The header discount typed into the open note and its edit left, as the user does; no message
// may show (the recalculation asks nothing of items none changed by hand). Its seconds.
double Recalcula(bench::entrada::Detalhe& d)
{
    platform::Query& n = d.console->Q_Nota_Entrada();
    const qsizetype mensagens = d.ui.messages().size();
    n.field(u"DESCONTOS"_s).setValue(kDesconto);
    QElapsedTimer relogio;
    relogio.start();
    d.janela->DBEdit8Exit();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (d.ui.messages().size() != mensagens)
        throw std::runtime_error("the recalculation showed \"" + d.ui.messages().last().text.toStdString() + "\"");
    return segundos;
}

// The note holds what the recalculation wrote: its 990 items sharing the whole discount, its
// distribution moved by as much, and its automatic ICMS line of the items' new bases.
void Confere(platform::Connection& banco)
{
    const platform::Result r = banco.exec(uR"(
        SELECT (SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota),
               (SELECT sum(desconto_nota) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota),
               (SELECT sum(valor_total) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)
                 - (SELECT sum(valor) FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = :nota),
               (SELECT sum(base_calculo_icms) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota),
               (SELECT sum(base_calculo) FROM tulva_mat.tributacao_entrada
                 WHERE sequencial_nota_entrada = :nota AND origem = 'A' AND codigo_tipo_imposto = 1))"_s,
                                          {{u"nota"_s, kNota}});
    const int itens = r.value(0, 0).toInt();
    const double desconto = r.value(0, 1).toDouble(), distribuido = r.value(0, 2).toDouble();
    const double bases = r.value(0, 3).toDouble(), resumo = r.value(0, 4).toDouble();
    if (itens != kItens || std::abs(desconto - kDesconto) > 0.005 || std::abs(distribuido - kDesconto) > 0.005
        || std::abs(bases - resumo) > 0.005)
        throw std::runtime_error("the note holds " + std::to_string(itens) + " items sharing " + std::to_string(desconto)
                                 + " of discount, its distribution " + std::to_string(distribuido) + " less, bases "
                                 + std::to_string(bases) + " and ICMS line " + std::to_string(resumo));
}

// One argument: the other items stored. The first pass recorded (its statements are the anchor),
// then each iteration: the note put back, the recalculation (timed), the note put back, psql's
// replay (timed apart) checked.
void RecalculaItens(benchmark::State& state)
{
    Armazena(int(state.range(0)));
    PoeNota();
    bench::entrada::Detalhe detalhe;
    bench::Registro registro;
    detalhe.NaNota(kNota, [&] { registro = bench::RegistraPasse(detalhe.banco(), [&] { Recalcula(detalhe); }); });
    Confere(detalhe.banco());
    const int armazenados = bench::entrada::ItensArmazenados();
    bench::Perfil(registro, u"server time of the recorded pass (%1 other items)"_s.arg(armazenados));
    const QString arquivo = gDir->filePath(u"recalculo-%1.sql"_s.arg(armazenados));
    bench::EscreveReproducao(registro, arquivo);
    // The replay meets the rows the recalculation met, and writes what it wrote.
    PoeNota();
    bench::Reproduz(arquivo);
    Confere(detalhe.banco());

    double somaRecalculos = 0, somaReproducoes = 0, pico = 0, crescimento = 0;
    QElapsedTimer relogio;
    for (auto _ : state) {
        PoeNota();
        double segundos = 0;
        detalhe.NaNota(kNota, [&] {
            const double antes = bench::CurrentMemoryMb();
            bench::ResetPeakMemory();
            segundos = Recalcula(detalhe);
            pico = std::max(pico, bench::StepPeakMemoryMb());
            crescimento = std::max(crescimento, bench::StepPeakMemoryMb() - antes);
        });
        Confere(detalhe.banco());
        state.SetIterationTime(segundos);
        somaRecalculos += segundos;
        PoeNota();
        relogio.start();
        bench::Reproduz(arquivo);
        somaReproducoes += relogio.nsecsElapsed() / 1e9;
        Confere(detalhe.banco());
    }
    const double n = double(state.iterations());
    gRecalculos[state.range(0)] = somaRecalculos / n;
    gReproducoes[state.range(0)] = somaReproducoes / n;
    state.counters["other_items"] = double(armazenados);
    state.counters["statements"] = double(registro.comandos.size());
    state.counters["ms_per_recalculation"] = 1000 * somaRecalculos / n;
    state.counters["replay_ms"] = 1000 * somaReproducoes / n;
    state.counters["ratio_to_replay"] = somaReproducoes > 0 ? somaRecalculos / somaReproducoes : 0;
    state.counters["peak_rss_mib"] = pico;
    state.counters["growth_mib"] = crescimento;
    state.SetItemsProcessed(state.iterations() * kItens);
}

void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "recalculation", gRecalculos, gReproducoes, "replay"); }

} // namespace

BENCHMARK(RecalculaItens)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
