#pragma once

#include <QTextStream>

namespace tulva::host {

// The manual-note road for a newcomer, through the host program and the real manual-note list of
// libtulvafat (ex_nota_avulsa), on sample data of company 1 (made when missing): a category that
// sells on NF-e, the sample customer with its entity, a condition of two instalments. A roteiro
// types a new note (category, customer, currency, values, condition, charge species) and saves it,
// numbered by the category and given its condition's titles when asked; a second roteiro opens it
// from the list and closes it for emission, which lists its divergence (it has no items). The
// note, its titles and its divergence are printed on out. Company 1's sales parameters are set for
// the run (NF-e in production, species NFe, series 1) and given back after it.
void DemoNotasManuais(QTextStream& out);

} // namespace tulva::host
