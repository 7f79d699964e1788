#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The quendal transit guide (ex_impressao_guia_transito_quendal) on the 44 x 136 page: the
// report's rows ordered by product code, fifteen from line 12 without a carry-over mark, the
// observations reserved as sorvane's (126 asterisks, "Obs:" and the memo padded with "X", at 5),
// its closing block at 27-39 with the page's sums, the temperature and the seal time always
// printed; the sender and shipper by the plant word of [guia_transito_quendal] (a sender equal
// to palavra_planta prints company empresa_remetente's legal name and embarcador).
//
// The order is given to a copy of the form's report statement, read on the form's connection
// with its parameters: the form's own statement stays as the form built it, however many times
// the guide prints (wrapping it in place wrapped it once more at every print).
void impressao_guia_transito_quendal(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
