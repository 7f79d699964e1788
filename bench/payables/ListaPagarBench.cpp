// The payables list opened on the N titles of one company (20,000 unless the first argument gives
// another number; 200,000 the large run; a third settled, every fifth paid through one or two
// banks, every tenth in dollars, approval rows and modalities on some), once for every status
// combination of the search group, read into its dataset, beside two anchors of the same run:
// psql's COPY of the list's own statement (same blocks and values, JIT off: the database's share)
// and psql's COPY of the title rows (the floor). Each list figure carries its ratio to both and
// the peak memory of the process while it ran. Run it with bench/run-pagar [titles].
#include "frame/Sessao.h"
#include "payables/titles/ConsultaTitulosPagar.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <map>

using namespace tulva;

namespace {

int kTitulos = 20000;
QTemporaryDir* gDir = nullptr;
double gCopySegundos = 0;
std::map<int, double> gConsultaSegundos; // by status combination

using bench::Psql;

// The eight combinations of "Abertos", "Liquidados", "Vencidos".
struct Situacao {
    bool aberto, liquidado, vencido;
};
const Situacao kSituacoes[] = {{true, false, false}, {true, true, false}, {true, false, true}, {false, true, false},
                               {false, true, true},  {false, false, true}, {true, true, true}, {false, false, false}};

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar"});
    Psql({QStringLiteral(R"(
      DELETE FROM tulva_fin.titulo_pagar WHERE codigo_empresa = 1;
      INSERT INTO tulva_fin.titulo_pagar
        (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, origem,
         usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor, multa,
         mora_diaria, codigo_indice, situacao_aprovacao, tipo_desconto)
      SELECT g, 1, 15, 151, 'NF-' || g, 'D', 'OPERADOR', 1501 + g % 2, current_date - 30 - g % 20,
             current_date - 15 + g % 30, current_date - 15 + g % 30, CASE WHEN g % 3 = 0 THEN current_date - g % 10 END,
             100 + g % 1000, 2, 0.5, CASE WHEN g % 10 = 0 THEN 2 ELSE 1 END, CASE WHEN g % 11 = 0 THEN 'A' ELSE 'N' END, 'P'
        FROM generate_series(2000001, 2000000 + %1) g;
      INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                              data, valor_bruto, valor_liquido)
      SELECT g, g, 15031, current_date - g % 15, 10 + g % 50, 10 + g % 50 FROM generate_series(2000001, 2000000 + %1, 5) g
      UNION ALL
      SELECT 4000000 + g, g, 15042, current_date - 3, 5, 5 FROM generate_series(2000001, 2000000 + %1, 10) g;
      INSERT INTO tulva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
      SELECT g, g, 'A', 'APROVADOR', current_date - 1 FROM generate_series(2000001, 2000000 + %1, 11) g;
      INSERT INTO tulva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, descricao_modalidade)
      SELECT g, g, 10, 'CREDITO EM CONTA' FROM generate_series(2000001, 2000000 + %1, 4) g;
      INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor)
      SELECT 2, current_date - d, 5 + d / 100.0 FROM generate_series(1, 60) d ON CONFLICT DO NOTHING;
      -- psql's anchor runs as the database's owner: let it see the company and its local company too.
      INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1), (tulva.usuario_banco(), 15) ON CONFLICT DO NOTHING;
    )").arg(kTitulos), QStringLiteral("ANALYZE")});
}

void PsqlCopyTitulos(benchmark::State& state)
{
    gCopySegundos = bench::PsqlCopyOut(state, QStringLiteral("SELECT t.* FROM tulva_fin.titulo_pagar t WHERE t.codigo_empresa = 1"));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

struct Lista {
    Lista()
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        consulta.setObjectName(QStringLiteral("Q_TituloPagar"));
    }
    platform::Database db{QStringLiteral("Data_Base")};
    platform::Query consulta{db};
    payables::titles::ConsultaTitulosPagar titulos{consulta};
};

QString sn(bool v) { return v ? QStringLiteral("'S'") : QStringLiteral("'N'"); }

// The list's own statement for the combination, its parameters written in, copied out by psql.
void PsqlCopyConsultaTitulos(benchmark::State& state)
{
    const Situacao s = kSituacoes[state.range(0)];
    Lista lista;
    lista.titulos.Pesquisa(1, s.aberto, s.liquidado, s.vencido, false, {});
    const std::map<QString, QString> valores = {{"EMPRESA", "1"}, {"CHAVE", "0"}, {"ABERTO", sn(s.aberto)},
                                                {"LIQUIDADO", sn(s.liquidado)}, {"VENCIDO", sn(s.vencido)},
                                                {"HOJE", "current_date"}, {"USUARIO", "'OPERADOR'"}, {"RETORNO_PAGFOR", "0"}};
    const QString texto = bench::WithValues(lista.consulta.sql(), valores);
    bench::PrintPlanIfAsked(texto);
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(texto)});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    gConsultaSegundos[int(state.range(0))] = segundos;
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
}

// The list's search for the combination: the statement switched and opened, every row read.
void AbreTitulosPagar(benchmark::State& state)
{
    const Situacao s = kSituacoes[state.range(0)];
    Lista lista;
    lista.titulos.Pesquisa(1, s.aberto, s.liquidado, s.vencido, false, {});
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) lista.titulos.Pesquisa(1, s.aberto, s.liquidado, s.vencido, false, {});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    const double anchor = gConsultaSegundos.count(int(state.range(0))) ? gConsultaSegundos[int(state.range(0))] : 0;
    state.counters["ratio_to_copy"] = gCopySegundos > 0 ? segundos / gCopySegundos : 0;
    state.counters["ratio_to_statement"] = anchor > 0 ? segundos / anchor : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.counters["rows"] = lista.consulta.recordCount();
}

} // namespace

BENCHMARK(PsqlCopyTitulos)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(PsqlCopyConsultaTitulos)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(AbreTitulosPagar)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

int main(int argc, char** argv)
{
    tulva::bench::TiraTamanho(argc, argv, kTitulos);
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp);
}
