#pragma once

#include "layouts/certificates/CicloAreaObservacao.h"

namespace tulva::layouts::certificates {

// The duvesca Iguatemi plant's sanitary certificate
// (ex_impressao_certificado_sanitario_duvesca_iguatemi): the main plant's design with twelve
// rows from line 17 (8, 85, 106, 130) and the totals from line 29, for every kind of product.
void ImpressaoCertificadoSanitarioDuvescaIguatemi(FormularioCertificado& formulario);
void impressao_certificado_sanitario_duvesca_iguatemi(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
