#pragma once

// The readers of the receipt's follow-up replies, from data to data: the cancellation and the
// inutilization replies, the inutilization's check, and the rejections that clear the
// receipt's offline-contingency resolution flag. Nothing here talks to the server or the
// database.

#include "fiscal_docs/console/TRetornoManager.h"

#include <QString>

namespace tulva::fiscal_docs::receipts {

using console::TRetornoManager;

// A cancellation reply: cancellation protocol, code, and the rest as the text.
TRetornoManager LerRetornoCancelamento(const QString& resposta, const QString& delimitador);

// An inutilization reply: protocol, code, the rest as the text, and the whole reply.
TRetornoManager LerRetornoInutilizacao(const QString& resposta, const QString& delimitador);

// Raises platform::Error with the reply after its second delimiter unless the reply holds
// "|102|" (an approved inutilization) and no "EXCEPTION", "REJEICAO" or "Rejeição" in any case.
void ValidarRetornoInutilizacao(const QString& resposta, const QString& delimitador);

// Whether a resolve reply clears RESOLVER_CONTINGENCIA_OFFLINE: it tells an emission date too
// late or the server's stand-by exception, in any case.
bool RejeicaoLiberaContingencia(const QString& retorno);

} // namespace tulva::fiscal_docs::receipts
