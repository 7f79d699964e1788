// Tests of HTTP calls and ZIP archives.
#include "platform/Http.h"
#include "platform/Zip.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <new>
#include <optional>

#include <chrono>
#include <thread>

using namespace tulva::platform;
using tulva::test::FakeHttpServer;

namespace {

TEST(Http, GetAndPostCarryHeadersBasicAuthAndBody)
{
    FakeHttpServer server;
    server.get("/ManagerAPIWeb/xml", [](const httplib::Request& req, httplib::Response& res) {
        res.set_header("X-Chave", req.get_param_value("chave"));
        res.set_content("auth=" + req.get_header_value("Authorization") + ";cookie=" + req.get_header_value("Cookie"),
                        "text/plain");
    });
    server.post("/eco", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 201;
        res.set_content(req.body, "application/json");
    });
    server.start();

    HttpRequest get;
    get.url = server.url("/ManagerAPIWeb/xml?chave=") + QString::fromLatin1(UrlEncode("a b&c"));
    get.headers = {{"Cookie", "grupo=1"}};
    get.user = "usuario";
    get.password = "s3nh@";
    const HttpResponse answer = HttpCall(get);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.header("x-chave"), QByteArray("a b&c"));
    EXPECT_EQ(answer.body, "auth=Basic " + QByteArray("usuario:s3nh@").toBase64() + ";cookie=grupo=1");

    HttpRequest post;
    post.method = "POST";
    post.url = server.url("/eco");
    post.body = R"({"valor":"Ação"})";
    const HttpResponse echoed = HttpCall(post);
    EXPECT_EQ(echoed.status, 201);
    EXPECT_EQ(echoed.body, post.body);

    HttpRequest missing;
    missing.url = server.url("/nada");
    EXPECT_EQ(HttpCall(missing).status, 404);
}

TEST(Http, ASilentServerIsCutOffAtTheTimeOutAndNoCredentialIsShown)
{
    FakeHttpServer server;
    server.get("/lento", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("tarde", "text/plain");
    });
    server.start();
    HttpRequest request;
    request.url = server.url("/lento?senha=segredo");
    request.user = "u";
    request.password = "segredo";
    request.timeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    try {
        HttpCall(request);
        FAIL() << "no time-out";
    } catch (const HttpError& e) {
        EXPECT_LT(clock.elapsed(), 1200);
        EXPECT_TRUE(e.message().contains("não respondeu a tempo")) << e.message().toStdString();
        EXPECT_EQ(e.kind(), HttpError::Kind::TimedOut);
        EXPECT_FALSE(e.message().contains("segredo")) << e.message().toStdString();
    }
}

TEST(Http, RefusedConnectionsAndOtherSchemesAreErrors)
{
    // The kind is what callers that log a refusal apart read: a closed port refuses, a scheme
    // we do not speak is another failure.
    const auto kindOf = [](const char* url) {
        HttpRequest request;
        request.url = url;
        try {
            HttpCall(request);
        } catch (const HttpError& e) {
            return std::optional<HttpError::Kind>(e.kind());
        }
        return std::optional<HttpError::Kind>();
    };
    EXPECT_EQ(kindOf("http://127.0.0.1:1/x"), HttpError::Kind::Refused);
    EXPECT_EQ(kindOf("file:///etc/passwd"), HttpError::Kind::Other);
}

TEST(Http, DestinationKeepsHostAndPathAndDropsCredentialsQueryAndFragment)
{
    const struct {
        const char* url;
        const char* destination;
    } cases[] = {
        {"https://servico.exemplo:8443/api/v1/boletos?IdIntegracao=A1,B2", "https://servico.exemplo:8443/api/v1/boletos"},
        {"http://usuario:segredo@127.0.0.1:9/x/y#parte", "http://127.0.0.1:9/x/y"},
        {"http://h/a%2Fb?token=segredo", "http://h/a%2Fb"},
        {"http://[::1", "(endereço inválido)"},
    };
    for (const auto& c : cases) EXPECT_EQ(HttpDestination(QString::fromUtf8(c.url)), QString::fromUtf8(c.destination)) << c.url;
}

