#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace tulva::test {

// A certificate for 127.0.0.1 made now, its own authority: pasta/certificado.pem with its key
// pasta/chave.pem; false when openssl could not make it.
bool FazCertificado(const QString& pasta);

// A small HTTP server on 127.0.0.1 (a port of its own) standing in for an outside web service.
// Routes are added before start(); the server stops when the object goes.
class FakeHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    FakeHttpServer();
    // The same over TLS with this certificate and key (PEM files): url() then gives https://.
    FakeHttpServer(const QString& certificateFile, const QString& keyFile);
    ~FakeHttpServer();

    void get(const std::string& pattern, Handler handler);
    void post(const std::string& pattern, Handler handler);
    void put(const std::string& pattern, Handler handler);
    // Keeps a client's connection for any number of requests and a minute between them (a
    // client that sends a run's requests over one connection), answering without waiting for
    // the client's acknowledgements (no Nagle delay); before start().
    void keepConnections();
    void start();
    QString url(const QString& path = {}) const; // http(s)://127.0.0.1:<port><path>

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    bool tls_ = false;
};

} // namespace tulva::test
