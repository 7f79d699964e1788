#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Quendal's pre-printed outgoing note for its two plants: the browser's selection in one job, a
// page a note, every note recorded with AtualizaNota once the job left.
//
// ImpressaoNotaSaidaQuendal (exported as ex_impressao_nota_saida_quendal): the browser's
// PrintDialog1, then RDprint4 on a 66-line page of 96 columns at 12 cpi without its own dialog
// (a dialog not confirmed ends the call with nothing done); the reserved number skips one ending
// in six zeros and prints its last six digits.
void ImpressaoNotaSaidaQuendal(invoicing::TF_Nota_Faturada& notas);
// ImpressaoNotaSaidaQuendalNorte (exported as ex_impressao_nota_saida_quendalnorte): RDprint on
// 166 columns after its Setup (not confirmed: the silent abort before any note; a preview records
// nothing), the form one line higher, the due dates of a bank-collected order.
void ImpressaoNotaSaidaQuendalNorte(invoicing::TF_Nota_Faturada& notas);

// The bodies of the exports (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_quendal(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_quendalnorte(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
