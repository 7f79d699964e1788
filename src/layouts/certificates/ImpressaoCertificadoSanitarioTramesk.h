#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The tramesk sanitary certificate (ex_impressao_certificado_sanitario_tramesk) on the form's
// 44 x 142 page: ten rows from line 14, "CONTINUA..." at 124, 73 asterisks and the segments at
// column 6; its totals (24-34) without weight, quantity, copies or means of transport, the
// consignee the first row's, the other texts of the row under the cursor.
void ImpressaoCertificadoSanitarioTramesk(FormularioCertificado& formulario);
void impressao_certificado_sanitario_tramesk(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
