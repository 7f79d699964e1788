#pragma once

#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"

namespace tulva::fiscal_docs::emitter_text {

// The system's kinds, one unit each, their queries naming their columns as the layout's fields and
// reading every note of key 1 (the header) or of the batch :notas (the rest) at once. The issuer's
// A, B and C values come from the one definition tulva_nfe.emitente_texto; the item tags from
// tulva_nfe.tags_item_texto.
TipoNotaTexto TipoFaturamento(); // "F", the invoicing note of a romaneio
TipoNotaTexto TipoAvulsa();      // "A", the manual note
TipoNotaTexto TipoEntradaSuprimento(); // "ES", the supply entry note
TipoNotaTexto TipoDevolucaoSaida();    // "DS", a customer's return received
TipoNotaTexto TipoDevolucaoEntrada();  // "DE", a return to a supplier
TipoNotaTexto TipoCooperados();        // "EC", a milk entry note of cooperative members
TipoNotaTexto TipoFaturamentoEntrada(); // "FE", a cattle-purchase entry note

// What the outgoing kinds "F" and "A" share: the receivable titles of a note (by its order or by the
// note itself, each valued by its index at the issue date; VOrig, VDesc and VLiq over all of them,
// the discount the sum of each title's value times its own percentage; listed only those with a
// representative whose commission is not "R") and the observation rows (:tpnf picks the parts of
// each kind).
QString TitulosNotaSaida();
// The notes of key 1 with their number, series and partner, as the missing-note dialog lists them:
// outgoing notes with their customer ("F", "A"); entry notes with their supplier, else customer
// ("ES", "EC").
QString SolicitadasNotaSaida();
QString SolicitadasNotaEntrada();
QString ObservacoesNotaSaida();

} // namespace tulva::fiscal_docs::emitter_text
