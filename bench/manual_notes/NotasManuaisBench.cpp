// The manual-note list opened by the real window: every situation ticked, a period of one year,
// on N manual notes of company 1 (20,000 unless the first argument says; 200,000 the large run)
// in all six situations, with the step's peak memory. Beside it, in the same run: psql's COPY of
// the list's own statement as the search bound it (the parameters written in, key 0 of the
// selection read from the window's session, JIT off as the list opens it), the work the database
// does for the window (the anchor of the ratio); and psql's COPY of the plain note rows, reported
// only. Run it with bench/run-notas-manuais.
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "platform/Connection.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

using namespace tulva;

namespace {

int gNotas = 20000;
QTemporaryDir* gDir = nullptr;
double gCopyListaSegundos = 0;
QStringList gCopiaLista; // psql's commands of the list's anchor

// The notes of the run, from key 2,000,001: manual notes of company 1 dated over the last year,
// of the seed's customer, category and currency; a sixth each open, open with a divergence,
// closed, issued, cancelled and denied; every tenth a transfer note, every third with its NF-e
// row. The seed's own notes are of January 2026 and fall outside the period unless the run is
// made then.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "notas_manuais"});
    const QString n = QString::number(gNotas);
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, modelo, emitente, usuario_criacao, data_criacao)
      SELECT g, CASE g % 6 WHEN 2 THEN 'A' WHEN 4 THEN 'C' WHEN 5 THEN 'D' ELSE 'P' END, 1, '55', 0, 'OPERADOR',
             current_date - g % 365 + time '09:00'
        FROM generate_series(2000001, 2000000 + %1) g WHERE g % 3 = 0;
      INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem, situacao,
                                        nota_manual, codigo_cliente, codigo_indice, sequencial_categoria_pedido, id_nota_fiscal,
                                        data_emissao, data_saida, total_produtos, valor_total, observacoes_corpo)
      SELECT g, g - 2000000, 'NFe', '1', 1, 'M', CASE g % 6 WHEN 2 THEN 'G' WHEN 3 THEN 'I' WHEN 4 THEN 'C' WHEN 5 THEN 'R' END,
             0, 1081, 108, 1081, CASE WHEN g % 3 = 0 THEN g END, current_date - g % 365, current_date - g % 365,
             100 + g % 900, 100 + g % 900, 'Nota avulsa ' || g
        FROM generate_series(2000001, 2000000 + %1) g;
      INSERT INTO tulva_mat.nota_saida_divergencia (sequencial_nota_saida, divergencia)
      SELECT g, 'Nota sem itens' FROM generate_series(2000001, 2000000 + %1) g WHERE g % 6 = 1;
      INSERT INTO tulva_mat.transferencia (sequencial_transferencia, sequencial_nota_saida)
      SELECT g, g FROM generate_series(2000001, 2000000 + %1) g WHERE g % 10 = 0;
    )").arg(n),
                 QStringLiteral("ANALYZE")});
}

// The list as a user opens it on the library's connection: shown, every situation ticked, the
// last year, then "&Localiza".
struct Lista {
    Lista()
    {
        janela.show();
        for (QCheckBox* c : janela.Caixas) c->setChecked(true);
        janela.ADTDataInicial->setDate(QDate::currentDate().addDays(-364));
        janela.ADTDataFinal->setDate(QDate::currentDate());
    }
    int localiza()
    {
        janela.B_LocalizaClick();
        return janela.Q_Nota_Saida->recordCount();
    }
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    manual_notes::TF_Nota_Avulsa janela;
};

// psql's COPY of the plain rows: the company's manual notes of the run. Reported only.
void PsqlCopyLinhasNotas(benchmark::State& state)
{
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state)
        bench::Psql({QStringLiteral("COPY (SELECT n.* FROM tulva_mat.nota_saida n WHERE n.codigo_empresa = 1 AND n.origem = 'M' "
                                    "AND n.sequencial_nota_saida > 2000000) TO STDOUT")});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_list_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.SetItemsProcessed(state.iterations() * gNotas);
}

// psql's COPY of the list's statement as the window's search left it: its text with the
// parameters written in and the situations of key 0 read from the window's own session; JIT off.
void PsqlCopyListaNotas(benchmark::State& state)
{
    Lista lista;
    if (lista.localiza() < gNotas) {
        state.SkipWithError("wrong row count");
        return;
    }
    const QString sessao = lista.biblioteca.banco().scalar(QStringLiteral("SELECT tulva.sessao_banco()")).toString();
    QString notas = bench::TextoComParametros(*lista.janela.Q_Nota_Saida);
    notas.replace(QStringLiteral("tulva.clausula_in k WHERE"),
                  QStringLiteral("tulva.clausula_in_linha k WHERE k.sessao = '%1' AND").arg(sessao));
    gCopiaLista = {QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(notas)};
    bench::PrintPlanIfAsked(notas);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(gCopiaLista);
    gCopyListaSegundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * gNotas);
}

// The window's "&Localiza": key 0 written, the list's query opened and read, the grid shown.
// After each search, outside its time, the anchor runs once more: on a loaded machine the ratio
// of the two sums (ratio_in_turns) compares runs made side by side.
void AbreNotas(benchmark::State& state)
{
    if (gCopiaLista.isEmpty()) {
        state.SkipWithError("PsqlCopyListaNotas must run first");
        return;
    }
    Lista lista;
    const int linhas = lista.localiza(); // connects and prepares once
    bench::ResetPeakMemory();
    const bench::SomasEmTurnos somas = bench::EmTurnos(
        state, [&] { if (lista.localiza() < gNotas) state.SkipWithError("wrong row count"); }, gCopiaLista);
    const double segundos = somas.passo / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["ratio_to_list_copy"] = gCopyListaSegundos > 0 ? segundos / gCopyListaSegundos : 0;
    state.counters["ratio_in_turns"] = somas.razao();
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * gNotas);
}

} // namespace

BENCHMARK(PsqlCopyListaNotas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(AbreNotas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyLinhasNotas)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, gNotas);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
