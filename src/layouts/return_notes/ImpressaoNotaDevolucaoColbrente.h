#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Colbrente form (ex_ImpressaoNotaDevolucaoColbrente): 66 x 160 at 6 lpi and 20 cpi through
// the print manager; "XX" on every page, the nature in comp17, no entry time; items from 22
// (limit 13), the fiscal classification in the quantity's place; the ICMS substitution cells
// "0,00"; no references, no stub.
void ImpressaoNotaDevolucaoColbrente(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
