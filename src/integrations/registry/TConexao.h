#pragma once

// The webhook connection: a JSON document sent to an operation of an API of the integration
// registry by HTTP with Basic authentication, the reply normalised and checked, every call logged
// in TULVA_MAT.INTEGRACAO_LOG. Made for one use and freed after it.

#include "integrations/registry/RegistroIntegracao.h"

#include <QString>

#include <memory>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::registry {

class TConexao {
public:
    // sessao is the library's session (frame::Data_Base), on which the registry's checks, the
    // operation's name and the log's sequence are read. The module opens a connection of its own
    // to the same database with the same login (its password never shown), enables the
    // application role on it, and runs neither the language nor the company statement. That
    // connection commits every statement at once: the log rows and the resource's pointer stay
    // when the caller's transaction on the session rolls back. A failure to connect throws.
    explicit TConexao(platform::Connection& sessao);
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // True when the operation is enabled: frame::IntegracaoApiAtiva on the session.
    bool RecursoHabilitado(const QString& nomeApi, const QString& nomeRecurso);
    // The operation's path (STORED_PROCEDURE) found as RecursoHabilitado finds it; the resource's
    // name itself when there is none.
    QString RetornaNomeServico(const QString& nomeApi, const QString& nomeRecurso);

    // Sends json to the operation servico of the API named nomeApi (the name equal, any case),
    // with the method of operacao's letter (OperacaoDaLetra: POST, PUT, DELETE with the body;
    // "G" and other letters send nothing), logs the call under metodoLog's kind and the key
    // idIntegracao, and answers:
    // - the API missing or without URL: the error document "URL API não informado.", nothing sent
    //   or logged, nothing thrown;
    // - an HTTP status outside 2xx: the error body as received (a 403 with an empty body: the error
    //   document "403 : Permissão negada"), logged with that status, returned, not thrown;
    // - a 2xx reply (its first "mensagem" read as "message") holding "status" and "message": it is
    //   logged with its status, then answered whole, or, with jsonRetorno "N", as "OK" when its
    //   "status" is "OK" (the reply when it has none);
    // - anything else fails: the reply outside the expected form, a "status" other than "OK" in
    //   mode "N" (its "message" is the failure's text; the call is then logged a second time), a
    //   connection refused, a time-out, a dropped answer, an untrusted certificate, a failure to
    //   log. The call is logged with 10061 when the connection was refused, else 404, and
    //   platform::Error is thrown with the failure's text.
    // statusCode takes the status of every answer that arrived and keeps its value otherwise. The
    // password and the token never reach a log row, a message or the answer. tempoLimiteMs bounds
    // the call (0: [integracoes] tempo_limite).
    QString RequestJson(const QString& nomeApi, const QString& operacao, const QString& servico,
                        const QString& idIntegracao, const Json& json, int& statusCode, const QString& metodoLog,
                        const QString& jsonRetorno, int tempoLimiteMs = 0);

    platform::Connection& Conexao() { return *conexao_; }

private:
    struct DadosApi;
    std::optional<DadosApi> LeDadosApi(const QString& nomeApi);
    void GravaLogIntegracao(const QString& servico, const QString& metodoLog, const std::optional<QString>& mensagem,
                            const QString& nomeApi, const QString& retorno, const QString& envio, const QString& chave,
                            int status);

    platform::Connection& sessao_;
    std::unique_ptr<platform::Connection> conexao_;
};

} // namespace tulva::integrations::registry
