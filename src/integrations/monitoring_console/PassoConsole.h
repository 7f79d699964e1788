#pragma once

// The monitoring console's call pattern, once: a step is a row of data (its resource, lines,
// method, address, body, success rule, what it stores, its log row, how a failed check and a
// failed answer end, its handler's texts) and ExecutaPasso runs any row over the registry's REST
// call with a 30-second limit, redirects followed and JSON answers. Autenticacao prepares the
// call's authentication for a layout. The console's fields live in ConsoleMonitoramento, which the
// window and the document manager's unattended run share.

#include "integrations/monitoring_console/RecursoConsole.h"

#include "integrations/registry/RegistroIntegracao.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::monitoring_console {

// The progress log's colours.
QColor CorProgresso(); // black
QColor CorFalha();     // red
QColor CorSucesso();   // green
QColor CorAviso();     // the highlight colour: already integrated, not found

// The time limit of every call of the console.
constexpr int kTempoLimitePassoMs = 30000;

class ConsoleMonitoramento;

struct Passo {
    // A failed login or resource check: stop ends the step false with a silent abort that reaches
    // the button handler, nothing sent; mark ends it false with vErro set and still calls.
    enum class Verificacao { Para, Marca };
    // An unsuccessful answer: abort into the step's handler, error (red line with the answer,
    // vErro, the result as it was), notice (the highlighted line textoAviso, the result as it
    // was), quiet (false, no line).
    // follow (the line linhaSegue, then segue: the next step, run inside this one's handler).
    enum class Resposta { Aborta, Erro, Aviso, Silencio, Segue };

    QString linhaInicio;  // written in black first; empty: none
    bool inicioAposVerificacao = false; // linhaInicio written after the checks, not before
    QByteArray metodo = "POST";
    // Headers added to the request (the risk-management service's application code).
    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    // Placeholders of the resource's address (each the literal text replaced, ":idRoute") and
    // their values; a value is percent-encoded once where it is placed.
    std::function<QList<QPair<QString, QString>>(const ConsoleMonitoramento&)> marcadores;
    // A key appended to the address after it, percent-encoded once; null: none.
    std::function<QString(const ConsoleMonitoramento&)> chaveAnexada;
    // A query appended to the address after the key, "name=value" joined by "&", each value
    // percent-encoded once; the resource's path ends where a query can follow.
    std::function<QList<QPair<QString, QString>>(const ConsoleMonitoramento&)> consultaAnexada;
    // The JSON body; null: "{}" (the lookups send an empty object).
    std::function<registry::Json(const ConsoleMonitoramento&)> corpo;
    // A body sent as the text it is, in place of corpo (a fixed status text), and the request
    // text the log row and the failure record keep in place of the one sent.
    QByteArray corpoTexto;
    std::optional<QString> envioRegistrado;
    // Success of an answer already read as a JSON object.
    std::function<bool(int status, const registry::Json& resposta)> sucesso;
    // What a success stores (the service's id into the step's table and column), on the session.
    std::function<void(ConsoleMonitoramento&, const registry::Json& resposta)> armazena;
    // Which request text the log row and the failure record keep: the body, or the address (the
    // failure record then "Apenas url: " + the address).
    enum class Envio { Corpo, Endereco };
    Envio envio = Envio::Corpo;
    QString linhaSucesso;
    QColor corSucesso = QColor(0, 128, 0);
    QString descricaoLog;
    int tipoLog = 0;
    std::function<QString(const ConsoleMonitoramento&)> chaveLog; // null: the romaneio's number
    // A success writes no log row of its own: armazena writes the rows its outcome calls for.
    bool semLogSucesso = false;
    // A success's log description and key read from its answer (the id the service gave), in
    // place of descricaoLog and chaveLog; null: those.
    std::function<QString(const registry::Json& resposta)> descricaoDaResposta, chaveDaResposta;
    // The log row written after every answer read as JSON, before it is judged (a success then
    // writes no second one).
    bool logSempre = false;
    // The error style also writes a log row with 999 under this key (null: no row); erroMarca
    // false leaves vErro clear, so the operation's chain goes on.
    std::function<QString(const ConsoleMonitoramento&)> chaveLogFalha;
    bool erroMarca = true;
    // The follow style: linhaSegue in corSegue, then segue. An abort raised by segue reaches this
    // step's handler, which overwrites the failure record with its own.
    QString linhaSegue;
    QColor corSegue = QColor(Qt::black);
    std::function<void(ConsoleMonitoramento&)> segue;
    Verificacao verificacao = Verificacao::Para;
    Resposta resposta = Resposta::Aborta;
    QString textoAviso;
    // The error style's red line from the status and the answer; null: the answer; nullopt: no line.
    std::function<std::optional<QString>(int status, const QString& resposta)> linhaErro;
    // The handler: a client error, an answer that is no JSON object or the abort of an
    // unsuccessful answer; vStatusCode the status read (0 none; a 2xx recorded as 999, so that the
    // button's row never reads as concluded). Without one, client errors reach the button handler.
    bool temTratador = true;
    QString recursoFalha;   // vRecurso of the failure record; empty: the name the step was called with
    QString recursoVerificacao; // vRecurso of a failed check's record; empty: the name the step was called with
    std::optional<int> statusFalha;     // vStatusCode of the failure record whatever was read
    std::optional<QString> envioFalha;  // vJsonEnvio of the failure record in place of the request
    QString textoPendente;  // vIdentificador
    QString textoFalha;     // the red line's head; the answer or error text and fechamento follow
    QString fechamento = QStringLiteral(", verifique no console de integração");
    bool relanca = false;      // the handler raises the silent abort again
    bool marcaErro = false;    // the handler sets vErro
};

