#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Pexinda form (ex_ImpressaoNotaDevolucaoPexinda): the Silvadro form at its own places; items
// from 26, discounts at 20 and 133, the references from 74 (eleven notes).
void ImpressaoNotaDevolucaoPexinda(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
