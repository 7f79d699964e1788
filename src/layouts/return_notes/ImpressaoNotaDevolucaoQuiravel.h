#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Quiravel form (ex_impressao_nota_devolucao_quiravel): the returns screen's print dialog
// first (cancelled: nothing opened, printed or marked), then 66 x 96 at 6 lpi and 20 cpi (its
// places run to column 148), no Setup, every statement tagged /*PRG#7595*/. A return runs over
// the kit's continuation pages, 17 rows a page (16 once a page began with "DE TRANSPORTE ....."),
// the check before each row: "A TRANSPORTAR....    " below a full page's last row, the footer of a
// continued page (the authorization text, the asterisks, "Folha 01 / 02 - Continua...", the
// customer, the total and the number), the header again (the issue date at 148). Products in
// "KG" print " - " and the quantity after the description. The last page: the return's own
// observation on 37-39 (pieces of 152), taxes, the carrier (its document by TIPO_PESSOA_TRANSP),
// up to four referred notes from 54, "Folha NN / NN" on 59 for more than one page, the stub. The
// marking by the entry note's situation.
void ImpressaoNotaDevolucaoQuiravel(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
