#pragma once

// The outside peers as this system builds them, behind the interface the consoles call: the
// reclassification webhook posts through the integration registry (registry/TReclassificacao),
// the trip send and cancel go to the SOAP trip-monitoring service (trip_monitoring/), the
// monitoring form is the trip-monitoring console run unattended (monitoring_console/), the card
// calls are checkout/'s client on the library's data module.
// tulvafat installs it at start-up (fiscal_docs::integrations::DefineIntegracoes).

#include "fiscal_docs/integrations/Integracoes.h"

namespace tulva::integrations {

class IntegracoesSistema final : public fiscal_docs::integrations::Integracoes {
public:
    // checkout::TCieloCheckout's operations on the library's data module: the reply and "OK" or
    // the message.
    fiscal_docs::integrations::RespostaCartao ConsultarPagamentoCheckoutOrderNumber(const QString& pedido) override;
    fiscal_docs::integrations::RespostaCartao CapturarTransacao(const QString& pedido) override;
    fiscal_docs::integrations::RespostaCartao CriarLinkPagamento(const QString& pedido) override;
    fiscal_docs::integrations::RespostaCartao ExcluirLinkPagamento(const QString& pedido) override;
    fiscal_docs::integrations::RespostaCartao ConsultarPagamentoIDLink(const QString& pedido) override;
    fiscal_docs::integrations::RespostaCartao CancelarTransacao(const QString& pedido) override;
    // trip_monitoring's senders on the library's session (frame::Data_Base): the code and the
    // result text; the cancellation records its outcome on the load.
    fiscal_docs::integrations::RespostaMonitoramento EnviaViagemMonitoramento(qint64 romaneio, int empresa, int flag) override;
    fiscal_docs::integrations::RespostaMonitoramento CancelaViagemMonitoramento(qint64 protocolo, qint64 romaneio,
                                                                                 int empresa) override;
    void EnviaRomaneioSafeTrace(qint64 romaneio, int flag, int empresa) override;
    // monitoring_console's TF_IntegracaoMonitoramentoViagens on the library's session, not shown:
    // FormShow and btn_EnviaClick; its memo's text (empty while the document manager's log took
    // the lines) and vViagemFaturada.
    fiscal_docs::integrations::RespostaFormularioMonitoramento IntegrarMonitoramentoViagens(int empresa, qint64 romaneio) override;
    // TReclassificacao::Post_Reclassificacao on the library's session (frame::Data_Base), bounded
    // by tempoLimiteMs.
    QString Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao, const QString& jsonRetorno,
                                 const QString& tipoReclassificacao, int tempoLimiteMs = 0) override;
};

} // namespace tulva::integrations
