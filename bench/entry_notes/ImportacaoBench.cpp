// Supplier NF-e checked and read as the import takes them: batches of 20 and 200 documents of 990
// items (the layout's largest, about 20,000 and 200,000 items), each through the hardened reader
// (size, no DOCTYPE, root, namespace, version, the package's schema, key) and the document and
// item readers, beside libxml2's parse of the same texts and their validation against the same
// package compiled once, in the same iterations; the ratio and each one's peak memory above what
// the process held before the step (the texts themselves, held throughout, are not counted).
// The save (Grava): an NF-e of 990 items, each a material of its own found by its remembered
// supplier code, saved through the newest window's "&Importar" as a whole import (the checks, the
// header and its links, the item preparation with the remembered mappings, the 990 entry items
// with their credits and bases, the cost objects of a distribution of one row an item, the
// document's three titles with their cost split, the stored document, the commit, then the
// result and the hand-over's call points as this build fills them) with 20,000 and then 200,000
// notes of the company and as many remembered mappings of other categories stored; each save
// inside a transaction rolled back after it, so every iteration meets the same stored rows. The
// anchor, in the same run: psql's COPY of the rows that save wrote (the header, its items, their
// cost objects, the titles and their cost split, the items' unit conversions, the category's
// mappings; checked against the server's count of the rows the save wrote in each table) into
// the same tables, inside a transaction rolled back too; the ratio, ms a save and its phases,
// the save's peak memory.
// Run it with bench/run-importacao, which makes the private cluster.
#include "BenchDatabase.h"
#include "entry_notes/xml_import/LeituraDocumento.h"
#include "entry_notes/xml_import/MotorImportacao.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Biblioteca.h"
#include "frame/FrameTestSupport.h"
#include "frame/TDataModule_Library.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"
#include "platform/XmlSchema.h"
#include "support/ErrosCapturados.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "LembradosImportacao.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <QElapsedTimer>
#include <QFile>

#include <optional>

namespace {

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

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

// The save's document: nfe400_mapeamento.xml with its second item (no IPI, PIS and COFINS not
// taxed) repeated to 990, item i of supplier code 500000 + i; the products' total, the note's,
// the invoice's and its three instalments follow the 990 items, the other totals as they are.
QByteArray DocumentoGravacao()
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/nfe400_mapeamento.xml"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no fixture");
    QByteArray texto = f.readAll();
    const qsizetype inicio = texto.indexOf("<det nItem=\"1\">");
    const qsizetype fim = texto.indexOf("<total>");
    const qsizetype de2 = texto.indexOf("<det nItem=\"2\">");
    QByteArray det = texto.mid(de2, texto.indexOf("</det>", de2) + 6 - de2);
    det.remove(0, det.indexOf('>') + 1);
    QByteArray corpo;
    for (int i = 1; i <= kItens; ++i) {
        QByteArray d = det;
        d.replace("<cProd>7788</cProd>", "<cProd>" + QByteArray::number(500000 + i) + "</cProd>");
        corpo += "<det nItem=\"" + QByteArray::number(i) + "\">" + d + "\n";
    }
    texto = texto.left(inicio) + corpo + texto.mid(fim);
    // 990 items of 200.00; the note 3331.20 - 3180.00 + 198000.00, in three equal instalments.
    const auto troca = [&texto](const char* de, const char* para) {
        if (!texto.contains(de)) throw std::runtime_error(std::string("fixture without ") + de);
        texto.replace(de, para);
    };
    troca("<vProd>3180.00</vProd>", "<vProd>198000.00</vProd>");
    troca("<vNF>3331.20</vNF>", "<vNF>198151.20</vNF>");
    troca("<vOrig>3341.20</vOrig>", "<vOrig>198161.20</vOrig>");
    troca("<vLiq>3331.20</vLiq>", "<vLiq>198151.20</vLiq>");
    troca("<vPag>3331.20</vPag>", "<vPag>198151.20</vPag>");
    texto.replace("<vDup>1110.40</vDup>", "<vDup>66050.40</vDup>");
    return texto;
}

platform::Connection* gBanco = nullptr;
int gArmazenadas = 0;

