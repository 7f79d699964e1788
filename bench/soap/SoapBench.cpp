// Reading answers that carry a page of contracts: 200 documents with 200 KB Base64 texts each
// (a transport-document page with its PDFs, about 40 MB) and 20,000 or 200,000 small items,
// each beside libxml2's plain parse of the same text in the same iterations, with the ratio and
// each one's peak memory above what the process held when it started (the text itself is held
// throughout and not counted).
#include "BenchDatabase.h"
#include "soap/Catalogue.h"
#include "soap/Reader.h"
#include "soap/Value.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QElapsedTimer>

namespace {

using namespace tulva;

const char kCatalogo[] = R"(
namespace Porta     urn:bench:porta
namespace Doc       urn:bench:Documentos
namespace Env       urn:bench:Envelopes
suffix Doc          dOc
suffix Env          51p1vPsU

in Doc
contract Documento
    Chave       string      optional nillable
    Numero      int         optional
    PDF         string      optional nillable
    Serie       int         optional
    XML         string      optional nillable
list ArrayOfDocumento Documento
contract Item
    Codigo      int         optional
    Nome        string      optional nillable
    Valor       decimal     optional
list ArrayOfItem Item

in Env
shape RetornoOf T
    CodigoMensagem          int                 optional
    DataRetorno             string              optional nillable
    Mensagem                string              optional nillable
    Objeto                  T                   optional nillable?
    Status                  boolean             optional
shape PaginacaoOf T
    Itens                   list of T item T    optional nillable
    NumeroTotalDeRegistro   int                 optional
PaginacaoOf PaginacaoOfDocumentodOc                     Documento
PaginacaoOf PaginacaoOfItemdOc                          Item
RetornoOf   RetornoOfPaginacaoOfDocumentodOc51p1vPsU    PaginacaoOfDocumentodOc
RetornoOf   RetornoOfPaginacaoOfItemdOc51p1vPsU         PaginacaoOfItemdOc

port IBench
    namespace   Porta
    action      urn:bench:porta/IBench/%operationName%
    style       document
    result      %operationName%Result
    op Documentos -> RetornoOfPaginacaoOfDocumentodOc51p1vPsU
        inicio  int
        limite  int
    op Itens -> RetornoOfPaginacaoOfItemdOc51p1vPsU
        inicio  int
        limite  int
)";

const soap::Catalogue& Catalogo()
{
    static const soap::Catalogue c({{"bench", kCatalogo}});
    return c;
}

QByteArray Resposta(const char* operacao, qsizetype itens, const std::function<QByteArray(qsizetype)>& item)
{
    QByteArray t = "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><";
    t += operacao;
    t += "Response xmlns=\"urn:bench:porta\"><";
    t += operacao;
    t += "Result xmlns:a=\"urn:bench:Envelopes\" xmlns:b=\"urn:bench:Documentos\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
         "<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>2024-05-10T10:00:00</a:DataRetorno><a:Mensagem i:nil=\"true\"/>"
         "<a:Objeto><a:Itens>";
    for (qsizetype i = 0; i < itens; ++i) t += item(i);
    t += "</a:Itens><a:NumeroTotalDeRegistro>" + QByteArray::number(itens) + "</a:NumeroTotalDeRegistro></a:Objeto><a:Status>true</a:Status></";
    t += operacao;
    t += "Result></";
    t += operacao;
    t += "Response></s:Body></s:Envelope>";
    return t;
}

QByteArray PaginaDocumentos(qsizetype n)
{
    QByteArray pdf(150 * 1024, '\0');
    for (qsizetype i = 0; i < pdf.size(); ++i) pdf[i] = char((i * 131 + 7) & 0xFF);
    const QByteArray base64 = pdf.toBase64(); // 200 KB
    return Resposta("Documentos", n, [&](qsizetype i) {
        return "<b:Documento><b:Chave>3524051234567800019057001000000" + QByteArray::number(100000 + i) + "</b:Chave><b:Numero>" +
               QByteArray::number(i + 1) + "</b:Numero><b:PDF>" + base64 + "</b:PDF><b:Serie>1</b:Serie><b:XML i:nil=\"true\"/></b:Documento>";
    });
}

QByteArray PaginaItens(qsizetype n)
{
    return Resposta("Itens", n, [](qsizetype i) {
        return "<b:Item><b:Codigo>" + QByteArray::number(i) + "</b:Codigo><b:Nome>Picanha bovina resfriada " + QByteArray::number(i % 97) +
               "</b:Nome><b:Valor>" + QByteArray::number(10 + i % 1000) + ".90</b:Valor></b:Item>";
    });
}

// The resident memory now, in MB (VmRSS): what a step's peak is counted from.
double RssMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmRSS:", 0) == 0) return std::stod(linha.substr(6)) / 1024.0;
    return 0;
}

// One step: in each iteration libxml2 parses the text to its tree and frees it (the anchor),
// then the reader reads it into values and they are freed; the time shown is ours.
void Le(benchmark::State& state, const char* operacao, const QByteArray& texto, qsizetype esperados)
{
    const soap::Operation& op = *Catalogo().port(u"IBench")->operation(QString::fromLatin1(operacao));
    double nosso = 0, ancora = 0, picoNosso = 0, picoAncora = 0;
    for (auto _ : state) {
        bench::ResetPeakMemory();
        double base = RssMb();
        QElapsedTimer relogio;
        relogio.start();
        xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), "ancora.xml", nullptr, XML_PARSE_NONET | XML_PARSE_HUGE);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
        ancora += relogio.nsecsElapsed() / 1e9;
        picoAncora = std::max(picoAncora, bench::StepPeakMemoryMb() - base);

        bench::ResetPeakMemory();
        base = RssMb();
        relogio.restart();
        std::unique_ptr<soap::Value> resposta = soap::ReadResponse(op, texto, 200, texto.size() + 1, QStringLiteral("bench"));
        const soap::Value* pagina = resposta->contract(QString::fromLatin1(operacao) + QStringLiteral("Result"))->contract(u"Objeto");
        if (pagina->list(u"Itens")->size() != esperados) state.SkipWithError("wrong item count");
        resposta.reset();
        const double s = relogio.nsecsElapsed() / 1e9;
        nosso += s;
        picoNosso = std::max(picoNosso, bench::StepPeakMemoryMb() - base);
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["text_MB"] = texto.size() / 1048576.0;
    state.counters["anchor_ms"] = ancora / n * 1000;
    state.counters["ratio"] = nosso / ancora;
    state.counters["peak_MB"] = picoNosso;
    state.counters["anchor_peak_MB"] = picoAncora;
}

void BM_PaginaDocumentos(benchmark::State& state)
{
    static const QByteArray texto = PaginaDocumentos(200);
    Le(state, "Documentos", texto, 200);
}

void BM_PaginaItens(benchmark::State& state)
{
    const QByteArray texto = PaginaItens(state.range(0));
    Le(state, "Itens", texto, state.range(0));
}

} // namespace

BENCHMARK(BM_PaginaDocumentos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaItens)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
