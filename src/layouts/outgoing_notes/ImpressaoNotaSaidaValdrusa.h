#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Valdrusa's pre-printed outgoing note: the notes of the browser's list clausula_in in one job on
// RDprint1, a 68-line page of 80 columns at 17 cpi (8 lines per inch), no printer dialog, no
// preview; continuation pages of 20 counted rows (a discount or observation row counts two), the
// number and header again on each, "A TRANSPORTAR" / "DE TRANSPORTE" with the running products
// total, the totals and carrier boxes of a continued page crossed out with asterisks. With
// controla_formulario 0 each note not printed yet takes the company's next number (one ending in
// six zeros skipped) and is recorded with AtualizaNota before its blocks, in the job's unit; a note
// already printed shows its stored number. The recipient's address and registrations are its
// rural property's when the note has one.
//
// ImpressaoNotaSaidaValdrusa (exported as ex_impressao_nota_saida_valdrusa); its later version
// ImpressaoNotaSaidaValdrusaNovo (ex_ImpressaoNotaSaidaValdrusaNovo) prints through the spooler,
// the recipient's CNPJ also for a person whose property has one, and its item columns moved for
// the IPI rate and value.
void ImpressaoNotaSaidaValdrusa(invoicing::TF_Nota_Faturada& notas);
void ImpressaoNotaSaidaValdrusaNovo(invoicing::TF_Nota_Faturada& notas);

// The body of the export ex_impressao_nota_saida_valdrusa (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_valdrusa(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
