#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The quendal sanitary certificate (ex_impressao_certificado_sanitario_quendal) on the form's
// 44 x 142 page: twelve rows from line 11, the totals block at 24-34 with the page's sums, the
// sender and shipper by the plant word (settings [certificado_sanitario_quendal]: a sender equal
// to palavra_planta prints the legal name of company empresa_remetente and the shipper
// embarcador), consignee and destination as read.
void ImpressaoCertificadoSanitarioQuendal(FormularioCertificado& formulario);

// The quendal form's tables, which its sister layouts of the same official form change.
extern const Bloco kLinhaQuendal;
extern const Bloco kTotaisQuendal;
// The quendal cycle's values with the given totals block and start.
CicloCertificado CicloQuendal(const Bloco& totais, std::function<void(FormularioCertificado&, EstadoCertificado&)> inicio);
// The sender and shipper of the plant-word rule into the texts "remetente" and "embarcador",
// the first row's consignee into "consignatario", from the section's settings.
void RemetentePelaPalavraPlanta(FormularioCertificado& formulario, EstadoCertificado& estado, const QString& secao);

void impressao_certificado_sanitario_quendal(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
