#pragma once

// A stand-in of the insurer's cargo-insurance registration service on 127.0.0.1 (cpp-httplib):
// the SOAP operation averbaCTe20 at /index.soap, for the demo's CT-e road.

#include <QList>
#include <QString>

#include <memory>

namespace tulva::host {

class SeguradoraLocal {
public:
    // The insurer's client: the user and password of its web service and its client code.
    struct Login {
        QString usuario;
        QString senha;
        QString codAtm;
    };
    // One call as the stand-in read it (never the password).
    struct Chamada {
        QString acao;       // the SOAPAction header
        QString usuario;
        QString codAtm;
        QString numeroCTe;  // the number in the access key of the CT-e's XML
        bool loginAceito = false;
        QString protocolo;  // the registration number answered, empty when refused
    };

    // Each call of this login with a CT-e's XML is registered: <AVERBADO> with the CT-e's number,
    // today's date and time and a protocol number of its own; any other login gets a SOAP fault.
    explicit SeguradoraLocal(Login login);
    ~SeguradoraLocal();
    SeguradoraLocal(const SeguradoraLocal&) = delete;
    SeguradoraLocal& operator=(const SeguradoraLocal&) = delete;

    QString url() const; // http://127.0.0.1:<port>, the service's root
    QList<Chamada> chamadas() const;

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace tulva::host
