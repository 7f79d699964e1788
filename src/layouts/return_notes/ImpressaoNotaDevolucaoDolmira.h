#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Dolmirae form (ex_impressao_nota_devolucao_dolmirae): 66 x 140 at 6 lpi and 12 cpi, no
// dialog and no Setup, every text in the default font; the selection's returns by entry-note
// number, each from a page of its own, numbered with the entry note's NOTA_ENTRADA (its last six
// digits when longer). The items by product code, from line 21: an item and, on the line below,
// its ICMS group's observation (80 characters at 15) are its slots; 18 slots a page, 17 on a page
// begun with "DE TRANSPORTE" (continuation pages: the kit's rule, so no row runs below line 38);
// a continued page's header prints the CEP with a hyphen and the entry's time of day in the time
// cell. The return's observation on 36 to 38 at 30, taxes, carrier, the volumes of the referred
// notes, the referred notes from 53 (four) only while the classification table has a row, the
// number in the stub. The marking: SITUACAO "I", in the job's unit, unless the entry note is "C".
void ImpressaoNotaDevolucaoDolmira(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
