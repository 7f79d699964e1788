#pragma once

#include "layouts/certificates/CicloAreaObservacao.h"

namespace tulva::layouts::certificates {

// The duvesca Sinop plant's sanitary certificate (ex_ImpressaoCertificadoSanitarioDuvescaSinop):
// the main plant's edible geometry for every kind of product.
void ImpressaoCertificadoSanitarioDuvescaSinop(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
