// Outside XML read guarded and validated against the published schemas: the schema by root and
// version, what a document says it is, its faults, the refusals of a document type and of an
// unknown schema, the schema folder from the deployed settings.
#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

} // namespace
