// The payment receipts' own work over N selected titles (20,000 and 200,000 in the same run) of
// 2,000 suppliers, every other one settled and paid by one bank payment: key 0 written by the
// receipt's statement (LimpaClausulaIn and GravaClausulaInNumeros) beside psql's COPY of the same
// keys into TULVA.CLAUSULA_IN (INSERT ... SELECT: a view takes no COPY FROM), and the receipt rows read (Q_Recibo with the paid values) beside
// psql's COPY of Q_Recibo's own statement over the same key 0 in its session (the database's
// share); each with the step's peak memory. Then layout B rendered for the 20,000 case: its time,
// pages per second and peak memory. Run it with bench/run-recibo.
#include "frame/ClausulaIn.h"
#include "frame/Sessao.h"
#include "payables/titles/ReciboPagar.h"
#include "platform/Database.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

using namespace tulva;

namespace {

constexpr int kMaior = 200000;
constexpr int kPrimeiro = 3000001;
QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gCopiaChaves, gCopiaRecibo;

using bench::Psql;

void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar", "recibo_pagar"});
    Psql({QStringLiteral(R"(
      INSERT INTO tulva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, endereco, numero, cidade, uf,
                                        codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente)
      SELECT 300000 + f, 'FORNECEDOR ' || f, lpad(f::text, 14, '0'), 'J', 'A', 'Rua ' || f, f::text, 'Chapecó', 'SC', 341, '0341',
             '7', lpad(f::text, 5, '0'), '1'
        FROM generate_series(1, 2000) f;
      INSERT INTO tulva_fin.titulo_pagar
        (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, numero_titulo, origem,
         usuario_criacao, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor, multa,
         mora_diaria, codigo_indice, situacao_aprovacao, tipo_desconto, observacao)
      SELECT g, 1, 15, 151, 'NF-' || g, 'D', 'OPERADOR', 300001 + g % 2000, DATE '2026-10-01', DATE '2026-11-10',
             DATE '2026-11-10', CASE WHEN g % 2 = 0 THEN DATE '2026-11-10' END, 100 + g % 1000, 0, 0, 1, 'A', 'P',
             CASE WHEN g % 7 = 0 THEN 'LOTE ' || g END
        FROM generate_series(%1, %1 + %2 - 1) g;
      INSERT INTO tulva_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                              data, valor_bruto, valor_liquido, codigo_tipo_baixa, moeda_pagamento)
      SELECT g, g, 16001, DATE '2026-11-10', 100 + g % 1000, 100 + g % 1000, 161, 1
        FROM generate_series(%1 + 1, %1 + %2 - 1, 2) g;
      -- psql's anchors run as the database's owner: let it see company 1 too.
      INSERT INTO tulva.empresas_permitidas VALUES (tulva.usuario_banco(), 1) ON CONFLICT DO NOTHING;
    )").arg(kPrimeiro).arg(kMaior),
          QStringLiteral("ANALYZE")});
}

QVariantList Chaves(int n)
{
    QVariantList chaves;
    chaves.reserve(n);
    for (int g = kPrimeiro; g < kPrimeiro + n; ++g) chaves << g;
    return chaves;
}

QString ChavesPorCopy(int n)
{
    return QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) SELECT 0, g FROM generate_series(%1, %2) g")
        .arg(kPrimeiro)
        .arg(kPrimeiro + n - 1);
}

struct Sessao {
    Sessao()
    {
        db.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
    }
    platform::Connection& banco() { return db.connection(); }
    platform::Database db{QStringLiteral("Data_Base")};
};

