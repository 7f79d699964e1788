#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The dastrelo transit guide (ex_impressao_guia_transito_dastrelo) on the 51 x 136 page: ten rows
// from 14, the end marker of 74 asterisks and pieces of 119 of the memo, "CONTINUA..." at the
// form's columns for each place, the closing block by the form's
// ImprimeTotaisGuiaTransitoDastrelo.
void impressao_guia_transito_dastrelo(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
