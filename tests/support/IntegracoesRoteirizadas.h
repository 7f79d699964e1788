#pragma once

// The outside peers of fiscal_docs::integrations::Integracoes scripted per key, for the tests of
// the rooms that call them: every call is recorded as "operation:arguments".
#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/Error.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <stdexcept>

namespace tulva::test {

// The peers scripted per key; every call is recorded as "operation:key".
class IntegracoesRoteirizadas final : public fiscal_docs::integrations::Integracoes {
public:
    QStringList chamadas;
    QMap<QString, QString> consulta, captura;      // order -> result (default "OK")
    QMap<qint64, fiscal_docs::integrations::RespostaMonitoramento> envio, cancelamento; // romaneio -> answer (default 1, "1 - OK")
    QSet<qint64> falhaSafeTrace;
    QMap<qint64, fiscal_docs::integrations::RespostaFormularioMonitoramento> formulario; // romaneio -> answer (default invoiced)

    fiscal_docs::integrations::RespostaCartao ConsultarPagamentoCheckoutOrderNumber(const QString& pedido) override
    {
        chamadas << QStringLiteral("consulta:") + pedido;
        return {{}, consulta.value(pedido, QStringLiteral("OK"))};
    }
    fiscal_docs::integrations::RespostaCartao CapturarTransacao(const QString& pedido) override
    {
        chamadas << QStringLiteral("captura:") + pedido;
        return {{}, captura.value(pedido, QStringLiteral("OK"))};
    }
    // The payment link's calls: order -> answer (default: "OK" with no JSON); a call named in
    // `falhaLink` ("operation:order") throws.
    QMap<QString, fiscal_docs::integrations::RespostaCartao> criaLink, excluiLink, consultaLink, cancelaTransacao;
    QSet<QString> falhaLink;
    fiscal_docs::integrations::RespostaCartao link(const char* operacao, const QMap<QString, fiscal_docs::integrations::RespostaCartao>& m,
                                                   const QString& pedido)
    {
        const QString chamada = QLatin1String(operacao) + u':' + pedido;
        chamadas << chamada;
        if (falhaLink.contains(chamada)) throw platform::Error(QStringLiteral("sem resposta do checkout"));
        return m.value(pedido, {{}, QStringLiteral("OK")});
    }
    fiscal_docs::integrations::RespostaCartao CriarLinkPagamento(const QString& p) override { return link("crialink", criaLink, p); }
    fiscal_docs::integrations::RespostaCartao ExcluirLinkPagamento(const QString& p) override { return link("excluilink", excluiLink, p); }
    fiscal_docs::integrations::RespostaCartao ConsultarPagamentoIDLink(const QString& p) override
    {
        return link("consultalink", consultaLink, p);
    }
    fiscal_docs::integrations::RespostaCartao CancelarTransacao(const QString& p) override
    {
        return link("cancelatransacao", cancelaTransacao, p);
    }
    fiscal_docs::integrations::RespostaMonitoramento EnviaViagemMonitoramento(qint64 romaneio, int empresa, int flag) override
    {
        chamadas << QStringLiteral("envio:%1:%2:%3").arg(romaneio).arg(empresa).arg(flag);
        return envio.value(romaneio, {1, QStringLiteral("1 - Viagem registrada")});
    }
    fiscal_docs::integrations::RespostaMonitoramento CancelaViagemMonitoramento(qint64 protocolo, qint64 romaneio, int empresa) override
    {
        chamadas << QStringLiteral("cancela:%1:%2:%3").arg(protocolo).arg(romaneio).arg(empresa);
        return cancelamento.value(romaneio, {1, QStringLiteral("1 - Viagem cancelada")});
    }
    void EnviaRomaneioSafeTrace(qint64 romaneio, int flag, int empresa) override
    {
        chamadas << QStringLiteral("safetrace:%1:%2:%3").arg(romaneio).arg(flag).arg(empresa);
        if (falhaSafeTrace.contains(romaneio)) throw std::runtime_error("servico de rastreio fora do ar");
    }
    fiscal_docs::integrations::RespostaFormularioMonitoramento IntegrarMonitoramentoViagens(int empresa, qint64 romaneio) override
    {
        chamadas << QStringLiteral("formulario:%1:%2").arg(empresa).arg(romaneio);
        return formulario.value(romaneio, {QStringLiteral("Viagem integrada"), 1});
    }
    QStringList respostasReclassificacao; // the webhook's replies in turn (then "OK")
    QString falhaReclassificacao;          // when set, the webhook call throws it (no answer in time)
    QList<int> temposLimiteReclassificacao; // the time-out each webhook call was given, in turn
    QString Post_Reclassificacao(const QString& id, const QString& operacao, const QString& json, const QString& tipo,
                                 int tempoLimiteMs = 0) override
    {
        chamadas << QStringLiteral("reclassificacao:") + id + u':' + operacao + u':' + json + u':' + tipo;
        temposLimiteReclassificacao << tempoLimiteMs;
        if (!falhaReclassificacao.isEmpty()) throw platform::Error(falhaReclassificacao);
        return respostasReclassificacao.isEmpty() ? QStringLiteral("OK") : respostasReclassificacao.takeFirst();
    }
    QStringList de(const QString& operacao) const
    {
        QStringList v;
        for (const QString& c : chamadas)
            if (c.startsWith(operacao + u':')) v << c.mid(operacao.size() + 1);
        return v;
    }
};

} // namespace tulva::test
