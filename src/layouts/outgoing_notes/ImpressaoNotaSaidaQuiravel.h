#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Quiravel's pre-printed outgoing note (exported as ex_impressao_nota_saida_quiravel): the
// browser's printer dialog once (cancelled: nothing at all), then a job per note on RDprint, a
// 66-line page of 160 columns at 20 cpi, no Setup and no preview. The form number is the note's
// own stored number; no titles. The items go on over continuation pages of 17 rows (16 under a
// continued page's "DE TRANSPORTE"), a body observation's every line a row: each page that goes
// on ends with "A TRANSPORTAR", its totals and carrier boxes crossed out, "Folha nn / nn -
// Continua..." and the stub; the next begins with the number and header. The ICMS groups'
// observations only when the products total differs from the ICMS base; the ICMS summary, or for
// a customer without a state the order's contract and its note observation; the pages the note
// takes, the NCM list and the stub. Every printed note is recorded: "I" with the series of its
// company's sales parameters and the order's print date, whatever its situation.
void ImpressaoNotaSaidaQuiravel(invoicing::TF_Nota_Faturada& notas);

// The body of the export ex_impressao_nota_saida_quiravel (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_quiravel(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
