#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Urtanel's manual notes (exported as ex_impressao_nota_avulsa_urtanel): after the manual-note
// list's printer dialog, the component's Setup (its answer unused), one job on a 96-line page of
// 175 columns at 8 lpi and 20 cpi in the preview by default, its print button active (a note
// printed from the preview is marked, one closed writes nothing). The note's own number in
// "000000"; up to twelve titles two a line from 25; the products from 31 (descriptions 27, then
// pieces of 32, seven lines at most) and a line of the product area for each ICMS group text, the
// services' texts from 45 on the kit's two-area page step (Linferro's columns and fonts), the
// carry lines, the crossed-out boxes, the header reprinted with the server's time; the body
// observation in pieces of 150 and the ICMS groups' texts in pieces of 145 below the products,
// ending above the next block; totals (60, 63), carrier (67-72), additional data (82-83) and the
// stub on every sheet (90).
void ImpressaoNotaAvulsaUrtanel(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
