#pragma once

#include "layouts/certificates/CicloAreaObservacao.h"

namespace tulva::layouts::certificates {

// The duvesca main plant's sanitary certificate (ex_impressao_certificado_sanitario_duvesca) on
// the form's 57 x 155 page at 20 cpi: edible products eighteen rows from line 16 (8, 80, 103,
// 122), the totals from line 35; other products fourteen rows from line 19 (8, 78, 100, 119), the
// totals from line 34; the observation area of 120 a line at 8; the firm text the setting
// [certificado_sanitario_duvesca] firma ("DUVESCA" as deployed).
void ImpressaoCertificadoSanitarioDuvesca(FormularioCertificado& formulario);
void impressao_certificado_sanitario_duvesca(FormularioCertificado& formulario);

// The main plant's tables, which the sister forms of the same design start from.
const LeiauteArea& LeiauteDuvesca();
// The setting holding the firm text the duvesca plants' certificates print.
inline constexpr const char* kFirmaDuvesca = "certificado_sanitario_duvesca/firma";

} // namespace tulva::layouts::certificates
