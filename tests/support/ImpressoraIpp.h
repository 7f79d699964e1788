#pragma once

#include "support/FakeHttpServer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <vector>

namespace tulva::test {

// The print system of the tests: an IPP server on 127.0.0.1 that the print system's library of
// this process is pointed at while the object lives (its own thread's setting; the library's
// default comes back after). It takes jobs as the scheduler does (Create-Job, then
// Send-Document), names "padrao" the default queue, refuses the queue "recusada" with the
// reason "Impressora recusada.", and writes down each job, with the client's port, so a test
// sees how many connections its jobs came over. A benchmark's many jobs keep their size alone.
class ImpressoraIpp {
public:
    struct Trabalho {
        QString fila;
        QString titulo;
        QString formato;
        int copias = 0;
        QStringList opcoes;   // the job's other attributes as "name=value"
        QByteArray documento;  // empty when the documents are not kept
        qint64 tamanho = 0;    // the document's bytes
        int porta = 0;        // the client's port: one per connection
        bool completo = false; // its document was sent whole
    };

    explicit ImpressoraIpp(bool guardaDocumentos = true);
    ~ImpressoraIpp();

    // The whole jobs so far, in the order they were created.
    std::vector<Trabalho> trabalhos() const;
    // The number of connections the jobs came over.
    int conexoes() const;
    // The server as another process's print system is pointed at it (CUPS_SERVER): "127.0.0.1:port".
    QString servidor() const;

private:
    void atende(const std::string& corpo, int porta, std::string& resposta);

    FakeHttpServer servidor_;
    mutable std::mutex m_;
    std::map<int, Trabalho> trabalhos_;
    int proximo_ = 1;
    bool guardaDocumentos_;
};

} // namespace tulva::test
