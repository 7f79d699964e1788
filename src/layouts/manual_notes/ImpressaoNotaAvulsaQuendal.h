#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Quendal's manual notes (exported as ex_impressao_nota_avulsa_quendal): after the manual-note
// list's printer dialog, one job on a 66-line page of 96 columns at 12 cpi (the line spacing and
// the print manager the host's); the form serial under controla_formulario 0, a number ending in
// six zeros skipped and printed by its last six digits; fourteen item rows from 19 on continuation
// pages (13 under "DE TRANSPORTE"), the first sheets' boxes crossed out; the body observation,
// totals, carrier, additional data and the number at the foot; each note marked with its number.
void ImpressaoNotaAvulsaQuendal(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
