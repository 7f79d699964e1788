#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Valdrusa forms: ex_impressao_nota_devolucao_valdrusa (ImpressaoNotaDevolucaoValdrusa) and
// ex_ImpressaoNotaDevolucaoValdrusaNovo, the newer form with the outgoing item's IPI rate and
// value. 68 lines at 8 lpi and 17 cpi, no dialog, no Setup; the selection's returns by entry-note
// number, each from a page of its own:
//   - the number first (NumeroDevolucao, a serial ending in six zeros skipped): a return marked
//     (neither the return nor its entry note "I", the entry note not "C") is marked at once, before
//     its page is laid out, in the job's unit; any other prints NOTA_ENTRADA and draws nothing;
//   - the party from the entry note's rural property (TULVA_COOP.PROPRIEDADE_RURAL by its
//     ID_PROPRIEDADE_RURAL), column by column over the customer's where the property's is empty;
//     the state registration, CEP and state empty for a customer abroad;
//   - the items from line 19 on the kit's continuation pages: an item and its ICMS group's
//     observation (80 characters at 33, the line below) are its lines; 19 a page, 18 on a page
//     begun with "DE TRANSPORTE"; a continued page's header prints the CEP with a hyphen;
//   - the return's observation on 36 to 38 at 33, taxes, carrier, the fiscal-post line of
//     [nota_saida_valdrusa] posto_fiscal at (53, 78) (the setting is the whole line, caption
//     and code, as the outgoing Valdrusa forms print it), the number at (64, 124).
// The form's table reaches column 138 on a page of 80 columns at 17 cpi: the job prints at the
// absolute positions, so the layout declares the 138 columns its table needs.
void ImpressaoNotaDevolucaoValdrusa(const ChamadaDevolucao& chamada);
void ImpressaoNotaDevolucaoValdrusaNovo(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
