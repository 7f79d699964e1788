// Tests of HTTP calls and ZIP archives.
#include "platform/Http.h"
#include "platform/Zip.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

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
        EXPECT_FALSE(e.message().contains("segredo")) << e.message().toStdString();
    }
}

TEST(Http, RefusedConnectionsAndOtherSchemesAreErrors)
{
    HttpRequest closed;
    closed.url = "http://127.0.0.1:1/x";
    EXPECT_THROW(HttpCall(closed), HttpError);
    HttpRequest file;
    file.url = "file:///etc/passwd";
    EXPECT_THROW(HttpCall(file), HttpError);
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

} // namespace
