// The titles list opened with all situations on the N titles of one company (20,000 unless the
// first argument gives another number; 200,000 the large run; every other title with a receipt,
// some of them through the borderô, a third of them related to a note, rates of today and of the
// issue day), read into its dataset, beside psql's COPY of the same N title rows in the same run,
// of the list's own statement (the database's share of the list, its anchor), and of the list's
// rows once stored (the floor of handing them out). Each figure carries its ratio to the COPY of
// the title rows; the list's also its ratio to the COPY of its own statement and the peak memory
// of the process while it ran. Run it with bench/run-titulos [titles], which makes a private
// cluster for it.
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

using namespace tulva;

namespace {

int kTitulos = 20000; // the run's size, from the first argument
QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;     // the COPY of the title rows
double gConsultaSegundos = 0; // the COPY of the list's own statement
QString gTextoConsulta; // the list's statement with its parameters written in, for psql

using bench::Psql;

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    Psql({QStringLiteral(R"(
      DELETE FROM tulva_fin.titulo_receber WHERE codigo_empresa = 1;
      INSERT INTO tulva_fin.titulo_receber
        (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
         codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, multa, mora_diaria,
         origem, data_emissao, data_vencimento, data_vencimento_original, data_baixa, codigo_tipo_baixa, sequencial_bordero)
      SELECT g, 1, 1, 'NF' || g, 31 + g % 2, 31, 1, 31, 31, CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END, 100 + g % 1000, 0, 2, 0.5,
             'D', current_date - 30 - g % 20, current_date - 15 + g % 30, current_date - 15 + g % 30,
             CASE WHEN g % 4 = 0 THEN current_date - g % 10 END, CASE WHEN g % 4 = 0 THEN 31 END,
             CASE WHEN g % 7 = 0 THEN 77 END
        FROM generate_series(1000001, 1000000 + %1) g;
      INSERT INTO tulva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, data, valor_bruto)
      SELECT g, g, current_date - g % 15, 10 + g % 50 FROM generate_series(1000001, 1000000 + %1, 2) g;
      INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, data, valor_bruto)
      SELECT g, g, current_date - 2, 5 FROM generate_series(1000001, 1000000 + %1, 14) g;
      INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
      SELECT g, 501 FROM generate_series(1000001, 1000000 + %1, 3) g;
      INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor)
      SELECT 2, current_date - d, 5 + d / 100.0 FROM generate_series(1, 60) d WHERE d <> 1 AND d <> 30
      ON CONFLICT DO NOTHING;
      -- psql's anchor of the list's own rows runs as the database's owner: let it see the company too.
      INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1) ON CONFLICT DO NOTHING;
    )").arg(kTitulos), QStringLiteral("ANALYZE")});
}

// The title rows of the company, as the database hands them out at its fastest.
void PsqlCopyTitulos(benchmark::State& state)
{
    gCopySegundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_receber t WHERE t.codigo_empresa = 1"));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The list's query on the library's connection, as the window holds it: a session of company 1.
struct Lista {
    Lista()
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        consulta.setObjectName(QStringLiteral("Q_Titulo_Receber"));
    }
    platform::Database db{QStringLiteral("Data_Base")};
    platform::Query consulta{db};
    receivables::ConsultaTitulosReceber titulos{consulta};
};

// The list's own rows (its text with the blocks as the search switched them, its parameters
// written in), copied out by psql with JIT off as the list opens it: what the database needs
// before any of our code reads a row.
void PsqlCopyConsultaTitulos(benchmark::State& state)
{
    Lista lista;
    platform::Query& consulta = lista.consulta;
    receivables::ConsultaTitulosReceber& titulos = lista.titulos;
    titulos.Pesquisa(1, true, true, true, {});
    QString sql = consulta.sql();
    const std::map<QString, QString> valores = {{"EMPRESA", "1"}, {"CHAVE", "0"}, {"ABERTO", "'S'"}, {"LIQUIDADO", "'S'"},
                                                {"VENCIDO", "'S'"}, {"HOJE", "current_date"}, {"USUARIO", "'OPERADOR'"}};
    const QString texto = bench::WithValues(sql, valores);
    gTextoConsulta = texto;
    bench::PrintPlanIfAsked(texto);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(texto)});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    gConsultaSegundos = segundos;
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The list's rows once more, already worked out and stored in a table of their own: what it
// costs the server to hand out the list's rows of ~140 columns, with no join, sort or
// derived value left to compute. The list cannot be delivered faster than this.
void PsqlCopyLinhasTitulos(benchmark::State& state)
{
    if (gTextoConsulta.isEmpty()) {
        state.SkipWithError("PsqlCopyConsultaTitulos must run first");
        return;
    }
    Psql({QStringLiteral("SET jit = off"), QStringLiteral("DROP TABLE IF EXISTS public.bench_linhas_titulos"),
          QStringLiteral("CREATE TABLE public.bench_linhas_titulos AS %1").arg(gTextoConsulta),
          QStringLiteral("VACUUM ANALYZE public.bench_linhas_titulos")});
    const double segundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT * FROM public.bench_linhas_titulos"));
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The list's own search with the three boxes checked and every company's titles of company 1:
// the query opened and every row read into the dataset.
void AbreTitulosReceber(benchmark::State& state)
{
    Lista lista;
    platform::Query& consulta = lista.consulta;
    receivables::ConsultaTitulosReceber& titulos = lista.titulos;
    titulos.Pesquisa(1, true, true, true, {}); // connects and prepares once
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        titulos.Pesquisa(1, true, true, true, {});
        if (consulta.recordCount() < kTitulos) state.SkipWithError("wrong row count");
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["ratio_to_statement"] = gConsultaSegundos > 0 ? segundos / gConsultaSegundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.counters["rows"] = consulta.recordCount();
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

} // namespace

BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyConsultaTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyLinhasTitulos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(AbreTitulosReceber)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, kTitulos);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
