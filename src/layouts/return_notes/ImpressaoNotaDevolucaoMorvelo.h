#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Morvelo form (ex_impressao_nota_devolucao_morvelo): the QuendalNorte cycle on 72 x 170 at
// 6 lpi and 20 cpi, the job in the preview window (printed from there, its unit kept); no product
// code, the rate "##0.00", the nature in the default font, the ICMS substitution values; items
// from 28 (13 rows), the observation at (41, 9), the tax lines' heading at (57, 10), the stub's
// number at (68, 107); an entry note in "C" numbered and marked too.
void ImpressaoNotaDevolucaoMorvelo(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
