#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Duvesca branches' forms (ex_impressao_nota_devolucao_duvesca_iguatemi, _jiparana): the
// company of the screen's current return decides for the whole call (EmpresaParaEntrega): 4 hands
// it to the Ibiuna form, 5 to the Itajai form, each followed by the silent abort; any other
// prints the branch's form: 88 x 165 at 8 lpi and 20 cpi, every statement tagged /*PRG #7956*/.
// A return runs over as many pages as it needs, on the kit's continuation pages: its items by
// description (the discounts among the products), 24 lines on a first page (Jiparana 25), one
// less on a page begun with "DE TRANSPORTE....", the last row moving on when it and the entry
// note's observations (pieces of 141 after it, no blank line) do not fit; an item observation
// breaks between its lines; a page left for another ends with "A TRANSPORTAR...." and the
// running total of the product lines, printed whole after the asterisks of the taxes and carrier
// boxes. The header and the note number at the top and the foot on every page; the taxes,
// carrier and references (from 68, Jiparana 64, to 77) and the Jiparana form's third number on
// the last. No item limit.
void ImpressaoNotaDevolucaoDuvescaIguatemi(const ChamadaDevolucao& chamada);
void ImpressaoNotaDevolucaoDuvescaJiparana(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
