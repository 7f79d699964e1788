#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Zelmatra form, ex_impressao_nota_devolucao_zelmatra: 66 x 140 at 6 lpi and 12 cpi, no
// dialog of the screen; Abrir, then Setup (cancelled: the job dropped, nothing printed or marked,
// the silent abort). The selection's returns by entry-note number, each from a page of its own
// (statements tagged /*PRG #6470*/):
//   - the number first (NumeroDevolucao, a serial ending in six zeros skipped): a return marked
//     (neither the return nor its entry note "I", the entry note not "C", the entry note not of
//     kind "T") is marked at once, before its page is laid out, in the job's unit; any other
//     prints NOTA_ENTRADA and draws nothing;
//   - the party's address from the rural property (TULVA_AGR.PROPRIEDADE_RURAL) of the return's
//     first referred note, looked up for each return, else the customer's;
//   - the items from line 22 on the kit's continuation pages (15 lines a page, 14 after
//     "DE TRANSPORTE"): the products (the product's observation and its batches, "     Lotes: ",
//     in comp17 at 8 on one or two lines below it), then their ICMS groups' fiscal observations
//     and the line "DEVOLUCAO REFERENTE NF(s): " with the referred notes' numbers, each in comp17
//     at 2 below a blank line;
//   - the return's observation on 36 to 38 (comp17, 60 a line), the registration of
//     [nota_saida_zelmatra] registro_planta at (40, 78) on every page, taxes, carrier, the referred
//     notes' volumes, the packaging declaration (DeclaracaoEmbalagem) from (53, 2), the number at
//     (61, 5) ("000000"; (63, 5) on a continued page);
//   - after its last page a return neither "I" nor "C" is set to "I" and its batches' stock
//     movements take the number as their DOCUMENTO, in the job's unit.
void ImpressaoNotaDevolucaoZelmatra(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
