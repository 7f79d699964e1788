#pragma once

// The outside peers the document manager's payment, logistics and webhook steps talk to: the
// card-checkout API, the trip-monitoring service (send and cancel), the traceability service, the
// monitoring integration form and the reclassification webhook. The console's steps reach them
// only through this interface; `IntegracoesIndisponiveis` is the built-in one, which answers every
// call with "Integração <nome> não disponível nesta versão", so a company that enables one sees a
// red line in the log instead of a silent success.

#include <QString>

#include <memory>

namespace tulva::fiscal_docs::integrations {

// A card-checkout answer: the reply's JSON and the result text ("OK" on success, else the error).
struct RespostaCartao {
    QString json;
    QString resultado;
};

// A trip-monitoring answer: a code (1 or more on success, below 1 when nothing was done) and the
// message.
struct RespostaMonitoramento {
    int codigo = -1;
    QString mensagem;
};

// What the monitoring integration form leaves after its send: its answer box and whether the trip
// was recorded as invoiced.
struct RespostaFormularioMonitoramento {
    QString memoRetorno;
    int vViagemFaturada = 0;
};

class Integracoes {
public:
    virtual ~Integracoes() = default;

    // Card checkout: the payment of the order's checkout order number, and the capture of its
    // pre-authorised transaction; the order key as text.
    virtual RespostaCartao ConsultarPagamentoCheckoutOrderNumber(const QString& pedido) = 0;
    virtual RespostaCartao CapturarTransacao(const QString& pedido) = 0;
    // The order's payment link: created, deleted, and the payment made through it queried; the
    // link's transaction cancelled. The order key as text.
    virtual RespostaCartao CriarLinkPagamento(const QString& pedido) = 0;
    virtual RespostaCartao ExcluirLinkPagamento(const QString& pedido) = 0;
    virtual RespostaCartao ConsultarPagamentoIDLink(const QString& pedido) = 0;
    virtual RespostaCartao CancelarTransacao(const QString& pedido) = 0;

    // Trip monitoring: the load sent as a trip (flag 1 records the protocol on the romaneio), and
    // the trip of that protocol cancelled.
    virtual RespostaMonitoramento EnviaViagemMonitoramento(qint64 romaneio, int empresa, int flag) = 0;
    virtual RespostaMonitoramento CancelaViagemMonitoramento(qint64 protocolo, qint64 romaneio, int empresa) = 0;

    // Traceability: the load's orders sent; a failure throws.
    virtual void EnviaRomaneioSafeTrace(qint64 romaneio, int flag, int empresa) = 0;

    // The monitoring integration form run for the load without being shown: its FormShow and its
    // "Envia".
    virtual RespostaFormularioMonitoramento IntegrarMonitoramentoViagens(int empresa, qint64 romaneio) = 0;

    // The reclassification webhook: the romaneio's reclassification posted; "OK" or the error text.
    // tempoLimiteMs bounds the call (0: the registry's own limit, [integracoes] tempo_limite); a
    // caller holding locks (the entry note's save) passes its own shorter one.
    virtual QString Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                         const QString& jsonRetorno, const QString& tipoReclassificacao,
                                         int tempoLimiteMs = 0) = 0;
};

// "Integração <nome> não disponível nesta versão".
QString TextoIndisponivel(const QString& nome);

// Every call fails with the unavailable text: the card and webhook calls return it as their result,
// the trip calls as a message with code -1, the form as its answer (not invoiced), the
// traceability send throws it.
class IntegracoesIndisponiveis final : public Integracoes {
public:
    RespostaCartao ConsultarPagamentoCheckoutOrderNumber(const QString& pedido) override;
    RespostaCartao CapturarTransacao(const QString& pedido) override;
    RespostaCartao CriarLinkPagamento(const QString& pedido) override;
    RespostaCartao ExcluirLinkPagamento(const QString& pedido) override;
    RespostaCartao ConsultarPagamentoIDLink(const QString& pedido) override;
    RespostaCartao CancelarTransacao(const QString& pedido) override;
    RespostaMonitoramento EnviaViagemMonitoramento(qint64 romaneio, int empresa, int flag) override;
    RespostaMonitoramento CancelaViagemMonitoramento(qint64 protocolo, qint64 romaneio, int empresa) override;
    void EnviaRomaneioSafeTrace(qint64 romaneio, int flag, int empresa) override;
    RespostaFormularioMonitoramento IntegrarMonitoramentoViagens(int empresa, qint64 romaneio) override;
    QString Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                 const QString& jsonRetorno, const QString& tipoReclassificacao,
                                 int tempoLimiteMs = 0) override;
};

// The peers the library installed at start-up, read by every console that puts the peers' steps
// on its call points (the invoicing console, the entry-note detail, the orders): the built-in
// IntegracoesIndisponiveis until one is set. tulvafat sets integrations::IntegracoesSistema; a
// program that links the folders alone (the tests) keeps the built-in. A null one sets the
// built-in back.
std::shared_ptr<Integracoes> IntegracoesInstaladas();
void DefineIntegracoes(std::shared_ptr<Integracoes> integracoes);

} // namespace tulva::fiscal_docs::integrations
