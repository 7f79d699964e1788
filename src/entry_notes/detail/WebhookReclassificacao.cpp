// The detail window's commit hook: the reclassification webhook of a saved note.
#include "entry_notes/detail/WebhookReclassificacao.h"

#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <algorithm>

namespace tulva::entry_notes::detail {

int TempoLimiteWebhookMs()
{
    const double segundos =
        platform::parseDecimal(platform::setting(QStringLiteral("integracoes/tempo_limite_reclassificacao"))).value_or(0);
    if (!(segundos > 0)) return kTempoLimiteWebhookPadraoMs;
    return int(std::min(segundos * 1000.0, 3600000.0));
}

QString EnviaReclassificacaoWebhook(const EntradaWebhook& e, const std::function<bool()>& possuiItemComposto,
                                    fiscal_docs::integrations::Integracoes& pares)
{
    if (e.chamadaComStatus || !e.integracaoAtiva) return e.enviaWebHooks;
    if (e.tipoOperacao != QLatin1String("I") && e.tipoOperacao != QLatin1String("D")) return e.enviaWebHooks;
    if (e.enviaWebHooks != QLatin1String("S") || !possuiItemComposto()) return e.enviaWebHooks;

    QString resposta;
    try {
        resposta = pares.Post_Reclassificacao(QString::number(e.sequencialNotaEntrada), e.tipoOperacao,
                                              QStringLiteral("N"), QStringLiteral("NF"), e.tempoLimiteMs);
    } catch (const std::exception& falha) {
        throw platform::Error(QStringLiteral("Erro ao comunicar com o WebHooks ") + platform::MensagemDe(falha));
    }
    if (resposta != QLatin1String("OK")) throw platform::Error(QStringLiteral("Erro ao comunicar com o WebHooks ") + resposta);
    return QStringLiteral("N");
}

} // namespace tulva::entry_notes::detail
