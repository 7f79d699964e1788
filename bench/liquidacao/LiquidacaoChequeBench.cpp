// Two settlements of 5,000 titles, each iteration rolled back: the cancellation of a bank
// movement of 5,000 receipts (the receipts and the movement removed, the settlement rule over
// every title), and a cheque settlement of 5,000 staged titles paid by two cheques (the two
// cheques, 5,000 receipts, 10,000 links, the rule over every title; the console's staging of
// the titles is done outside the time). Each beside psql's COPY of the same
// receipt (and link) rows in the same run, with the ratio and the step's peak memory. Run it
// with bench/run-liquidacao-cheque.
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "receivables/liquidacao/CancelamentoLiquidacao.h"
#include "receivables/liquidacao/PostagemBanco.h"
#include "receivables/liquidacao/PostagemCheque.h"
#include "support/Seeds.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

using namespace tulva;

namespace {

constexpr int kTitulos = 5000;
QTemporaryDir* gDir = nullptr;
double gCopyRecebimentos = 0, gCopyCheques = 0;
double gMovimento = 0;

// 5,000 titles settled by one bank movement (committed), and the same titles settled once by
// two cheques (committed) so that the COPY reads rows of the same shape the runs write.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    bench::Psql({QStringLiteral(R"(
      INSERT INTO tulva_fin.titulo_receber
        (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_empenho,
         sequencial_especie_titulo, id_especie_cobranca, codigo_indice, valor, abatimento, origem, data_emissao, data_vencimento)
      SELECT g, 1, 1, 'NF' || g, 31, 1, 31, 31, 1, 100 + g % 1000, 0, 'D', current_date - 30, current_date + g % 30
        FROM generate_series(3000001, 3000000 + 5000) g;
      INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (41, 'BANCO', 'B'), (48, 'CHEQUE', 'C')
        ON CONFLICT DO NOTHING;
      SELECT setval('tulva_fin.sq_receb_titulo', 1000000);
    )"), QStringLiteral("ANALYZE")});
    const QString stage = QStringLiteral(R"(
INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber,
                                        codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data)
SELECT 1, 1, t.sequencial_titulo_receber, :tipo, t.valor, t.valor, 0, 0, 0, 0, current_date
  FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber > 3000000)");
    receivables::liquidacao::MovimentoRecebimento m;
    m.contaCorrente = 77;
    m.data = QDate::currentDate();
    m.historico = 5;
    m.especie = QStringLiteral("DEP");
    m.documento = QStringLiteral("DIVERSOS");
    banco->execute(stage, {{QStringLiteral("tipo"), 41}});
    gMovimento = receivables::liquidacao::PostaRecebimentoBanco(*banco, m);
    banco->execute(QStringLiteral("DELETE FROM tulva_fin.work_recebimento"));
}

QList<double> doisCheques(platform::Connection& banco)
{
    const double total = banco.exec(QStringLiteral("SELECT sum(valor_liquido) FROM tulva_fin.work_recebimento")).value(0, 0).toDouble();
    receivables::liquidacao::ChequeRecebido c;
    c.empresa = c.empresaLocal = 1;
    c.data = QDate::currentDate();
    c.codigoBanco = 341;
    c.numero = QStringLiteral("1");
    c.valor = 1000;
    const double a = receivables::liquidacao::GravaCheque(banco, c);
    c.numero = QStringLiteral("2");
    c.valor = total - 1000;
    return {a, receivables::liquidacao::GravaCheque(banco, c)};
}

void estagiaCheque(platform::Connection& banco)
{
    banco.execute(QStringLiteral(R"(
INSERT INTO tulva_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre, sequencial_titulo_receber,
                                        codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data)
SELECT 1, 1, t.sequencial_titulo_receber, 48, t.valor, t.valor, 0, 0, 0, 0, current_date
  FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber > 3000000)"));
}

void PsqlCopyRecebimentos(benchmark::State& state)
{
    gCopyRecebimentos = bench::PsqlCopyOut(
        state, QStringLiteral("SELECT r.* FROM tulva_fin.recebimento_titulo r WHERE r.sequencial_movimento_bancario = %1")
                   .arg(qint64(gMovimento)));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void CancelaMovimento(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        banco->execute(QStringLiteral("BEGIN"));
        receivables::liquidacao::CancelaLiquidacao(*banco, receivables::liquidacao::TipoLiquidacao::Movimento, gMovimento);
        banco->execute(QStringLiteral("ROLLBACK"));
    }
    const double segundos = relogio.elapsed() / 1000.0 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopyRecebimentos > 0 ? segundos / gCopyRecebimentos : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

// The receipt and link rows of one committed cheque settlement of the same titles, read back.
void PsqlCopyRecebimentosCheque(benchmark::State& state)
{
    {
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        if (banco->exec(QStringLiteral("SELECT count(*) FROM tulva_fin.recebimento_titulo_cheque")).value(0, 0).toInt() == 0) {
            estagiaCheque(*banco);
            receivables::liquidacao::PostaRecebimentoCheque(*banco, doisCheques(*banco));
            banco->execute(QStringLiteral("DELETE FROM tulva_fin.work_recebimento"));
        }
    }
    gCopyCheques = bench::PsqlCopyOut(state, QStringLiteral(R"(
SELECT r.*, l.* FROM tulva_fin.recebimento_titulo_cheque r
  JOIN tulva_fin.link_recebimento_cheque l ON l.id_recebimento_titulo_cheque = r.id_recebimento_titulo_cheque)"));
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

void LiquidacaoDoisCheques(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    bench::ResetPeakMemory();
    qint64 nanos = 0;
    for (auto _ : state) {
        // The console's staging is not the cheque settlement's work: it stands outside the time.
        state.PauseTiming();
        banco->execute(QStringLiteral("BEGIN"));
        estagiaCheque(*banco);
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        receivables::liquidacao::PostaRecebimentoCheque(*banco, doisCheques(*banco));
        nanos += relogio.nsecsElapsed();
        state.PauseTiming();
        banco->execute(QStringLiteral("ROLLBACK"));
        state.ResumeTiming();
    }
    const double segundos = nanos / 1e9 / double(state.iterations());
    state.counters["ratio_to_copy"] = gCopyCheques > 0 ? segundos / gCopyCheques : 0;
    state.counters["peak_rss_mib"] = bench::StepPeakMemoryMb();
    state.SetItemsProcessed(state.iterations() * kTitulos);
}

} // namespace

BENCHMARK(PsqlCopyRecebimentos)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(CancelaMovimento)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(PsqlCopyRecebimentosCheque)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(LiquidacaoDoisCheques)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char** argv) { return tulva::bench::RunDatabaseBenchmarks(argc, argv, gDir, setUp); }