// Company 91's session over the import seed, the category's remembered mappings and the 990
// materials of the document with their conversions and remembered supplier codes, committed.
void PreparaGravacao()
{
    gBanco = test::SessaoPreparada(91).release();
    test::Semeia(*gBanco, {"importacao_xml"});
    for (const char* sql : kLembrados) gBanco->execute(QString::fromUtf8(sql));
    bench::Psql({uR"(INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, codigo_unidade_medida, situacao)
                     SELECT 950000 + g, 'MATERIAL DE BANCADA ' || g, 916, 'KG', 'D' FROM generate_series(1, 990) g)"_s,
                 // Each material kept in warehouse 9150 (the stock-room check of the items).
                 uR"(UPDATE tulva_mat.material SET codigo_almoxarifado = 9150 WHERE codigo_material BETWEEN 950001 AND 950990)"_s,
                 uR"(INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade)
                     SELECT 9150, 950000 + g, 0 FROM generate_series(1, 990) g)"_s,
                 // The distribution's commitment and cost object.
                 u"INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9171, 'MATERIAL DE CONSUMO')"_s,
                 u"INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (99171, 91, '9171', 'MATERIAL DE CONSUMO')"_s,
                 u"INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (12, 'DESOSSA', 1)"_s,
                 uR"(INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
                     SELECT 950000 + g, 'KG', 1 FROM generate_series(1, 990) g)"_s,
                 uR"(INSERT INTO tulva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)
                     SELECT 950000 + g, 9111, 500000 + g FROM generate_series(1, 990) g)"_s,
                 u"SELECT setval('tulva_mat.sq_nota_entrada', 5000000)"_s});
    frame::IniciaBiblioteca();
    frame::DataModule_Library->Data_Base.attach(gBanco->handle());
}

// The stored rows up to `total`: company 91's notes of supplier 9111 and category 9181 (keys of
// their own, entered the year before), and as many remembered mappings of other categories in
// each of the four tables.
void ArmazenaGravacao(int total)
{
    if (total <= gArmazenadas) return;
    const QString de = QString::number(gArmazenadas + 1), ate = QString::number(total);
    bench::Psql({uR"(
      INSERT INTO tulva_mat.nota_entrada
             (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
              sequencial_categoria_entrada, id_modelo_documento_efd, codigo_indice, data_emissao, data_entrada, total_produtos,
              frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada, chave_acesso_nfe)
      SELECT 2000000 + g, 91, 'M', 'F', 'NFE', '1', 100000 + g, 9111, 9181, 9155, 1, current_date - 101 - g % 300,
             current_date - 100 - g % 300, 100 + g % 900, 10, 0, 0, 0, 110 + g % 900, 1,
             -- The key's modulo-11 check digit: weights 2 to 9 from the right.
             k || (SELECT CASE WHEN sum(substr(k, 44 - i, 1)::int * (2 + (i - 1) % 8)) % 11 < 2 THEN 0
                               ELSE 11 - sum(substr(k, 44 - i, 1)::int * (2 + (i - 1) % 8)) % 11 END
                     FROM generate_series(1, 43) i)::text
        FROM generate_series(%1, %2) g,
             LATERAL (SELECT '5025121122233300018155001' || lpad((100000 + g)::text, 9, '0') || '1' || lpad((100000 + g)::text, 8, '0') AS k) c)"_s.arg(de, ate),
                 uR"(INSERT INTO tulva_mat.depara_natureza_operacao (sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para)
                     SELECT 1000000 + g, '5102', '1102' FROM generate_series(%1, %2) g)"_s.arg(de, ate),
                 uR"(INSERT INTO tulva_mat.depara_situacao_tributaria (sequencial_categoria_entrada, codigo_st_de, codigo_st_para)
                     SELECT 1000000 + g, '102', '090' FROM generate_series(%1, %2) g)"_s.arg(de, ate),
                 uR"(INSERT INTO tulva_mat.depara_situacao_tributaria_ipi (sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para)
                     SELECT 1000000 + g, '049', '099' FROM generate_series(%1, %2) g)"_s.arg(de, ate),
                 uR"(INSERT INTO tulva_mat.depara_st_pis_cofins (sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para)
                     SELECT 1000000 + g, '06', '70' FROM generate_series(%1, %2) g)"_s.arg(de, ate),
                 u"ANALYZE tulva_mat.nota_entrada"_s, u"ANALYZE tulva_mat.depara_natureza_operacao"_s,
                 u"ANALYZE tulva_mat.depara_situacao_tributaria"_s, u"ANALYZE tulva_mat.depara_situacao_tributaria_ipi"_s,
                 u"ANALYZE tulva_mat.depara_st_pis_cofins"_s});
    gArmazenadas = total;
}

