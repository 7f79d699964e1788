#pragma once

#include "layouts/certificates/CicloAreaObservacao.h"

namespace tulva::layouts::certificates {

// The duvesca Jiparana plant's sanitary certificate
// (ex_impressao_certificado_sanitario_duvesca_jiparana): the main plant's design with sixteen
// rows from line 20 (8, 77, 100, 130) and the totals from line 38, for every kind of product;
// "XXXXXX" at the seal time's place when the time is 00:00, the year in two digits.
void ImpressaoCertificadoSanitarioDuvescaJiparana(FormularioCertificado& formulario);
void impressao_certificado_sanitario_duvesca_jiparana(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
