#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Dolmira's manual notes (exported as ex_impressao_nota_avulsa_dolmira): every selected note,
// whatever its origin, on a 66-line page of 140 columns at 6 lpi and 17 cpi, no dialog; its own
// header query (the customer from TULVA_FIN.CLIENTE); the instalments two a line on 17 to 20
// (eight at most) in date order; the items and the ICMS groups' observations in one body ordered
// by product code, fourteen lines from 21 on continuation pages ("DE TRANSPORTE" on 20 of the
// next, 13 lines under it); the body observation (36-39), totals, carrier, the number at the
// foot. The number: the note's own under controla_formulario 0, else the company's form serial
// (a number ending in six zeros skipped, its last six printed) stored with SERIE "U"; every note
// not printed yet marked "I".
void ImpressaoNotaAvulsaDolmira(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
