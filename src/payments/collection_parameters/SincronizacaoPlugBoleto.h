#pragma once

#include "boleto_web/ClientePlugBoleto.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::payments {

// Step 1 of the boleto homologation of a web-service account: the bank account and the
// agreement (the charge species) registered with the boleto web service, or updated there once
// registered; the service's ids kept on the account (CONTA_CORRENTE.ID_CONTA_PLUGBOLETO) and on
// the species (ESPECIE_COBRANCA.ID_CONVENIO_PLUGBOLETO).

// The account's body: bank, number, agency, check digit, "CORRENTE", beneficiary code and
// company, every member a JSON string (all empty for an account without its account type), every
// apostrophe dropped from the values.
boleto_web::Json CorpoContaPlugBoleto(platform::Connection& banco, double conta);
// The agreement's body: the species' number, description and wallet (0 when none), "R$", the CNAB
// standard (layouts 0 and 3 "240", 1 "400", 2 "444"), the remittance number (up to 50
// characters), not restarted daily, and the service's id of the account as a number.
boleto_web::Json CorpoConvenioPlugBoleto(platform::Connection& banco, double parametro, const QString& numeroRemessa,
                                         double idConta);
// The newest remittance number of the company's account; empty when it has none.
QString UltimaRemessaConta(platform::Connection& banco, const QVariant& empresa, double conta);

// The id a creation answer gives: a JSON object whose "_status" is "sucesso" with the id in
// "_dados". Anything else is refused with platform::Error whose text is the prefix followed by
// the answer (an answer that is not a success) or by the reason (an id that does not read).
qint64 IdCriadoPlugBoleto(const QByteArray& resposta, const QString& prefixo);

// The ids kept; 0 when none.
qint64 IdContaPlugBoleto(platform::Connection& banco, double conta);
qint64 IdConvenioPlugBoleto(platform::Connection& banco, const QVariant& especie);
void GravaIdContaPlugBoleto(platform::Connection& banco, double conta, qint64 id);
void GravaIdConvenioPlugBoleto(platform::Connection& banco, const QVariant& especie, qint64 id);

} // namespace tulva::payments
