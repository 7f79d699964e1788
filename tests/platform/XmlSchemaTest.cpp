// Outside XML read guarded and validated against the published schemas: the schema by root and
// version, what a document says it is, its faults, the refusals of a document type and of an
// unknown schema, the schema folder from the deployed settings.
#include "platform/Error.h"
#include "platform/XmlSchema.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QBuffer>
#include <QStringEncoder>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

using namespace tulva;

namespace {

QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_EDOC_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

TEST(XmlSchema, TheSchemaFollowsTheRootAndTheVersion)
{
    const struct {
        const char* raiz;
        const char* versao;
        const char* esquema;
    } casos[] = {
        {"nfeProc", "4.00", "nfe-PL_009_V4/procNFe_v4.00.xsd"}, {"nfeProc", "3.10", "nfe-PL_009_V4/procNFe_v3.10.xsd"},
        {"NFe", "4.00", "nfe-PL_009_V4/nfe_v4.00.xsd"},         {"NFe", " 3.10 ", "nfe-PL_009_V4/nfe_v3.10.xsd"},
        {"cteProc", "4.00", "cte-PL_CTe_400/procCTe_v4.00.xsd"}, {"CTe", "4.00", "cte-PL_CTe_400/cte_v4.00.xsd"},
        {"cteProc", "3.00", ""},                                {"CTe", "3.00", ""},
        {"nfeProc", "2.00", ""},                                {"nfeproc", "4.00", ""},
        {"mdfeProc", "3.00", ""},                               {"", "", ""},
    };
    for (const auto& c : casos) {
        const QString esquema = platform::schemaForDocument(QString::fromLatin1(c.raiz), QString::fromLatin1(c.versao));
        EXPECT_EQ(esquema, QString::fromLatin1(c.esquema)) << c.raiz << " " << c.versao;
        if (!esquema.isEmpty()) {
            EXPECT_TRUE(QFile::exists(QDir(platform::schemaFolder()).filePath(esquema))) << esquema.toStdString();
        }
    }
}

TEST(XmlSchema, ADocumentSaysItsRootVersionAndIdentity)
{
    const platform::XmlDocumentInfo nfe = platform::inspectXml(Fixture("nfe_autorizada.xml"));
    EXPECT_TRUE(nfe.wellFormed) << nfe.error.toStdString();
    EXPECT_EQ(nfe.root, QStringLiteral("nfeProc"));
    EXPECT_EQ(nfe.rootNamespace, QStringLiteral("http://www.portalfiscal.inf.br/nfe"));
    EXPECT_EQ(nfe.version, QStringLiteral("4.00"));
    EXPECT_EQ(nfe.firstId, QStringLiteral("NFe50260312345678000190550010000005011000005017"));
    // A bare NFe carries its version on infNFe.
    const QByteArray nfeProc = Fixture("nfe_autorizada.xml");
    const QByteArray semProtocolo = nfeProc.mid(nfeProc.indexOf("<NFe>"), nfeProc.indexOf("</NFe>") + 6 - nfeProc.indexOf("<NFe>"))
                                        .replace("<NFe>", "<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">");
    const platform::XmlDocumentInfo nua = platform::inspectXml(semProtocolo);
    EXPECT_EQ(nua.root, QStringLiteral("NFe"));
    EXPECT_EQ(nua.version, QStringLiteral("4.00"));
    EXPECT_EQ(platform::schemaErrors(semProtocolo, platform::schemaForDocument(nua.root, nua.version)), QString());
    EXPECT_EQ(platform::xmlAttribute(Fixture("cte_autorizado.xml"), QStringLiteral("infCte"), QStringLiteral("versao")),
              QStringLiteral("4.00"));
}

TEST(XmlSchema, AValidDocumentHasNoFaultAndABrokenOneSaysWhereAndWhy)
{
    const QByteArray nfe = Fixture("nfe_autorizada.xml");
    const platform::XmlSchema proc(QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd"));
    EXPECT_TRUE(proc.accepts(nfe));
    EXPECT_EQ(platform::schemaErrors(Fixture("cte_autorizado.xml"), QStringLiteral("cte-PL_CTe_400/procCTe_v4.00.xsd")), QString());

    QByteArray semNatureza = nfe;
    semNatureza.replace("<natOp>Venda de producao do estabelecimento</natOp>", "");
    const QString erros = proc.errors(semNatureza);
    EXPECT_TRUE(erros.startsWith(QStringLiteral("linha 2: "))) << erros.toStdString();
    EXPECT_TRUE(erros.contains(QStringLiteral("natOp"))) << erros.toStdString();

    // An NF-e against the CT-e's schema: the root itself is refused.
    EXPECT_FALSE(platform::schemaErrors(nfe, QStringLiteral("cte-PL_CTe_400/procCTe_v4.00.xsd")).isEmpty());
    EXPECT_TRUE(proc.errors(nfe.left(500)).startsWith(QStringLiteral("XML mal formado"))) << proc.errors(nfe.left(500)).toStdString();
    EXPECT_EQ(proc.errors({}), QStringLiteral("documento vazio"));
}

TEST(XmlSchema, ADocumentTypeIsRefusedAndNoEntityIsEverExpanded)
{
    const QByteArray nfe = Fixture("nfe_autorizada.xml");
    const QByteArray corpo = nfe.mid(nfe.indexOf("<nfeProc"));
    const QByteArray risadas =
        "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
        + QByteArray(corpo).replace("<natOp>Venda de producao do estabelecimento</natOp>", "<natOp>&c;</natOp>");
    const QByteArray externa = "<?xml version=\"1.0\"?><!DOCTYPE nfeProc SYSTEM \"http://127.0.0.1:9/nfe.dtd\">" + corpo;
    for (const QByteArray& documento : {risadas, externa}) {
        const platform::XmlDocumentInfo info = platform::inspectXml(documento);
        EXPECT_FALSE(info.wellFormed);
        EXPECT_TRUE(info.error.contains(QStringLiteral("DOCTYPE"))) << info.error.toStdString();
        EXPECT_TRUE(platform::schemaErrors(documento, QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")).contains(QStringLiteral("DOCTYPE")));
        EXPECT_TRUE(platform::xmlAttribute(documento, QStringLiteral("infNFe"), QStringLiteral("Id")).isEmpty());
    }
}

TEST(XmlSchema, TheSchemaFolderIsTheSettingsOwnWhenItNamesOneAndAMissingSchemaIsNamed)
{
    EXPECT_THROW(platform::XmlSchema(QStringLiteral("nfe-PL_009_V4/naoexiste_v9.99.xsd")), platform::Error);
    try {
        platform::XmlSchema(QStringLiteral("naoexiste.xsd"));
    } catch (const platform::Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("naoexiste.xsd")));
    }

    // A folder of its own named by [xml] esquemas, holding one package.
    QTemporaryDir pasta;
    const QString esquemas = pasta.filePath(QStringLiteral("esquemas"));
    QDir().mkpath(esquemas + QStringLiteral("/cte-PL_CTe_400"));
    const QDir origem(QDir(platform::schemaFolder()).filePath(QStringLiteral("cte-PL_CTe_400")));
    for (const QString& f : origem.entryList({QStringLiteral("*.xsd")}, QDir::Files))
        QFile::copy(origem.filePath(f), esquemas + QStringLiteral("/cte-PL_CTe_400/") + f);
    QFile ini(pasta.filePath(QStringLiteral("tulva.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[xml]\nesquemas=" + esquemas.toUtf8() + "\n");
    ini.close();
    const QByteArray antes = qgetenv("TULVA_CONFIG");
    qputenv("TULVA_CONFIG", ini.fileName().toLocal8Bit());
    EXPECT_EQ(platform::schemaFolder(), esquemas);
    EXPECT_EQ(platform::schemaErrors(Fixture("cte_autorizado.xml"), QStringLiteral("cte-PL_CTe_400/procCTe_v4.00.xsd")), QString());
    EXPECT_THROW(platform::XmlSchema(QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")), platform::Error);
    qputenv("TULVA_CONFIG", antes);
}

// A source of endless bytes ("<" and then spaces) that counts what is read of it.
class FonteSemFim : public QIODevice {
public:
    FonteSemFim() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    qint64 lidos = 0;

protected:
    qint64 readData(char* data, qint64 max) override
    {
        for (qint64 i = 0; i < max; ++i) data[i] = lidos + i == 0 ? '<' : ' ';
        lidos += max;
        return max;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
};

QString Recusa(const QByteArray& texto, platform::SupplierDocumentKind tipo, const QString& pasta = platform::schemaFolder())
{
    try {
        platform::readSupplierDocument(texto, tipo, pasta);
    } catch (const platform::Error& e) {
        return e.message();
    }
    return {};
}

TEST(SupplierDocument, TheFiscalLayoutsAreReadWithTheirKeyAndTheTextAsReceived)
{
    const QByteArray nfe = Fixture("nfe_autorizada.xml");
    const platform::SupplierDocument lida = platform::readSupplierDocument(nfe, platform::SupplierDocumentKind::NFe);
    EXPECT_EQ(lida.version, QStringLiteral("4.00"));
    EXPECT_EQ(lida.key, QStringLiteral("50260312345678000190550010000005011000005017"));
    EXPECT_EQ(lida.schema, QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd"));
    EXPECT_EQ(lida.text, nfe);
    EXPECT_EQ(lida.document->root().text("NFe/infNFe/emit/CNPJ"), QStringLiteral("12345678000190"));
    EXPECT_TRUE(lida.document->root().child("NFe/infNFe/naoexiste").isNull());
    EXPECT_EQ(lida.document->root().text("NFe/infNFe/naoexiste/CNPJ"), QString());

    const QByteArray cte = Fixture("cte_autorizado.xml");
    const platform::SupplierDocument ct = platform::readSupplierDocument(cte, platform::SupplierDocumentKind::CTe);
    EXPECT_EQ(ct.schema, QStringLiteral("cte-PL_CTe_400/procCTe_v4.00.xsd"));
    EXPECT_EQ(ct.key.size(), 44);

    // A layout without its package at hand: root, namespace, version and key only.
    QByteArray cte300 = cte;
    cte300.replace("versao=\"4.00\"", "versao=\"3.00\"");
    const platform::SupplierDocument antigo = platform::readSupplierDocument(cte300, platform::SupplierDocumentKind::CTe);
    EXPECT_EQ(antigo.version, QStringLiteral("3.00"));
    EXPECT_EQ(antigo.schema, QString());
    EXPECT_EQ(antigo.key, ct.key);
    QByteArray chaveCurta = cte300;
    chaveCurta.replace(("Id=\"CTe" + ct.key).toUtf8(), ("Id=\"CTe" + ct.key.left(43)).toUtf8());
    EXPECT_TRUE(Recusa(chaveCurta, platform::SupplierDocumentKind::CTe).contains(QStringLiteral("44 dígitos")));
}

TEST(SupplierDocument, EveryRefusalNamesItsReasonAndReachesNothingOutside)
{
    const QByteArray nfe = Fixture("nfe_autorizada.xml");
    const QByteArray corpo = nfe.mid(nfe.indexOf("<nfeProc"));
    const QByteArray natureza = "<natOp>Venda de producao do estabelecimento</natOp>";
    auto comEntidade = [&](const QByteArray& declaracoes, const QByteArray& uso) {
        return "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [" + declaracoes + "]>" + QByteArray(corpo).replace(natureza, "<natOp>" + uso + "</natOp>");
    };

    QTemporaryDir pasta;
    QFile segredo(pasta.filePath(QStringLiteral("segredo.txt")));
    ASSERT_TRUE(segredo.open(QIODevice::WriteOnly));
    segredo.write("SEGREDO-DO-ARQUIVO-LOCAL");
    segredo.close();

    std::atomic<int> pedidos{0};
    test::FakeHttpServer servidor;
    servidor.get(".*", [&](const httplib::Request&, httplib::Response& r) {
        ++pedidos;
        r.set_content("<!ENTITY x \"y\">", "text/plain");
    });
    servidor.start();
    const QByteArray endereco = servidor.url(QStringLiteral("/entidade.dtd")).toUtf8();

    QByteArray semNatureza = nfe;
    semNatureza.replace(natureza, "");
    QByteArray outroNamespace = nfe;
    outroNamespace.replace("xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "xmlns=\"http://www.portalfiscal.inf.br/outro\"");
    QByteArray versaoDesconhecida = nfe;
    versaoDesconhecida.replace("<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"",
                               "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"5.00\"");
    QByteArray grande = nfe;
    grande.replace(natureza, "<natOp>Venda</natOp><!--" + QByteArray(17 * 1024 * 1024, 'x') + "-->");
    const QString semPacotes = pasta.filePath(QStringLiteral("vazia"));
    QDir().mkpath(semPacotes);
    // A document type in UTF-16 is no run of ASCII bytes: the scan for it would pass it to the parser.
    const QString comTipo = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE nfeProc [<!ENTITY % p SYSTEM \"" + endereco
                                              + "\"> %p; <!ENTITY y SYSTEM \"" + endereco + "\">]>"
                                              + QByteArray(corpo).replace(natureza, "<natOp>&y;</natOp>"));
    const QByteArray utf16le = QByteArray("\xFF\xFE") + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(comTipo));
    const QByteArray utf16be = QStringEncoder(QStringConverter::Utf16BE).encode(comTipo);
    QByteArray utf7 = nfe;
    utf7.replace("encoding=\"UTF-8\"", "encoding=\"UTF-7\"");

    const struct {
        const char* caso;
        QByteArray texto;
        platform::SupplierDocumentKind tipo;
        QString pasta;
        const char* motivo;
    } casos[] = {
        {"mal formado", nfe.left(nfe.size() / 2), platform::SupplierDocumentKind::NFe, {}, "XML mal formado"},
        {"vazio", {}, platform::SupplierDocumentKind::NFe, {}, "documento vazio"},
        {"entidade externa num arquivo", comEntidade("<!ENTITY x SYSTEM \"file://" + segredo.fileName().toUtf8() + "\">", "&x;"),
         platform::SupplierDocumentKind::NFe, {}, "DOCTYPE"},
        {"expansão em cadeia",
         comEntidade("<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                     "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">",
                     "&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;"),
         platform::SupplierDocumentKind::NFe, {}, "DOCTYPE"},
        {"entidade na rede", comEntidade("<!ENTITY % p SYSTEM \"" + endereco + "\"> %p; <!ENTITY y SYSTEM \"" + endereco + "\">", "&y;"),
         platform::SupplierDocumentKind::NFe, {}, "DOCTYPE"},
        {"DOCTYPE depois de um comentário", "<?xml version=\"1.0\"?><!-- x --><!DOCTYPE nfeProc SYSTEM \"" + endereco + "\">" + corpo,
         platform::SupplierDocumentKind::NFe, {}, "DOCTYPE"},
        {"UTF-16 com a marca de ordem", utf16le, platform::SupplierDocumentKind::NFe, {}, "codificado em UTF-16"},
        {"UTF-16 sem a marca de ordem", utf16be, platform::SupplierDocumentKind::NFe, {}, "codificado em UTF-16"},
        {"declarado em UTF-7", utf7, platform::SupplierDocumentKind::NFe, {}, "codificado em UTF-7"},
        {"acima do limite", grande, platform::SupplierDocumentKind::NFe, {}, "limite de 16777216 bytes"},
        {"outro namespace", outroNamespace, platform::SupplierDocumentKind::NFe, {}, "namespace"},
        {"CT-e lido como NF-e", Fixture("cte_autorizado.xml"), platform::SupplierDocumentKind::NFe, {}, "é um CT-e (cteProc)"},
        {"NF-e lida como CT-e", nfe, platform::SupplierDocumentKind::CTe, {}, "é uma NF-e (nfeProc)"},
        {"outro documento", "<?xml version=\"1.0\"?><mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"/>",
         platform::SupplierDocumentKind::NFe, {}, "a raiz do documento é mdfeProc"},
        {"versão desconhecida", versaoDesconhecida, platform::SupplierDocumentKind::NFe, {}, "versão do leiaute \"5.00\""},
        {"fora do esquema", semNatureza, platform::SupplierDocumentKind::NFe, {}, "não segue o esquema nfe-PL_009_V4/procNFe_v4.00.xsd"},
        {"sem a pasta do pacote", nfe, platform::SupplierDocumentKind::NFe, semPacotes, "Esquema XML não encontrado"},
    };
    for (const auto& c : casos) {
        const QString recusa = Recusa(c.texto, c.tipo, c.pasta.isEmpty() ? platform::schemaFolder() : c.pasta);
        EXPECT_TRUE(recusa.startsWith(QStringLiteral("XML recusado: "))) << c.caso << ": " << recusa.toStdString();
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.motivo))) << c.caso << ": " << recusa.toStdString();
        EXPECT_FALSE(recusa.contains(QStringLiteral("SEGREDO"))) << c.caso;
    }
    EXPECT_EQ(pedidos.load(), 0);
    // A code page of 8 bits reads as before.
    QByteArray latin1 = nfe;
    latin1.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    EXPECT_EQ(platform::readSupplierDocument(latin1, platform::SupplierDocumentKind::NFe).version, QStringLiteral("4.00"));
}

TEST(SupplierDocument, TheLimitIsTheSettingsAndALargerSourceIsNeverReadWhole)
{
    EXPECT_EQ(platform::supplierDocumentLimit(), 16 * 1024 * 1024);
    {
        test::ConfiguracaoDaVez config({{QStringLiteral("xml/tamanho_maximo"), 1000}});
        EXPECT_EQ(platform::supplierDocumentLimit(), 1000);
        QBuffer arquivo;
        arquivo.setData(Fixture("nfe_autorizada.xml"));
        try {
            platform::readSupplierDocument(arquivo, platform::SupplierDocumentKind::NFe);
            ADD_FAILURE() << "a document of 3 KB passed a limit of 1000 bytes";
        } catch (const platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("limite de 1000 bytes"))) << e.message().toStdString();
        }
        // Nothing of a known-length source is read before its size is refused.
        EXPECT_EQ(arquivo.pos(), 0);
    }
    FonteSemFim fonte;
    try {
        platform::readSupplierDocument(fonte, platform::SupplierDocumentKind::NFe, platform::schemaFolder(), 1 << 20);
        ADD_FAILURE() << "an endless source was read";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("limite de 1048576 bytes"))) << e.message().toStdString();
    }
    // One byte past the limit, and no more than the device's own read-ahead beyond it.
    EXPECT_GT(fonte.lidos, 1 << 20);
    EXPECT_LE(fonte.lidos, (1 << 20) + 65536);
    QBuffer inteiro;
    inteiro.setData(Fixture("nfe_autorizada.xml"));
    EXPECT_EQ(platform::readSupplierDocument(inteiro, platform::SupplierDocumentKind::NFe).text, Fixture("nfe_autorizada.xml"));
}

} // namespace
