#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Zelmatra's company-7 form (not exported: Zelmatra's form hands a selection whose highest
// company is 7 over to it), for every note of the selection whatever its company: 66 lines of
// 166 columns at 12 cpi, Setup (not confirmed: nothing printed or written); a note not printed
// yet always takes its company's next form serial (a number ending in six zeros skipped), marked
// with it before its sheet and marked "I" again after it; the serial is never printed (the forms
// carry it). The header, with the time (15, 86), on every sheet; nineteen item lines from 18
// ("DE TRANSPORTE" at column 28 of 18 on a continued sheet), each the quantity, unit value, total
// and the description in pieces of 40; the product observation in comp17 (55 and 56-155); names,
// addresses, descriptions and observations without accents; the body observation (38-41), the
// ICMS base and value of the note's first tax row of type 11 and the note's total (43), carrier
// (46-50), the additional observations from 52 unless an item with an observation is of a
// material kept by lot and validity.
void ImpressaoNotaAvulsaZelmatraEmpresa7(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
