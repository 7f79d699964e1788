#pragma once
// The one path of the console's calls to the transport-management platform: the service's
// address from the API's URL, a fresh HTTP object per operation carrying the token in the SOAP
// header element Token (namespace "Token") and keeping the request and response texts, the port
// bound by the service's factory, and the call log written by the registry's writer.
#include "soap/Client.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::tms_console {

enum class ServicoMultiCTe { Cargas, NFe, CTe, MDFe };
// The service's file name: "Cargas.svc", "NFe.svc", "CTe.svc", "MDFe.svc".
QString ServicoMultiCTeArquivo(ServicoMultiCTe servico);
// The API's URL (the platform's web-service folder, used unchanged), "/" and the service's file.
QString UrlServicoMultiCTe(const QString& url, ServicoMultiCTe servico);

// The last call's texts as sent and as received (the window's FXMLRequest and FXMLResponse),
// overwritten by every call of an object made by CriaHttpRio.
struct CapturaXml {
    QByteArray request;
    QByteArray response;
};

// A new HTTP object for one operation: the token as the header element Token in the namespace
// "Token", the hooks keeping the request and the response in captura, the given time-out.
std::shared_ptr<soap::HttpPort> CriaHttpRio(const QString& token, std::shared_ptr<CapturaXml> captura,
                                            int tempoLimiteMs = 120000);
// The service's port bound to its endpoint and that object (the service's factory).
soap::Port PortaMultiCTe(ServicoMultiCTe servico, const QString& url, std::shared_ptr<soap::HttpPort> http);

// A captured text as the log stores it: the bytes read as the UTF-8 they are, the token's text
// masked wherever it stands (the header's Token element above all), " " when empty.
QString TextoLog(const QByteArray& texto, const QString& token);
// MENSAGEM_RETORNO: code, " - " and the reply's message, "Integração realizada com sucesso!" for
// an empty one on a success.
QString MensagemRetorno(int codigo, const QString& mensagem, bool sucesso);

// One row of the console's call log.
struct LogMultiCTe {
    QString recurso;        // the operation's name, the resource's NOME_RECURSO (any case)
    QString chave;          // the business key
    QString identificador;
    QString mensagem;
    bool pendente = false;
    QString envio;          // TextoLog of the request
    QString retorno;        // TextoLog of the response
};
// Writes the row on conexao (the host's session): every pending row of the same key and
// resource updated, or a new row. The resource is looked up by name among the resources of API
// idApi; none raises platform::Error "Não foi possível gerar log do recurso:" + name + ". Verifique
// se está cadastrado no Console de Integração.". The caller shows any failure and goes on.
void GravaLogIntegracaoMultiCTe(platform::Connection& conexao, double idApi, const LogMultiCTe& log);

} // namespace tulva::integrations::tms_console
