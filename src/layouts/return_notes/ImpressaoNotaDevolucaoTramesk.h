#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Tramesk forms. Each asks the returns screen's print dialog first (cancelled: nothing opened,
// printed or marked), then opens the job without Setup. A return runs over the kit's
// continuation pages: the row that fills a page (14, or 13 once a page began with "DE TRANSPORTE
// ....."; that line waits while the running total is 0 or less) ends it, a return's last row
// too: "A TRANSPORTAR....    " and the running total below it, printed whole after the page's
// footer (the authorization text, the asterisks of the taxes and carrier boxes, "Folha 01 / 02 -
// Continua...", the number). The page count is the rows over 13; the last page prints "Folha NN
// / NN" when it is above 1, the taxes (substitution "0,00"), the carrier with the brand of the
// setting devolucoes/marca_tramesk, up to four referred notes from 53 and the number. The items:
// products, the referred notes' discounts, then each referred note's body observation in three
// pieces of 130. No item limit.

// ex_impressao_nota_devolucao_tramesk: 66 x 96 at 6 lpi and 20 cpi, statements tagged
// /*PRG#6214*/; the current return's company 6 hands the call to the company form
// (ImpressaoNotaDevolucaoTrameskQuimica), then the silent abort.
void ImpressaoNotaDevolucaoTramesk(const ChamadaDevolucao& chamada);
// Company 6's form (no export): the IPI rate and value of the item in the weight's place, no
// gross and net weight.
void ImpressaoNotaDevolucaoTrameskQuimica(const ChamadaDevolucao& chamada);
// ex_impressao_nota_devolucao_trameskcp: 66 x 166, a lower header, no gross and net weight.
// Under controla_formulario 0 a return not printed before takes the next number of the company's
// notes of series "6" and species "NF" (1 without any), the later returns of the call the
// numbers after it; it is printed and marked with it.
void ImpressaoNotaDevolucaoTrameskCP(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
