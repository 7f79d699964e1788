// The trip document of a load of 20,000 and of 200,000 item rows (400 and 4,000 notes of 50
// items): the builder's four queries and the Viagem, the ImportarViagem request and the stored
// copy, beside psql's COPY of the four queries' own rows in the same run; the ratio and the
// step's peak memory. bench/run-monitoramento runs it.
#include "integrations/trip_monitoring/Catalogo.h"
#include "integrations/trip_monitoring/Copia.h"
#include "integrations/trip_monitoring/MontaViagem.h"

#include "frame/Sessao.h"
#include "soap/Writer.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <map>

using namespace tulva;
using namespace tulva::integrations::trip_monitoring;

namespace {

// Measures building a delivery trip from the database and turning it into both a SOAP request and
// a stored XML copy, against psql copying out the rows of the builder's queries. setUp loads one
// trip for each size, and Romaneio gives its number to the loader and to both benchmarks. Each
// benchmark stores its average seconds in a map under the number of item rows. Razoes reads both
// maps, so it is registered after them.
QTemporaryDir* gDir = nullptr;
std::map<int64_t, double> gViagem, gCopia;

// The load of a size: 7,800,000 + the number of item rows / 1,000.
qint64 Romaneio(int64_t itens) { return 7800000 + itens / 1000; }

// On seed "monitoramento" (company 77): one order and one authorised note of 50 lines a
// customer's turn, over 100 customers (every fifth order at customer 7701's place 7); each order
// has its two products' items, the first shipped in two batches, the second by gross weight.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 77);
    test::Semeia(*banco, "monitoramento");
    // Dividing by 1000.0 and not 1000 matters: integer division would give customers 1 to 100
    // almost all the same position, while here customer 1 lies at -22.001, -54.001.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cidade, uf, latitude, longitude)
        SELECT 7810000 + c, 'Cliente ' || c, 'J', lpad(CAST(c AS varchar), 14, '0'), 'Rua ' || c, CAST(c AS varchar), 'Centro', 'Dourados', 'MS',
               -22 - c / 1000.0, -54 - c / 1000.0
          FROM generate_series(1, 100) c)"));
    for (const int64_t itens : {int64_t(20000), int64_t(200000)}) {
        const qint64 romaneio = Romaneio(itens);
        // 50 is also the number of items generated for each note below; the two must change
        // together, or the trip no longer holds the number of rows its size promises.
        const qint64 notas = itens / 50;
        // The casts to bigint keep products such as 7800020 * 10000 from overflowing a 32-bit
        // integer. Each id leaves room for its counters: at note 4000, p * 100 + i reaches 400050,
        // below the million set aside for a trip. The batches point at p * 10, the order item with
        // k = 0. Customer 7810000 does not exist, yet is never asked for, as p % 100 = 0 implies p
        // % 5 = 0 and so customer 7701. Keep the space in "i % 2": written "%2" it would be
        // replaced by the number of notes.
        banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, tipo_romaneio, placa_veiculo, sequencial_regiao_venda,
                                            codigo_motorista, id_pesagem, sequencial_transportadora, possui_romaneio_transbordo, transbordo_carga)
            VALUES (%1, 77, '2026-03-17', 'N', 'BEN1C23', 7701, 7701, 7701, 7701, 0, 0);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, codigo_representante, data_emissao,
                                          situacao, sequencial_romaneio, ordem_carregamento, sequencial_local_entrega, data_entrega)
            SELECT CAST(%1 AS bigint) * 10000 + p, p, 77, CASE WHEN p % 5 = 0 THEN 7701 ELSE 7810000 + p % 100 END, 7701,
                   TIMESTAMP '2026-03-16 08:00:00', 'F', %1, p % 100, CASE WHEN p % 5 = 0 THEN 7 END,
                   TIMESTAMP '2026-03-20 07:00:00' + p * INTERVAL '1 minute'
              FROM generate_series(1, %2) p;
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, sequencial_pedido, codigo_cliente, codigo_empresa,
                                              sequencial_romaneio, valor_total_nota, peso_bruto, peso_liquido, data_emissao, data_saida,
                                              observacoes_corpo, observacoes_adicionais)
            SELECT CAST(%1 AS bigint) * 10000 + p, p, '1', 'I', CAST(%1 AS bigint) * 10000 + p, CASE WHEN p % 5 = 0 THEN 7701 ELSE 7810000 + p % 100 END,
                   77, %1, 1000 + p * 0.01, 500 + p * 0.25, 480, '2026-03-17 17:00:00', '2026-03-17 18:00:00', 'Observação', 'Carga refrigerada'
              FROM generate_series(1, %2) p;
            INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)
            SELECT CAST(%1 AS bigint) * 1000000 + p * 100 + i, CAST(%1 AS bigint) * 10000 + p, 7701 + i % 2, 10, 10 + i * 0.5, 20 + i
              FROM generate_series(1, %2) p, generate_series(1, 50) i;
            INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso,
                                               quantidade_faturar, modo_embarque, quantidade_peso_bruto)
            SELECT CAST(%1 AS bigint) * 100000 + p * 10 + k, CAST(%1 AS bigint) * 10000 + p, 7701 + k, 250, 250, 25,
                   CASE WHEN k = 1 THEN 'B' ELSE 'P' END, CASE WHEN k = 1 THEN 260 END
              FROM generate_series(1, %2) p, generate_series(0, 1) k;
            INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, numero_caixa, sequencial_produto, quantidade)
            SELECT CAST(%1 AS bigint) * 1000000 + p * 10 + b, CAST(%1 AS bigint) * 100000 + p * 10, 77001 + b, 120 + b, 770001 + b, 7701, 10
              FROM generate_series(1, %2) p, generate_series(0, 1) b;
        END $bench$)").arg(romaneio).arg(notas));
    }
    bench::Psql({QStringLiteral("ANALYZE")});
}

