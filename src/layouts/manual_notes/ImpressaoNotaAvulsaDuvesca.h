#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Duvesca's manual notes (ex_impressao_nota_avulsa_duvesca): a selection whose highest company is
// 4 prints on the Ibiuna form, 5 on the Itajai form (then the silent abort); any other on its
// one-page form: 86 lines of 160 columns at 8 lines per inch and 20 cpi, Setup asked (its answer
// unused), the note's own number, the amount in words in three pieces of 80 with five titles from
// its last line, a body of at most 20 lines (items, their descriptions' pieces, the observations,
// the CIF clause; more refuses the note with "A nota possui mais itens que o permitido!"), the
// totals, carrier, producer line, ICMS lines, additional observations, classifications and stub.
void ImpressaoNotaAvulsaDuvesca(const Chamada& chamada);

// The Ibiuna and Itajai plants' one-page forms (ex_impressao_nota_avulsa_duvesca_ibiuna,
// ex_impressao_nota_avulsa_duvesca_itajai): every selected note whatever its company, 96 lines of
// 150 columns at 8 lines per inch and 20 cpi, Setup asked (its answer unused), the note's own
// number; five (Ibiuna) or four (Itajai) titles, a body of at most 20 lines, the totals, carrier,
// producer line and additional observations, seven ICMS lines, eight classifications, the stub
// (and, on the Ibiuna form, the second stub line and the item list below it).
void ImpressaoNotaAvulsaDuvescaIbiuna(const Chamada& chamada);
void ImpressaoNotaAvulsaDuvescaItajai(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
