#pragma once

#include "layouts/certificates/CicloCertificado.h"

#include <QString>

namespace tulva::layouts::certificates {

// The pelcora sanitary certificate (ex_impressao_certificado_sanitario_pelcora) on the form's
// 44 x 142 page. The note's products, read by the note's key (the form's edible check: none
// refused with "Não há produtos para imprimir!" before anything prints), decide the rows: edible,
// ten from line 15 with weight, quantity, package and temperature four columns further left;
// otherwise twelve from line 12. "CONTINUA..." at 124; the observations as "OBS: " and the joined
// memo in lines of 132 padded with "*" at 4, then lines of 132 asterisks to the rows' last line;
// its totals block from line 25 (its edible lines only for edible products).
void ImpressaoCertificadoSanitarioPelCora(FormularioCertificado& formulario);
void impressao_certificado_sanitario_pelcora(FormularioCertificado& formulario);

// The means of transport of the edible totals: under IMPRIME_DADOS_CERTIFICADO 1 "RODOVIARIO"
// with " - " and each box not blank; otherwise the means when not blank, and with a plate
// " - " and the plate after it ("RODOVIARIO" standing for a blank means).
QString TransportePelCora(bool imprimeDados, const QString& meio, const QString& placa);

} // namespace tulva::layouts::certificates
