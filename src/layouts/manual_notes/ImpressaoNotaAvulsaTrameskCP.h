#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// TrameskCP's continuous manual-note form (ex_impressao_nota_avulsa_trameskcp): every selected
// note whatever its company, after the list's print dialog, no Setup, on Tramesk's geometry (66 x
// 166 at 6 lines per inch and 20 cpi), the note's own number, no statement tagged; the header
// from 4 (the number at (4, 144), "XX" at (8, 102)); ten item lines from 24 on the kit's
// continuation pages (nine under "DE TRANSPORTE" at (25, 10), "A TRANSPORTAR" at column 28 below
// a full sheet's last line, the boxes crossed out and the number at (63, 144)), every line valued
// in pieces of 40, five at most, no IPI columns; the ICMS groups' texts from 35, the body
// observation (38-39), totals (42, 44), carrier (47-51), the ICMS lines from 53, the additional
// observations (from 59 after ICMS lines), eight classifications (60-61), the stub (64).
void ImpressaoNotaAvulsaTrameskCP(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
