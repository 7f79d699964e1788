#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The sorvane sanitary certificate (ex_impressao_certificado_sanitario_sorvane): always to the
// preview, whatever button was pressed; the quendal form's rows, totals and plant-word rule (its
// own [certificado_sanitario_sorvane] settings); a page for each note (NOTAS compared as text, so
// a text naming several notes reads as it stands), "CONTINUA..." at 23 at a full page; the
// observations as 126 asterisks, "Obs:" and the memo in chunks padded with "X" placed to end on
// line 22, without a memo one line of 126 asterisks after the rows.
void ImpressaoCertificadoSanitarioSorvane(FormularioCertificado& formulario);
void impressao_certificado_sanitario_sorvane(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
