// Closing an entry note: one open note of 990 items (the NF-e's largest) closed through the
// detail window's "&Fechar Nota" (the checks before the unit, then in one unit the row locked,
// the return lots, the validation into the note's divergences, the items' text in its titles'
// observations, the divergence counts and the header's save with its commit hook; the stock the
// database posts for the 990 items as the situation becomes "F"). ITEM_ENTRADA and
// NOTA_ENTRADA_DIVERGENCIA hold 20,000 and then 200,000 other rows around it (company 81's older
// notes of 100 items and 100 divergences each): what a company's size can slow down is a read or
// write of one note that meets the other notes' rows. Peak memory of the closes (VmHWM, reset
// before them) and its growth over the memory in use before them.
// The anchor, in the same run: psql's COPY in of the rows a close writes (the note's row and its
// 990 stock movements, copied out after the first close and copied back in under keys of their
// own) inside a transaction rolled back, so every iteration meets the same stored rows. The
// first close is also recorded from the server's log (log_min_duration_statement 0): its
// statements counted and the five costliest printed on stderr, so that a statement sent once a
// row shows. Run it with bench/run-fechamento, which makes a private cluster and gives the
// server's log file (TULVA_BENCH_SERVER_LOG).
#include "entry_notes/DetalheEntradaBench.h"

#include "BenchDatabase.h"
#include "ReproducaoServidor.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

constexpr int kItens = 990;
constexpr int kNota = 12788; // the note closed
QTemporaryDir* gDir = nullptr;
int gDivergencias = 0; // the other divergences stored so far
std::map<int64_t, double> gFechamentos, gCopias; // seconds of one close and of its COPY, by size

// The other items and divergences up to `total`: each stored note's 100 divergences, an
// obligatory one and 99 warnings about its items, every second note's settled ("R").
void Armazena(int total)
{
    bench::entrada::ArmazenaItens(total);
    if (total <= gDivergencias) return;
    bench::Psql({uR"(
      INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia,
             valor_a, valor_b, tipo, situacao)
      SELECT 600000000 + g, 4000000 + (g - 1) / %3 + 1, 'Valor unitário do item ' || (12701 + g % 3) || ' difere do total',
             10.00 * (1 + g % 20), 10.00 * (1 + g % 20) + 0.05, CASE WHEN g % %3 = 1 THEN 'O' ELSE 'A' END,
             CASE WHEN ((g - 1) / %3) % 2 = 0 THEN 'R' ELSE 'P' END
        FROM generate_series(%1, %2) g)"_s.arg(gDivergencias + 1).arg(total).arg(bench::entrada::kItensPorNota),
                 u"ANALYZE tulva_mat.nota_entrada_divergencia"_s});
    gDivergencias = total;
}

// The note as it was before any close: open, 990 items of the seed's stock materials in their
// rooms at 10,00 a kg (1 to 20 kg), ICMS "000" at 12 % (every third "040", exempt), each item's
// goods its quantity times its price and the products total their sum (nothing to diverge), its
// automatic ICMS line of those items; no divergences and no stock of its own.
void PoeNota()
{
    bench::Psql({u"UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.conta_corrente_estoque WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 uR"(
      INSERT INTO tulva_mat.item_entrada
             (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
              unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa, valor_unitario_item, valor_unitario,
              valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item, aplicacao_direta, utilizacao,
              codigo_situacao_tributaria, codigo_natureza_operacao, base_calculo_icms, icms, valor_icms_nfe,
              situacao_tributaria_pis, situacao_tributaria_cofins)
      SELECT %1 * 1000 + g, %1, m.material, m.almoxarifado, 'KG', 'KG', 1 + g % 20, 1 + g % 20, 1 + g % 20, 1,
             10.00, 10.00, 10.00 * (1 + g % 20), 10.00 * (1 + g % 20), 0, 0, 0, 'C',
             CASE WHEN g % 3 = 0 THEN '040' ELSE '000' END, 1101.0,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 10.00 * (1 + g % 20) END, CASE WHEN g % 3 = 0 THEN 0 ELSE 12 END,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 1.20 * (1 + g % 20) END, 70, 70
        FROM generate_series(1, %2) g
       CROSS JOIN LATERAL (SELECT (ARRAY[12701, 12703, 12701])[1 + g % 3] AS material,
                                  (ARRAY[12702, 12701, 12702])[1 + g % 3] AS almoxarifado) m)"_s.arg(kNota).arg(kItens),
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
             valor_total = (SELECT sum(valor_total) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1)
       WHERE sequencial_nota_entrada = %1)"_s.arg(kNota)});
}

// Only the note's state back to open before the next close (its items stay as they are): the
// stock the close posted goes with the situation, and the validation found nothing to record.
void ReabreNota()
{
    bench::Psql({u"UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = %1"_s.arg(kNota)});
}

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    bench::entrada::PreparaBanco(*banco);
    // The purchase category posts stock when its notes close.
    bench::Psql({u"UPDATE tulva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S' WHERE numero = 12701"_s});
    bench::entrada::InsereNotaAberta(*banco, kNota);
}

// "&Fechar Nota" pressed on the open note, as the user does; no message may show. Its seconds.
double Fecha(bench::entrada::Detalhe& d)
{
    if (d.janela->b_conferir_nota->text() != u"&Fechar Nota"_s)
        throw std::runtime_error("the command reads \"" + d.janela->b_conferir_nota->text().toStdString() + "\"");
    const qsizetype mensagens = d.ui.messages().size();
    QElapsedTimer relogio;
    relogio.start();
    d.janela->b_conferir_nota->click();
    const double segundos = relogio.nsecsElapsed() / 1e9;
    if (d.ui.messages().size() != mensagens)
        throw std::runtime_error("the close showed \"" + d.ui.messages().last().text.toStdString() + "\"");
    return segundos;
}

