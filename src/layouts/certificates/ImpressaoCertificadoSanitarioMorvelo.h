#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The morvelo sanitary certificate (ex_impressao_certificado_sanitario_morvelo) on the form's
// 44 x 142 page: ten rows from line 12 (13 under calculo_faturamento "METODO_C", every column ten
// further left), "CONTINUA..." at 125, 70 asterisks and the segments at 15; the totals are the
// form's ImprimeTotaisCertificadoSanitario, fed after each row with the first row's consignee
// and destination and the page sums.
void ImpressaoCertificadoSanitarioMorvelo(FormularioCertificado& formulario);
void impressao_certificado_sanitario_morvelo(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
