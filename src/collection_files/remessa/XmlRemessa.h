#pragma once

#include "platform/Connection.h"

#include <QString>

#include <functional>

namespace tulva::cob::remessa {

// The company's document-emission server.
struct ParametrosEdoc {
    QString host, porta, grupo, usuario, senha, delimitador, cnpj;
    bool https = false;
    QString endereco() const; // scheme, host and port
    // The cookie the server reads the login from; the values are URL-encoded. It carries the
    // password: it goes in the request header only, never into a message or a log.
    QByteArray cookie() const;
};

// Reads TULVA_NFE.PARAMETROS of the company; a missing value raises its message
// ("Atenção! Host não configurado!" ...).
ParametrosEdoc CarregaParametrosEdoc(platform::Connection& banco, double empresa);

// The text of the server's error in an answer (one that holds "EXCEPTION"): raises
// "Erro ao recuperar xml da nota: ..." with the code and message between the delimiters.
void VerificaErroXml(const QString& resposta, const QString& numero, const QString& serie, const QString& delimitador);

struct EnvioXml {
    QString pasta;                            // where the archive is made (the temporary folder's pasta_xml)
    int esperaEntreNotasMs = 500;             // pause between two requests
    int limiteRespostaMs = 60000;             // no request waits longer for the server
    std::function<void(int feito, int total)> progresso;
};

// Mails the authorised NF-e XML of the remittance's notes as one ZIP attachment
// ("XML_<remittance>.zip", one "<access key>.xml" per note), queued as a notification of the
// account's text. Shows its messages; returns true when the notification was queued. A failing
// request stops the sending with "Problemas ao exportar XML!" and queues nothing.
bool EnviaXmlRemessa(platform::Connection& banco, double sequencialRemessa, const ParametrosEdoc& edoc,
                     const EnvioXml& envio = {});

} // namespace tulva::cob::remessa