// The rows a save writes, as the anchor copies them into the same tables: the header, its items,
// their cost objects, the titles and their cost split (the kept save's rows are removed before the
// anchor runs, so their keys are free), the items' unit conversions the save updates (under unit
// "KGB", which none of the materials has) and the category's mappings it updates (under category
// 9189, which has none), so that they meet no stored key; the rows the save changed are those
// whose version is its transaction's or one of its savepoints' (xmin not below its id). The supplier codes are not among them:
// each item's remembered code is the document's, so the save leaves them as they are.
struct TabelaAncora {
    const char* tabela;
    const char* colunas;
    const char* linhas; // the SELECT of the saved rows, %1 the note's key, %2 the save's transaction
};
const TabelaAncora kAncora[] = {
    {"tulva_mat.nota_entrada", "", "SELECT * FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"},
    {"tulva_mat.item_entrada", "", "SELECT * FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = %1"},
    {"tulva_mat.objeto_custo_item_entrada", "", "SELECT * FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = %1"},
    {"tulva_fin.titulo_pagar", "", "SELECT * FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = %1"},
    {"tulva_fin.custo_titulo_pagar", "",
     "SELECT c.* FROM tulva_fin.custo_titulo_pagar c JOIN tulva_fin.titulo_pagar t USING (sequencial_titulo_pagar) "
     "WHERE t.sequencial_nota_entrada = %1"},
    {"tulva_mat.conversao_unidade", "(codigo_material, unidade_medida_conversao, fator, unidade_default)",
     "SELECT codigo_material, 'KGB', fator, unidade_default FROM tulva_mat.conversao_unidade "
     "WHERE codigo_material BETWEEN 950001 AND 950990 AND xmin::text::bigint >= %2"},
    {"tulva_mat.depara_natureza_operacao", "(sequencial_categoria_entrada, codigo_natureza_operacao_de, codigo_natureza_operacao_para)",
     "SELECT 9189, codigo_natureza_operacao_de, codigo_natureza_operacao_para FROM tulva_mat.depara_natureza_operacao "
     "WHERE sequencial_categoria_entrada = 9181 AND xmin::text::bigint >= %2"},
    {"tulva_mat.depara_situacao_tributaria", "(sequencial_categoria_entrada, codigo_st_de, codigo_st_para)",
     "SELECT 9189, codigo_st_de, codigo_st_para FROM tulva_mat.depara_situacao_tributaria "
     "WHERE sequencial_categoria_entrada = 9181 AND xmin::text::bigint >= %2"},
    {"tulva_mat.depara_situacao_tributaria_ipi", "(sequencial_categoria_entrada, codigo_situacao_ipi_de, codigo_situacao_ipi_para)",
     "SELECT 9189, codigo_situacao_ipi_de, codigo_situacao_ipi_para FROM tulva_mat.depara_situacao_tributaria_ipi "
     "WHERE sequencial_categoria_entrada = 9181 AND xmin::text::bigint >= %2"},
    {"tulva_mat.depara_st_pis_cofins", "(sequencial_categoria_entrada, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para)",
     "SELECT 9189, codigo_st_pis_cofins_de, codigo_st_pis_cofins_para FROM tulva_mat.depara_st_pis_cofins "
     "WHERE sequencial_categoria_entrada = 9181 AND xmin::text::bigint >= %2"},
};

QTemporaryDir* gPasta = nullptr;

// One save through the window: the document loaded, the entry date and the category typed and the
// distribution's 990 rows (one an item, at its net value, warehouse 9150, commitment 9171, cost
// object 12) entered (not counted), then "&Importar" pressed inside a transaction of the bench's,
// rolled back after it unless `guarda` (the first save, whose rows the anchor copies, is kept).
// The save's seconds and peak memory (VmHWM, reset before it); the note's key in `nota`; in
// `fases` the seconds of its phases, told by the engine's call points: up to the items (the
// checks, the header and its links, the item preparation with the mappings), the items with
// their cost objects, the orders and the titles, and from the finish's call point to the end
// (the referenced documents, the transfer order, the stored document, the commit, the result
// and the hand-over).
// The rows the kept save wrote into each table, as the server counted them in its transaction:
// those it inserted, or, in a table where it inserted none, those it changed (the note's row,
// inserted and then given its document, is one row).
std::map<QString, qint64> gEscritas;
qint64 gTransacaoGuardada = 0;

