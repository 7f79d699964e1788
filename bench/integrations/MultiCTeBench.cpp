// A load of 200 authorised NF-e sent to the transport-management platform's stand-in on
// 127.0.0.1 through the console's "Envia" (EnvioMultiCTe: the refresh, the checks, one
// AdicionarCarga per note with its products, the item rows and the load's protocol posted, the
// call log, the state asked and the refresh), with 20,000 and with 200,000 item rows (100 and
// 1,000 items a note). Beside it in the same run: the send's own requests posted again as they
// stand to a fresh stand-in, and psql's COPY of the rows the send reads (the header's, the
// notes', the items' and the vehicles' statements): the ratio to their sum; and as many bare
// round trips to the stand-in through the same call path (BuscarSituacaoCarga), the ratio to
// them; the send's peak memory. The refresh alone beside COPY of its two
// statements. bench/run-multicte runs it.
#include "integrations/tms_console/ChamadaMultiCTe.h"
#include "integrations/tms_console/ConsultasMultiCTe.h"
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "frame/Sessao.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "platform/Http.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "tms_client/Chamadas.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <map>

using namespace tulva;
using namespace tulva::integrations::tms_console;

namespace {

QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gEnvio, gIdas, gPedidos, gCopia, gLocaliza, gCopiaLocaliza;
std::map<int64_t, int> gChamadas;
constexpr int kNotas = 200;
const QString kToken = QStringLiteral("token-multicte-bench");

// The load of a size: 17,700 + the item rows / 10,000 (17,702 and 17,720).
qint64 Romaneio(int64_t itens) { return 17700 + itens / 10000; }

// On seed "multicte" (company 177, its carrier, driver, operation type, tractor and trailers):
// per size a load of 200 orders, each with its authorised note to the seed's three addressees in
// turn, of 100 or 1,000 items of the seed's two products.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, "multicte");
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = :t WHERE id_integracao_api = 177"), {{QStringLiteral("t"), kToken}});
    for (const int64_t itens : {int64_t(20000), int64_t(200000)}) {
        const qint64 romaneio = Romaneio(itens);
        banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                            placa_veiculo, placa_reboque, placa_reboque2, uf_placa, tipo_transporte, km_inicial,
                                            km_final, codigo_motorista, id_tipo_operacao_transp, sequencial_setor_entrega)
            VALUES (%1, 177, '2026-12-28', 1771, 'ABC 1D23', 'REB1A11', 'REB 2B22', 'SC', 'PR', 1000, 1320, 1771, 1771, 1771);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                                          sequencial_romaneio, ordem_carregamento, reentrega)
            SELECT %1 * 1000 + n, %1 * 1000 + n, 177, 17721 + n % 3, 'F', %1, n, 0 FROM generate_series(1, %3) n;
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                               id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, documento_dest,
                                               ie_dest, logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest,
                                               municipio_dest, cep_dest, valor_total, peso_bruto, peso_liquido,
                                               sequencial_romaneio, sequencial_pedido, data_emissao)
            SELECT %1 * 1000 + n, 'A', 600000 + n, '1', 177, '55', 'NFE', 17721 + n % 3, 17721 + n % 3, 'Cliente ' || n,
                   CASE n % 3 WHEN 0 THEN 'J' WHEN 1 THEN 'F' ELSE 'E' END, '60701190000104', NULL, 'PRAÇA DA SÉ', '10', 'SÉ',
                   3550308, 'SÃO PAULO', '01001000', 1000 + n, 520.250, 500.125, %1, %1 * 1000 + n, '2026-12-28'
              FROM generate_series(1, %3) n;
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                              sequencial_romaneio, codigo_empresa, especie, valor_total_nota, peso_bruto,
                                              peso_liquido, codigo_cliente, data_emissao)
            SELECT %1 * 1000 + n, 600000 + n, '1', 'A', %1 * 1000 + n, %1 * 1000 + n, %1, 177, 'NFE', 1000 + n, 520.250,
                   500.125, 17721 + n % 3, '2026-12-28'
              FROM generate_series(1, %3) n;
            INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida,
                                             valor_unitario, quantidade)
            SELECT (CAST(%1 AS bigint) * 1000 + n) * 10000 + i, %1 * 1000 + n, 1771 + i % 2,
                   CASE i % 2 WHEN 0 THEN 'PICANHA RESFRIADA KG' ELSE 'ACÉM CONGELADO KG' END, 'KG', 2.0010 + i, 10.125 + i
              FROM generate_series(1, %3) n, generate_series(1, %2) i;
        END $bench$)").arg(romaneio).arg(itens / kNotas).arg(kNotas));
    }
    bench::Psql({QStringLiteral("ANALYZE")});
}

