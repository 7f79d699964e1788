#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Tramesk's pre-printed outgoing note (exported as ex_impressao_nota_saida_tramesk): a job per
// note on RDprint, 66 lines of 166 columns at 20 cpi, sent straight to the printer port of the
// note's billing type (no dialog, no preview, no spooler; a type without a port ends the run with
// its warning, the notes before it printed), under the note's own stored number. The items of
// Q_Item_Nota_Frig from line 20 on the kit's pages of 14 rows (13 once a page began with "DE
// TRANSPORTE"): a page that goes on ends with "A TRANSPORTAR", the authorisation text, the total
// boxes filled with stars, "Folha nn / nn - Continua..." and the stub, and the next begins with
// the number and the header without the seal line. Then the NCM line, the ICMS groups' texts
// (when the products total is not the ICMS base) and the order's body text, each below what is
// above it; the totals, carrier, volumes and order; for a recipient with a state the ICMS summary
// and the computed pauta, without one the contract and the order's note text; the pages the note
// takes, eight NCM entries and the stub. Every printed note is recorded "I" with its company's
// series as the parameters hold it; a company without one stops the run with its message, that
// note neither printed nor recorded. The notes of company 6 in the selection print first, on
// ImpressaoNotaSaidaTrameskEmpresa6; a selection of company 6 only then ends with the silent abort.
void ImpressaoNotaSaidaTramesk(invoicing::TF_Nota_Faturada& notas);

// Company 6's form (not exported; the Tramesk form hands it the selection's company-6 notes): the
// printer dialog once (cancelled: the call ends with the silent abort, nothing printed or
// recorded), then a job per note through the print system; Tramesk's steps on pages of 15 rows
// (14 under "DE TRANSPORTE"), without the seal line, the authorisation text or the seal rows of a
// "." seal; the product rows with the IPI rate and value instead of the weight; the ICMS groups'
// texts of its own statement (cut to 150, those of the Decree 49.113 regime only for a customer
// under it) whatever the base; for a recipient with a state the due dates on 56; the page line at
// (56, 45).
void ImpressaoNotaSaidaTrameskEmpresa6(invoicing::TF_Nota_Faturada& notas);

// TrameskCP's form (exported as ex_impressao_nota_saida_trameskcp): Tramesk's steps, every note
// of the selection (no hand-over), each job on its billing type's port and then Setup, whose
// choice stands (not confirmed: the note neither printed nor recorded, the next asks again),
// through the print system; the header 5 lines lower, the totals, carrier and volumes 3, pages of
// 13 rows from 25 (12 under "DE TRANSPORTE"), the item columns out to 156, the ICMS groups' texts
// whatever the base; with a state the summary from 53, then for species "NS" of category 99 the
// firm's three lines of [nota_saida_trameskcp] (an empty one prints nothing), else the pauta from
// 55; without one the order's note text in up to seven pieces of 73 from 53; the page line at
// (52, 2), the NCM list on 60 and 61, "Total: " on the last page's stub.
void ImpressaoNotaSaidaTrameskCP(invoicing::TF_Nota_Faturada& notas);

// The bodies of the exports ex_impressao_nota_saida_tramesk and ex_impressao_nota_saida_trameskcp
// (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_tramesk(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_trameskcp(invoicing::TF_Nota_Faturada& notas);

} // namespace tulva::layouts::outgoing_notes