struct Fases {
    double ateItens = 0, itens = 0, titulos = 0, finalizacao = 0;
};
double GravaUma(const QByteArray& documento, double& pico, double& nota, Fases& fases, bool guarda = false)
{
    test::ScriptedUi ui;
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo janela(*gBanco);
    ImportacaoInterativa(janela.motor(), {91, u"NFE"_s, {}, u"MS"_s, 0}, documento, {}, [&](MotorImportacao&) { janela.show(); });
    janela.edt_Data->setDate(QDate(2026, 12, 10));
    janela.edt_CategoriaEntrada->setText(u"9181"_s);
    janela.edt_CategoriaEntradaExit();
    MotorImportacao& m = janela.motor();
    if (m.RxMemoryData.recordCount() != kItens)
        throw std::runtime_error("the window holds " + std::to_string(m.RxMemoryData.recordCount()) + " items");
    if (m.RxMTitulos.recordCount() != 3)
        throw std::runtime_error("the window holds " + std::to_string(m.RxMTitulos.recordCount()) + " titles");
    platform::MemDataset& distribuicao = m.RxMDistribuicaoCusto;
    distribuicao.setFiltered(false);
    for (int i = 1; i <= kItens; ++i) {
        distribuicao.append();
        distribuicao[u"ProdutoPara"_s].setValue(QString::number(950000 + i));
        distribuicao[u"CodigoAlmoxarifado"_s].setValue(9150.0);
        distribuicao[u"CodigoContaContabil"_s].setValue(9171.0);
        distribuicao[u"CodigoObjetoCusto"_s].setValue(u"12"_s);
        distribuicao[u"Valor"_s].setValue(200.0);
        distribuicao.post();
    }
    std::optional<test::ErrosCapturados> erros(std::in_place);
    gBanco->execute(u"BEGIN"_s);
    bench::ResetPeakMemory();
    const double base = bench::CurrentMemoryMb();
    QElapsedTimer relogio;
    double itens = 0, titulos = 0, finalizacao = 0;
    // The engine's items phase, timed from its call point; the titles' and the finish's call
    // points, empty in the newest form, only note the time.
    const auto gravaItens = m.gravaItens;
    if (!gravaItens) throw std::runtime_error("the newest form has no items phase");
    m.gravaItens = [&](MotorImportacao& motor, double n) {
        itens = relogio.nsecsElapsed() / 1e9;
        gravaItens(motor, n);
    };
    if (m.gravaTitulos || m.finalizaGravacao) throw std::runtime_error("the titles' or the finish's call point is filled");
    m.gravaTitulos = [&](MotorImportacao&, double) { titulos = relogio.nsecsElapsed() / 1e9; };
    m.finalizaGravacao = [&](MotorImportacao&, double) { finalizacao = relogio.nsecsElapsed() / 1e9; };
    relogio.start();
    janela.B_Grava->click();
    const double s = relogio.nsecsElapsed() / 1e9;
    fases = {itens, titulos - itens, finalizacao - titulos, s - finalizacao};
    pico = bench::StepPeakMemoryMb() - base;
    const QString erro = erros->ultimo();
    erros.reset();
    if (guarda && erro.isEmpty()) {
        gEscritas.clear();
        gTransacaoGuardada = gBanco->scalar(u"SELECT pg_current_xact_id()::text::bigint"_s).toLongLong();
        const platform::Result r = gBanco->exec(
            u"SELECT schemaname || '.' || relname, CASE WHEN n_tup_ins > 0 THEN n_tup_ins ELSE n_tup_upd END "
            u"FROM pg_stat_xact_user_tables WHERE n_tup_ins > 0 OR n_tup_upd > 0"_s);
        for (int i = 0; i < r.rowCount(); ++i) gEscritas[r.value(i, 0).toString()] = r.value(i, 1).toLongLong();
    }
    gBanco->execute(erro.isEmpty() && guarda ? u"COMMIT"_s : u"ROLLBACK"_s);
    if (!erro.isEmpty()) throw std::runtime_error("the save failed: " + erro.toStdString());
    if (m.ultimaNotaGravada <= 0) throw std::runtime_error("the save stored no note");
    // The one box of the save: its result.
    const QStringList caixas = ui.texts();
    if (caixas != QStringList{u"Documento 601 - Dados Importados com sucesso."_s})
        throw std::runtime_error("the save asked: " + caixas.join(u" | "_s).toStdString());
    nota = m.ultimaNotaGravada;
    return s;
}

std::map<int64_t, double> gGrava, gCopia;

