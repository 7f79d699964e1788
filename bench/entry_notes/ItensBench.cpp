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
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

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
constexpr int kItensPorNota = 100;  // the stored notes' items
QTemporaryDir* gDir = nullptr;
int gArmazenados = 0;               // the other items stored so far
std::map<int64_t, double> gPostagens, gReproducoes; // seconds of 990 posts and of their replay, by size

// The other items up to `total`: company 81's NF-e of supplier 4081 under the purchase category
// 12701, entered over the year before the last 100 days (out of the console's default period),
// 100 items a note from note key 4,000,001 and item key 500,000,001: the seed's three stock
// materials in their rooms, ICMS "000" at 12 % (every third item "040", exempt); each note's
// products its items' sum, and its automatic summary of those items.
void Armazena(int total)
{
    if (total <= gArmazenados) return;
    const int notaDe = gArmazenados / kItensPorNota + 1, notaAte = total / kItensPorNota;
    bench::Psql({uR"(
      INSERT INTO tulva_mat.nota_entrada
             (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
              sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
              data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
      SELECT 4000000 + n, 81, 'M', (ARRAY['A', 'F'])[1 + n % 2], 'NFE', '1', 400000 + n, 4081, 12701, 12701, 8155, 1,
             current_date - 101 - n % 300, current_date - 100 - n % 300, 0, 0, 0, 0, 0, 0, 0,
             '5025112281000100013455001' || lpad((400000 + n)::text, 9, '0') || '1' || lpad((400000 + n)::text, 8, '0') || (n % 10)::text
        FROM generate_series(%1, %2) n)"_s.arg(notaDe).arg(notaAte),
                 uR"(
      INSERT INTO tulva_mat.item_entrada
             (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_unidade_medida,
              unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa, valor_unitario_item, valor_unitario,
              valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item, aplicacao_direta, utilizacao,
              codigo_situacao_tributaria, codigo_natureza_operacao, base_calculo_icms, icms, valor_icms_nfe,
              situacao_tributaria_pis, situacao_tributaria_cofins)
      SELECT 500000000 + g, 4000000 + (g - 1) / %3 + 1, m.material, m.almoxarifado, 'KG', 'KG', 1 + g % 20, 1 + g % 20, 1 + g % 20, 1,
             10.00, 10.00, 10.00 * (1 + g % 20), 10.00 * (1 + g % 20), 0, 0, 0, 'C',
             CASE WHEN g % 3 = 0 THEN '040' ELSE '000' END, 1101.0,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 10.00 * (1 + g % 20) END, CASE WHEN g % 3 = 0 THEN 0 ELSE 12 END,
             CASE WHEN g % 3 = 0 THEN 0 ELSE 1.20 * (1 + g % 20) END, 70, 70
        FROM generate_series(%1, %2) g
       CROSS JOIN LATERAL (SELECT (ARRAY[12701, 12703, 12701])[1 + g % 3] AS material,
                                  (ARRAY[12702, 12701, 12702])[1 + g % 3] AS almoxarifado) m)"_s
                     .arg(gArmazenados + 1)
                     .arg(total)
                     .arg(kItensPorNota),
                 uR"(
      UPDATE tulva_mat.nota_entrada n SET total_produtos = s.total, valor_total = s.total
        FROM (SELECT sequencial_nota_entrada, sum(valor_total) AS total FROM tulva_mat.item_entrada
               WHERE sequencial_nota_entrada BETWEEN 4000000 + %1 AND 4000000 + %2 GROUP BY sequencial_nota_entrada) s
       WHERE n.sequencial_nota_entrada = s.sequencial_nota_entrada)"_s.arg(notaDe).arg(notaAte),
                 uR"(
      INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
             base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem)
      SELECT sequencial_nota_entrada, 1, 1101.0, sum(base_calculo_icms), 12, sum(valor_icms_nfe), 1, 'A'
        FROM tulva_mat.item_entrada
       WHERE sequencial_nota_entrada BETWEEN 4000000 + %1 AND 4000000 + %2 AND base_calculo_icms > 0
       GROUP BY sequencial_nota_entrada)"_s.arg(notaDe).arg(notaAte),
                 u"ANALYZE tulva_mat.nota_entrada"_s, u"ANALYZE tulva_mat.item_entrada"_s, u"ANALYZE tulva_mat.tributacao_entrada"_s});
    gArmazenados = total;
}

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 81);
    test::Semeia(*banco, {"notas_entrada", "itens_entrada"});
    // The open note the posts go into: supplier 4081's NF-e of the purchase category 12701 (stock,
    // boxes), entered 3 days ago, still without items.
    banco->execute(uR"(
        INSERT INTO tulva_mat.nota_entrada
               (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
                sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
                data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
        VALUES (:nota, 81, 'M', 'A', 'NFE', '1', :nota, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-01', current_date - 3,
                0, 0, 0, 0, 0, 0, 0, :chave))"_s,
                   {{u"nota"_s, kNota},
                    {u"chave"_s, test::ChaveAcesso(u"50"_s, u"2612"_s, u"22810001000134"_s, u"55"_s, u"1"_s, QString::number(kNota),
                                                   u"1"_s, QString::number(kNota))}});
    // psql's replay runs as the database's owner: let it see the company too.
    bench::Psql({u"INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 81) ON CONFLICT DO NOTHING"_s});
}

// The console as a user has it (the library connected, the session on company 81, every
// situation listed), with the detail and item windows registered as the application registers them.
struct Detalhe {
    Detalhe()
    {
        biblioteca.banco().execute(u"CALL tulva_pkg_tulva.set_empresa(81)"_s);
        entry_notes::detail::RegistraJanelaDetalhe();
        entry_notes::detail::RegistraJanelaItem();
        console = std::make_unique<entry_notes::list::TF_Nota_Entrada_Novo>();
        console->show();
        janela = qobject_cast<entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        if (!janela) throw std::runtime_error("the console made no detail window");
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                             console->CkbDenegadas, console->CkbFechadas, console->ChkAgAnalise, console->ChkAnalisado})
            c->setChecked(true);
        console->btnLocalizaClick();
    }
    ~Detalhe()
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas().detalhe = nullptr;
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The note opened in the detail window ("Modifica" on the console's row), `passo` run while
    // it shows; the window then closed without saving the header. A failure of the step is
    // raised once the window is closed.
    void NaNota(const std::function<void()>& passo)
    {
        platform::Query& notas = console->Q_Nota_Entrada();
        if (!notas.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, kNota)) throw std::runtime_error("the console does not list the note");
        std::exception_ptr falha;
        ui.onModal([&](QDialog&) {
            try {
                passo();
            } catch (...) {
                falha = std::current_exception();
            }
            platform::Query& itens = *janela->Q_Item_Entrada;
            if (itens.active() && itens.updatesPending()) itens.cancelUpdates();
            janela->Cancela();
            janela->B_Sair->click();
            return int(QDialog::Rejected);
        });
        janela->AlteraRegistro(notas);
        if (falha) std::rethrow_exception(falha);
    }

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

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo* janela = nullptr;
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
    Armazena(int(state.range(0)));
    Remove();
    Detalhe detalhe;
    bench::Registro registro;
    detalhe.NaNota([&] { registro = bench::RegistraPasse(detalhe.banco(), [&] { detalhe.PostaTodas(); }); });
    detalhe.Confere();
    bench::Perfil(registro, u"server time of the recorded pass (%1 other items)"_s.arg(gArmazenados));
    const QString arquivo = gDir->filePath(u"itens-%1.sql"_s.arg(gArmazenados));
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
    state.counters["other_items"] = double(gArmazenados);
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
