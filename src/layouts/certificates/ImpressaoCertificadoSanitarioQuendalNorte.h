#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The quendalnorte sanitary certificate (ex_impressao_certificado_sanitario_quendalnorte): the
// quendal form and cycle, its totals without weight or quantity, the sender the fixed text of
// [certificado_sanitario_quendalnorte] remetente, the shipper the EMBARCADOR of the row under
// the cursor; no plant-word rule.
void ImpressaoCertificadoSanitarioQuendalNorte(FormularioCertificado& formulario);
void impressao_certificado_sanitario_quendalnorte(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
