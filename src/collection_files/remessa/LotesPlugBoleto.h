#pragma once

// The boleto web service's alteration and write-off batches of a remittance (instruction kinds
// whose occurrence is not 99, the registration batch of the web client), and the library's own
// handling of a batch's result and of an automatic send. Every request is made by the client
// handed in (PlugBoletoCriaHTTP in the windows); the database steps run on the connection handed
// in (DBXConnection in the library), which stays open.

#include "boleto_web/ClientePlugBoleto.h"
#include "boleto_web/RemessaPlugBoleto.h"

#include <QString>
#include <QStringList>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::cob::remessa {

using boleto_web::ClientePlugBoleto;
using boleto_web::ModoRemessaPlugBoleto;

// The alteration body: "Tipo" (the occurrence as text) and "Boletos", one object per row of the
// instruction list in its order, each with the title's "IdIntegracao" and, by the occurrence, the
// row's COMPLEMENTO as "TituloDataVencimento" (0: a date, written dd/MM/yyyy), "TituloValor" (1)
// or "TituloValorAbatimento" (2) (amounts written "#,##0.00" with the Brazilian separators); any
// other occurrence sends the id alone. A COMPLEMENTO that reads as no date or number is refused
// with platform::Error naming it. Writes nothing; `ids` (when given) gets the rows' ids.
boleto_web::Json PlugBoletoMontaJsonAlteracao(platform::Dataset& instrucoes, int ocorrencia, QStringList* ids = nullptr);

// The titles of these integration ids count as sent through the service (TIPO_REMESSA "PA").
void PlugBoletoAtualizaTipoRemessaTitulo(platform::Connection& banco, const QStringList& ids);

// The alteration batch of the instruction list (the detail form's, fields ID_INTEGRACAO_PLUGBOLETO,
// COMPLEMENTO, SEQUENCIAL_REMESSA, CODIGO_EMPRESA, CODIGO_INSTRUCAO_COBRANCA). The titles are
// stamped only once the service has taken the batch: a body that cannot be built, or a batch the
// service refuses, leaves them as they were. A refusal (an HTTP error of the batch or of its
// result) shows "Não Existe a Instrução <the last row's kind> Cadastrada para o Banco Selecionado
// ou Existe Titulo(s) não transmitidos para o Plug Boleto" and ends in a silent abort; any other
// failure passes on. Automatic: the send is recorded (PlugBoletoRegistraEnvioAutomatico) and told.
// Manual: after the configured wait the batch's result is fetched and handled (PlugBoletoProcessaLote,
// the user choosing where the files go).
void PlugBoletoEnviaAlteracao(ClientePlugBoleto& cliente, platform::Connection& banco, platform::Dataset& instrucoes,
                              int ocorrencia, ModoRemessaPlugBoleto modo);

// The write-off batch of these integration ids: the service's records of them are read first
// (the request must succeed), then the ids go as a JSON array (an id that reads as a number as
// that number). Automatic and manual as the alteration batch; every failure passes on and
// records nothing.
void PlugBoletoEnviaBaixa(ClientePlugBoleto& cliente, platform::Connection& banco, const QStringList& ids, qint64 remessa,
                          ModoRemessaPlugBoleto modo, int empresa);

// A batch's result (the answer's text): its files saved (in `pasta`, or where the user chooses
// when it is empty) and recorded in the remittance row, its refusals in
// TULVA_FIN.ERROS_REMESSA_PLUGBOLETO (boleto_web::ProcessaRespostaRemessaPlugBoleto). An answer
// that is no JSON object is refused with platform::Error and records nothing.
void PlugBoletoProcessaLote(platform::Connection& banco, const QString& resposta, qint64 remessa, const QString& pasta,
                            int empresa);

// The record of an automatic send: the remittance row gets SITUACAO "E", the body as its file,
// "Remessa Encaminhada ao Banco", the name "Remessa Automatica <key>", today and the user; then the
// body is written whole (or not at all) to this run's record NomeRegistroEnvioAutomatico() in the
// user's private folder (frame::PastaPrivadaUsuario), replacing the run's last one. Returns that
// file's name.
QString PlugBoletoRegistraEnvioAutomatico(platform::Connection& banco, const QString& corpo, qint64 remessa);
// The name of this run's record of the automatic sends: "TELVARRORemessaAutomatica_" followed by
// the process id and ".txt", so that no other run of the same user replaces it.
QString NomeRegistroEnvioAutomatico();

} // namespace tulva::cob::remessa
