#pragma once

#include <QString>

#include <functional>

namespace tulva::fiscal_docs::integrations {
class Integracoes;
}

namespace tulva::entry_notes::detail {

// The webhook runs inside the note's save, whose locks it holds while it waits, so its call has a
// bound of its own, shorter than the other integration calls': [integracoes]
// tempo_limite_reclassificacao of the deployed settings, in seconds (decimals allowed, at most an
// hour); missing or no positive number: 30 seconds.
constexpr int kTempoLimiteWebhookPadraoMs = 30000;
int TempoLimiteWebhookMs();

// What the detail window's commit hook looks at before it sends: the flag the hook is called
// with, whether the "TelvarroWebhooks" API has its "Reclassificacao" resource on, the note's
// operation (`Tipo_Operacao`) and the form's `EnviaWebHooks`.
struct EntradaWebhook {
    bool chamadaComStatus = false;
    bool integracaoAtiva = false;
    QString tipoOperacao;
    QString enviaWebHooks;
    qint64 sequencialNotaEntrada = 0;
    int tempoLimiteMs = kTempoLimiteWebhookPadraoMs; // the call's bound (TempoLimiteWebhookMs)
};

// The commit hook `EnviaReclassificacaoWebhook`, run inside the save's transaction: when the
// integration is on, the operation is "I" or "D", `EnviaWebHooks` is "S" and the note has
// composed-item entries (asked last, only when the rest holds), the note is posted as a
// reclassification ("NF", answer format "N") within e.tempoLimiteMs. Returns `EnviaWebHooks` after the hook: "N" once
// the peer answered "OK", else as it was. An answer other than "OK", or any failure of the peer
// (no answer within its time-out among them), throws platform::Error "Erro ao comunicar com o
// WebHooks " followed by the cause, so the save rolls back and the form stays in edit.
QString EnviaReclassificacaoWebhook(const EntradaWebhook& e, const std::function<bool()>& possuiItemComposto,
                                    fiscal_docs::integrations::Integracoes& pares);

} // namespace tulva::entry_notes::detail
