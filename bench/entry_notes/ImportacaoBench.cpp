// Supplier NF-e checked and read as the import takes them: batches of 20 and 200 documents of 990
// items (the layout's largest, about 20,000 and 200,000 items), each through the hardened reader
// (size, no DOCTYPE, root, namespace, version, the package's schema, key) and the document and
// item readers, beside libxml2's parse of the same texts and their validation against the same
// package compiled once, in the same iterations; the ratio and each one's peak memory above what
// the process held before the step (the texts themselves, held throughout, are not counted).
#include "BenchDatabase.h"
#include "entry_notes/xml_import/LeituraDocumento.h"
#include "platform/XmlSchema.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QElapsedTimer>
#include <QFile>

namespace {

using namespace tulva;
using namespace tulva::entry_notes::xml_import;

constexpr int kItens = 990;

QString Esquemas() { return QStringLiteral(TULVA_SCHEMAS_DIR); }

// The hand-written NF-e 4.00 of the tests, its six items repeated to 990 and numbered in order,
// each document of the batch with its own number in its items' codes.
std::vector<QByteArray> Lote(int documentos)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/nfe400_regime_normal.xml"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no fixture");
    const QByteArray modelo = f.readAll();
    const qsizetype inicio = modelo.indexOf("<det nItem=\"1\">");
    const qsizetype fim = modelo.indexOf("<total>");
    std::vector<QByteArray> itens;
    for (qsizetype de = inicio; de < fim;) {
        const qsizetype ate = modelo.indexOf("</det>", de) + 6;
        QByteArray det = modelo.mid(de, ate - de);
        det.remove(0, det.indexOf('>') + 1);
        itens.push_back(det);
        de = modelo.indexOf("<det ", ate);
        if (de < 0) break;
    }
    std::vector<QByteArray> lote;
    for (int d = 0; d < documentos; ++d) {
        QByteArray corpo;
        for (int i = 0; i < kItens; ++i) {
            QByteArray det = itens[size_t(i) % itens.size()];
            det.replace("<cProd>", "<cProd>" + QByteArray::number(d) + "-");
            corpo += "<det nItem=\"" + QByteArray::number(i + 1) + "\">" + det + "\n";
        }
        lote.push_back(modelo.left(inicio) + corpo + modelo.mid(fim));
    }
    return lote;
}

struct Esquema {
    xmlSchemaPtr compilado = nullptr;
    Esquema()
    {
        const QByteArray arquivo = QFile::encodeName(Esquemas() + QStringLiteral("/nfe-PL_009_V4/procNFe_v4.00.xsd"));
        xmlSchemaParserCtxtPtr leitor = xmlSchemaNewParserCtxt(arquivo.constData());
        compilado = xmlSchemaParse(leitor);
        xmlSchemaFreeParserCtxt(leitor);
    }
};

void Importa(benchmark::State& state)
{
    const std::vector<QByteArray> lote = Lote(int(state.range(0)));
    static const Esquema esquema;
    // The package compiled once for the process, as the import keeps it.
    platform::readSupplierDocument(lote.front(), platform::SupplierDocumentKind::NFe, Esquemas());
    double nosso = 0, ancora = 0, picoNosso = 0, picoAncora = 0;
    qint64 bytes = 0;
    for (const QByteArray& t : lote) bytes += t.size();
    for (auto _ : state) {
        bench::ResetPeakMemory();
        double base = bench::CurrentMemoryMb();
        QElapsedTimer relogio;
        relogio.start();
        for (const QByteArray& texto : lote) {
            xmlDocPtr doc = xmlReadMemory(texto.constData(), int(texto.size()), "ancora.xml", nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
            xmlSchemaValidCtxtPtr validador = xmlSchemaNewValidCtxt(esquema.compilado);
            if (xmlSchemaValidateDoc(validador, doc) != 0) state.SkipWithError("anchor: invalid document");
            xmlSchemaFreeValidCtxt(validador);
            xmlFreeDoc(doc);
        }
        ancora += relogio.nsecsElapsed() / 1e9;
        picoAncora = std::max(picoAncora, bench::StepPeakMemoryMb() - base);

        bench::ResetPeakMemory();
        base = bench::CurrentMemoryMb();
        relogio.restart();
        qsizetype lidos = 0;
        for (const QByteArray& texto : lote) {
            const platform::SupplierDocument doc =
                platform::readSupplierDocument(texto, platform::SupplierDocumentKind::NFe, Esquemas(), 16 * 1024 * 1024);
            const DocumentoLido cabecalho = leDocumento(doc.document->root(), TipoDocumento::NFe, Geracao::V3);
            const std::vector<ItemDocumento> itens = leItens(doc.document->root(), Geracao::V3);
            benchmark::DoNotOptimize(cabecalho);
            lidos += qsizetype(itens.size());
        }
        if (lidos != qsizetype(lote.size()) * kItens) state.SkipWithError("wrong item count");
        const double s = relogio.nsecsElapsed() / 1e9;
        nosso += s;
        picoNosso = std::max(picoNosso, bench::StepPeakMemoryMb() - base);
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["items"] = double(lote.size()) * kItens;
    state.counters["text_MB"] = bytes / 1048576.0;
    state.counters["anchor_ms"] = ancora / n * 1000;
    state.counters["ratio"] = nosso / ancora;
    state.counters["peak_MB"] = picoNosso;
    state.counters["anchor_peak_MB"] = picoAncora;
}

} // namespace

BENCHMARK(Importa)->Arg(20)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
