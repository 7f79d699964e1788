// The outside peers of the system behind the consoles' interface.
#include "integrations/IntegracoesSistema.h"

#include "integrations/checkout/TCieloCheckout.h"
#include "integrations/monitoring_console/TF_IntegracaoMonitoramentoViagens.h"
#include "integrations/registry/TReclassificacao.h"
#include "integrations/traceability/IntegracaoSafeTrace.h"
#include "integrations/trip_monitoring/IntegracaoMonitoramento.h"

#include "frame/Rotinas.h"

#include <QTextEdit>

namespace tulva::integrations {

using namespace fiscal_docs::integrations;

namespace {

// A card-checkout operation of checkout/'s client on the library's data module: the reply and the
// answer ("OK" or the message).
RespostaCartao Cartao(QString (checkout::TCieloCheckout::*operacao)(const QString&, QString&), const QString& pedido)
{
    checkout::TCieloCheckout cliente;
    RespostaCartao r;
    r.resultado = (cliente.*operacao)(pedido, r.json);
    return r;
}

} // namespace

RespostaCartao IntegracoesSistema::ConsultarPagamentoCheckoutOrderNumber(const QString& pedido)
{
    return Cartao(&checkout::TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, pedido);
}
RespostaCartao IntegracoesSistema::CapturarTransacao(const QString& pedido) { return Cartao(&checkout::TCieloCheckout::CapturarTransacao, pedido); }
RespostaCartao IntegracoesSistema::CriarLinkPagamento(const QString& pedido) { return Cartao(&checkout::TCieloCheckout::CriarLinkPagamento, pedido); }
RespostaCartao IntegracoesSistema::ExcluirLinkPagamento(const QString& pedido) { return Cartao(&checkout::TCieloCheckout::ExcluirLinkPagamento, pedido); }
RespostaCartao IntegracoesSistema::ConsultarPagamentoIDLink(const QString& pedido)
{
    return Cartao(&checkout::TCieloCheckout::ConsultarPagamentoIDLink, pedido);
}
RespostaCartao IntegracoesSistema::CancelarTransacao(const QString& pedido) { return Cartao(&checkout::TCieloCheckout::CancelarTransacao, pedido); }

RespostaMonitoramento IntegracoesSistema::EnviaViagemMonitoramento(qint64 romaneio, int empresa, int flag)
{
    const trip_monitoring::RespostaViagem r =
        trip_monitoring::EnviaViagemMonitoramento(frame::Data_Base(), flag != 0, double(romaneio), double(empresa));
    return {r.codigo, r.resultado};
}

// The trip of the load's protocol, the load number as its identifier, no CNPJ; always recorded.
RespostaMonitoramento IntegracoesSistema::CancelaViagemMonitoramento(qint64 protocolo, qint64 romaneio, int empresa)
{
    const trip_monitoring::RespostaViagem r = trip_monitoring::CancelaViagemMonitoramento(frame::Data_Base(), protocolo, QString::number(romaneio),
                                                                                           QString(), true, double(empresa));
    return {r.codigo, r.resultado};
}

// The load's traceability documents sent on the host's session; a failure throws.
void IntegracoesSistema::EnviaRomaneioSafeTrace(qint64 romaneio, int flag, int empresa)
{
    QString texto;
    traceability::EnviaRomaneioSafeTrace(texto, flag != 0, double(romaneio), double(empresa));
}

// The trip-monitoring console run for the load without being shown, on the host's session: its
// FormShow, then "Envia"; its progress text and whether the trip was recorded as invoiced.
RespostaFormularioMonitoramento IntegracoesSistema::IntegrarMonitoramentoViagens(int empresa, qint64 romaneio)
{
    monitoring_console::TF_IntegracaoMonitoramentoViagens janela(frame::Data_Base());
    janela.vCodigoEmpresa = empresa;
    janela.vSequencialRomaneio = double(romaneio);
    janela.FormShow();
    janela.btn_EnviaClick();
    return {janela.memoRetorno->toPlainText(), janela.vViagemFaturada() ? 1 : 0};
}

QString IntegracoesSistema::Post_Reclassificacao(const QString& idReclassificacao, const QString& operacao,
                                                 const QString& jsonRetorno, const QString& tipoReclassificacao,
                                                 int tempoLimiteMs)
{
    return registry::TReclassificacao(frame::Data_Base()).Post_Reclassificacao(idReclassificacao, operacao, tipoReclassificacao,
                                                                               jsonRetorno, tempoLimiteMs);
}

} // namespace tulva::integrations
