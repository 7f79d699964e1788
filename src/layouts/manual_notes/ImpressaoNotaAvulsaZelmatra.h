#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Zelmatra's manual notes (exported as ex_impressao_nota_avulsa_zelmatra), statements tagged
// /*PRG #6418*/. A selection whose highest company is 3 or 7 is handed over to the company's
// form (ImpressaoNotaAvulsaZelmatraEmpresa3, ImpressaoNotaAvulsaZelmatraEmpresa7), then the
// silent abort. Otherwise: 66 lines of 166
// columns at 12 cpi, Setup (not confirmed: nothing printed or written); under
// controla_formulario 0 a note not printed yet takes the company's next form serial (a number
// ending in six zeros skipped) and is marked with it before its sheet (SITUACAO "I", NOTA_SAIDA,
// UF, its titles renumbered, the sequence moved up), every note not printed yet marked "I" again
// after its sheet; four titles (17-18); the items from 22, thirteen lines a sheet counting every
// description piece (36 characters, five at most) and product observation line (comp17, 55 and
// 56-155) on continuation sheets ("A TRANSPORTAR" at column 28 below the last line, "DE
// TRANSPORTE" on 22 of the next, the boxes crossed out and the number at (63, 5), the number at
// (2, 86) of the next); the body observation (36-39), totals (42, 44), carrier (47-51), the
// additional observations from 54, or the packaging declaration when an item with an observation
// is of a material kept by lot and validity.
void ImpressaoNotaAvulsaZelmatra(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
