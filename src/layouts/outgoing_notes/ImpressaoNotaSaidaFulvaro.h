#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Fulvaro's pre-printed outgoing note (exported as ex_impressao_nota_saida_fulvaro), Silvadro's
// sheet: the frame's cycle, a job per note on RDprint after Setup (the preview's print button
// inactive), a 100-line page of 165 columns at 8 lines per inch and 20 cpi; with
// controla_formulario 0 the form number reserved for a note not printed yet (a note in "I" shows
// its stored number, its titles kept), the titles renumbered to it (in preview too) and the note
// recorded with AtualizaNotaC. Four titles across; at most 20 rows of items, body-observation
// lines and observation pieces; the load's driver; the SUFRAMA line of a valid exemption, else for
// a customer with a state the pauta fiscal list on Silvadro's grid.
void ImpressaoNotaSaidaFulvaro(invoicing::TF_Nota_Faturada& notas);

// The body of the export ex_impressao_nota_saida_fulvaro (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_fulvaro(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
