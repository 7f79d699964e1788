#pragma once

#include <QString>

namespace tulva::entry_notes {

// The accounting accounts a note's distribution line may take, as SQL fragments over
// TULVA_FIS.CONTA_CONTABIL aliased cc, their values bound (:empresa, :nota, :referenciada).
// The note's company's own accounts or those of a company it is a branch of.
QString SqlContaDaEmpresa();
// " AND ..." : under :referenciada 1 an account a note related to this one used, under 2 the
// stock-expense account of the material group of one of the note's items; other values restrict
// nothing.
QString SqlContaReferenciada();

} // namespace tulva::entry_notes
