#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The Duvesca continuous form (ex_impressao_nota_devolucao_duvesca_continuo), a hand-over only:
// the company of the screen's current return (its lookup tagged /*PRG #7956*/) sends the call to
// the Ibiuna form for 4, to the Itajai form for any other (0 included: no referred note, or a
// lookup that failed, told first with "Nota Fiscal não encontrada para impressão.").
void ImpressaoNotaDevolucaoDuvescaContinuo(const ChamadaDevolucao& chamada);

// The company the Duvesca forms hand a call over by: that of the screen's current return, looked
// up (tagged /*PRG #7956*/) in a unit of its own; a failed lookup is told ("Nota Fiscal não
// encontrada para impressão.", a warning) and read as 0, the host's connection left usable.
double EmpresaParaEntrega(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
