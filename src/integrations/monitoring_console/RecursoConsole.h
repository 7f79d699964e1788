#pragma once

// The monitoring console's view of the integration registry: a resource of an API as its steps
// read it (Q_ParametrosIntegracao), the stored token's validity (Q_ValidaToken), and the console's
// log writer (GravarLogIntegracao), which writes on a connection of its own.

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::monitoring_console {

// Q_ParametrosIntegracao for an API id and a resource name (compared upper-cased). An absent row
// reads as nulls: existe false, every text empty (nomeRecurso then differs from the asked name).
struct RecursoConsole {
    bool existe = false;
    double idIntegracaoApi = 0;
    QString integracao;             // INTEGRACAO_API.NOME
    QString operador;               // trim(DOMINIO)
    std::optional<QString> usuario; // trim(USUARIO), none when null
    std::optional<QString> senha;   // trim(SENHA), none when null
    std::optional<QString> token;   // trim(TOKEN), none when null
    QString nomeRecurso;            // upper(NOME_RECURSO)
    QString recurso;                // URL and STORED_PROCEDURE with nothing between them
    double idIntegracaoRecurso = 0;
    QString dataInicial;            // PONTEIRO_INTEGRACAO as "dd/mm/yyyy hh24:mi:ss"
};
RecursoConsole Q_ParametrosIntegracao(platform::Connection& banco, double idApi, const QString& nomeRecurso);

// Q_ValidaToken: the stored token and until when it may be used, the resource's pointer read as
// 'dd/mm/yyyy hh24:mi:ss' plus 120 minutes; no validity when the resource has no pointer.
struct ValidadeToken {
    std::optional<QString> token;
    std::optional<QDateTime> validade;
};
ValidadeToken Q_ValidaToken(platform::Connection& banco, double idApi, const QString& nomeRecurso);
// True when a stored token may be used at agora (not later than its validity).
bool TokenValido(const ValidadeToken& v, const QDateTime& agora);

// The word an operation kind adds to a log row's description: 0 " INCLUSÃO", 1 " ALTERAÇÃO",
// 2 " CONSULTA", 3 " EXCLUSÃO", 4 " PATCH"; the word alone when the description is empty.
QString IdentificadorLog(const QString& descricao, int tipo);

// The console's integration-log writer: the registry's writer in the console's form
// (OpcoesLog::Console), its row and the resource's pointer written and committed on conexaoLog,
// a connection of the console's own, so that a caller's rollback never takes them away. Nothing is
// written for a resource the registry lacks. Database errors reach the caller.
class LogConsole {
public:
    explicit LogConsole(platform::Connection& sessao);
    ~LogConsole();

    void GravarLogIntegracao(const QString& nomeRecurso, int tipo, const QString& descricao, const QString& resposta,
                             const QString& envio, const QString& chave, int status, double idApi);
    // INTEGRACAO_API.TOKEN of the API, set or cleared (none), committed with the rows.
    void GravaToken(double idIntegracaoApi, const std::optional<QString>& token);
    // The console's own connection: what must stay whatever becomes of the caller's transaction.
    platform::Connection& conexao() { return *conexao_; }

private:
    std::unique_ptr<platform::Connection> conexao_;
};

} // namespace tulva::integrations::monitoring_console
