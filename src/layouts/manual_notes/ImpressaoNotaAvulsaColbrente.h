#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Colbrente's manual notes (ex_ImpressaoNotaAvulsaColbrente): one sheet a note of 66 lines and
// 160 columns at 6 lines per inch and 20 cpi through the print manager, Setup asked (its answer
// unused), the note's own number; the titles as one flowing text from row 18 (a title that would
// pass column 146 starts the next row; rows 18 to 21, the titles beyond them not printed); a body
// of at most 13 lines from 22 (items with their descriptions whole, the body and ICMS groups'
// observations, the CIF clause; more refuses the note with "A nota possui mais itens que o
// permitido!", nothing of the run kept); totals and carrier. No additional data, stub or foot
// number.
void ImpressaoNotaAvulsaColbrente(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
