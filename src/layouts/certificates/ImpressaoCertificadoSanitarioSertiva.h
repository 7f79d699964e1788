#pragma once

#include "layouts/certificates/CicloAreaObservacao.h"

namespace tulva::layouts::certificates {

// The sertiva installation's sanitary certificate (ex_impressao_certificado_sanitario_sertiva),
// the duvesca main plant's design and texts on another form: edible products sixteen rows from
// line 18 with every column four to the right and the place-and-date line on line 49 at its own
// columns; other products fourteen rows from line 18 at the main plant's other-products columns
// and totals.
void ImpressaoCertificadoSanitarioSertiva(FormularioCertificado& formulario);
void impressao_certificado_sanitario_sertiva(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
