#pragma once

// The trip-monitoring service's catalogue (README.md): the contracts of its description, their
// list types, the SOAP port SiviraFullWebServiceSoap with its 27 operations and the HTTP GET and
// POST port types (11 operations each, registered only), all in the service's namespace; and
// the factory of the SOAP port.

#include "soap/Catalogue.h"
#include "soap/Client.h"

#include <QString>

#include <memory>

namespace tulva::integrations::trip_monitoring {

// The service's published address, its namespace when no setting names another.
inline constexpr char kNamespacePadrao[] = "http://ws.sivirafull.com.br/sivirafull/Service.asmx";

// The service namespace: the deployed setting monitoramento_viagem/namespace (no final "/"), else
// kNamespacePadrao. The SOAP port's actions are it, "/" and the operation.
QString NamespaceServico();

// Read once, at the first call, with the namespace of that moment; a fault of its texts raises
// platform::Error at every call.
const soap::Catalogue& Catalogo();

// The SOAP port bound over the caller's HTTP port object (or a new one, held by the port alone).
// An empty address is the default: the namespace address, with "?WSDL" after it in description
// mode, where the endpoint is read for the service "SiviraFullWebService" and its port
// "SiviraFullWebServiceSoap12". A given address is used unchanged. A failure raises
// platform::Error and leaves a caller's object as it was.
soap::Port GetSiviraFullWebServiceSoap(bool usaWsdl, const QString& endereco = {}, std::shared_ptr<soap::HttpPort> http = {});

} // namespace tulva::integrations::trip_monitoring
