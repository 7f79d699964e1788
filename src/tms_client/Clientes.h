#pragma once

// The factories of the platform's ports: a port type of Catalogo() bound to an address over the
// caller's HTTP port object (or a new one). An empty address is the deployed platform address
// "tms/endereco" followed by the service's path ("?wsdl" after it in description mode); a given
// address is used unchanged. In description mode the endpoint is read from the WSDL for the
// service and port named below. A failure raises platform::Error and leaves a caller's object as
// it was; no factory ever destroys the object it was given.

#include "soap/Client.h"

#include <QString>

#include <memory>

namespace tulva::tms {

// A service of the platform as a factory binds it.
struct Servico {
    const char* nome;      // the WSDL's service: "Cargas"
    const char* tipoPorta; // the catalogue's port type: "ICargas"
    const char* porta;     // the WSDL's port: "BasicHttpBinding_ICargas"
    const char* caminho;   // after the platform's address: "/DOZ.WebService/Cargas.svc"
};

inline constexpr Servico kCargas{"Cargas", "ICargas", "BasicHttpBinding_ICargas", "/DOZ.WebService/Cargas.svc"};
inline constexpr Servico kNFe{"NFe", "INFe", "BasicHttpBinding_INFe", "/DOZ.WebService/NFe.svc"};
inline constexpr Servico kCTe{"CTe", "ICTe", "BasicHttpBinding_ICTe", "/DOZ.WebService/CTe.svc"};
inline constexpr Servico kMDFe{"MDFe", "IMDFe", "BasicHttpBinding_IMDFe", "/DOZ.WebService/MDFe.svc"};

// The services a factory binds; the catalogue's other ports (the invoice-care and freight-payment
// ones) are declared only.
inline constexpr const Servico* kServicos[] = {&kCargas, &kNFe, &kCTe, &kMDFe};

// The default address of the service: "tms/endereco" (scheme, host and port, no final "/") and
// the path, with "?wsdl" in description mode. An empty setting raises Error.
QString EnderecoPadrao(const Servico& servico, bool wsdl);

// The factories' pattern over a service of kServicos.
soap::Port NovoCliente(const Servico& servico, bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http = {});

// The load service's port ICargas.
soap::Port NewCargasClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http = {});
// The NF-e service's port INFe.
soap::Port NewNFeClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http = {});
// The CT-e service's port ICTe.
soap::Port NewCTeClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http = {});
// The MDF-e service's port IMDFe.
soap::Port NewMDFeClient(bool wsdl, const QString& endereco, std::shared_ptr<soap::HttpPort> http = {});

} // namespace tulva::tms
