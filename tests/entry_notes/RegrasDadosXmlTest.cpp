// The XML import dialog's rules as tables, without window or database: the version each fixture
// declares, the import form by kind and version, the document manager's address and request, the
// service's exception, the character table and the folder's choice.
#include "entry_notes/xml_import/RegrasDadosXml.h"
#include "frame/ManagerEdoc.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

QString Mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return u"(nothing raised)"_s;
}

TEST(RegrasDadosXml, EachFixtureDeclaresItsVersion)
{
    const struct {
        const char* arquivo;
        TipoDocumento tipo;
        const char* versao;
    } casos[] = {
        {"nfe200.xml", TipoDocumento::NFe, "2.00"},          {"nfe310.xml", TipoDocumento::NFe, "3.10"},
        {"nfe400_regime_normal.xml", TipoDocumento::NFe, "4.00"}, {"nfe400_simples_cpf.xml", TipoDocumento::NFe, "4.00"},
        {"cte104.xml", TipoDocumento::CTe, "1.04"},          {"cte200.xml", TipoDocumento::CTe, "2.00"},
        {"cte300.xml", TipoDocumento::CTe, "3.00"},          {"cte400_normal.xml", TipoDocumento::CTe, "4.00"},
        {"cte400_complemento.xml", TipoDocumento::CTe, "4.00"},
    };
    for (const auto& c : casos) EXPECT_EQ(retornaVersao(Fixture(c.arquivo), c.tipo), QString::fromLatin1(c.versao)) << c.arquivo;
}

TEST(RegrasDadosXml, OnlyTheVersionOfInfNFeOrCteProcDecides)
{
    // A 4.00 document quoting versao="2.00" in another element (the protocol, an extra field)
    // stays 4.00; a searched text would have taken it for the oldest layout.
    QByteArray nfe = Fixture("nfe400_regime_normal.xml");
    nfe.replace("<infAdic>", "<infAdic><obsCont xCampo=\"v\" versao=\"2.00\"><xTexto>versao=\"3.10\"</xTexto></obsCont>");
    if (!nfe.contains("versao=\"2.00\"")) nfe.replace("</infNFe>", "<x versao=\"2.00\"/></infNFe>");
    ASSERT_TRUE(nfe.contains("versao=\"2.00\""));
    EXPECT_EQ(retornaVersao(nfe, TipoDocumento::NFe), u"4.00"_s);
    // A CT-e's root decides, not its inner CTe or infCte.
    EXPECT_EQ(retornaVersao(R"(<cteProc versao="3.00"><CTe><infCte versao="2.00" Id="x"/></CTe></cteProc>)", TipoDocumento::CTe), u"3.00"_s);
    EXPECT_EQ(retornaVersao(R"(<CTe><infCte versao="3.00"/></CTe>)", TipoDocumento::CTe), QString());
    // Not XML, or no attribute: no version, which the choice refuses for an NF-e.
    EXPECT_EQ(retornaVersao("EXCEPTION|x|y", TipoDocumento::NFe), QString());
    EXPECT_EQ(retornaVersao(R"(<nfeProc><NFe><infNFe Id="x"/></NFe></nfeProc>)", TipoDocumento::NFe), QString());
}

TEST(RegrasDadosXml, TheImportFormByKindAndVersion)
{
    const struct {
        TipoDocumento tipo;
        const char* versao;
        std::optional<Geracao> geracao;
    } casos[] = {
        {TipoDocumento::NFe, "2.00", Geracao::V1}, {TipoDocumento::NFe, "3.10", Geracao::V2},
        {TipoDocumento::NFe, "4.00", Geracao::V3}, {TipoDocumento::NFe, "3.00", std::nullopt},
        {TipoDocumento::NFe, "", std::nullopt},    {TipoDocumento::CTe, "1.04", Geracao::V1},
        {TipoDocumento::CTe, "2.00", Geracao::V2}, {TipoDocumento::CTe, "3.00", Geracao::V3},
        {TipoDocumento::CTe, "4.00", Geracao::V3}, {TipoDocumento::CTe, "", Geracao::V2},
        {TipoDocumento::CTe, "5.00", Geracao::V2},
    };
    for (const auto& c : casos) EXPECT_EQ(geracaoDoDocumento(c.tipo, QString::fromLatin1(c.versao)), c.geracao) << c.versao;
}