TEST(Http, UrlEncodeKeepsOnlyUnreservedCharacters)
{
    EXPECT_EQ(UrlEncode("Abc-_.~ 1/2&x=ç\r\n"), QByteArray("Abc-_.~%201%2F2%26x%3D%C3%A7%0D%0A"));
}

TEST(Zip, WritesAnArchiveThatReadsBackAndRefusesPathsInNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notas.zip");
    WriteZip(path, {{"35200000000000000000550010000001231000001234.xml", "<nfe/>"}, {"b.xml", QByteArray(5000, 'x')}});
    const auto entries = ReadZip(path);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].content, QByteArray("<nfe/>"));
    EXPECT_EQ(entries[1].content.size(), 5000);
    for (const char* bad : {"../x.xml", "a/b.xml", "", ".."}) {
        EXPECT_THROW(WriteZip(dir.filePath("mau.zip"), {{bad, "x"}}), Error) << bad;
        EXPECT_FALSE(QFile::exists(dir.filePath("mau.zip")));
    }
}

TEST(Zip, AnArchiveWithoutEntriesIsWrittenAndReadsBackEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("vazio.zip");
    WriteZip(path, {});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("PK\x05\x06") + QByteArray(18, '\0'));
    EXPECT_TRUE(ReadZip(path).isEmpty());
}

// An archive written byte by byte, each entry deflated, so that a test can declare what libzip
// never writes: a size other than the entry holds (ZIP64 when it needs 64 bits), two entries of
// one name.
struct EntradaCrua {
    QByteArray nome;
    QByteArray conteudo;
    quint64 declarado;   // the uncompressed size the headers state
};

quint32 Crc32(const QByteArray& dados)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : dados) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray ZipCru(const QList<EntradaCrua>& entradas)
{
    QByteArray arquivo, central;
    const auto le = [](QByteArray& b, quint64 v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    };
    for (const EntradaCrua& e : entradas) {
        const QByteArray zlib = qCompress(e.conteudo);
        const QByteArray deflate = zlib.mid(4 + 2).chopped(4);   // Qt's size, zlib's header and check
        const bool zip64 = e.declarado >= 0xFFFFFFFFu;
        QByteArray extra;
        if (zip64) {
            le(extra, 1, 2);
            le(extra, 16, 2);
            le(extra, e.declarado, 8);
            le(extra, quint64(deflate.size()), 8);
        }
        const quint64 offset = quint64(arquivo.size());
        const auto cabecalho = [&](QByteArray& b, bool doDiretorio) {
            le(b, doDiretorio ? 0x02014b50 : 0x04034b50, 4);
            if (doDiretorio) le(b, zip64 ? 45 : 20, 2);     // made by
            le(b, zip64 ? 45 : 20, 2);                       // needed
            le(b, 0, 2);                                      // flags
            le(b, 8, 2);                                      // deflate
            le(b, 0, 2);                                      // time
            le(b, 0x21, 2);                                   // 1980-01-01
            le(b, Crc32(e.conteudo), 4);
            le(b, zip64 ? 0xFFFFFFFFu : quint64(deflate.size()), 4);
            le(b, zip64 ? 0xFFFFFFFFu : e.declarado, 4);
            le(b, quint64(e.nome.size()), 2);
            le(b, quint64(extra.size()), 2);
            if (doDiretorio) {
                le(b, 0, 2);   // comment
                le(b, 0, 2);   // disk
                le(b, 0, 2);   // internal attributes
                le(b, 0, 4);   // external attributes
                le(b, offset, 4);
            }
            b += e.nome + extra;
        };
        cabecalho(arquivo, false);
        arquivo += deflate;
        cabecalho(central, true);
    }
    const quint64 inicioCentral = quint64(arquivo.size());
    arquivo += central;
    le(arquivo, 0x06054b50, 4);
    le(arquivo, 0, 2);
    le(arquivo, 0, 2);
    le(arquivo, quint64(entradas.size()), 2);
    le(arquivo, quint64(entradas.size()), 2);
    le(arquivo, quint64(central.size()), 4);
    le(arquivo, inicioCentral, 4);
    le(arquivo, 0, 2);
    return arquivo;
}

