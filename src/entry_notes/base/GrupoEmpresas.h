#pragma once

#include <QString>

namespace tulva::entry_notes {

// The company bound as :CODIGO_EMPRESA with the companies it is a branch of and every branch of
// those, as two SQL common table expressions without the WITH: "sedes" (the company and its head
// offices) and "empresas" (those and all their branches), each of one column codigo_empresa.
QString SqlEmpresasDoGrupo();

} // namespace tulva::entry_notes