// The statements the send reads, with the run's load in place of their parameters, for COPY.
QStringList CopiasEnvio(qint64 romaneio)
{
    const QString r = QString::number(romaneio);
    const QString notas = QStringLiteral("ANY (ARRAY(SELECT id_nota_fiscal FROM tulva_mat.nota_saida WHERE sequencial_romaneio = %1))").arg(r);
    QStringList copias;
    for (const auto& [sql, valores] : std::initializer_list<std::pair<const char*, std::map<QString, QString>>>{
             {Q_Romaneio, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), r}}},
             {Q_NotasFiscais, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), r}}},
             {Q_Veiculo, {{QStringLiteral("SEQUENCIAL_ROMANEIO"), u'\'' + r + u'\''}}},
             // The send reads the items note by note; ANY over the load's notes reads the same rows at once.
             {Q_ItensNotaFiscal, {{QStringLiteral("ID_NOTA_FISCAL"), notas}}}})
        copias << QStringLiteral("COPY (%1) TO STDOUT").arg(bench::WithValues(QString::fromUtf8(sql), valores));
    return copias;
}

void Limpa(platform::Connection& banco, qint64 romaneio)
{
    banco.execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = :r"), {{QStringLiteral("r"), romaneio}});
    banco.execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = :r"), {{QStringLiteral("r"), romaneio}});
    banco.execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
}

void PsqlCopyEnvio(benchmark::State& state)
{
    const QStringList copias = CopiasEnvio(Romaneio(state.range(0)));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(copias);
    gCopia[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void EnviaCarga(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    const qint64 romaneio = Romaneio(state.range(0));
    QStringList vermelhas;
    double segundos = 0;
    int chamadas = 0;
    double pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Limpa(*banco, romaneio);
        // A platform of its own each time: a load it closed takes no more orders.
        auto servico = std::make_unique<host::ServicoSoapLocal>();
        servico->defineToken(kToken);
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 177"),
                       {{QStringLiteral("url"), servico->urlTms()}});
        bench::ResetPeakMemory();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        chamadas = 0;
        {
            // The stand-in keeps every request it got, read into a tree: it lets each go once
            // answered, so the peak is the send's own.
            EnvioMultiCTe envio(*banco, double(romaneio), [&](const QString& t, const QColor& c) {
                if (c == QColor(0xFF, 0, 0)) vermelhas << t;
                if (c != QColor(0, 0x80, 0)) return;
                chamadas += int(servico->chamadas().size());
                servico->limpaChamadas();
            });
            envio.Localiza();
            envio.EnviaCarga();
        }
        segundos += relogio.elapsed() / 1000.0;
        state.PauseTiming();
        pico = std::max(pico, bench::StepPeakMemoryMb());
        chamadas += int(servico->chamadas().size());
        servico.reset();
        state.ResumeTiming();
    }
    static std::string falha;
    falha = vermelhas.isEmpty() ? std::string() : vermelhas.first().toStdString();
    if (!falha.empty()) state.SkipWithError(falha.c_str());
    const int itens = banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = :r"),
                                    {{QStringLiteral("r"), romaneio}}).toInt();
    const bool fechada = !banco->scalar(QStringLiteral("SELECT protocolo_integracao FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = :r"),
                                        {{QStringLiteral("r"), romaneio}}).isNull();
    if (itens != kNotas || !fechada) state.SkipWithError("not every order was stored, or the load was not closed");
    gEnvio[state.range(0)] = segundos / double(state.iterations());
    gChamadas[state.range(0)] = chamadas;
    state.counters["peak_mb"] = pico;
    state.counters["calls"] = chamadas;
    state.counters["item_rows"] = double(itens);
}

// As many calls as the send made, each a bare BuscarSituacaoCarga through the same call path.
void IdasEVoltas(benchmark::State& state)
{
    host::ServicoSoapLocal servico;
    servico.defineToken(kToken);
    auto captura = std::make_shared<CapturaXml>();
    const int chamadas = gChamadas[state.range(0)];
    double segundos = 0;
    for (auto _ : state) {
        QElapsedTimer relogio;
        relogio.start();
        for (int i = 0; i < chamadas; ++i) {
            const soap::Port cargas = PortaMultiCTe(ServicoMultiCTe::Cargas, servico.urlTms(), CriaHttpRio(kToken, captura, 120000));
            benchmark::DoNotOptimize(tms::BuscarSituacaoCarga(cargas, 1).envelope().CodigoMensagem());
        }
        segundos += relogio.elapsed() / 1000.0;
    }
    gIdas[state.range(0)] = segundos / double(state.iterations());
    state.counters["calls"] = chamadas;
}

