#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The ortembe sanitary certificate (ex_impressao_certificado_sanitario_ortembe) on the form's
// 64 x 160 page: 22 rows from line 15, "CONTINUA..." at 120 at a break among the rows only, the
// observations as "OBS: " and the joined memo in lines of 150 padded with "*" at 7, then lines of
// 150 asterisks to line 36; the totals are the form's ImprimeTotaisCertificadoSanitarioOrtembe,
// fed after each row with the first row's consignee and destination and the page sums.
void ImpressaoCertificadoSanitarioOrtembe(FormularioCertificado& formulario);
void impressao_certificado_sanitario_ortembe(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
