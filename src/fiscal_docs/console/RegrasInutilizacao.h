#pragma once

// The number-range inutilization's rules, from data to data: the entry's validation in its order,
// the server's reply judged and read (protocol and text), and the request's fields for NF-e,
// NFS-e and CT-e. The inutilization dialogs call them; the client encodes every value once.

#include "fiscal_docs/console/ClienteEdoc.h"

#include <QString>

#include <optional>

namespace tulva::fiscal_docs::console {

// The typed entry as the dialogs hold it (texts as typed; numbers read by platform::Numbers).
struct EntradaInutilizacao {
    QString serie, numeroInicial, numeroFinal, motivo;
    QString emitente; // CT-e only: the emitter entity's id, empty when none
};
inline constexpr int kMotivoMinimo = 15;
inline constexpr int kMotivoMaximo = 60;

// The first refusal of the entry, in order: initial number, final number, series, (CT-e) the
// emitter, the range's order (a warning; equal numbers pass), the motive of at least 15
// characters. Nothing when the entry may go.
struct RecusaInutilizacao {
    QString mensagem;
    bool advertencia = false; // a warning box, else an error box
};
std::optional<RecusaInutilizacao> ValidaInutilizacao(const EntradaInutilizacao& e, bool cte);

// Accepted only with "|102|" in the reply, no "EXCEPTION" (case-sensitive) and no "REJEICAO" in
// any letter case.
bool InutilizacaoAceita(const QString& resposta);
// A refused reply's reason: the text after its second comma (after fewer, what is left).
QString MotivoRecusaInutilizacao(const QString& resposta);

// An accepted reply read: blanks for "|" and ";", the protocol the first word; the text what
// follows the first comma (NF-e; the whole rest without one) or the next word (CT-e).
struct RetornoInutilizacao {
    QString protocolo, texto;
};
RetornoInutilizacao LeRetornoInutilizacao(const QString& resposta, bool cte);

// The year's two digits as a number ("07" is 7).
int AnoInutilizacao(const QString& doisDigitos);

// The form of NF-e and NFS-e: Grupo, CNPJ, Ano, Serie, NFIni, NFFin, Justificativa.
CamposEdoc CamposInutilizacaoNFe(const QString& grupo, const QString& cnpj, int ano, const EntradaInutilizacao& e);
// The form of CT-e: Ano, cnpj (the emitter's), Serie, CTIni, CTFin, Justificativa, then arquivo,
// the six lines as name=value text.
CamposEdoc CamposInutilizacaoCTe(const QString& cnpj, int ano, const EntradaInutilizacao& e);

} // namespace tulva::fiscal_docs::console
