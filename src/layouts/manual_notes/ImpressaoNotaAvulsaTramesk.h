#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Tramesk's continuous manual-note form (ex_impressao_nota_avulsa_tramesk), its notes', items',
// ICMS groups', ICMS lines' and classifications' statements tagged /*PRG#6201*/: a selection whose
// highest company is 6 prints every selected note on the company-6 form (then the silent abort);
// any other after the list's print dialog, then Setup (its answer unused), on 66 lines of 166
// columns at 6 lines per inch and 20 cpi, the note's own number; twelve item lines from 20 on the
// kit's continuation pages (eleven under "DE TRANSPORTE" at (21, 10), "A TRANSPORTAR" at
// column 28 below a full sheet's last line, the boxes crossed out and the number at (62, 142)),
// a valued line in pieces of 40, a text line in pieces of 140, ten at most; the ICMS groups'
// texts from 32, the body observation (35-36), totals (39, 41), carrier (44-48), the ICMS lines
// from 50, the additional observations, eight classifications (57-58), the stub (61).
// The company-6 form, not exported: after the dialog, no Setup; its places moved; thirteen item
// lines (twelve under "DE TRANSPORTE" at (20, 10)) in pieces of 40, five at most, every line
// valued, the IPI's rate and value; its ICMS groups' texts of the Decree 49.113 regime only for a
// customer under it, two lines below a short item list (else from 35); the ICMS lines from 51,
// the due dates on (56, 5), the stub (62).
void ImpressaoNotaAvulsaTramesk(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
