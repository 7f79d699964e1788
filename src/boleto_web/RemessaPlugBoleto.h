#pragma once

// Remittance batches through the boleto web service: the integration ids of registered boletos
// go as one batch; in manual mode the service answers with the remittance file(s), saved and
// recorded in the remittance row (TULVA_FIN.REMESSA); in automatic mode it sends them to the bank
// itself and the row is recorded as sent. Every boleto the service refuses becomes a row of
// TULVA_FIN.ERROS_REMESSA_PLUGBOLETO. The database steps run on the connection the caller hands
// in (the collection library's own, or one opened for the step).

#include "boleto_web/ClientePlugBoleto.h"

#include <QStringList>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto_web {

enum class ModoRemessaPlugBoleto { Manual = 0, Automatico = 1 };

// Sends the batch. A refusal of the service, a failure of the network or an answer that is no
// JSON stops before anything is recorded and passes on.
void PlugBoletoEnviaRemessa(ClientePlugBoleto& cliente, platform::Connection& banco, const QStringList& ids,
                            qint64 remessa, int empresa, ModoRemessaPlugBoleto modo, const QString& pasta = {});

// The manual mode's answer: each file of `_sucesso` saved under the service's file name (its
// name part only) in the folder, or where the user chooses when no folder is given, written
// whole or not at all; the remittance row updated per file (the last one wins) and the company's
// DIRETORIO_REMESSA set to the folder written in (left as it was when the user cancels); every
// item of `_falha` recorded as an error.
void ProcessaRespostaRemessaPlugBoleto(platform::Connection& banco, const Json& resposta, qint64 remessa, int empresa,
                                       const QString& pasta);

// "G" for "GERADA", "F" for "FALHA", "E" for anything else (compared exactly).
QString SituacaoRemessaPlugBoleto(const QString& situacao);

void AtualizaRemessaPlugBoleto(platform::Connection& banco, const QString& situacao, const QString& arquivo,
                               const QString& mensagem, const QString& nomeArquivo, qint64 remessa);
void GravaRemessaAutomaticaPlugBoleto(platform::Connection& banco, qint64 remessa);
void GravaErroRemessaPlugBoleto(platform::Connection& banco, qint64 remessa, const QString& erro);

} // namespace tulva::boleto_web
