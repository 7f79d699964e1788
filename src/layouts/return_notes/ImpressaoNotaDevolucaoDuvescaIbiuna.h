#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Ibiuna plant's form (ex_impressao_nota_devolucao_duvesca_ibiuna), the family's standard:
// 96 x 150 at 8 lpi and 20 cpi, items from 22 (limit 20), observations at 16 in pieces of 122, the
// references from 55 (five notes), the stub's number (66, 118) and its item list from 72.
void ImpressaoNotaDevolucaoDuvescaIbiuna(const ChamadaDevolucao& chamada);
// Its tables, which the Itajai plant's form changes.
const LeiauteDevolucao& LeiauteIbiuna();

} // namespace tulva::layouts::return_notes