// The send's own requests, as they went, posted again as they stand to a fresh stand-in (the same
// bytes written, carried and read there), one call each: the calls' share of the send.
void MesmosPedidos(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    const qint64 romaneio = Romaneio(state.range(0));
    struct Pedido {
        QString caminho, acao;
        QByteArray corpo;
    };
    QList<Pedido> pedidos; // the bytes only: the stand-in's reading of each is let go
    {
        Limpa(*banco, romaneio);
        host::ServicoSoapLocal servico;
        servico.defineToken(kToken);
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 177"),
                       {{QStringLiteral("url"), servico.urlTms()}});
        EnvioMultiCTe envio(*banco, double(romaneio), {});
        envio.Localiza();
        envio.EnviaCarga();
        for (const auto& c : servico.chamadas()) pedidos.push_back({c.caminho, c.acao, c.corpo});
    }
    double segundos = 0, pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::ResetPeakMemory();
        auto servico = std::make_unique<host::ServicoSoapLocal>();
        servico->defineToken(kToken);
        const QString base = servico->urlTms();
        state.ResumeTiming();
        QElapsedTimer relogio;
        relogio.start();
        for (const auto& p : pedidos) {
            platform::HttpRequest r;
            r.method = "POST";
            r.url = base + p.caminho.mid(p.caminho.lastIndexOf(u'/'));
            r.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", '"' + p.acao.toUtf8() + '"'}};
            r.body = p.corpo;
            benchmark::DoNotOptimize(platform::HttpCall(r).status);
            servico->limpaChamadas(); // as the send's stand-in does: each request let go once answered
        }
        segundos += relogio.elapsed() / 1000.0;
        state.PauseTiming();
        pico = std::max(pico, bench::StepPeakMemoryMb());
        servico.reset();
        state.ResumeTiming();
    }
    gPedidos[state.range(0)] = segundos / double(state.iterations());
    qint64 bytes = 0;
    for (const auto& p : pedidos) bytes += p.corpo.size();
    state.counters["calls"] = double(pedidos.size());
    state.counters["request_mb"] = double(bytes) / 1e6;
    state.counters["peak_mb"] = pico; // the stand-in's share of a send, the requests held besides
}

void PsqlCopyLocaliza(benchmark::State& state)
{
    const QString r = QString::number(Romaneio(state.range(0)));
    QStringList copias;
    for (const char* sql : {Q_Romaneio, Q_NotasFiscais})
        copias << QStringLiteral("COPY (%1) TO STDOUT").arg(bench::WithValues(QString::fromUtf8(sql), {{QStringLiteral("SEQUENCIAL_ROMANEIO"), r}}));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(copias);
    gCopiaLocaliza[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void Localiza(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    EnvioMultiCTe envio(*banco, double(Romaneio(state.range(0))), {});
    bench::ResetPeakMemory();
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        envio.Localiza();
        benchmark::DoNotOptimize(envio.notas().size());
    }
    gLocaliza[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
    if (envio.notas().size() != kNotas) state.SkipWithError("the refresh does not show every note");
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
}

void Razoes(benchmark::State& state)
{
    for (auto _ : state) {
    }
    for (const auto& [itens, segundos] : gEnvio) {
        const std::string n = std::to_string(itens);
        const double anchor = gPedidos[itens] + gCopia[itens];
        state.counters["send_s_" + n] = segundos;
        state.counters["round_trips_s_" + n] = gIdas[itens];
        state.counters["same_requests_s_" + n] = gPedidos[itens];
        state.counters["copy_s_" + n] = gCopia[itens];
        state.counters["send_x_anchor_" + n] = anchor > 0 ? segundos / anchor : 0;
        state.counters["send_x_round_trips_" + n] = gIdas[itens] > 0 ? segundos / gIdas[itens] : 0;
    }
    for (const auto& [itens, segundos] : gLocaliza) {
        const std::string n = std::to_string(itens);
        state.counters["refresh_ms_" + n] = segundos * 1000;
        state.counters["refresh_x_copy_" + n] = gCopiaLocaliza[itens] > 0 ? segundos / gCopiaLocaliza[itens] : 0;
    }
}

} // namespace

BENCHMARK(PsqlCopyLocaliza)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Localiza)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(PsqlCopyEnvio)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EnviaCarga)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(EnviaCarga)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(IdasEVoltas)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MesmosPedidos)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
