// The CT-e page of a load of 200 notes, each CT-e with its XML and a 200 KB PDF, fetched from the
// transport-management platform's stand-in on 127.0.0.1 through the console's "Resolve" fetch
// (EnvioMultiCTe::BuscaCTesCarga: the call, the page read, every PDF Base64-decoded and every row
// updated in one unit, the call log, the refresh). Beside it in the same run: libxml2's plain parse
// of the same page and psql's COPY in of the same stored rows; the ratio to their sum, and the
// fetch's peak memory beside the page's size. bench/run-resolucao-multicte runs it.
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "frame/Sessao.h"
#include "host/DocumentosLocais.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "soap/Writer.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "tms_client/Catalogo.h"

#include "BenchDatabase.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QDateTime>
#include <QElapsedTimer>

using namespace tulva;
using namespace tulva::integrations::tms_console;

namespace {

// main hands this to RunDatabaseBenchmarks, and ArquivoCopia dereferences it, so it must point to
// a directory before BuscaCTes or PsqlCopyIn runs.
QTemporaryDir* gDir = nullptr;
// One count for the seeded orders, the items of the page and the final check in BuscaCTes, so the
// three stay in step.
constexpr int kNotas = 200;
constexpr qint64 kRomaneio = 17790;
constexpr qint32 kProtocoloCarga = 4242;
const QString kToken = QStringLiteral("token-multicte-bench");
QByteArray gPagina;                     // the page as the stand-in sends it
// Mean seconds per iteration, each left by one benchmark for Razoes to read; a benchmark that did
// not run leaves its 0.
double gBusca = 0, gParse = 0, gCopia = 0;
// The one column list behind the table bench_cte and the file copied out of item_multicte. The
// COPY back in names no columns and so goes by position, which works because both take their order
// from here.
const char* const kColunas = "cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml, cte_pdf, protocolo_integracao";

// A 44-digit key: 25 fixed digits, the number in nine, a 1, the number in eight, a 0. For n = 7
// the tail is 000000007 1 00000007 0, so each note of the load gets its own key.
QString Chave(int n)
{
    return QStringLiteral("3526121234567800019557001") + QString::number(n).rightJustified(9, u'0') + QStringLiteral("1")
           + QString::number(n).rightJustified(8, u'0') + QStringLiteral("0");
}

// A PDF of about 200 KB: the one-page document with a comment after it that no reader shows.
QByteArray Pdf(int n)
{
    // The one-page document must stay under 204,800 bytes, as the filler's length is what remains
    // up to that size.
    QByteArray pdf = host::PdfDocumento(QStringLiteral("DACTE ") + Chave(n));
    QByteArray resto(200 * 1024 - pdf.size(), 'x');
    for (qsizetype i = 0; i < resto.size(); i += 64) resto[i] = '\n';
    // The added percent sign makes every PDF 204,801 bytes, one more than 200 KB, whatever the
    // length of the document before it. BuscaCTes counts on that exact size. In Base64 it becomes
    // 273,068 characters, so the 200 PDFs alone give the page some 54.6 million bytes.
    return pdf + "%" + resto;
}

// The answer of BuscarCTesPorCarga written from the catalogue, as the stand-in writes its own.
QByteArray Pagina()
{
    const soap::PortType& porta = *tms::Catalogo().port(QStringLiteral("ICTe"));
    const soap::Operation& op = *porta.operation(QStringLiteral("BuscarCTesPorCarga"));
    soap::Value resposta(*op.response);
    soap::Value& e = resposta.newContract(op.resultElement);
    e.setInt(u"CodigoMensagem", 200);
    e.setText(u"DataRetorno", QStringLiteral("18/12/2026 10:30:00"));
    e.setText(u"Mensagem", QString());
    e.setBoolean(u"Status", true);
    soap::Value& pagina = e.newContract(u"Objeto");
    soap::List& itens = pagina.newList(u"Itens");
    for (int n = 1; n <= kNotas; ++n) {
        soap::Value& d = itens.appendNew();
        d.setText(u"Chave", Chave(n));
        // The same moment for every note, which is why the check in BuscaCTes expects exactly one
        // distinct date.
        d.setText(u"DataEmissao", QStringLiteral("2026-12-18T10:30:00"));
        d.setInt(u"Numero", n);
        d.setInt(u"Serie", 1);
        // Note n names order protocol 5000 + n, the number setUp stores as text on the item row of
        // order n; change one and the other must follow.
        d.newList(u"ProtocolosDePedidos").appendInt(5000 + n);
        d.setEnum(u"SituacaoCTeSefaz", u"Autorizada");
        d.setText(u"XML", host::CTeAutorizado(Chave(n)));
        d.setText(u"PDF", QString::fromLatin1(Pdf(n).toBase64()));
    }
    pagina.setInt(u"NumeroTotalDeRegistro", kNotas);
    // WriteRequest writes the message an operation has as its request, so a copy of the operation
    // gets the response in that place. The catalogue's own entry stays as it is.
    soap::Operation comoPedido = op;
    comoPedido.request = op.response;
    return soap::WriteRequest(porta, comoPedido, resposta, platform::SoapVersion::Soap11);
}

// On seed "multicte": load 17790 of 200 orders with their authorised notes, every order
// integrated on the platform (its item row with order protocol 5001 ... 5200), the load's
// protocol on its integration row.
void setUp()
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::Semeia(*banco, "multicte");
    // Comes after the seed, since an UPDATE that finds no row 177 would change nothing and raise
    // no error.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = :t WHERE id_integracao_api = 177"), {{QStringLiteral("t"), kToken}});
    // The values are pasted in with arg because a DO block takes no parameters. Keep the space in
    // "n % 3": written without it, arg would read a place marker and put 4242 there. Orders,
    // invoices and exit notes share the key %1 * 1000 + n, here 17790001 to 17790200, which ties
    // each order to its own note; n % 3 spreads them over customers 17721 to 17723.
    banco->execute(QStringLiteral(R"(DO $bench$ BEGIN
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                        placa_veiculo, placa_reboque, placa_reboque2, uf_placa, tipo_transporte, km_inicial,
                                        km_final, codigo_motorista, id_tipo_operacao_transp, sequencial_setor_entrega)
        VALUES (%1, 177, '2026-12-28', 1771, 'ABC 1D23', 'REB1A11', 'REB 2B22', 'SC', 'PR', 1000, 1320, 1771, 1771, 1771);
        INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                                      sequencial_romaneio, ordem_carregamento, reentrega)
        SELECT %1 * 1000 + n, %1 * 1000 + n, 177, 17721 + n % 3, 'F', %1, n, 0 FROM generate_series(1, %2) n;
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                           id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, documento_dest,
                                           logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest,
                                           cep_dest, valor_total, peso_bruto, peso_liquido, sequencial_romaneio,
                                           sequencial_pedido, data_emissao, arquivo_nfe)
        SELECT %1 * 1000 + n, 'A', 700000 + n, '1', 177, '55', 'NFE', 17721 + n % 3, 17721 + n % 3, 'Cliente ' || n,
               CASE n % 3 WHEN 0 THEN 'J' WHEN 1 THEN 'F' ELSE 'E' END, '60701190000104', 'PRAÇA DA SÉ', '10', 'SÉ',
               3550308, 'SÃO PAULO', '01001000', 1000 + n, 520.250, 500.125, %1, %1 * 1000 + n, '2026-12-28', '<nfeProc/>'
          FROM generate_series(1, %2) n;
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                          sequencial_romaneio, codigo_empresa, especie, valor_total_nota, peso_bruto,
                                          peso_liquido, codigo_cliente, data_emissao)
        SELECT %1 * 1000 + n, 700000 + n, '1', 'A', %1 * 1000 + n, %1 * 1000 + n, %1, 177, 'NFE', 1000 + n, 520.250,
               500.125, 17721 + n % 3, '2026-12-28'
          FROM generate_series(1, %2) n;
        INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado,
                                             protocolo_integracao, protocolo_integracao_carga)
        SELECT nextval('tulva_ven.sq_item_multicte'), %1, %1 * 1000 + n, 1, (5000 + n)::text, '%3' FROM generate_series(1, %2) n;
        INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao, situacao_carga_multicte)
        VALUES (nextval('tulva_ven.sq_romaneio_multicte'), %1, %3, 'ProntoTransporte');
    END $bench$)").arg(kRomaneio).arg(kNotas).arg(kProtocoloCarga));
    // ANALYZE gives the planner statistics on the rows just inserted. WHERE false creates the
    // table with the columns and types of item_multicte but no rows, and CREATE TABLE AS brings
    // over no index or constraint, so the COPY in measures the plain storing of the rows.
    bench::Psql({QStringLiteral("ANALYZE"), QStringLiteral("CREATE TABLE public.bench_cte AS SELECT %1 FROM tulva_ven.item_multicte WHERE false")
                                                .arg(QLatin1StringView(kColunas))});
    // Built once here, so that writing the page counts in no measurement and the fetch and libxml2
    // read the same bytes.
    gPagina = Pagina();
}

