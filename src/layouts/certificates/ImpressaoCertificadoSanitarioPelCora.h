#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The pelcora sanitary certificate (ex_impressao_certificado_sanitario_pelcora) on the form's
// 44 x 142 page. The note's products, read by the note's key (the form's edible check: none
// refused with "Não há produtos para imprimir!" before anything prints), decide the rows: edible,
// ten from line 15 with weight, quantity, package and temperature four columns further left;
// otherwise twelve from line 12. "CONTINUA..." at 124; the observations as "OBS: " and the joined
// memo in lines of 132 padded with "*" at 4, then lines of 132 asterisks to the rows' last line;
// its totals block from line 25 (its edible lines only for edible products, the transport by
// TransporteCertificado).
void ImpressaoCertificadoSanitarioPelCora(FormularioCertificado& formulario);
void impressao_certificado_sanitario_pelcora(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
