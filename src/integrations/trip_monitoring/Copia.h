#pragma once

// The stored copies of a trip-monitoring request and reply (ROMANEIO's XML_ENVIO_MONITORAMENTO and
// XML_RETORNO_MONITORAMENTO): a small XML of their own, written from a contract's members as the
// catalogue lists them, not the SOAP writer's request. Never the password: "Senha" is empty, and a
// reply carries no login.

#include "soap/Value.h"

#include <QString>

namespace tulva::integrations::trip_monitoring {

// The operations whose calls are copied; their value names are the element names of the copies.
enum class TServico { ImportarViagem, CancelarViagem };
QString NomeServico(TServico servico);

// The copy: XML 1.0 in utf-8, no indentation, the declaration first. Root "soap:Envelope"
// declaring "soap", "xsd" and "xsi" with the envelope's and XML Schema's namespace texts without
// their scheme (and the schema ones without "www."); a child "Body" in no namespace; in it the
// operation element in namespace `ns` (none when empty) named after the operation, holding
// "Login" and an empty "Senha", for a request, or the operation with "Response" after it for a
// reply; in that the contract (SerializaObjetoMonitoramento), named after its class for a request
// ("Viagem"), again the operation with "Response" for a reply.
QString GeraXMLMonitoramento(const soap::Value& contrato, const QString& login, const QString& ns, bool resposta, TServico servico);

// The contract's members as elements, every one in the catalogue's order, appended to `xml`:
// texts and whole numbers as they are ("True"/"False" for flags); date-times as their local time
// "yyyy-MM-dd hh:mm:ss"; decimals as the shortest floating-point text with "."; a member without a
// value an empty element; the lists Entregas of a Viagem, NotasFiscais of an Entrega and Itens of a
// NotaFiscal as their items (each named after its contract, written by these rules); any other
// list, nested contract or member that cannot be read as an empty element.
void SerializaObjetoMonitoramento(QString& xml, const soap::Value& contrato);

} // namespace tulva::integrations::trip_monitoring