void Grava(benchmark::State& state)
{
    const int armazenadas = int(state.range(0));
    ArmazenaGravacao(armazenadas);
    const QByteArray documento = DocumentoGravacao();
    // A first save kept: its rows copied out by psql for the anchor, then its note removed (its
    // supplier codes and mappings, written again alike by every save, stay), so that every
    // iteration meets the same stored rows.
    double pico = 0, nota = 0;
    Fases fases;
    GravaUma(documento, pico, nota, fases, true);
    QStringList saida, entrada{u"BEGIN"_s};
    for (const TabelaAncora& t : kAncora) {
        const QString arquivo = gPasta->filePath(QString::fromLatin1(t.tabela) + u".copy"_s);
        QString linhas = QString::fromLatin1(t.linhas);
        linhas.replace(u"%1"_s, QString::number(qint64(nota))).replace(u"%2"_s, QString::number(gTransacaoGuardada));
        saida << u"\\copy ("_s + linhas + u") TO '"_s + arquivo + u"'"_s;
        entrada << u"\\copy "_s + QString::fromLatin1(t.tabela) + u" "_s + QString::fromLatin1(t.colunas) + u" FROM '"_s + arquivo + u"'"_s;
    }
    entrada << u"ROLLBACK"_s;
    bench::Psql(saida);
    // The anchor copies the rows the save wrote, table by table: as many as the server counted
    // in each table the save wrote into (the note, its 990 items and cost objects, its 3 titles
    // and their 2,970 cost rows, the 990 conversions, the category's mapping in each table),
    // and into no other table.
    std::map<QString, qint64> copiadas;
    for (const TabelaAncora& t : kAncora) {
        QFile f(gPasta->filePath(QString::fromLatin1(t.tabela) + u".copy"_s));
        if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("no anchor file");
        copiadas[QString::fromLatin1(t.tabela)] = f.readAll().count('\n');
    }
    if (copiadas != gEscritas) {
        QStringList diferencas;
        for (const auto& [tabela, n] : gEscritas) diferencas << tabela + u" written "_s + QString::number(n);
        for (const auto& [tabela, n] : copiadas) diferencas << tabela + u" copied "_s + QString::number(n);
        throw std::runtime_error("the anchor's rows are not the save's: " + diferencas.join(u", "_s).toStdString());
    }
    const QString chaveNota = QString::number(qint64(nota));
    bench::Psql({u"DELETE FROM tulva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar IN "
                 u"(SELECT sequencial_titulo_pagar FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = "_s + chaveNota + u")"_s,
                 u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = "_s + chaveNota,
                 u"DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = "_s + chaveNota,
                 u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = "_s + chaveNota,
                 u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = "_s + chaveNota});
    double nosso = 0, ancora = 0, picoMaior = 0, ateItens = 0, itens = 0, titulos = 0, finalizacao = 0;
    QElapsedTimer relogio;
    for (auto _ : state) {
        const double s = GravaUma(documento, pico, nota, fases);
        ateItens += fases.ateItens;
        itens += fases.itens;
        titulos += fases.titulos;
        finalizacao += fases.finalizacao;
        picoMaior = std::max(picoMaior, pico);
        nosso += s;
        state.SetIterationTime(s);
        relogio.start();
        bench::Psql(entrada);
        ancora += relogio.nsecsElapsed() / 1e9;
    }
    const double n = double(state.iterations());
    gGrava[armazenadas] = nosso / n;
    gCopia[armazenadas] = ancora / n;
    state.counters["stored"] = armazenadas;
    state.counters["save_ms"] = nosso / n * 1000;
    state.counters["copy_ms"] = ancora / n * 1000;
    state.counters["to_items_ms"] = ateItens / n * 1000;
    state.counters["items_ms"] = itens / n * 1000;
    state.counters["titles_ms"] = titulos / n * 1000;
    state.counters["finish_ms"] = finalizacao / n * 1000;
    state.counters["ratio"] = nosso / ancora;
    state.counters["peak_MB"] = picoMaior;
}

// The closing figures: the save's seconds, the anchor's and their ratio at each size.
void GravaRazoes(benchmark::State& state) { bench::RazoesPorTamanho(state, "save", gGrava, gCopia); }

} // namespace

BENCHMARK(Importa)->Arg(20)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Grava)->Arg(20000)->Arg(200000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GravaRazoes)->Iterations(1);

int main(int argc, char** argv)
{
    QTemporaryDir* pasta = nullptr;
    return tulva::bench::RunDatabaseBenchmarks(argc, argv, pasta, [&] {
        gPasta = pasta;
        PreparaGravacao();
    });
}
