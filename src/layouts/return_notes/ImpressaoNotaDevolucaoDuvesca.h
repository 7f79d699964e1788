#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Duvesca form (ex_impressao_nota_devolucao_duvesca): the company of the screen's current
// return decides for the whole call: 4 hands it to the Ibiuna form, 5 to the Itajai form, each
// followed by the silent abort; any other prints the Duvesca form: 86 x 160 at 8 lpi and 20 cpi,
// items from 33 with the fiscal classification (limit 20), observations at 11 in pieces of 141,
// item observations at 8, the references from 72 (six notes), no stub.
void ImpressaoNotaDevolucaoDuvesca(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
