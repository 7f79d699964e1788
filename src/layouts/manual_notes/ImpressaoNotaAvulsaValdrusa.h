#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Valdrusa's older manual-note form (exported as ex_impressao_nota_avulsa_valdrusa): the firm's
// run and body (CorpoValdrusa.h) with its item columns: code (24), tax situation (89), unit (93),
// quantity (95), unit price (105), total (120), ICMS rate (133), the description from 33.
void ImpressaoNotaAvulsaValdrusa(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