// The console's fields for one run (nothing outlives the window) and its routines every step
// uses. exibirLog hands every progress line with its colour to the document manager's log while
// that is shown (frame::EnviaLogDocumentos), else to the console's own output.
class ConsoleMonitoramento {
public:
    using SaidaLog = std::function<void(const QString& texto, const QColor& cor)>;
    ConsoleMonitoramento(platform::Connection& sessao, SaidaLog exibirLog);
    ~ConsoleMonitoramento();

    double vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    QString vForm;
    double vIdApi = 0;
    QString actionButton;
    QString accessToken;
    int vStatusCode = 0;
    QString vRecurso, vIdentificador, vJsonEnvio, vJsonRetorno;
    bool vErro = false;
    bool vViagemFaturada = false;
    // The keys of the delivery-monitoring master data being sent inside its loops, and whether
    // the carrier lookup found the carrier.
    double vSequencialPedido = 0, vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialProduto = 0,
           vSequencialItemPedido = 0;
    bool vExisteTransportadora = false;
    QString ultimoRecurso; // the resource name last looked up (the button handler's log row)
    // The limit of each call of the run, the token request's too: kTempoLimitePassoMs; a test
    // shortens it to meet a peer that never answers without waiting half a minute.
    int tempoLimiteMs = kTempoLimitePassoMs;
    // The run's clock (the risk-management trip's planned start and end); a test sets its own.
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

    // Runs a step for the resource name; true when it succeeded. A stop-style check, a handler
    // that re-raises and a step without a handler let platform::Abort or the client's error out.
    bool ExecutaPasso(const Passo& passo, const QString& nomeRecurso, double idApi);

    // Autenticacao: Basic for "T" and any layout but "P" and "X"; a token for "P" (JSON body) and
    // "X" (password grant), the stored one while its 120 minutes last. True on success.
    bool Autenticacao(const QString& layout, const QString& nomeRecurso, double idApi);

    void exibirLog(const QString& texto, const QColor& cor) const;
    platform::Connection& sessao() { return sessao_; }
    LogConsole& log() { return log_; }

    // The call's authentication Autenticacao attached (the Basic login, or the bearer token).
    struct Autenticador {
        bool basico = false;
        QString usuario, senha;
        QString token;
    };
    const Autenticador& autenticador() const { return autenticador_; }

private:
    platform::Connection& sessao_;
    SaidaLog saida_;
    LogConsole log_;
    Autenticador autenticador_;
};

// ROMANEIO.STATUS_MONITORAMENTO of the console's romaneio, on the session.
void GravaStatusMonitoramento(ConsoleMonitoramento& c, int status);

// A request or an answer with the values of the named fields (anywhere in it) written "***"; a
// text that is no JSON has each of the secrets written "***" where it appears.
QString Mascara(const QString& texto, const QStringList& campos, const QStringList& segredos);

// The resource's address with its placeholders replaced and a key appended, each value
// percent-encoded once.
QString EnderecoPasso(const QString& recurso, const QList<QPair<QString, QString>>& marcadores, const QString& chave);

} // namespace tulva::integrations::monitoring_console
