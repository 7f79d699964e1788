#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Valdrusa's newer manual-note form (exported as ex_ImpressaoNotaAvulsaValdrusaNovo): the firm's
// run and body (CorpoValdrusa.h) with the item columns moved left for the item's IPI rate (127)
// and value (129); the unit and the quantity share column 88, the quantity printed after it.
void ImpressaoNotaAvulsaValdrusaNovo(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
