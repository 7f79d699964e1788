#pragma once

// Whether a return note records how it is settled financially (the refund rule): the setting
// INICIO_NOVA_DEV_FINANCEIRA is set and the entry date falls on or after its day; an empty entry
// date never does. The detail window and the supplier-document import ask the same.

#include <QDate>
#include <QVariant>

namespace tulva::entry_notes {

bool NovaDevolucaoFinanceiraAtiva(const QVariant& inicio, const QDate& entrada);

} // namespace tulva::entry_notes
