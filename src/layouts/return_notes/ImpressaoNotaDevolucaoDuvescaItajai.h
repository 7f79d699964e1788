#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Itajai plant's form (ex_impressao_nota_devolucao_duvesca_ijatai, so spelled): the Ibiuna
// form's tables with its own places, every statement tagged /*PRG#7920*/; the header query
// without the ICMS substitution columns, whose cells print "0,00"; items from 21, the references
// from 51 (nine notes), the stub's number alone.
void ImpressaoNotaDevolucaoDuvescaItajai(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
