#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// The Quendal firm's northern plant's manual notes (exported as
// ex_impressao_nota_avulsa_quendalnorte): after the manual-note list's printer dialog, one job on
// a 66-line page of 166 columns at 12 cpi, every text in the default pitch; the form serial under
// controla_formulario 0 as drawn (no number skipped), printed in "000000" and never cut, so a
// seven-digit serial prints whole; eleven item rows from 22 on continuation pages (ten under
// "DE TRANSPORTE"), the first sheets' boxes crossed out; the body observation, totals, carrier,
// additional data and the number at the foot; each note marked with its number.
void ImpressaoNotaAvulsaQuendalNorte(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
