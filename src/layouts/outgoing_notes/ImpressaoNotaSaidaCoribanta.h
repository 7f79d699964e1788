#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Coribanta's pre-printed outgoing note (exported as ex_impressao_nota_saida_coribanta): the
// browser's PrintDialog1 (not confirmed: nothing printed, opened or written), then the selection
// in one job on RDprint, a page a note of 66 lines by 166 columns at 12 cpi, every note recorded
// with AtualizaNota once the job left; items without a row limit, the observations wrapped to 61
// columns without breaking a quoted passage, and under the totals the ICMS summary by CFOP (the
// freight deducted when the company prints it) or the transport-service lines of a freight base
// percentage.
void ImpressaoNotaSaidaCoribanta(invoicing::TF_Nota_Faturada& notas);

// The body of the export (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_coribanta(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
