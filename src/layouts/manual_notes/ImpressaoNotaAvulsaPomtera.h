#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Pomtera's manual notes (exported as ex_impressao_nota_avulsa_pomtera), every selected note
// whatever its company: after the manual-note list's printer dialog, one job in the preview (its
// print button active: a note printed from the preview is marked, a preview closed unprinted
// writes nothing) on a 100-line page of 165 columns at 8 lpi and 20 cpi; the note's own number
// in "000000" (expandido). The products (TIPO "P") in the product area from 30 (26 on a
// continued sheet), ten a sheet, descriptions in pieces of 45; the services (TIPO "S") in the
// service area from 52, five lines a step, texts in pieces of 80, each with its withheld-tax line
// once; the kit's two-area page step with the carry lines, the crossed-out boxes and the header
// reprinted with the server's time. The last sheet: the body and ICMS groups' observations (more
// than 20 lines refuse the note, nothing of the job printed), the ISS box, totals, carrier,
// additional data, the ICMS summary and the NCM list. Other layouts hand their run over to it
// with their own two arguments.
void ImpressaoNotaAvulsaPomtera(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
