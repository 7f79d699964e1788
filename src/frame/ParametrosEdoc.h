#pragma once

#include "platform/Connection.h"

#include <QByteArray>
#include <QString>

namespace tulva::frame {

// The company's document-emission server, as TULVA_NFE.PARAMETROS holds it: every library that
// talks to the server reads its settings here.
struct ParametrosEdoc {
    QString host, porta, grupo, usuario, senha, delimitador, cnpj;
    bool https = false; // EDOC_HTTPS 1: the server is reached over TLS, its certificate verified
    QString endereco() const; // scheme, host and port, no final "/"
    // The cookie the server reads the login from; the values are URL-encoded. It carries the
    // password: it goes in the request header only, never into a message or a log.
    QByteArray cookie() const;
};

// The one check of a server's settings, whichever table they come from: host, port, group, user,
// password and delimiter in that order, the first that is NULL or blank raising its message
// ("Atenção! Host não configurado!" ...). A blank value reaches no server, so it is as missing
// as a NULL one.
// Which missing setting's message the check raises: the first one (where the check stops), or
// the last one, for a panel that writes each missing setting's message over the one before.
enum class FaltaParametro { Primeira, Ultima };
void ConfereParametrosEdoc(const ParametrosEdoc& p, FaltaParametro falta = FaltaParametro::Primeira);

// Reads TULVA_NFE.PARAMETROS of the company and checks it (ConfereParametrosEdoc; no row: every
// value missing). The CNPJ is the company's CGC reduced to its digits.
ParametrosEdoc CarregaParametrosEdoc(platform::Connection& banco, double empresa);

// The text of the server's error in an answer (one that holds "EXCEPTION"): raises
// "Erro ao recuperar xml da nota: ..." with the code and message between the delimiters.
void VerificaErroXml(const QString& resposta, const QString& numero, const QString& serie, const QString& delimitador);

} // namespace tulva::frame
