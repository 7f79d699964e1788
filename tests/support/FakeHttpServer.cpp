// A small HTTP server on 127.0.0.1 that stands for an outside service in tests.
#include "support/FakeHttpServer.h"

#include <QProcess>

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace tulva::test {

bool FazCertificado(const QString& pasta)
{
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
                   "subjectAltName=IP:127.0.0.1", "-keyout", pasta + "/chave.pem", "-out", pasta + "/certificado.pem"});
    return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit && openssl.exitCode() == 0;
}

FakeHttpServer::FakeHttpServer() : server_(std::make_unique<httplib::Server>()) {}

FakeHttpServer::FakeHttpServer(const QString& certificateFile, const QString& keyFile)
    : server_(std::make_unique<httplib::SSLServer>(certificateFile.toLocal8Bit().constData(), keyFile.toLocal8Bit().constData())),
      tls_(true)
{
    if (!server_->is_valid()) throw std::runtime_error("the fake server could not read its certificate");
}

FakeHttpServer::~FakeHttpServer()
{
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void FakeHttpServer::get(const std::string& pattern, Handler handler) { server_->Get(pattern, std::move(handler)); }
void FakeHttpServer::post(const std::string& pattern, Handler handler) { server_->Post(pattern, std::move(handler)); }
void FakeHttpServer::put(const std::string& pattern, Handler handler) { server_->Put(pattern, std::move(handler)); }

void FakeHttpServer::keepConnections()
{
    server_->set_keep_alive_max_count(1000000);
    server_->set_keep_alive_timeout(60);
    // An answer goes out in several writes: each sent at once, not held for the client's acknowledgement.
    server_->set_tcp_nodelay(true);
}

void FakeHttpServer::start()
{
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the fake server could not bind 127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

QString FakeHttpServer::url(const QString& path) const
{
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(tls_ ? QStringLiteral("https") : QStringLiteral("http")).arg(port_).arg(path);
}

} // namespace tulva::test
