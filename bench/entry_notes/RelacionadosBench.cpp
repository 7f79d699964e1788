// The referenced-documents window's lookups ("Detalhes Documentos Relacionados") run by their own
// buttons through the window made over the detail window, seed referenciados_nota_entrada, with
// 20,000 and then 200,000 rows of each: the romaneios of supplier 4081's carrier (note 15502, kind
// "NS"), the producer notes of every supplier (note 15503, kind "RG", half of them with a cattle
// reception) and the CT-e taken by the supplier's entity (note 15505, kind "CT"), all of company
// 81. For each lookup, at each size, in the same run:
// - COPY of its bare rows (the romaneios, producer notes or CT-e);
// - COPY of the lookup's statement as the window sent it (its parameters written in, JIT off),
//   with its ratio to the bare rows' COPY;
// - the lookup opened by its button and read into its dataset, with its ratio to that COPY and
//   the peak resident memory of the step (reset before it).
// Run it with bench/run-relacionados, which makes a private cluster.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/subforms/TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Query.h"

#include "DetalheEntradaBench.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

using Janela = entry_notes::subforms::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

QTemporaryDir* gDir = nullptr;

// One lookup: its note, its button, the bare rows it reads and how they are made.
struct Pesquisa {
    const char* nome;
    int nota;
    QPushButton* Janela::* botao;
    QString bare;
    int armazenados{};
    std::map<int64_t, double> copiaBare{}, copia{}, janela{};
    std::map<int64_t, int> linhas{};
    QString texto{};
};

Pesquisa gRomaneios{"romaneios", 15502, &Janela::b_romaneio_ns, u"SELECT r.* FROM tulva_ven.romaneio r"_s, 0, {}, {}, {}, {}, {}};
Pesquisa gProdutor{"produtor", 15503, &Janela::BT_NFP, u"SELECT np.* FROM tulva_pec.nota_fiscal_produtor np"_s, 0, {}, {}, {}, {}, {}};
Pesquisa gCTes{"ctes", 15505, &Janela::spbBuscaCTe, u"SELECT t.* FROM tulva_fis.cte t"_s, 0, {}, {}, {}, {}, {}};

Pesquisa& DoIndice(int64_t i) { return i == 0 ? gRomaneios : i == 1 ? gProdutor : gCTes; }

// The rows of each kind up to `total`, keys from 3,000,001: romaneios carried by 15501 over 2026;
// producer notes of raiser 15511, each of its own order of company 81, every other one with a
// reception; CT-e authorised, taken by entity 8181.
void Armazena(Pesquisa& p, int total)
{
    if (total <= p.armazenados) return;
    const int de = p.armazenados + 1;
    if (&p == &gRomaneios) {
        bench::Psql({uR"(
          INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, placa_veiculo, uf_placa, sequencial_transportadora,
                 transbordo_carga)
          SELECT 3000000 + k, 81, timestamp '2026-01-01' + (k % 360) * interval '1 day', 'BCH' || lpad((k % 10000)::text, 4, '0'), 'MS',
                 15501, 0
            FROM generate_series(%1, %2) k)"_s.arg(de).arg(total),
                     u"ANALYZE tulva_ven.romaneio"_s});
    } else if (&p == &gProdutor) {
        bench::Psql({uR"(
          INSERT INTO tulva_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, sequencial_propriedade_rural, id_pecuarista,
                 valor_total, data_emissao)
          SELECT 3000000 + k, 81, 15511, 15511, 1000.00, timestamp '2026-01-01' + (k % 360) * interval '1 day'
            FROM generate_series(%1, %2) k)"_s.arg(de).arg(total),
                     uR"(
          INSERT INTO tulva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora, valor_frete)
          SELECT 3000000 + k, 3000000 + k, 15501, 50.00 FROM generate_series(%1, %2) k WHERE k % 2 = 0)"_s.arg(de).arg(total),
                     uR"(
          INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, sequencial_propriedade_rural,
                 id_entidade, numero, numero_nota_fiscal_produtor, data_emissao, valor_total, especie, serie, id_recebimento_gado)
          SELECT 3000000 + k, 3000000 + k, 15511, 15511, k, k, timestamp '2026-01-01' + (k % 360) * interval '1 day', 1000.00, 'NFP',
                 '1', CASE WHEN k % 2 = 0 THEN 3000000 + k END
            FROM generate_series(%1, %2) k)"_s.arg(de).arg(total),
                     u"ANALYZE tulva_pec.ordem_compra_gado"_s, u"ANALYZE tulva_pec.recebimento_gado"_s,
                     u"ANALYZE tulva_pec.nota_fiscal_produtor"_s});
    } else {
        bench::Psql({uR"(
          INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, chave_acesso, data_emissao,
                 id_entidade_emit, id_entidade_rem, id_entidade_dest, id_entidade_toma)
          SELECT 3000000 + k, 81, k, '1', 'CTE', 'A',
                 '5026122282000216057001' || lpad(k::text, 9, '0') || '1' || lpad(k::text, 8, '0') || '0',
                 timestamp '2026-01-01' + (k % 360) * interval '1 day', 8182, 15501, 15501, 8181
            FROM generate_series(%1, %2) k)"_s.arg(de).arg(total),
                     u"ANALYZE tulva_fis.cte"_s});
    }
    p.armazenados = total;
}

