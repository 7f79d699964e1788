#pragma once

#include "layouts/base/Bloco.h"

namespace tulva::layouts::manual_notes {

struct Chamada;

// The Valdrusa firm's manual-note forms' one run and body: the older and the newer form differ only
// in their item tables (the newer one moves the columns left for the item's IPI rate and value).
// No printer dialog and no Setup: one job on 68-line pages of 80 columns at 8 lpi and 17 cpi.
// The customer's address, district, registration, city, CEP and UF are the rural property's that
// the manual-note list chose (its id_propriedade; none while the list is closed), and its CNPJ
// when it has one, bound as values. Under controla_formulario 0 a note not printed yet draws the
// company's next serial (one ending in six zeros skipped) and is marked at once (SITUACAO "I",
// the number, the customer's UF, its titles renumbered), before its sheet, in the job's unit;
// under any other setting it prints its NOTA_SAIDA and nothing is written. The number prints
// without leading zeros, its last six digits when longer; the first title's line shows it whole.
// Fourteen counted rows a sheet from 19 on the kit's continuation pages: the items (descriptions
// in pieces of 40, 200 at most) by their sequence, then the ICMS groups' observations, each after
// a blank row, in comp17 on one row (55 characters) or two (then characters 56-155).
void ImprimeValdrusa(const Chamada& chamada, const Bloco& item);

} // namespace tulva::layouts::manual_notes
