#pragma once

// A port bound to an address: the catalogue's port type over an HTTP port object, each call
// written by the writer, posted by platform::SoapPostDocument and read by the reader. Nothing of
// one call is kept for the next; a transport failure or a SOAP fault reaches the caller as an
// error and is never retried.

#include "platform/Soap.h"
#include "soap/Catalogue.h"
#include "soap/Value.h"
#include "soap/Writer.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tulva::soap {

// What carries a port's calls over HTTP: the caller's settings and hooks. Shared by the port
// references obtained from it (std::shared_ptr): it lives while its caller or a port holds it,
// and no factory ever destroys one it was given.
struct HttpPort {
    QString url;            // the endpoint
    QString wsdlLocation;   // description mode: where the endpoint was read, with the service and port named
    QString service;
    QString port;
    platform::SoapVersion version = platform::SoapVersion::Soap11;
    std::vector<Header> headers; // written into the Header of every request
    // Given the operation's name and the request text, which it may rewrite: what it leaves is sent.
    std::function<void(const QString& operation, QByteArray& request)> beforeSend;
    // Given the operation's name and the answer as received, before it is read.
    std::function<void(const QString& operation, QByteArray& response)> afterReceive;
    int timeoutMs = 120000;   // the whole exchange
    QString caFile;           // PEM file of the authorities the peer is checked against; empty: the system's
    qint64 maxAnswerBytes = 0; // 0: platform::SoapAnswerLimit()
};

class Port {
public:
    Port(const Catalogue& catalogue, const PortType& type, std::shared_ptr<HttpPort> http);

    const PortType& type() const { return *type_; }
    HttpPort& http() const { return *http_; }
    const std::shared_ptr<HttpPort>& httpPort() const { return http_; }

    // A new value of the operation's parameters, every one unset. An operation the port type
    // lacks raises platform::Error.
    Value arguments(QStringView operation) const;

    // Calls the operation; returns its answer's wrapper (op.response), whose one element is the
    // result. The caller owns what it gets; the arguments are left as they were.
    std::unique_ptr<Value> call(QStringView operation, const Value& arguments) const;

private:
    const Operation& operation(QStringView name) const;
    const Catalogue* catalogue_;
    const PortType* type_;
    std::shared_ptr<HttpPort> http_;
};

// The factories' frame. The port type is looked up in the catalogue (none of that name raises
// Error); the given HTTP port object is used, or a new one without other holder made. In
// description mode the address is a WSDL read for the endpoint of the named service and port,
// and the object's wsdlLocation, service and port are set with it; otherwise the address becomes
// the object's url unchanged. A failure (an unknown port type, a WSDL that cannot be read or
// lacks the port) raises Error before anything of the object is changed; an object made here is
// then released, a caller's is left alone.
Port Bind(const Catalogue& catalogue, QStringView portType, bool wsdl, const QString& address, const QString& service,
          const QString& portName, std::shared_ptr<HttpPort> http = {});

} // namespace tulva::soap
