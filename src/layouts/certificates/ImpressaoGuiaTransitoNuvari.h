#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The nuvari transit guide (ex_impressaoGuiaTransitoNuvari) on the 44 x 136 page: twelve rows
// from 12, the end marker of 70 asterisks and pieces of 126 of the memo, "CONTINUA..." at 125;
// under calculo_faturamento "METODO_C" (read once) the rows from 11 and every column five to the
// left. The closing block by the form's ImprimeTotaisGuiaTransitoNuvari.
void impressaoGuiaTransitoNuvari(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
