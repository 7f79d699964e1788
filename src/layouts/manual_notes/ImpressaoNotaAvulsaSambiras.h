#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// The Sambiras firm's Massaranduba plant's manual notes (ex_ImpressaoNotaAvulsaSambirasMassaranduba),
// every statement and the marking tagged /*PRG#7962*/: 88 lines of 165 columns at 8 lines per inch
// and 20 cpi through the print manager, Setup asked (its answer unused), the note's own number
// (3, 147 and on the stub 83, 147); the amount in words in pieces of 80 from 19, seven titles
// (18-24); a body of 32 lines from 24 (items, their descriptions' pieces of 45, the body and ICMS
// groups' observations, the CIF clause) on the kit's continuation pages ("A TRANSPORTAR" on 56,
// the boxes crossed out, "DE TRANSPORTE" on 24 of the next sheet, 31 lines under it); on the last
// sheet the totals, carrier, producer line (the company's name and SIF), the additional data (140
// at most) and the stub. The marking leaves NOTA_SAIDA as it is.
void ImpressaoNotaAvulsaSambirasMassaranduba(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
