#pragma once

// The emission-server client of the console: one per console window, used from the user
// interface thread, one request at a time. It holds the company's configuration (base URL,
// delimiter, the login cookie), sends the GET and form requests every family uses, reads consult
// lines and send results, writes the progress log and runs the NF-e service-status query. It
// owns no window: the console lends it the progress box and reads back what it returns.

#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/TRetornoManager.h"
#include "frame/ParametrosEdoc.h"
#include "platform/Connection.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <QVariant>

#include <functional>
#include <optional>

namespace tulva::fiscal_docs::console {

// The request's parameters in order: a query's keys or a form's fields. Each value is
// percent-encoded once by the client; a Null value writes the key alone ("GETVENCIMENTOCERTIFICADO").
using CamposEdoc = QList<QPair<QString, QString>>;

// The deployed settings of section [edoc]: tempo_limite (seconds, the longest one request may
// take; 120 when absent or no number) and certificados_ca (PEM file of the authorities an https
// server is checked against; empty: the system's).
struct ConfiguracaoEdoc {
    int tempoLimiteMs = 120000;
    QString certificadosCa;
    static ConfiguracaoEdoc Le();
};

class ClienteEdoc {
public:
    // `banco` is the library's connection (the company's parameters, the configuration, the
    // situations' descriptions); `titulo` the console's caption, the title of its error box.
    explicit ClienteEdoc(platform::Connection& banco, QString titulo = {}, ConfiguracaoEdoc configuracao = ConfiguracaoEdoc::Le());

    // Configures the client for the company: TULVA_NFE.PARAMETROS read, the settings checked in
    // order (host, port, group, user, password, delimiter), the CNPJ given or else the
    // company's, the base URL (https when EDOC_HTTPS is 1), the cookie and the delimiter. A failure
    // is shown in an error box ("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue
    // abaixo o erro retornado." and the message) and returns false; it also forgets the previous
    // company's configuration, so no later request leaves with another company's login: each is
    // refused with that text until a configuration succeeds.
    bool setarParametrosEDoc(double empresa, const QVariant& cnpj = {});

    // Configures the client from settings read and checked elsewhere (a point of sale's); `falha`
    // forgets the configuration and refuses every request with that text, as a failed one does.
    void configura(const frame::ParametrosEdoc& parametros);
    void esquece(const QString& falha);

    bool configurado() const { return configurado_; }
    const QString& ServerURL() const { return serverUrl_; }
    const QString& delimitador() const { return delimitador_; }

    // GET base URL + path + "?" + the keys; POST base URL + path with the fields as a form
    // (UTF-8, form-encoded). The reply as one text. An answer past the time-out, no answer or an
    // HTTP error status raise platform::Error naming the server by scheme, host, port and path,
    // never the cookie or the query.
    QString get(const QString& caminho, const CamposEdoc& consulta = {}) const;
    QString post(const QString& caminho, const CamposEdoc& campos) const;

    // The progress box lent by the console (a bare text box in tests); without one the log
    // writes nothing.
    void setProgresso(QTextEdit* progresso) { progresso_ = progresso; }
    // One line in the colour (bold unless black); with the installation's country code 5860 a
    // non-empty line is also shown in a warning box; then the event loop runs once, so the line
    // is painted at once.
    void exibirLog(const QString& texto, const QColor& cor = kPreto);
    void limpaLog();
    void exibirRetornoDocumento(const TRetornoManager& retorno, const QString& documento, const QString& modo);

    // validaException with the configured delimiter.
    void validaException(const QString& resposta) const;

    // The family's tab the readers depend on (the console sets it as its tab changes).
    void setAba(AbaEdoc aba) { aba_ = aba; }
    AbaEdoc aba() const { return aba_; }

    // One consult line into a result: LeCamposConsulta, then the situation's description (on the
    // NFS-e tab the situation itself, else the first 100 characters of
    // tulva_nfe.descricao_situacao). Any failure raises "Atenção! O Manager eDoc encontrou
    // problemas com este documento! Verifique! \r" and its cause.
    void lerRetornoConsulta(const QString& linha, TRetornoManager& retorno, double idDocumento) const;

    // The result of a send or resolve: the line read (or, after a resolve, the family's by-key
    // consult `consultaPorChave` run on the key), `id_documento` set, then the contingency rules
    // for the current mode text (AplicaContingencia). A failure raises "Atenção! O Manager eDoc
    // encontrou problemas com esta NFe! Verifique! \r" and its cause; `retorno` keeps what was
    // built.
    using ConsultaPorChave = std::function<TRetornoManager(const QString& chave)>;
    void tratarRetornoContingencia(double idDocumento, const QString& chave, TRetornoManager& retorno, bool reconsulta,
                                   const QString& modo, const QString& linha, const ConsultaPorChave& consultaPorChave = {}) const;

    // The installation's country code (CODIGO_PAIS_EMPRESA of TULVA.CONFIG_TULVA), read once.
    int codigoPais() const;

    // The console's "Atualiza" button and status timer (TimerAtualizaStatus, whose tick after
    // kIntervaloAtualizaStatusMs enables the button again), as the NF-e status query leaves them.
    static constexpr int kIntervaloAtualizaStatusMs = 180000;
    struct ControleStatus {
        bool atualizaHabilitado = true;
        bool timerAtivo = false;
    };
    struct ConsultaStatus {
        QString resposta;
        std::optional<QString> certificadoVencido; // the text for the failure panel; nothing else was read
        LeituraStatus leitura;
    };
    // The NF-e service-status query of "Atualiza": nothing (none returned) with country code
    // 5860, a disabled button or the mode "FS-DA" or "EPEC". Else the button disabled, "Consultando
    // Status do Serviço..." logged, GET /ManagerAPIWeb/nfe/status; an expired certificate stops
    // there; otherwise the reply read, and unless its mode is "EPEC" checked for an error and the
    // timer armed (in EPEC the timer is stopped); the log is cleared. A failure is raised with
    // its message only.
    std::optional<ConsultaStatus> atualizarStatusServico(ControleStatus& controle, const QString& modoAtual);

private:
    QString envia(const QByteArray& metodo, const QString& url, const QByteArray& corpo) const;
    void recusaSemConfiguracao() const;

    platform::Connection& banco_;
    QString titulo_;
    ConfiguracaoEdoc configuracao_;
    QPointer<QTextEdit> progresso_;
    AbaEdoc aba_ = AbaEdoc::NFe;
    bool configurado_ = false;
    QString falhaConfiguracao_;
    QString serverUrl_;
    QString delimitador_;
    QByteArray cookie_;
    mutable std::optional<int> codigoPais_;
};

// The query string of the keys, each value percent-encoded once ("Filtro=chave%3D5026...").
QByteArray CodificaCampos(const CamposEdoc& campos);

} // namespace tulva::fiscal_docs::console
