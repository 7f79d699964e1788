#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The ortembe transit guide (ex_impressao_guia_transito_ortembe) on the 64 x 160 page: 22 rows
// from 15, "OBS: " and the joined memo in lines of 150 padded with "*", asterisk lines to the
// area's end (a full last page with a memo line closes with "CONTINUA..." first), the closing
// block by the form's ImprimeTotaisGuiaTransitoOrtembe.
void impressao_guia_transito_ortembe(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
