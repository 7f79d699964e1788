#pragma once

#include "layouts/certificates/CicloAreaObservacao.h"

namespace tulva::layouts::certificates {

// The full-form transit guides, each a table over the observation-area cycle (LeiauteArea): the
// product rows, the strike-out lines and the observation area of the page's last lines, and the
// closing block on every page with its page's sums.
//   duvesca (ex_impressao_guia_transito_duvesca) on 57 x 155: edible eighteen rows from 17, the
//   block from 36; other products seventeen rows from 17, the block from 35 (8, 80, 103, 122);
//   duvesca_iguatemi (ex_impressao_guia_transito_duvesca_iguatemi): twelve rows from 17 (8, 85,
//   106, 130), the block from 29;
//   duvesca_sinop (ex_ImpressaoGuiaTransitoDuvescaSinop): eighteen rows from 16, the block from
//   35, at a break among the rows the consignee (other products: the sender too) at 107;
//   sinop (ex_impressao_guia_transito_sinop, the form's statement with CODIGO_PRODUTO_SIF) on
//   44 x 136: edible thirteen rows from 15, other products twelve (7, 20, 80, 101, 122), the block
//   from 27, the row's MARCA and SIF, the year "YY", the copies' place, the series' place and the
//   date line's style by where the block prints;
//   sambira (ex_impressao_guia_transito_sambira): fourteen rows from 17 shifted 7 left, the
//   observation 131 a line, the block from 33.
// duvesca, duvesca_iguatemi and sinop print "3" for a typed series "1".
void impressao_guia_transito_duvesca(FormularioCertificado& formulario);
void impressao_guia_transito_duvesca_iguatemi(FormularioCertificado& formulario);
void ImpressaoGuiaTransitoDuvescaSinop(FormularioCertificado& formulario);
void impressao_guia_transito_sinop(FormularioCertificado& formulario);
void impressao_guia_transito_sambira(FormularioCertificado& formulario);

// The settings holding the establishment names the guides print: one for the three duvesca
// guides, one for sambira.
inline constexpr const char* kEstabelecimentoGuiaDuvesca = "guia_transito_duvesca/estabelecimento";
inline constexpr const char* kEstabelecimentoGuiaSambira = "guia_transito_sambira/estabelecimento";

} // namespace tulva::layouts::certificates
