#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Linferro and Urtanel forms. Their own items: the returned products once each with the
// referred order item (its description and invoicing unit, the reverse nature's code, the
// classification), the referred notes' discounts but "ES" (the value in the line total, "SF" with
// its legal reference), a "Cod. Suframa: " line for a note whose category validates a SUFRAMA
// registration valid on its issue date; by product code, the rows without one last. A return
// runs over the kit's continuation pages: the row that fills a page (11, Urtanel 15; the
// brought-forward line takes none of them) ends it, a return's last row too when the return has
// more rows than a page; "A TRANSPORTAR" and 43 dots, printed whole after the page end; the
// brought-forward line waits while the running total is 0 or less. The carrier's document as a
// CNPJ ("." and a document without digits as stored, none without a carrier). The marking by the
// entry note's situation.

// ex_impressao_nota_devolucao_linferro: the screen's print dialog, then 72 x 83 at 6 lpi and
// 10 cpi, Setup; the legal text of a page end on 37; the referred note's ICMS observations
// (ImprimeTresLinhas) when TOTAL_PRODUTOS differs from BASE_ICMS.
void ImpressaoNotaDevolucaoLinferro(const ChamadaDevolucao& chamada);
// ex_impressao_nota_devolucao_urtanel: the preview, 96 x 175 at 8 lpi and 20 cpi, Setup; every
// text in the default font; the folio without "Folha"; references from 50 (six); the number alone
// as the stub.
void ImpressaoNotaDevolucaoUrtanel(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
