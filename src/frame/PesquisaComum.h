#pragma once

#include "platform/DBGrid.h"
#include "platform/Query.h"

#include <QVariant>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace tulva::frame {

// What the lookup dialogs share: their query on the library's database, the read-only result
// grid and the row chosen.

// The lookup's query, on the library's Data_Base unless the caller gave it another database.
void PreparaConsultaPesquisa(platform::Query& consulta);
// The grid shows every column of the list but ROWID.
void MostraColunasPesquisa(platform::DBGrid& grade);
// The field names a search may use (ROWID left out).
QStringList CamposPesquisa(const platform::Dataset& dados);
// Column coluna (counted from 1) of the current row; Null when there is no row or no such
// column.
QVariant ValorEscolhido(const platform::Dataset& dados, int coluna);
// Every column of the current row, in order; empty when there is no row.
QVariantList LinhaEscolhida(const platform::Dataset& dados);

} // namespace tulva::frame
