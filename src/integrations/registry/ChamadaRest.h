#pragma once

// The one REST call of the integration rooms (the webhook connection, the card checkout, the
// monitoring console's services): a request through platform::HttpCall with the deployed time
// limit and authorities' file, its answer, or its failure. It judges nothing and logs nothing:
// each caller reads the status as its own rules say.

#include "integrations/registry/RegistroIntegracao.h"

#include "platform/Http.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tulva::integrations::registry {

struct RequisicaoRest {
    QByteArray metodo = "POST";
    QString endereco;               // EnderecoServico's
    QByteArray corpo;               // CorpoJson's or CorpoFormulario's, or none
    QByteArray tipoConteudo;        // its Content-Type; empty: none sent
    platform::HttpHeaders cabecalhos; // the peer's own headers
    QString usuario, senha;         // Basic authentication, sent with the request, when usuario is set
    QString token;                  // "Authorization: Bearer <token>" when set (and no usuario)
    int tempoLimiteMs = 0;          // the whole call's limit; 0: [integracoes] tempo_limite
    bool seguirRedirecionamentos = false;
};

struct RespostaRest {
    int status = 0;
    QByteArray corpo;
};

// Sends the request, blocking the caller (the system's calls run on the user-interface thread):
// https peers verified against [integracoes] certificados_ca (empty: the system's authorities),
// the whole call bounded by [integracoes] tempo_limite seconds. Any status is an answer; a call
// that did not complete throws platform::HttpError, whose kind() tells a refused connection and a
// time-out from the rest. Neither the password nor the token reaches its message.
RespostaRest ChamaRest(const RequisicaoRest& requisicao);

// The address of an operation: the API's URL without its one trailing "/", then "/" and the
// operation's path; a parameter, when given, follows after "/": each of its segments (between "/")
// percent-encoded once, a segment "." or ".." written encoded so that it never reaches another
// path of the peer; a query part, from its first "?" on, passes as it is.
QString EnderecoServico(const QString& url, const QString& caminho, const QString& parametro = {});
// The same address with the parameter given as its segments, each percent-encoded once whatever
// it holds ("/" and "?" too, and "." or ".." encoded), then the caller's own query part as it is.
QString EnderecoSegmentos(const QString& url, const QString& caminho, const QStringList& segmentos,
                          const QString& consulta = {});

// A JSON document as a body: its UTF-8 text.
QByteArray CorpoJson(const Json& documento);
// Fields as an application/x-www-form-urlencoded body, names and values percent-encoded.
QByteArray CorpoFormulario(const QList<QPair<QString, QString>>& campos);

} // namespace tulva::integrations::registry
