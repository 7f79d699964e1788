#pragma once

// The client of the XML-document web service: the service that keeps the NF-e addressed to the
// companies (their XML, situation and events) and answers queries about them. RPC SOAP 1.1 under
// "urn:U_TDM-ITDM", action "urn:U_TDM-ITDM#<operation>". Only the two operations the system
// calls are declared; the service's generic application-server operations are not.

#include "platform/Soap.h"

#include <QList>
#include <QString>

#include <memory>

namespace tulva::entry_notes::xml_document_service {

// The deployed settings of section [documentos_xml]: endereco (scheme, host and port of the
// service, no final "/"; https: the server's certificate verified), certificados_ca (PEM file of
// the authorities it is checked against; empty: the system's) and tempo_limite (seconds a call
// may take, 30 when absent or no number).
struct ConfiguracaoDocumentosXml {
    QString endereco, certificadosCa;
    int tempoLimiteMs = 30000;
    static ConfiguracaoDocumentosXml Le();
};

// One NF-e as the service holds it; the fields in the service's order.
struct NFeStruct {
    QString chave, situacao, serie, dtautorizacao, dtemissao, dtcancelamento, docdestinatario, nomedestinatario, cnpj;
    int nnf = 0, codnf = 0;
    QString xmldestinatario;
    int eventos = 0;
    QString email;
};
using NFeStructArray = QList<NFeStruct>;

// The service's port type. A failed call (no answer, an HTTP error, a SOAP fault, an answer that
// is not whole) raises platform::Error; an integer field that is no number raises naming it.
class ITDM {
public:
    static constexpr auto kNamespace = u"urn:U_TDM-ITDM";
    static constexpr auto kCaminhoSoap = u"/XmlDbWS.dll/soap/ITDM";
    static constexpr auto kCaminhoWsdl = u"/XmlDbWS.dll/wsdl/ITDM";
    static constexpr auto kServico = u"ITDMservice";
    static constexpr auto kPorta = u"ITDMPort";

    explicit ITDM(ConfiguracaoDocumentosXml configuracao = ConfiguracaoDocumentosXml::Le());

    // The SOAP address the calls go to; with a WSDL location instead, the address its service
    // "ITDMservice" and port "ITDMPort" publish, read at the first call.
    void setUrl(const QString& url);
    void setWsdl(const QString& wsdl);
    const QString& url() const { return url_; }
    const QString& wsdl() const { return wsdl_; }

    NFeStructArray ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                           const QString& datafinal, int limit, const QString& customwhere);
    int XmlArmazenado(const QString& grupo, const QString& chave); // a byte

    // The call of an operation as it is posted (its envelope: platform::SoapEnvelope).
    platform::SoapCall Chamada(const QString& operacao, const QList<QPair<QString, QVariant>>& argumentos) const;

private:
    QString endereco(); // the SOAP address, the WSDL read when needed
    ConfiguracaoDocumentosXml configuracao_;
    QString url_, wsdl_;
};

// The port bound to a client: with an empty address the service's default under the deployed
// endereco (its WSDL document with useWsdl, else its SOAP endpoint); the client given, or a new
// one. No network work happens here.
std::shared_ptr<ITDM> GetITDM(bool useWsdl = false, const QString& addr = {}, std::shared_ptr<ITDM> cliente = {});

} // namespace tulva::entry_notes::xml_document_service