QString Grava(const QTemporaryDir& dir, const QString& nome, const QByteArray& bytes)
{
    const QString path = dir.filePath(nome);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

TEST(Zip, AHostileArchiveIsRefusedWithAnErrorBeforeItIsUnpacked)
{
    QTemporaryDir dir;
    const QByteArray xml = "<office:document-content/>";
    const ZipLimits limites{1 << 20, (1 << 20) + (1 << 19)};   // 1 MB an entry, 1.5 MB in all
    const QByteArray umMega(1 << 20, 'z');
    struct Caso {
        const char* caso;
        QList<EntradaCrua> entradas;
        const char* mensagem;   // a part of the Error's text
    };
    const Caso casos[] = {
        {"a size near 2^63 declared", {{"content.xml", xml, 0x7FFFFFFFFFFFFFF0ull}}, "maior que o limite de 1 MB"},
        {"gigabytes declared by a small file", {{"content.xml", xml, 0xC0000000ull}}, "content.xml maior que o limite"},
        {"an entry larger than the limit", {{"a.xml", umMega + "x", (1 << 20) + 1}}, "a.xml maior que o limite de 1 MB"},
        {"entries larger than the archive's limit together",
         {{"a.xml", umMega, 1 << 20}, {"b.xml", QByteArray(1 << 19, 'y'), 1 << 19}, {"c.xml", "c", 1}},
         "passa do limite de 1 MB descompactado"},
        {"less declared than it holds", {{"a.xml", umMega, 10}}, "ZIP danificado"},
        {"more declared than it holds", {{"a.xml", xml, 5000}}, "ZIP danificado"},
        {"two entries of one name", {{"content.xml", xml, quint64(xml.size())}, {"styles.xml", xml, quint64(xml.size())},
                                     {"content.xml", "<outro/>", 8}},
         "duas entradas com o nome content.xml"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString path = Grava(dir, QStringLiteral("hostil.odt"), ZipCru(c.entradas));
        try {
            ReadZip(path, limites);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.mensagem))) << e.message().toStdString();
        } catch (const std::bad_alloc&) {
            ADD_FAILURE() << "std::bad_alloc";
        }
    }

    // The same shapes within the limits read back whole.
    const QString path = Grava(dir, QStringLiteral("bom.odt"),
                               ZipCru({{"content.xml", xml, quint64(xml.size())}, {"a.xml", umMega, 1 << 20}}));
    const auto entradas = ReadZip(path, limites);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0].name, "content.xml");
    EXPECT_EQ(entradas[0].content, xml);
    EXPECT_EQ(entradas[1].content, umMega);
}

TEST(Zip, TheLimitsAreTheDeployedSettingsWithDefaults)
{
    QTemporaryDir dir;
    const QString dois = dir.filePath("dois.zip");
    WriteZip(dois, {{"a.xml", QByteArray(2 << 20, 'a')}});
    const QString tres = dir.filePath("tres.zip");
    WriteZip(tres, {{"a.xml", QByteArray(1 << 20, 'a')}, {"b.xml", QByteArray(1 << 20, 'b')}, {"c.xml", QByteArray(1 << 20, 'c')}});
    {
        tulva::test::ConfiguracaoDaVez limites({{"zip/limite_entrada_mb", "1"}, {"zip/limite_total_mb", "2"}});
        EXPECT_EQ(ZipReadLimits().entryBytes, 1 << 20);
        EXPECT_EQ(ZipReadLimits().archiveBytes, 2 << 20);
        EXPECT_THROW(ReadZip(dois), Error);
        EXPECT_THROW(ReadZip(tres), Error);
    }
    {
        tulva::test::ConfiguracaoDaVez limites({{"zip/limite_entrada_mb", "2"}, {"zip/limite_total_mb", "3"}});
        EXPECT_EQ(ReadZip(dois).size(), 1);
        EXPECT_EQ(ReadZip(tres).size(), 3);
    }
    // Unset or no positive number: the defaults.
    for (const char* valor : {"", "0", "-5", "muito", "99999999999"}) {
        tulva::test::ConfiguracaoDaVez limites({{"zip/limite_entrada_mb", valor}, {"zip/limite_total_mb", valor}});
        EXPECT_EQ(ZipReadLimits().entryBytes, qint64(256) << 20) << valor;
        EXPECT_EQ(ZipReadLimits().archiveBytes, qint64(1024) << 20) << valor;
    }
}

} // namespace
