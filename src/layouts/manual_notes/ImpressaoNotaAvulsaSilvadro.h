#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// The one-page manual-note forms of the Silvadro routine, one body on three position tables:
// a selection whose highest company is 3 prints on Pomtera's form (then the silent abort); any
// other on the form's one page: 100 lines of 165 columns at 8 lines per inch and 20 cpi, Setup
// asked (its answer unused), the note's own number; four titles, a body of at most 20 lines
// (items, their descriptions' pieces of 45, four at most, the body and ICMS groups' observations;
// more refuses the note with "A nota possui mais itens que o permitido!", nothing of the run
// kept), the totals, carrier and volumes, the additional observations, and on the Silvadro and
// Pexinda forms the ICMS lines (six, above the classifications' line) and eight classifications.
//   Silvadro (ex_impressao_nota_avulsa_silvadro): the number in comp12 at (4, 106), "XX" (6, 108).
//   Pexinda (ex_ImpressaoNotaAvulsaPexinda): the number in expandido at (1, 127), no "XX", every
//     block three lines higher.
//   Fulvaro (ex_impressao_nota_avulsa_fulvaro): the number at (7, 106), no "XX"; a blank carrier
//     name for a note without carrier, a 0 ICMS base for a note without ICMS; no ICMS lines, no
//     classifications.
void ImpressaoNotaAvulsaSilvadro(const Chamada& chamada);
void ImpressaoNotaAvulsaPexinda(const Chamada& chamada);
void ImpressaoNotaAvulsaFulvaro(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
