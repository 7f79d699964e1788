#include "fiscal_docs/integrations/Integracoes.h"

#include <stdexcept>

namespace tulva::fiscal_docs::integrations {

QString TextoIndisponivel(const QString& nome)
{
    return QStringLiteral("Integração %1 não disponível nesta versão").arg(nome);
}

namespace {
const QString kCartao = QStringLiteral("Vendas Cartão");
const QString kMonitoramento = QStringLiteral("Monitoramento Viagem");
const QString kSafeTrace = QStringLiteral("Safe Trace");
const QString kTrafegus = QStringLiteral("Trafegus");
const QString kWebhooks = QStringLiteral("WebHooks");
} // namespace

RespostaCartao IntegracoesIndisponiveis::ConsultarPagamentoCheckoutOrderNumber(const QString&)
{
    // The JSON stays empty and the text goes into resultado, where a caller looks for "OK".
    return {{}, TextoIndisponivel(kCartao)};
}

RespostaCartao IntegracoesIndisponiveis::CapturarTransacao(const QString&) { return {{}, TextoIndisponivel(kCartao)}; }
RespostaCartao IntegracoesIndisponiveis::CriarLinkPagamento(const QString&) { return {{}, TextoIndisponivel(kCartao)}; }
RespostaCartao IntegracoesIndisponiveis::ExcluirLinkPagamento(const QString&) { return {{}, TextoIndisponivel(kCartao)}; }
RespostaCartao IntegracoesIndisponiveis::ConsultarPagamentoIDLink(const QString&) { return {{}, TextoIndisponivel(kCartao)}; }
RespostaCartao IntegracoesIndisponiveis::CancelarTransacao(const QString&) { return {{}, TextoIndisponivel(kCartao)}; }

RespostaMonitoramento IntegracoesIndisponiveis::EnviaViagemMonitoramento(qint64, int, int)
{
    return {-1, TextoIndisponivel(kMonitoramento)};
}

RespostaMonitoramento IntegracoesIndisponiveis::CancelaViagemMonitoramento(qint64, qint64, int)
{
    return {-1, TextoIndisponivel(kMonitoramento)};
}

void IntegracoesIndisponiveis::EnviaRomaneioSafeTrace(qint64, int, int)
{
    // This call returns nothing, so an exception is its only way to report that no load was sent.
    throw std::runtime_error(TextoIndisponivel(kSafeTrace).toStdString());
}

RespostaFormularioMonitoramento IntegracoesIndisponiveis::IntegrarMonitoramentoViagens(int, qint64)
{
    return {TextoIndisponivel(kTrafegus), 0};
}

QString IntegracoesIndisponiveis::Post_Reclassificacao(const QString&, const QString&, const QString&, const QString&, int)
{
    return TextoIndisponivel(kWebhooks);
}

namespace {
std::shared_ptr<Integracoes>& Instaladas()
{
    // Created at the first use, so it is ready even for code that runs during static
    // initialisation.
    static std::shared_ptr<Integracoes> instaladas = std::make_shared<IntegracoesIndisponiveis>();
    return instaladas;
}
} // namespace

// Returns a copy of the pointer: a caller that keeps it goes on using the same set after a later
// DefineIntegracoes.
std::shared_ptr<Integracoes> IntegracoesInstaladas() { return Instaladas(); }

void DefineIntegracoes(std::shared_ptr<Integracoes> integracoes)
{
    // Replacing null with the built-in set keeps the shared pointer usable without a null test.
    Instaladas() = integracoes ? std::move(integracoes) : std::make_shared<IntegracoesIndisponiveis>();
}

} // namespace tulva::fiscal_docs::integrations
