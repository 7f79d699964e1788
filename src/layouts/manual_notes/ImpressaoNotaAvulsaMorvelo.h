#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Morvelo's manual notes (exported as ex_impressao_nota_avulsa_morvelo): after the manual-note
// list's printer dialog, one job in preview (printable from it) on 72-line pages of 170 columns at
// 6 lpi and 20 cpi; under controla_formulario 0 the company's next serial, used whole, else the
// note's own number, in "000000"; the company's sales parameters (none: all 0) choose the exit
// mark, the item table with or without IPI and the block from 57 (the ICMS summary, or the
// transport-service lines of a freight base percentage); fourteen item rows from 28 on the
// kit's continuation pages (13 under "DE TRANSPORTE" at (27, 10)), descriptions in pieces of 53
// (212 at most); body observations, totals, carrier, additional observations, the foot; each
// note printed marked, its titles renumbered and the company's sequence moved up.
void ImpressaoNotaAvulsaMorvelo(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