// Written at the end of BuscaCTes and read by PsqlCopyIn, which therefore cannot run on its own.
QString ArquivoCopia() { return gDir->filePath(QStringLiteral("bench_cte.copy")); }

void BuscaCTes(benchmark::State& state)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    host::ServicoSoapLocal servico;
    servico.defineToken(kToken);
    host::ServicoSoapLocal::Resposta pagina;
    pagina.forma = host::ServicoSoapLocal::Resposta::Forma::Corpo;
    pagina.corpo = gPagina;
    servico.responde(QStringLiteral("BuscarCTesPorCarga"), pagina);
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 177"),
                   {{QStringLiteral("url"), servico.urlTms()}});
    QStringList vermelhas;
    // Messages in pure red are taken as failures and kept; those of other colours are dropped. The
    // lambda holds vermelhas by reference, so the list is declared first and outlives envio.
    EnvioMultiCTe envio(*banco, double(kRomaneio), [&](const QString& t, const QColor& c) {
        if (c == QColor(0xFF, 0, 0)) vermelhas << t;
    });
    envio.Localiza();
    double segundos = 0, pico = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Clears what the previous iteration stored, so that the check after the loop can only be
        // met by the last fetch and not by leftovers of an earlier one.
        banco->execute(QStringLiteral("UPDATE tulva_ven.item_multicte SET cte_chave_acesso = NULL, cte_xml = NULL, cte_pdf = NULL "
                                      "WHERE sequencial_romaneio = :r"), {{QStringLiteral("r"), kRomaneio}});
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.limpaChamadas();
        // Last of the preparations, so that their own memory does not count in the fetch's peak.
        bench::ResetPeakMemory();
        state.ResumeTiming();
        // A stopwatch of its own, around the fetch alone, gives the seconds for gBusca; the pauses
        // keep the library's reported time to the same stretch.
        QElapsedTimer relogio;
        relogio.start();
        envio.BuscaCTesCarga();
        segundos += relogio.elapsed() / 1000.0;
        state.PauseTiming();
        pico = std::max(pico, bench::StepPeakMemoryMb());
        state.ResumeTiming();
    }
    // Static, so the text passed to SkipWithError outlives this function. Only the first red
    // message is reported.
    static std::string falha;
    falha = vermelhas.isEmpty() ? std::string() : vermelhas.first().toStdString();
    if (!falha.empty()) state.SkipWithError(falha.c_str());
    // A row counts only if it has both its key and an XML with the expected start, so one missing
    // either lowers the count below 200.
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT count(*), sum(length(cte_pdf)), min(cte_situacao), count(DISTINCT cte_data_emissao) FROM tulva_ven.item_multicte "
        "WHERE sequencial_romaneio = :r AND cte_chave_acesso IS NOT NULL AND cte_xml LIKE '<?xml%'"), {{QStringLiteral("r"), kRomaneio}});
    // The lengths must add up to 200 * 204,800 + 200 = 40,960,200 bytes, the extra 200 being the
    // percent sign in each PDF. Base64 text stored undecoded would give 273,068 a row and fail.
    // With no matching row the sum is null, read as 0, and fails too.
    if (r.value(0, 0).toInt() != kNotas || r.value(0, 1).toLongLong() != qint64(kNotas) * 200 * 1024 + kNotas
        || r.value(0, 2).toString() != u"A" || r.value(0, 3).toInt() != 1)
        state.SkipWithError("not every CT-e was stored with its decoded PDF, XML, letter and date");
    // The stored rows, for the COPY anchor.
    bench::Psql({QStringLiteral("\\copy (SELECT %1 FROM tulva_ven.item_multicte WHERE sequencial_romaneio = %2) TO '%3'")
                     .arg(QLatin1StringView(kColunas)).arg(kRomaneio).arg(ArquivoCopia())});
    gBusca = segundos / double(state.iterations());
    state.counters["peak_mb"] = pico;
    state.counters["page_mb"] = double(gPagina.size()) / 1e6;
    state.counters["ctes"] = r.value(0, 0).toDouble();
}