// The note holds what the close wrote: situation "F", one stock entry for each of its 990 items
// of their quantities' sum, no divergence; and the other notes' divergences untouched.
void Confere(platform::Connection& banco)
{
    const platform::Result r = banco.exec(uR"(
        SELECT (SELECT situacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :nota),
               (SELECT count(*) FROM tulva_mat.conta_corrente_estoque WHERE sequencial_nota_entrada = :nota AND operacao = 'E'),
               (SELECT sum(quantidade) FROM tulva_mat.conta_corrente_estoque WHERE sequencial_nota_entrada = :nota)
                 = (SELECT sum(quantidade) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota),
               (SELECT count(*) FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = :nota),
               (SELECT count(*) FROM tulva_mat.nota_entrada_divergencia WHERE id_nota_entrada_divergencia > 600000000))"_s,
                                          {{u"nota"_s, kNota}});
    if (r.value(0, 0).toString() != u"F"_s || r.value(0, 1).toInt() != kItens || !r.value(0, 2).toBool() || r.value(0, 3).toInt() != 0
        || r.value(0, 4).toInt() != gDivergencias)
        throw std::runtime_error("the note is \"" + r.value(0, 0).toString().toStdString() + "\" with " + r.value(0, 1).toString().toStdString()
                                 + " stock rows, " + r.value(0, 3).toString().toStdString() + " divergences, "
                                 + r.value(0, 4).toString().toStdString() + " others' divergences");
}

// The anchor's files: the closed note's row under key 9,912,788 (its access key cleared) and its
// 990 stock movements under keys of their own, copied out by psql; the commands that copy them
// back in, inside a transaction rolled back.
QStringList Ancora()
{
    const QString nota = gDir->filePath(u"nota.copy"_s), estoque = gDir->filePath(u"estoque.copy"_s);
    bench::Psql({uR"(\copy (SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', 9900000 + n.sequencial_nota_entrada, 'chave_acesso_nfe', NULL))).* FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = %1) TO '%2')"_s
                     .arg(kNota)
                     .arg(nota),
                 uR"(\copy (SELECT 900000000 + e.sequencial_item_entrada, e.codigo_material, e.codigo_almoxarifado, e.operacao, e.quantidade, 9900000 + e.sequencial_nota_entrada, e.sequencial_item_entrada FROM tulva_mat.conta_corrente_estoque e WHERE e.sequencial_nota_entrada = %1) TO '%2')"_s
                     .arg(kNota)
                     .arg(estoque)});
    for (const auto& [arquivo, linhas] : {std::pair{nota, 1}, std::pair{estoque, kItens}}) {
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly) || f.readAll().count('\n') != linhas)
            throw std::runtime_error("the anchor's " + arquivo.toStdString() + " does not hold " + std::to_string(linhas) + " rows");
    }
    return {u"BEGIN"_s, u"\\copy tulva_mat.nota_entrada FROM '%1'"_s.arg(nota),
            u"\\copy tulva_mat.conta_corrente_estoque (sequencial_material, codigo_material, codigo_almoxarifado, operacao, quantidade, "
            u"sequencial_nota_entrada, sequencial_item_entrada) FROM '%1'"_s.arg(estoque),
            u"ROLLBACK"_s};
}

// One argument: the other items and divergences stored. The first close recorded (its
// statements counted and profiled) and its rows copied out for the anchor; then each iteration:
// the note reopened, the close (timed), psql's COPY in of its rows (timed apart).
void FechaNota(benchmark::State& state)
{
    Armazena(int(state.range(0)));
    PoeNota();
    bench::entrada::Detalhe detalhe;
    bench::Registro registro;
    detalhe.NaNota(kNota, [&] { registro = bench::RegistraPasse(detalhe.banco(), [&] { Fecha(detalhe); }); });
    Confere(detalhe.banco());
    const int armazenados = bench::entrada::ItensArmazenados();
    bench::Perfil(registro, u"server time of the recorded close (%1 other items and divergences)"_s.arg(armazenados));
    const QStringList ancora = Ancora();

    double somaFechamentos = 0, somaCopias = 0, pico = 0, crescimento = 0;
    QElapsedTimer relogio;
    for (auto _ : state) {
        ReabreNota();
        // The console reads the note open again, as a user's search would.
        detalhe.console->btnLocalizaClick();
        double segundos = 0;
        detalhe.NaNota(kNota, [&] {
            const double antes = bench::CurrentMemoryMb();
            bench::ResetPeakMemory();
            segundos = Fecha(detalhe);
            pico = std::max(pico, bench::StepPeakMemoryMb());
            crescimento = std::max(crescimento, bench::StepPeakMemoryMb() - antes);
        });
        Confere(detalhe.banco());
        state.SetIterationTime(segundos);
        somaFechamentos += segundos;
        relogio.start();
        bench::Psql(ancora);
        somaCopias += relogio.nsecsElapsed() / 1e9;
    }
    const double n = double(state.iterations());
    gFechamentos[state.range(0)] = somaFechamentos / n;
    gCopias[state.range(0)] = somaCopias / n;
    state.counters["other_rows"] = double(armazenados);
    state.counters["statements"] = double(registro.comandos.size());
    state.counters["ms_per_close"] = 1000 * somaFechamentos / n;
    state.counters["copy_ms"] = 1000 * somaCopias / n;
    state.counters["ratio_to_copy"] = somaCopias > 0 ? somaFechamentos / somaCopias : 0;
    state.counters["peak_rss_mib"] = pico;
    state.counters["growth_mib"] = crescimento;
    state.SetItemsProcessed(state.iterations() * kItens);
}

void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "close", gFechamentos, gCopias); }

} // namespace

BENCHMARK(FechaNota)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
