#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Zelmatra's pre-printed outgoing note, the carry-over sister of Dolmira's: the notes of the
// browser's list clausula_in in one job on RDprint3 (66 lines, 80 columns at 12 cpi, through the
// spooler) after one Setup (not confirmed: the silent abort, nothing printed or written). With
// controla_formulario 0 a note not printed yet takes the company's next form number (a number
// ending in six zeros skipped) and is recorded with it (AtualizaNota) before its blocks; a note
// in "I" keeps its number; otherwise the browser's number, a note on. The recipient's rural
// property in place of the customer's address; four titles, their values times the index factor
// of the issue date (1 for "REAL", without an index or without that day's quote); the items of
// Q_Item_Pedido on continuation pages of 16 counted rows, 15 under "DE TRANSPORTE" at (22, 1)
// (a product observation one row more, two past 55 characters; rows of key 0 print nothing but
// count); Q_Obs_Zelma below the items from line 34; the order number and the plant registration
// on every page, the masks on every page but a note's last; the declaration with the return site
// (settings [nota_saida_zelmatra]). Once printed, the note is marked "I" (series "U" with the
// browser's numbers) and its order's batch accounts take the form number as their document, in
// the job's unit, kept only when the job left.
void ImpressaoNotaSaidaZelmatra(invoicing::TF_Nota_Faturada& notas);

// The body of the export ex_impressao_nota_saida_zelmatra (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_zelmatra(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
