#pragma once

// The eight operations the transport-management console calls, each built from typed values on a
// port of its service (a port of another type raises platform::Error naming the operation) and
// returning the answer with its envelope. They add nothing to the port: the one generic call
// writes them, a transport failure or a SOAP fault reaches the caller as the port raises it, and
// the outcome is the caller's to judge (Sucesso, TextoFalha of Retorno.h).

#include "soap/Client.h"
#include "tms_client/Retorno.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::tms {

// The values of TipoDocumentoRetorno (Embarcador.Enumeradores), by ordinal: which document forms
// the platform puts into the CT-e or MDF-e it returns.
enum class TipoDocumentoRetorno { Nenhum, PDF, XML, Todos };

// An operation's answer: the wrapper the port read, which owns everything in it, and its envelope.
class Resposta {
public:
    explicit Resposta(std::unique_ptr<soap::Value> resposta) : resposta_(std::move(resposta)) {}
    const soap::Value* valor() const { return resposta_.get(); }
    Retorno envelope() const { return Retorno::DaResposta(resposta_.get()); }

private:
    std::unique_ptr<soap::Value> resposta_;
};

// ICargas. The load is the caller's CargaIntegracao (WebService.Carga), lent to the request for
// the call and handed back as it was, also when the call fails.
Resposta AdicionarCarga(const soap::Port& cargas, soap::Value& cargaIntegracao);
// A Protocolos naming the load alone: protocoloIntegracaoCarga is its one element written.
Resposta BuscarSituacaoCarga(const soap::Port& cargas, qint32 protocoloIntegracaoCarga);
Resposta SolicitarCancelamentoDaCarga(const soap::Port& cargas, qint32 protocoloIntegracaoCarga, const QString& motivoDoCancelamento,
                                      const QString& usuarioERPSolicitouCancelamento);
Resposta ConsultarDetalhesCancelamentoDaCarga(const soap::Port& cargas, qint32 protocoloIntegracaoCarga);

// INFe. The upload sends the caller's bytes as they are (no byte-order mark added or removed, no
// conversion); ArquivoUtf16LE gives the bytes the console sends of a note's XML text.
Resposta EnviarArquivoXMLNFe(const soap::Port& nfe, const QByteArray& arquivo);
QByteArray ArquivoUtf16LE(const QString& texto); // two bytes a UTF-16 code unit, low byte first, no mark
// The load's and the order's protocols, and one TokenNF per upload token, in order, each of
// TipoNotaFiscalIntegrada Faturamento.
Resposta IntegrarNotasFiscais(const soap::Port& nfe, qint32 protocoloIntegracaoCarga, qint32 protocoloIntegracaoPedido,
                              const QStringList& tokens);

// ICTe and IMDFe: a page of the load's documents.
Resposta BuscarCTesPorCarga(const soap::Port& cte, qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipo, qint32 inicio,
                            qint32 limite);
Resposta BuscarMDFesPorCarga(const soap::Port& mdfe, qint32 protocoloIntegracaoCarga, TipoDocumentoRetorno tipo, qint32 inicio,
                             qint32 limite);

} // namespace tulva::tms