void LibxmlParse(benchmark::State& state)
{
    QElapsedTimer relogio;
    relogio.start();
    for (auto _ : state) {
        // XML_PARSE_HUGE lifts the parser's built-in size limits and XML_PARSE_NONET keeps it off
        // the network. The tree is freed inside the timed loop, so its release is part of the
        // anchor.
        xmlDoc* doc = xmlReadMemory(gPagina.constData(), int(gPagina.size()), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
        if (!doc) state.SkipWithError("libxml2 refused the page");
        xmlFreeDoc(doc);
    }
    gParse = relogio.elapsed() / 1000.0 / double(state.iterations());
}

void PsqlCopyIn(benchmark::State& state)
{
    QElapsedTimer relogio;
    double segundos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Emptied outside the timing, so every iteration loads the same rows into an empty table.
        bench::Psql({QStringLiteral("TRUNCATE public.bench_cte")});
        state.ResumeTiming();
        relogio.start();
        bench::Psql({QStringLiteral("\\copy public.bench_cte FROM '%1'").arg(ArquivoCopia())});
        segundos += relogio.elapsed() / 1000.0;
    }
    gCopia = segundos / double(state.iterations());
}

void Razoes(benchmark::State& state)
{
    // The empty loop is there because the library expects each benchmark to run its iterations;
    // only the counters below matter.
    for (auto _ : state) {
    }
    const double ancora = gParse + gCopia;
    state.counters["fetch_s"] = gBusca;
    state.counters["libxml2_parse_s"] = gParse;
    state.counters["copy_in_s"] = gCopia;
    // With a fetch of 3 s, a parse of 0.5 s and a copy of 1 s the ratio is 2. If neither anchor
    // ran it is reported as 0 instead of dividing by zero.
    state.counters["fetch_x_anchor"] = ancora > 0 ? gBusca / ancora : 0;
}

} // namespace

// The order of registration is the order of running: BuscaCTes writes the file PsqlCopyIn loads,
// and Razoes reads the times of all three, so it stays last.
BENCHMARK(BuscaCTes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LibxmlParse)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PsqlCopyIn)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Razoes)->Iterations(1);

int main(int argc, char** argv) { return bench::RunDatabaseBenchmarks(argc, argv, gDir, [] { setUp(); }); }
