#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The linferro sanitary certificate (ex_impressao_certificado_sanitario_linferro) on a 44 x 94
// page at 10 cpi (the form's row for the name; the layout sets it too): ten rows from line 12,
// descriptions cut to 50 in comp17, the rest in the page's font; "CONTINUA..." one line below the
// last row at 4, 90 asterisks at 3, segments of 86 at 4; the totals (24-34) without weight or
// quantity, consignee and destination "DIVERSOS" by the form's decision (the first row's stored
// for VerificaDiversos), the firm texts of [certificado_sanitario_linferro].
void ImpressaoCertificadoSanitarioLinferro(FormularioCertificado& formulario);
void impressao_certificado_sanitario_linferro(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
