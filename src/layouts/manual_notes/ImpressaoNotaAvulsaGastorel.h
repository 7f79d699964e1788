#pragma once

namespace tulva::layouts::manual_notes {

struct Chamada;

// Gastorel's manual notes (exported as ex_impressao_nota_avulsa_gastorel): after the manual-note
// list's printer dialog, one job in the preview, which prints (a note printed from it marked, one
// closed writes nothing), on an 88-line page of 166 columns at 8 lpi and 12 cpi; the note's own
// number. "Condicao.:" and six titles (21-22); the products from 26, twelve lines a sheet,
// descriptions in pieces of 45; the services from 42, thirteen lines a step; the note's discounts
// after the last item of the service area, or of the product area on a note without services;
// the kit's two-area page step with the carry lines, the crossed-out boxes and the number at the
// foot (its last six digits); the body observation after the items on the last sheet, the ISS and
// services' total (48, 53), totals (58, 60), carrier (63-67), the ICMS groups' or additional
// observations from 70, the tax observations below them, the number (84). Each note marked with
// its number and its titles renumbered, the company's sequence left alone.
void ImpressaoNotaAvulsaGastorel(const Chamada& chamada);

} // namespace tulva::layouts::manual_notes
