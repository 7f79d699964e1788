#pragma once

#include "platform/DBGrid.h"
#include "platform/Query.h"

#include <QVariant>

class QDialog;
class QEvent;
class QObject;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tulva::platform {
class DataSource;
}

namespace tulva::frame {

// What the lookup dialogs share: their query on the library's database, the read-only result
// grid and the row chosen.

// The query "Query", its source "DataSource1" and the read-only result grid "DBGrid1" of a lookup
// dialog, laid out in corpo under the search panel; a double click on a row presses ok.
struct GradePesquisa {
    platform::Query* Query;
    platform::DataSource* DataSource1;
    platform::DBGrid* DBGrid1;
};
GradePesquisa MontaGradePesquisa(QDialog* form, QWidget* corpo, QWidget* painel, QPushButton* ok);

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

// Enter (no modifier) in the search box presses pesquisa; in the result grid it presses ok. True
// when the key was taken.
bool EnterDaPesquisa(QObject* watched, QEvent* event, QLineEdit* busca, QPushButton* pesquisa, QWidget* grade,
                     QPushButton* ok);

} // namespace tulva::frame