TEST(RegrasDadosXml, TheServerAddress)
{
    const struct {
        const char* host;
        bool https;
        const char* endereco;
    } casos[] = {
        {"edoc.local", false, "http://edoc.local:8080"},
        {"  edoc.local ", false, "http://edoc.local:8080"},
        {"edoc.local", true, "https://edoc.local:8080"}, // EDOC_HTTPS: the password travels over TLS
        {"http://edoc.local", false, "http://edoc.local:8080"},
        {"https://edoc.local", false, "https://edoc.local:8080"},
        {"HTTPS://edoc.local", false, "HTTPS://edoc.local:8080"}, // no "http://" before a scheme in capitals
        {"Http://edoc.local", true, "Http://edoc.local:8080"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(frame::EnderecoManager(QString::fromLatin1(c.host), u" 8080"_s, c.https), QString::fromLatin1(c.endereco)) << c.host;
}

TEST(RegrasDadosXml, TheRequestEncodesEachValueOnceAndCarriesTheLogin)
{
    const platform::HttpRequest r = frame::PedidoManager(
        u"http://h:1"_s, u"/ManagerAPIWeb/nfe/xml"_s,
        {{u"ChaveNota"_s, u"35 26&12=%"_s}, {u"encode"_s, u"true"_s}, {u"grupo"_s, u"G 1/ç"_s}, {u"cnpj"_s, u"11222333000181"_s}},
        {u"11222333000181"_s, u"G 1/ç"_s, u"usr"_s, u"s3nh@"_s}, 4000, u"/ca.pem"_s);
    EXPECT_EQ(r.url, u"http://h:1/ManagerAPIWeb/nfe/xml?ChaveNota=35%2026%2612%3D%25&encode=true&grupo=G%201%2F%C3%A7&cnpj=11222333000181"_s);
    ASSERT_EQ(r.headers.size(), 3);
    EXPECT_EQ(r.headers[0], (QPair<QByteArray, QByteArray>{"encode", "true"}));
    EXPECT_EQ(r.headers[1], (QPair<QByteArray, QByteArray>{"cnpj", "11222333000181"}));
    EXPECT_EQ(r.headers[2], (QPair<QByteArray, QByteArray>{"grupo", u"G 1/ç"_s.toUtf8()}));
    EXPECT_EQ(r.user, u"usr"_s);
    EXPECT_EQ(r.password, u"s3nh@"_s);
    EXPECT_EQ(r.timeoutMs, 4000);
    EXPECT_EQ(r.connectTimeoutMs, 4000);
    EXPECT_EQ(r.caFile, u"/ca.pem"_s);
    EXPECT_FALSE(r.url.contains(u"s3nh"_s)); // the password never rides in the address
}

TEST(RegrasDadosXml, TheServiceException)
{
    const struct {
        const char* resposta;
        const char* delimitador;
        bool levanta, aviso;
        const char* texto; // empty: the not-found text
    } casos[] = {
        {"<nfeProc versao=\"4.00\"/>", "|", false, false, ""},
        {"Exceções nenhuma", "|", false, false, ""},
        {"EXCEPTION|ESPDMANNFEHANDLENOTFOUNDEXCEPTION|Nota 1 não encontrada.", "|", true, true, ""},
        {"exception;EspdManNfeHandleNotFoundException;x", ";", true, true, ""}, // case is ignored
        {"EXCEPTION|EDocumentoNaoEncontrado|Documento 1 não encontrado.", "|", true, false, "Documento 1 não encontrado."},
        {"EXCEPTION|ECodigo|Falha|de novo", "|", true, false, "Falha|de novo"}, // cut twice only
        {"EXCEPTION##ECodigo##Falha", "##", true, false, "#Falha"}, // through the first character only
        {"EXCEPTION sem delimitador", "|", true, false, "EXCEPTION sem delimitador"},
    };
    for (const auto& c : casos) {
        QString avisado;
        const QString m = Mensagem([&] {
            verificaExcecaoRetorno(QString::fromUtf8(c.resposta), QString::fromLatin1(c.delimitador),
                                   [&](const QString& t) { avisado = t; });
        });
        if (!c.levanta) {
            EXPECT_EQ(m, u"(nothing raised)"_s) << c.resposta;
            continue;
        }
        const QString esperado = *c.texto ? QString::fromUtf8(c.texto) : textoNotaNaoEncontrada();
        EXPECT_EQ(m, esperado) << c.resposta;
        EXPECT_EQ(avisado, c.aviso ? esperado : QString()) << c.resposta;
    }
    EXPECT_TRUE(textoNotaNaoEncontrada().startsWith(u"Nota Fiscal não encontrada! \r\nPor favor, verifique estes passos:\r\n\r\n1) "_s));
    EXPECT_TRUE(textoNotaNaoEncontrada().endsWith(u"4) Importe novamente na pasta do edoc.\r\n5) Tente novamente."_s));
}

TEST(RegrasDadosXml, TheCharacterTableInItsOrder)
{
    const struct {
        const char* de;
        const char* por;
    } casos[] = {
        {"ÁÀÂÄÃ áàâäã", "AAAAA aaaaa"},
        {"ÉÈÊË éèêë ÍÌÎÏ íìîï", "EEEE eeee IIII iiii"},
        {"ÓÒÔÖÕ óòôöõ ÚÙÛÜ úùûü", "OOOOO ooooo UUUU uuuu"},
        {"Ç ç ý Ý", "C c y Y"},
        {"%$&#@", "eseea"},
        {"1° 2º 3ª ^~´`", "1 2 3 "},
        {"Å Æ Ð Ø Þ ß ð ø þ ÿ", "A A D O P B O O P y"},
        {"a*b", "ab"},
        // UTF-8 read as Windows-1252: "Ã" has already become "A", so "A‡" is the rule that applies
        // ("Ã‡Ãƒ" never matches), and "ï" has become "i" before the byte-order mark's rule.
        {"CORAÃ‡ÃO", "CORACAO"},
        {"i»¿texto", "texto"},
        {"ï»¿texto", "texto"},
        {"Ã§Ã£o Ã©", "Cao e"}, // "A£o" never matches: "A£" ran before it
        {"¿ ‡ § £ ©", "    "},
        {"sem troca", "sem troca"},
    };
    for (const auto& c : casos) EXPECT_EQ(retiraCaracteres(QString::fromUtf8(c.de)), QString::fromUtf8(c.por)) << c.de;
}

TEST(RegrasDadosXml, TheFolderChoiceAndTheExtension)
{
    const QString chave = u"35261212345678000195570010000007021000007024"_s;
    // Listed in any order: the last name in name order that holds the key exactly wins.
    EXPECT_EQ(escolheArquivoPasta({u"b_"_s + chave + u".xml"_s, u"outro.xml"_s, u"a_"_s + chave + u".xml"_s}, chave),
              u"b_"_s + chave + u".xml"_s);
    EXPECT_EQ(escolheArquivoPasta({u"outro.xml"_s}, chave), QString());
    EXPECT_EQ(escolheArquivoPasta({u"CTE35.xml"_s}, u"cte35"_s), QString()); // case-sensitive
    EXPECT_EQ(escolheArquivoPasta({u"x.xml"_s}, QString()), QString());
    const struct {
        const char* de;
        const char* por;
    } nomes[] = {{"/t/cte", "/t/cte.xml"}, {"/t/cte.xml", "/t/cte.xml"}, {"/t/cte.XML", "/t/cte.XML"}, {"/t/cte.txt", "/t/cte.txt"}};
    for (const auto& n : nomes) EXPECT_EQ(comExtensaoXml(QString::fromLatin1(n.de)), QString::fromLatin1(n.por)) << n.de;
}

} // namespace
