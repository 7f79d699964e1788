// Storing entry notes: 1,000 new notes saved one at a time through the console's dataset
// (Q_Nota_Entrada: the new note's defaults, the save checks before the post, Upd_Nota_Entrada,
// each save its own unit), against 20,000 and then 200,000 stored notes of the same company, with
// the step's peak memory (VmHWM, reset before it).
// The anchor, in the same run: psql replaying in one session every statement those saves sent, as
// the server's statement log has them (log_min_duration_statement 0 for the first pass only;
// each statement with its parameters written in; the five costliest printed on stderr): the database's own share of the same work. Before
// each replay the notes it writes are removed again, and after it too, so both sides meet the same
// stored rows. Run it with bench/run-gravacao-entrada, which makes a private cluster and gives the
// server's log file (TULVA_BENCH_SERVER_LOG).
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

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <stdexcept>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

constexpr int kNovas = 1000;
QTemporaryDir* gDir = nullptr;
int gArmazenadas = 0; // the stored notes of company 81 the run made so far
int gPasse = 0;       // each pass's notes take numbers of their own

// The stored notes up to `total`, from key 2,000,001: company 81's NF-e of the seed's suppliers
// 4081 and 4083 and purchase category 8101, entered over the year before the last 100 days (out of
// the console's default period), each total its products plus freight.
void Armazena(int total)
{
    if (total <= gArmazenadas) return;
    bench::Psql({uR"(
      INSERT INTO tulva_mat.nota_entrada
             (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
              sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
              data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
      SELECT 2000000 + g, 81, 'M', (ARRAY['A', 'F', 'D'])[1 + g % 3], 'NFE', '1', 200000 + g, CASE WHEN g % 2 = 0 THEN 4081 ELSE 4083 END,
             8101, 8101, 8155, 1, current_date - 101 - g % 300, current_date - 100 - g % 300, 100 + g % 900, 10, 0, 0, 0, 110 + g % 900, 0,
             CASE WHEN g % 2 = 0 THEN '5025112281000100013455001' ELSE '5025112283000300019555001' END || lpad((200000 + g)::text, 9, '0')
               || '1' || lpad((200000 + g)::text, 8, '0') || (g % 10)::text
        FROM generate_series(%1, %2) g)"_s.arg(gArmazenadas + 1).arg(total),
                 u"ANALYZE tulva_mat.nota_entrada"_s});
    gArmazenadas = total;
}

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 81);
    test::Semeia(*banco, {"notas_entrada", "notas_entrada_gravacao"});
    // psql's replay runs as the database's owner: let it see the company too. The new notes' keys
    // start past the seeds' and the stored notes' own.
    bench::Psql({u"INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 81) ON CONFLICT DO NOTHING"_s,
                 u"SELECT setval('tulva_mat.sq_nota_entrada', 5000000)"_s});
}

// The console as a user has it: the library connected, the session on company 81, shown.
struct Console {
    Console()
    {
        biblioteca.banco().execute(u"CALL tulva_pkg_tulva.set_empresa(81)"_s);
        janela.show();
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // One new note typed and saved: its defaults, what the supplier's loading fills, its key;
    // every tenth of the category the company issues (its number from the counter).
    void GravaUma(int numero)
    {
        platform::Query& q = janela.Q_Nota_Entrada();
        const auto poe = [&q](const char* nome, const QVariant& v) { q.field(QString::fromLatin1(nome)).setValue(v); };
        q.append();
        poe("CODIGO_FORNECEDOR", 4081);
        poe("RAZAO_SOCIAL_FORNECEDOR", u"Insumos Pantanal Ltda"_s);
        poe("CGC_FORNECEDOR", u"22810001000134"_s);
        poe("UF_CLIENTE_FORNECEDOR", u"MS"_s);
        poe("SEQUENCIAL_CATEGORIA_ENTRADA", numero % 10 == 0 ? 8110 : 8101);
        poe("NOTA_ENTRADA", numero);
        poe("SERIE", u"1"_s);
        poe("ESPECIE", u"NFE"_s);
        poe("DATA_EMISSAO", QDateTime(QDate(2025, 11, 3), QTime(0, 0)));
        poe("ID_MODELO_DOCUMENTO_EFD", 8155);
        poe("CODIGO_MODELO_DOCUMENTO", u"55"_s);
        poe("TOTAL_PRODUTOS", 90.0);
        poe("FRETE", 10.0);
        poe("VALOR_TOTAL", 100.0);
        poe("CHAVE_ACESSO_NFE", test::ChaveAcesso(u"50"_s, u"2511"_s, u"22810001000134"_s, u"55"_s, u"1"_s, QString::number(numero),
                                                  u"1"_s, QString::number(numero)));
        {
            platform::Transaction t(banco());
            q.post();
            q.applyUpdates();
            t.commit();
        }
        q.commitUpdates();
        chaves << q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value().toLongLong();
    }
    // A pass: kNovas notes of numbers of their own.
    void Grava()
    {
        chaves.clear();
        const int base = 900000 + 10000 * gPasse++;
        for (int i = 1; i <= kNovas; ++i) GravaUma(base + i);
    }
    QList<qint64> chaves; // the notes of the last pass

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    entry_notes::list::TF_Nota_Entrada_Novo janela;
};

QString Lista(const QList<qint64>& chaves)
{
    QStringList t;
    for (qint64 c : chaves) t << QString::number(c);
    return t.join(u',');
}
void Remove(const QList<qint64>& chaves)
{
    bench::Psql({u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada IN (%1)"_s.arg(Lista(chaves))});
}

// The first pass with the statement log on: the saves, and the file psql replays.
QString GravaRegistrando(Console& console, int& comandos)
{
    const bench::Registro registro = bench::RegistraPasse(console.banco(), [&] { console.Grava(); });
    bench::Perfil(registro, u"server time of the recorded pass (%1 stored notes)"_s.arg(gArmazenadas));
    comandos = int(registro.comandos.size());
    const QString arquivo = gDir->filePath(u"gravacao-%1.sql"_s.arg(gArmazenadas));
    bench::EscreveReproducao(registro, arquivo);
    return arquivo;
}


// One argument: the stored notes. Each iteration: the 1,000 saves (timed), then outside the time
// their notes removed, psql's replay (timed apart) and its notes removed.
void GravaNotas(benchmark::State& state)
{
    Armazena(int(state.range(0)));
    Console console;
    // The recorded pass: its statements are the anchor; its notes go, as every pass's do.
    int comandos = 0;
    const QString arquivo = GravaRegistrando(console, comandos);
    const QList<qint64> gravadas = console.chaves;
    Remove(gravadas);
    qint64 somaGravacao = 0, somaReplay = 0;
    QElapsedTimer relogio;
    bench::ResetPeakMemory();
    for (auto _ : state) {
        relogio.start();
        console.Grava();
        somaGravacao += relogio.elapsed();
        state.PauseTiming();
        Remove(console.chaves);
        relogio.start();
        bench::Reproduz(arquivo);
        somaReplay += relogio.elapsed();
        Remove(gravadas);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["stored_notes"] = double(gArmazenadas);
    state.counters["statements_per_save"] = double(comandos) / kNovas;
    state.counters["ms_per_save"] = somaGravacao / n / kNovas;
    state.counters["replay_ms_per_save"] = somaReplay / n / kNovas;
    state.counters["ratio_to_replay"] = somaReplay > 0 ? double(somaGravacao) / double(somaReplay) : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * kNovas);
}

} // namespace

BENCHMARK(GravaNotas)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
