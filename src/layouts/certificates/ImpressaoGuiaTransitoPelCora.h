#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The pelcora transit guide (ex_ImpressaoGuiaTransitoPelCora) on the 48 x 133 page: the form's
// product check first (a note without registered products refused with "Não há produtos para
// imprimir!" before anything prints), ten rows from 15, "OBS: " and the joined memo in lines of
// 133 padded with "*", asterisk lines to the area's end (a full last page with a memo line closes
// with "CONTINUA..." at 139 first), its own closing block at 26-36 with the page's sums: the brand
// or the [guia_transito_pelcora] registro_planta text, origin and transport by the company's
// IMPRIME_DADOS_CERTIFICADO, the seal time only when not 00:00.
void ImpressaoGuiaTransitoPelCora(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
