#pragma once

#include "layouts/base/PautaFiscal.h"

namespace tulva::platform {
class Query;
} // namespace tulva::platform

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Silvadro's pre-printed outgoing note (exported as ex_impressao_nota_saida_silvadro): the
// frame's cycle, a job per note on RDprint after Setup (the preview's print button inactive), a
// 100-line page of 165 columns at 8 lines per inch and 20 cpi; the form number reserved with
// controla_formulario 0, the titles renumbered to it (in preview too) and the note recorded with
// AtualizaNotaC. Four titles across (number, due date and value in a column each); at most 20
// rows of items, body-observation lines and observation pieces, refused once they printed; the
// SUFRAMA line of a valid exemption, else for a customer with a state the ICMS summary (without a
// base percentage) and the pauta fiscal list; the NCM list.
void ImpressaoNotaSaidaSilvadro(invoicing::TF_Nota_Faturada& notas);
// Pexinda's form (exported as ex_ImpressaoNotaSaidaPexinda): the same steps at its own places,
// without the form's mark.
void ImpressaoNotaSaidaPexinda(invoicing::TF_Nota_Faturada& notas);

class NotaImpressa;

// The first four titles of Q_Fatura across, at columns 59, 85, 113 and 139: number, due date and
// value ("###,###,##0.00") on their lines, each AlinhaDireita 20; the query closed after.
void ImprimeTitulosAcross(NotaImpressa& n, platform::Query& fatura, int linhaNumero, int linhaVencimento, int linhaValor);
// The pauta grid of Silvadro's sheet (two columns of six products on 80-85 under their heads on
// 79, twelve listed), which Fulvaro's form, printed on the same sheet, shares.
const GradePauta& GradePautaSilvadro();

// The body of the export ex_impressao_nota_saida_silvadro (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_silvadro(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