// A query of the builder with the run's load in place of its parameter, for psql to copy out.
QString ComValores(const char* sql, qint64 romaneio)
{
    // COPY takes no bound parameters, so the number is written into the text wherever the name
    // occurs. The match is literal and case-sensitive: a parameter renamed in the builder's SQL
    // would stay in the text and make psql fail.
    return QString::fromUtf8(sql).replace(QStringLiteral(":sequencial_romaneio"), QString::number(romaneio));
}

void PsqlCopyViagem(benchmark::State& state)
{
    const qint64 romaneio = Romaneio(state.range(0));
    QStringList copias;
    // Has to list the same queries the builder runs, or the two sides of the ratio no longer read
    // the same rows. The texts are made before the clock starts.
    for (const char* sql : {SqlViagem, SqlEntregas, SqlNotas, SqlItens})
        copias << QStringLiteral("COPY (%1) TO STDOUT").arg(ComValores(sql, romaneio));
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) bench::Psql(copias);
    gCopia[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void Viagem(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 77);
    const double romaneio = double(Romaneio(state.range(0)));
    // The port and operation names must exist in the catalogue, as both results are dereferenced
    // at once. The lookups are done once, outside the timing.
    const soap::PortType& porta = *Catalogo().port(u"SiviraFullWebServiceSoap");
    const soap::Operation& op = *porta.operation(u"ImportarViagem");
    bench::ResetPeakMemory();
    qsizetype itens = 0, pedido = 0, copia = 0;
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        // A fresh argument tree for each iteration, so nothing from the previous trip is carried
        // over or counted again.
        soap::Value argumentos(*op.request);
        argumentos.setText(u"Login", QStringLiteral("monitor77"));
        argumentos.setText(u"Senha", QStringLiteral("senha"));
        // A reference into argumentos: the builder fills the trip in place, and the request
        // written from argumentos below includes it without a further step.
        soap::Value& viagem = argumentos.newContract(u"Viagem");
        MontaViagemMonitoramento(*banco, viagem, romaneio);
        // The stored copy is made from the same filled trip as the request, so the database is
        // read once for both.
        const QString xml = GeraXMLMonitoramento(viagem, QStringLiteral("monitor77"), NamespaceServico(), false, TServico::ImportarViagem);
        const QByteArray texto = soap::WriteRequest(porta, op, argumentos, platform::SoapVersion::Soap11);
        // Reset each time, so the total checked after the loop is that of the last trip and not a
        // sum over iterations.
        itens = 0;
        // Walks deliveries, then their notes, then the items of each, so the total does not depend
        // on how notes are grouped into deliveries: 400 notes of 50 give 20,000 either way. The
        // walk is inside the measured time.
        const soap::List& entregas = *viagem.list(u"Entregas");
        for (qsizetype e = 0; e < entregas.size(); ++e) {
            const soap::List& notas = *entregas.contract(e)->list(u"NotasFiscais");
            for (qsizetype n = 0; n < notas.size(); ++n) itens += notas.contract(n)->list(u"Itens")->size();
        }
        // The request is a QByteArray and counts bytes, while the copy is a QString and counts
        // UTF-16 units; hence one counter in megabytes and the other in millions of characters.
        pedido = texto.size();
        copia = xml.size();
        benchmark::DoNotOptimize(texto.data());
    }
    gViagem[state.range(0)] = relogio.elapsed() / 1000.0 / double(state.iterations());
    // Guards the ratio: a trip with missing or doubled items would be timed on a different amount
    // of work from the copy.
    if (itens != state.range(0)) state.SkipWithError("the trip does not hold every item row");
    state.counters["peak_mb"] = bench::StepPeakMemoryMb();
    state.counters["items"] = double(itens);
    state.counters["request_mb"] = double(pedido) / 1e6;
    state.counters["copy_mchars"] = double(copia) / 1e6;
}

// Relies on both maps having been filled for the same sizes.
void Razoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "trip", gViagem, gCopia); }

} // namespace

// Arguments must be sizes that setUp loads. Benchmarks run in the order of registration, which
// puts the ratios after both measurements.
BENCHMARK(PsqlCopyViagem)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Viagem)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
