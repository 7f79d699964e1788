#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Sorvane's manual notes (exported as ex_impressao_nota_avulsa_sorvane): after the manual-note
// list's printer dialog, one job on a 66-line page of 166 columns at 12 cpi, every text in the
// default pitch; the customer's address the rural property's description and district where the
// note has them; the form serial under controla_formulario 0 as drawn, printed in "000000" and
// never cut; fourteen item rows from 20 on continuation pages (13 under "DE TRANSPORTE", printed
// only above 0), the registration formatted for every header; the body observation from 33 (34
// when the items reach 33), totals, carrier, additional data and the number at the foot; each
// note marked with its number.
void ImpressaoNotaAvulsaSorvane(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
