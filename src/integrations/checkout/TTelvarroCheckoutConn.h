#pragma once

// The card checkout's connection: the integration registry's REST call (registry/ChamaRest) with
// the checkout's own rules. The API is found by its key; the registry is read on a database
// connection of the module's own, where its log rows are committed at once; each call is
// authenticated by Basic login or by the API's bearer token; every method carries its JSON body;
// the call never raises: it answers "OK" or the error document and hands the reply back apart.
// Made for one operation and freed after it.

#include "integrations/registry/RegistroIntegracao.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::checkout {

using registry::Json;

enum class TAutenticacao { BASIC, OAUTH2 };

class TTelvarroCheckoutConn {
public:
    // Opens the module's connection to the database of the library's data module (Data_Base)
    // with its login, enables the application role and runs the language statement. Without the
    // data module (or its connection) it throws "Não foi possível conectar ao banco de dados.".
    TTelvarroCheckoutConn();
    // The same on the database and login of sessao.
    explicit TTelvarroCheckoutConn(platform::Connection& sessao);
    ~TTelvarroCheckoutConn();
    TTelvarroCheckoutConn(const TTelvarroCheckoutConn&) = delete;
    TTelvarroCheckoutConn& operator=(const TTelvarroCheckoutConn&) = delete;

    // The module's own connection; every statement on it commits at once unless a caller opens
    // a transaction.
    platform::Connection& FDConnection() { return *conexao_; }

    // True when the API of key idApi has a URL and a resource named nomeRecurso (any case).
    bool RecursoHabilitado(const QString& idApi, const QString& nomeRecurso);
    // The resource's path (STORED_PROCEDURE), nomeRecurso when it has none. idApi must be a whole
    // number (else the conversion's error is thrown).
    QString RetornaNomeServico(const QString& idApi, const QString& nomeRecurso);

    // Sends json with the method of operacao's letter ("I" POST, "U" PUT, "G" GET, "D" DELETE,
    // any other PATCH) to URL + "/" + servico, followed by the segments of the parameter (each
    // percent-encoded once) and the caller's query, authenticated as autenticacao says. The body
    // is json's text for every method. jsonRetorno takes the reply's body and statusCode its
    // status (unchanged when no answer arrived).
    // - 2xx: "OK"; so is a 404 with an empty body when verificaVigencia is asked for and the
    //   authorisation is no longer current (dataVigente false): jsonRetorno is then the reply of an
    //   expired link (RetornoExpirado);
    // - the API without URL: status 500, the error document "URL API não informado." in
    //   jsonRetorno and as the answer;
    // - any other status, and a call that failed (refused, timed out, dropped): the error document
    //   "Erro ao executar " + the body (empty when none arrived).
    // A call with recurso set is logged under that resource of the API (OpcoesLog::Checkout, the
    // reply or the error document as JSON_RETORNO and MENSAGEM_RETORNO); a failure to log is
    // ignored. Nothing is raised; the password and the token never reach a log row or a message.
    QString RequestJson(const QString& idApi, const QString& operacao, const QString& servico, const QString& recurso,
                        const QString& idIntegracao, const Json& json, const QStringList& parametro, int& statusCode,
                        QString& jsonRetorno, const QString& metodoLog, TAutenticacao autenticacao,
                        bool verificaVigencia, bool dataVigente, const QString& consulta = {});

private:
    void GravaLogIntegracao(const QString& idApi, const QString& recurso, const QString& metodoLog,
                            const QString& chave, int status, const QString& envio, const QString& retorno);

    std::unique_ptr<platform::Connection> conexao_;
};

} // namespace tulva::integrations::checkout
