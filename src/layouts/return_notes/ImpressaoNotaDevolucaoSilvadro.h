#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Silvadro form (ex_impressao_nota_devolucao_silvadro): 86 x 160 at 8 lpi and 20 cpi; the
// number without "XX", no entry time; items from 29 (limit 20), discounts at 22 and 133,
// observations at 22 in pieces of 133, item observations at 8; the ICMS substitution cells
// "0,00"; the references from 72 (six notes) at 12; no stub.
void ImpressaoNotaDevolucaoSilvadro(const ChamadaDevolucao& chamada);
// Its tables, which the Pexinda form moves.
const LeiauteDevolucao& LeiauteSilvadro();

} // namespace tulva::layouts::return_notes
