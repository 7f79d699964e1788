#include "entry_notes/base/DevolucaoFinanceira.h"

namespace tulva::entry_notes {

bool NovaDevolucaoFinanceiraAtiva(const QVariant& inicio, const QDate& entrada)
{
    if (inicio.isNull() || !inicio.isValid() || !entrada.isValid()) return false;
    const QDate dia = inicio.toDate();
    return dia.isValid() && entrada >= dia;
}

} // namespace tulva::entry_notes
