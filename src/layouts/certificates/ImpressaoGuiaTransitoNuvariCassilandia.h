#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The nuvari transit guide of the cassilandia plant (ex_impressao_guia_transito_nuvari_cassilandia)
// on the 48 x 136 page: twelve rows from 11, the end marker of 70 asterisks and pieces of 126 of
// the memo, "CONTINUA..." at 120, its own closing block at 24-34 with the page's sums: the firm
// name of [guia_transito_nuvari_cassilandia] nome_firma, consignee and destination as the form's
// "DIVERSOS" decision gives them, under the company's IMPRIME_DADOS_CERTIFICADO the manual-note
// list's company name and city, the temperature and the seal time always printed.
void impressao_guia_transito_nuvari_cassilandia(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
