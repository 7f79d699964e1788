// Posting entry items: 990 items (the NF-e's largest) posted one at a time into one open note
// through the detail window's item dataset, each through its unit: the post's checks (the 22
// steps and their reads), then in one transaction the row written, the note's totals and the
// automatic tax summary deleted and made again from the note's items. ITEM_ENTRADA holds 20,000
// and then 200,000 other items (company 81's older notes of 100 items each, with their
// summaries). Peak memory of the posts (VmHWM, reset before them).
// The anchor, in the same run: psql replaying in one session every statement those posts sent, as
// the server's statement log has them (log_min_duration_statement 0 for the first pass only, each
// statement with its parameters written in; the five costliest printed on stderr): the database's
// own share of the same posts. Before each replay the posted items and summary are removed again,
// and after it too, so both sides meet the same stored rows. Run it with bench/run-itens-entrada,
// which makes a private cluster and gives the server's log file (TULVA_BENCH_SERVER_LOG).
#include "entry_notes/DetalheEntradaBench.h"

#include "BenchDatabase.h"
#include "ReproducaoServidor.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

constexpr int kItens = 990;
constexpr int kNota = 12780;        // the open note the posts go into
QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gPostagens, gReproducoes; // seconds of 990 posts and of their replay, by size

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    bench::entrada::PreparaBanco(*banco);
    // The open note the posts go into: supplier 4081's NF-e of the purchase category 12701 (stock,
    // boxes), entered 3 days ago, still without items.
    bench::entrada::InsereNotaAberta(*banco, kNota);
}

// The console and its detail window, with the posts this benchmark types.
struct Detalhe : bench::entrada::Detalhe {
    void NaNota(const std::function<void()>& passo) { bench::entrada::Detalhe::NaNota(kNota, passo); }

    // One item typed into the detail's item dataset and posted: 25 kg of the boxes material
    // (12701) in its active room, in boxes of 5, at 20,00 less a cent a line, CFOP 1101, ICMS
    // "000" at 12 % (every third item "040", exempt).
    void Posta(int i)
    {
        platform::Query& q = *janela->Q_Item_Entrada;
        const auto poe = [&q](const char* nome, const QVariant& v) { q.field(QString::fromLatin1(nome)).setValue(v); };
        const double unitario = 20.0 - (i % 100) / 100.0;
        const double valor = 25 * unitario;
        const bool isento = i % 3 == 0;
        q.append();
        poe("CODIGO_MATERIAL", 12701);
        poe("CODIGO_ALMOXARIFADO", 12702);
        poe("CODIGO_UNIDADE_MEDIDA", u"KG"_s);
        poe("UNIDADE_ENTRADA", u"KG"_s);
        poe("QUANTIDADE_UND", 25);
        poe("QUANTIDADE_CONVERSAO", 25);
        poe("QUANTIDADE_CAIXA", 5);
        poe("VALOR_UNITARIO_ITEM", unitario);
        poe("VALOR_UNITARIO", unitario);
        poe("VALOR_MERCADORIA", valor);
        poe("VALOR_TOTAL", valor);
        poe("UTILIZACAO", u"C"_s);
        poe("CODIGO_NATUREZA_OPERACAO", 1101.0);
        poe("CODIGO_SITUACAO_TRIBUTARIA", isento ? u"040"_s : u"000"_s);
        poe("BASE_CALCULO_ICMS", isento ? 0.0 : valor);
        poe("ICMS", isento ? 0 : 12);
        poe("VALOR_ICMS_NFE", isento ? 0.0 : valor * 0.12);
        q.post();
    }

