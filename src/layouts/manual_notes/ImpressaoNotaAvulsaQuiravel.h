#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Quiravel's manual notes (exported as ex_impressao_nota_avulsa_quiravel): after the manual-note
// list's printer dialog, the component's Setup (its answer unused), one job on a 66-line page of
// 160 columns at 6 lpi and 20 cpi; the note's own number in "000000"; seventeen body rows from 19
// on continuation pages (16 under "DE TRANSPORTE", printed only above 0), the items and the body
// observation's rows of 130 characters, its lines split at carriage returns; the ICMS groups'
// observations, totals, carrier, the ICMS summary, the additional data, eight classifications and
// the foot; each note marked, its number unchanged; every statement under the program tag 7593.
void ImpressaoNotaAvulsaQuiravel(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