// The anchor of key 0: psql writing the same keys into the selection view in one statement (a
// view takes no COPY FROM; INSERT ... SELECT is the database's fastest way into it), in one session.
void PsqlInsereChaves(benchmark::State& state)
{
    const int n = int(state.range(0));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({QStringLiteral("DELETE FROM tulva.clausula_in WHERE chave = 0"), ChavesPorCopy(n)});
    gCopiaChaves[n] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

// Key 0 as the receipt writes it: the key's rows deleted, the selected keys in one statement.
void GravaChaves(benchmark::State& state)
{
    const int n = int(state.range(0));
    Sessao s;
    const QVariantList chaves = Chaves(n);
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        platform::Transaction unidade(s.banco());
        frame::LimpaClausulaIn(s.banco(), 0);
        frame::GravaClausulaInNumeros(s.banco(), 0, chaves);
        unidade.commit();
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopiaChaves[n] > 0 ? segundos / gCopiaChaves[n] : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
}

QString ReciboComValores()
{
    return bench::WithValues(payables::titles::TextoConsultaRecibo(),
                             {{"DATA", "NULL"}, {"MODO", "'N'"}, {"SO_DO_DIA", "0"}});
}

// The anchor of the receipt rows: psql's COPY of Q_Recibo's statement over the same key 0, in a
// session that writes the key first; the key's own anchor is taken off.
void PsqlCopyRecibo(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString chave = ChavesPorCopy(n);
    const QString texto = ReciboComValores();
    bench::PrintPlanIfAsked(texto);
    // The anchor must see the same rows as the receipt (its session's key 0 and company): counted
    // once, at the small size.
    if (n == 20000) {
    QProcess contagem;
    contagem.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-At"),
                                           test::TestDatabase::instance().adminConninfo(), QStringLiteral("-c"), chave,
                                           QStringLiteral("-c"), QStringLiteral("SELECT count(*) FROM (%1) x").arg(texto)});
    contagem.waitForFinished(3600000);
    state.counters["rows"] = QString::fromUtf8(contagem.readAllStandardOutput()).trimmed().toDouble();
    if (state.counters["rows"] == 0) state.SkipWithError("the anchor's session sees no receipt row");
    }
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) Psql({chave, QStringLiteral("SET jit = off"), QStringLiteral("COPY (%1) TO STDOUT").arg(texto)});
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    gCopiaRecibo[n] = std::max(segundos - gCopiaChaves[n], 1e-6);
    state.counters["copy_s_less_keys"] = gCopiaRecibo[n];
}

// The receipt rows of layout B read: Q_Recibo, the company and the parties' paid values.
void LeRecibo(benchmark::State& state)
{
    const int n = int(state.range(0));
    Sessao s;
    frame::LimpaClausulaIn(s.banco(), 0);
    frame::GravaClausulaInNumeros(s.banco(), 0, Chaves(n));
    payables::titles::PedidoRecibo pedido;
    pedido.leiaute = payables::titles::LeiauteRecibo::B;
    pedido.empresa = 1;
    pedido.data = QVariant(QMetaType::fromType<QDate>());
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    int linhas = 0;
    for (auto _ : state) {
        payables::titles::ReciboPagar recibo(s.banco(), pedido);
        linhas = recibo.receitas();
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["ratio_to_copy"] = gCopiaRecibo[n] > 0 ? segundos / gCopiaRecibo[n] : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
}

// Layout B rendered for the 20,000 titles: its pages, pages per second and peak memory.
void RenderizaLeiauteB(benchmark::State& state)
{
    const int n = int(state.range(0));
    Sessao s;
    frame::LimpaClausulaIn(s.banco(), 0);
    frame::GravaClausulaInNumeros(s.banco(), 0, Chaves(n));
    payables::titles::PedidoRecibo pedido;
    pedido.leiaute = payables::titles::LeiauteRecibo::B;
    pedido.empresa = 1;
    pedido.data = QDate(2026, 12, 1);
    payables::titles::ReciboPagar recibo(s.banco(), pedido);
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    int paginas = 0;
    for (auto _ : state) paginas = recibo.render().pageCount();
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["pages"] = paginas;
    state.counters["pages_per_s"] = segundos > 0 ? paginas / segundos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
}

} // namespace

BENCHMARK(PsqlInsereChaves)->Arg(20000)->Arg(kMaior)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(GravaChaves)->Arg(20000)->Arg(kMaior)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(PsqlCopyRecibo)->Arg(20000)->Arg(kMaior)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(LeRecibo)->Arg(20000)->Arg(kMaior)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(RenderizaLeiauteB)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