    // kItens posts; none may show a message (each post a clean one). Their seconds.
    double PostaTodas()
    {
        const qsizetype mensagens = ui.messages().size();
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 1; i <= kItens; ++i) Posta(i);
        const double segundos = relogio.nsecsElapsed() / 1e9;
        if (ui.messages().size() != mensagens)
            throw std::runtime_error("a post showed \"" + ui.messages().last().text.toStdString() + "\"");
        return segundos;
    }

    // The note holds what the posts wrote: its 990 items and its automatic summary of them.
    void Confere()
    {
        const int itens = banco().scalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota"_s,
                                         {{u"nota"_s, kNota}}).toInt();
        const double icms = banco().scalar(uR"(
            SELECT COALESCE(sum(imposto_creditado), 0) FROM tulva_mat.tributacao_entrada
             WHERE sequencial_nota_entrada = :nota AND origem = 'A' AND codigo_tipo_imposto = 1)"_s,
                                           {{u"nota"_s, kNota}}).toDouble();
        const double esperado = banco().scalar(uR"(
            SELECT sum(valor_icms_nfe) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)"_s,
                                               {{u"nota"_s, kNota}}).toDouble();
        if (itens != kItens || icms <= 0 || std::abs(icms - esperado) > 0.005)
            throw std::runtime_error("the note holds " + std::to_string(itens) + " items and ICMS " + std::to_string(icms) + " in its summary, "
                                     + std::to_string(esperado) + " in its items");
    }

};

// The note back as it was before the posts: no items, no automatic summary.
void Remove()
{
    bench::Psql({u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota),
                 u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1"_s.arg(kNota)});
}

// One argument: the other items stored. The first pass recorded (its statements are the anchor),
// then each iteration: the 990 posts (timed), then outside the time their rows removed, psql's
// replay (timed apart) and its rows removed.
void PostaItens(benchmark::State& state)
{
    bench::entrada::ArmazenaItens(int(state.range(0)));
    Remove();
    Detalhe detalhe;
    bench::Registro registro;
    detalhe.NaNota([&] { registro = bench::RegistraPasse(detalhe.banco(), [&] { detalhe.PostaTodas(); }); });
    detalhe.Confere();
    bench::Perfil(registro, u"server time of the recorded pass (%1 other items)"_s.arg(bench::entrada::ItensArmazenados()));
    const QString arquivo = gDir->filePath(u"itens-%1.sql"_s.arg(bench::entrada::ItensArmazenados()));
    bench::EscreveReproducao(registro, arquivo);
    Remove();
    // The replay meets the rows the posts met, and writes what they wrote.
    bench::Reproduz(arquivo);
    detalhe.Confere();
    Remove();

    double somaPostagens = 0, somaReproducoes = 0, pico = 0, crescimento = 0;
    QElapsedTimer relogio;
    for (auto _ : state) {
        double segundos = 0;
        detalhe.NaNota([&] {
            const double antes = bench::CurrentMemoryMb();
            bench::ResetPeakMemory();
            segundos = detalhe.PostaTodas();
            pico = std::max(pico, bench::StepPeakMemoryMb());
            crescimento = std::max(crescimento, bench::StepPeakMemoryMb() - antes);
        });
        detalhe.Confere();
        state.SetIterationTime(segundos);
        somaPostagens += segundos;
        Remove();
        relogio.start();
        bench::Reproduz(arquivo);
        somaReproducoes += relogio.nsecsElapsed() / 1e9;
        Remove();
    }
    const double n = double(state.iterations());
    gPostagens[state.range(0)] = somaPostagens / n;
    gReproducoes[state.range(0)] = somaReproducoes / n;
    state.counters["other_items"] = double(bench::entrada::ItensArmazenados());
    state.counters["statements_per_post"] = double(registro.comandos.size()) / kItens;
    state.counters["ms_per_post"] = 1000 * somaPostagens / n / kItens;
    state.counters["replay_ms_per_post"] = 1000 * somaReproducoes / n / kItens;
    state.counters["ratio_to_replay"] = somaReproducoes > 0 ? somaPostagens / somaReproducoes : 0;
    state.counters["peak_rss_mib"] = pico;
    state.counters["growth_mib"] = crescimento;
    state.SetItemsProcessed(state.iterations() * kItens);
}

void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "posts", gPostagens, gReproducoes, "replay"); }

} // namespace

BENCHMARK(PostaItens)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
