#pragma once

// The NFS-e family in the document manager console: the send of a batch of RPS and the reading
// of its reply through each RPS's handle, the consults by handle, integration id and RPS, the
// resolve in two tries, the discard at the server, the application of a result with the NF-e
// writers, and the e-mail re-send. Every writer commits at once, so a send that fails midway
// leaves its notes in P for resolve.

#include "fiscal_docs/console/TRetornoManager.h"

#include <QString>

#include <functional>
#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::console {
class TF_eDoc;
}

namespace tulva::fiscal_docs::nfe {
class EnvioNFe;
}

namespace tulva::fiscal_docs::nfse {

class EnvioNFSe {
public:
    explicit EnvioNFSe(console::TF_eDoc& janela);
    ~EnvioNFSe();

    // "Envia" and "Resolve" on the NFS-e tab: the ticked notes checked as the NF-e's (at most 50,
    // all in D; all in P), the fixed status, the log cleared, the operation, the re-mark. A
    // failure is logged in red.
    void gerenciaEnvioNFSe();
    void resolverNFSeFacade();
    // "Reenvia Email": the ticked notes checked (A or C only, at least one), the question, one
    // request per billing address of each note with its handle.
    void gerenciaReenvioemailsNFSe();

    void enviarLoteNFSe();
    void ResolverNFSe();
    // The RPS discarded at the server (its handle first); a failure raises
    // "Problemas ao descartar NFse do Manager e-Doc!" and the message.
    void DescartarNFSe(double idNota);
    // The handle of the note's RPS; "NFSe não encontrada no Manager e-Doc! ..." when the server
    // has none.
    QString buscarHandleNFSe(double idNota);
    QString ConsultarNFSePorHandle(const QString& handle);
    QString ConsultarNFSePorIntegracao(double idNota);
    QString ConsultarNFSePorRPS(const QString& cnpj, const QString& numero, const QString& serie);
    // The consult of the RPS a "already exists" message names, with the company's CNPJ.
    QString consultarNFSeExistente(const QString& mensagem);
    // The first line of a consult reply read; an id the line leaves at 0 takes `idNota`.
    console::TRetornoManager lerRetornoNFSe(const QString& resposta, double idNota = 0) const;
    void processarRetornoNFSe(console::TRetornoManager& retorno);

    // The manual key of an RPS the city hall answered without one, asked before each handle's
    // resolve with the RPS number of that handle's own note (the key dialog; none: not asked).
    std::function<void(const QString& rps)> informaChave;
    // The boleto step after a send (none installed: nothing runs).
    std::function<void()> aposEnvio;

private:
    struct Empresa {
        QString cnpj, cidade, uf;
    };
    Empresa empresa() const;
    QString primeiraLinha(const QString& resposta) const;

    console::TF_eDoc& janela_;
    platform::Connection& banco_;
    std::unique_ptr<nfe::EnvioNFe> nfe_;
};

// Installs the NFS-e send, resolve and e-mail re-send on the console's NFS-e tab (the window
// owns them), with the key dialog asked before each resolve; the operations returned.
std::shared_ptr<EnvioNFSe> InstalaNFSe(console::TF_eDoc& janela);

} // namespace tulva::fiscal_docs::nfse
