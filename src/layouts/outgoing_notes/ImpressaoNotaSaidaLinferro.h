#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Linferro's pre-printed outgoing note (exported as ex_impressao_nota_saida_linferro): a job per
// note on RDprint, 72 lines of 83 columns at 10 cpi, sent to the printer port of the note's billing
// type (a type without a port ends the run with its warning, the notes before it printed), the
// preview switched on before Setup and its print button left as it is. The note's own stored
// number; its titles three a line as they stand; the items of Q_Item_Nota_Linferro on sheets of
// 11 rows from line 25 (10 under a continued sheet's "DE TRANSPORTE", printed once the carried
// total is above 0): a sheet that goes on ends with "A TRANSPORTAR", the authorisation text, its
// tax and carrier boxes crossed out, "Folha nn / nn - Continua..." and the stub, and the next
// begins with the number and the header (no time, no seal line). The public-body sale's ICMS
// discount or the reduced bases per rate on line 59, the ICMS groups' texts in pieces of 70 when
// the products total is not the ICMS base, the totals, carrier, volumes, seller and load order,
// the sheets the note takes, eight NCM entries and the stub. A note not in "I" is recorded with
// its company's series only when its job left, printed from the preview included.
void ImpressaoNotaSaidaLinferro(invoicing::TF_Nota_Faturada& notas);

// Urtanel's wide form (ex_impressao_nota_saida_urtanel), built as Linferro's over its own tables:
// 96 lines of 175 columns at 8 lpi and 20 cpi, no port, no seal line, no ICMS lines, observations,
// seller or authorisation text; two titles a line; the items of Q_Item_Nota_Geral (the ICMS
// groups' texts as rows, whole on their line) on sheets of 20 rows from line 32, the header with
// its time again on each; the NCM entries one a line, eight at most; the stub with the customer's
// trade name and the plate.
void ImpressaoNotaSaidaUrtanel(invoicing::TF_Nota_Faturada& notas);

// The bodies of the exports ex_impressao_nota_saida_linferro and ex_impressao_nota_saida_urtanel
// (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_linferro(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_urtanel(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