void Prepara()
{
    auto banco = test::TestDatabase::instance().connect();
    bench::entrada::PreparaBanco(*banco);
    test::Semeia(*banco, {"referenciados_nota_entrada"});
}

using Leitura = std::function<void(platform::Query&)>;

// The window made over the detail window on the lookup's note (a new row), `passo` run while it
// shows with the lookup's run: its button clicked once, the lookup, while up, handing its dataset
// to the reader and then cancelled.
void NaJanela(bench::entrada::Detalhe& d, Pesquisa& p, const std::function<void(const std::function<void(const Leitura&)>&)>& passo)
{
    d.NaNota(p.nota, [&] {
        platform::Query& docs = *d.janela->q_DocumentosRelacionados;
        Janela janela(*d.janela);
        const auto pesquisa = [&](const Leitura& lido) {
            d.ui.onModal([&](QDialog& dialogo) {
                auto* pg = qobject_cast<frame::TF_PesquisaGlobal2*>(&dialogo);
                if (!pg) throw std::runtime_error("the button opened no lookup");
                lido(*pg->Query);
                return int(QDialog::Rejected);
            });
            (janela.*p.botao)->click();
        };
        d.ui.onModal([&](QDialog&) {
            passo(pesquisa);
            return int(QDialog::Rejected);
        });
        janela.NovoRegistro(docs);
        if (docs.updatesPending()) docs.cancelUpdates();
    });
}

void PsqlCopyBare(benchmark::State& state)
{
    Pesquisa& p = DoIndice(state.range(0));
    Armazena(p, int(state.range(1)));
    p.copiaBare[state.range(1)] = bench::PsqlCopyOut(state, p.bare);
    state.SetLabel(p.nome);
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void PsqlCopyPesquisa(benchmark::State& state)
{
    Pesquisa& p = DoIndice(state.range(0));
    {
        bench::entrada::Detalhe d;
        NaJanela(d, p, [&p](const auto& pesquisa) { pesquisa([&p](platform::Query& q) { p.texto = bench::TextoComParametros(q); }); });
    }
    bench::PrintPlanIfAsked(p.texto);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql({u"SET jit = off"_s, u"COPY (%1) TO STDOUT"_s.arg(p.texto)});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    p.copia[state.range(1)] = segundos;
    const double bare = p.copiaBare[state.range(1)];
    state.counters["ratio_to_bare_rows"] = bare > 0 ? segundos / bare : 0;
    state.SetLabel(p.nome);
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

void PesquisaJanela(benchmark::State& state)
{
    Pesquisa& p = DoIndice(state.range(0));
    bench::entrada::Detalhe d;
    int linhas = 0;
    double segundos = 0, pico = 0, antes = 0;
    NaJanela(d, p, [&](const auto& pesquisa) {
        pesquisa([](platform::Query&) {}); // the first run prepares the window's statements
        bench::ResetPeakMemory();
        antes = bench::CurrentMemoryMb();
        QElapsedTimer relogio;
        relogio.start();
        for (auto _ : state) pesquisa([&](platform::Query& q) { linhas = q.recordCount(); });
        segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
        pico = bench::StepPeakMemoryMb();
    });
    if (linhas < state.range(1)) state.SkipWithError("the lookup listed too few rows");
    p.janela[state.range(1)] = segundos;
    p.linhas[state.range(1)] = linhas;
    const double copia = p.copia[state.range(1)];
    state.counters["ratio_to_copy"] = copia > 0 ? segundos / copia : 0;
    state.counters["peak_rss_mib"] = pico;
    state.counters["growth_mib"] = pico - antes;
    state.counters["rows"] = linhas;
    state.SetLabel(p.nome);
    state.SetItemsProcessed(state.iterations() * state.range(1));
}

// The sizes side by side: each lookup's seconds against its COPY, and that COPY against the bare rows'.
void Resumo(benchmark::State& state)
{
    for (auto _ : state) {
    }
    for (Pesquisa* p : {&gRomaneios, &gProdutor, &gCTes}) {
        const std::string nome = p->nome;
        for (const auto& [tamanho, copia] : p->copia) {
            const std::string n = std::to_string(tamanho);
            const double janela = p->janela[tamanho], bare = p->copiaBare[tamanho];
            state.counters[nome + "_s_" + n] = janela;
            state.counters[nome + "_copy_s_" + n] = copia;
            state.counters[nome + "_x_copy_" + n] = copia > 0 ? janela / copia : 0;
            state.counters[nome + "_copy_x_bare_" + n] = bare > 0 ? copia / bare : 0;
            state.counters[nome + "_rows_" + n] = p->linhas[tamanho];
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    for (int64_t tamanho : {20000, 200000}) {
        for (int64_t pesquisa : {0, 1, 2}) {
            benchmark::RegisterBenchmark("PsqlCopyBare", PsqlCopyBare)->Args({pesquisa, tamanho})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
            benchmark::RegisterBenchmark("PsqlCopyPesquisa", PsqlCopyPesquisa)->Args({pesquisa, tamanho})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
            benchmark::RegisterBenchmark("PesquisaJanela", PesquisaJanela)->Args({pesquisa, tamanho})->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
        }
    }
    benchmark::RegisterBenchmark("Resumo", Resumo)->Iterations(1);
    return bench::RunDatabaseBenchmarks(argc, argv, gDir, Prepara);
}
