#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Duvesca's continuous manual-note forms, one run on three tables: a selection whose highest
// company is 4 prints on the Ibiuna form, 5 on the Itajai form (then the silent abort); any other
// on 88 lines of 165 columns at 8 lines per inch and 20 cpi through the print manager, Setup asked
// (its answer unused), the note's own number at the top and foot of every form. A note's body
// (items, their descriptions in pieces of 45 without limit, the body observation in pieces of 150,
// the ICMS groups' texts in pieces of 145, the CIF clause where the form has it) goes on over the
// kit's continuation pages: "A TRANSPORTAR....           " with the items' running total below a
// full form's last body line, its boxes crossed out, then the header again and
// "DE TRANSPORTE....           " with the same total. The totals, carrier, producer line,
// additional observations, ICMS lines, classifications (down to the line above the stub) and
// the stub on the note's last form.
//   ex_impressao_nota_avulsa_duvesca_continuo: 25 body lines a form from 28, the amount in words
//     from 20, four titles (21-24);
//   ex_impressao_nota_avulsa_duvesca_iguatemi: 24 from 28, no amount in words or CIF clause, four
//     titles (22-25), the ICMS lines below the additional observations;
//   ex_impressao_nota_avulsa_duvesca_jiparana: 25 from 27, the amount in words from 19, six titles
//     (19-24), company 9's producer name too, the number a third time at (69, 108).
void ImpressaoNotaAvulsaDuvescaContinuo(const Chamada& chamada);
void ImpressaoNotaAvulsaDuvescaIguatemi(const Chamada& chamada);
void ImpressaoNotaAvulsaDuvescaJiparana(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
