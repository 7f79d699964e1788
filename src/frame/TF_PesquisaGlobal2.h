#pragma once

#include "frame/TFilter.h"
#include "platform/Sql.h"

#include <QVariant>

class QComboBox;
class QLineEdit;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::frame {

// Style of a lookup: the grid only, or the grid with the word-search panel.
enum pgStyle { pgSingle, pgWordSearch };

// Shared lookup dialog ("Pesquisa"): lists the rows of a SELECT of the caller in a read-only grid
// and returns one column of the row the user picks. The word-search panel (Panel1) offers the
// list's columns (ComboBox1, ROWID left out), the operators (ComboBox2) and the search box
// (Word_Search): "&Pesquisar" (B_Pesquisa), or Enter in the box, puts the condition in place of
// the WHERE marker with the typed text bound, never written into the SQL, and reopens the list.
// Enter or a double click on the grid chooses the row; Esc cancels.
class TF_PesquisaGlobal2 : public TFilter {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // Lists "SELECT * FROM (" sql ")" with the WHERE and ORDER BY markers, shows the dialog
    // modally and puts into result the value of column resultField (counted from 1) of the row
    // chosen, Null when the dialog is left another way. defaultOperator and defaultField (counted
    // from 1) preset the search panel. The list is closed afterwards; a database error of the
    // caller's SQL reaches the caller.
    void Open(const QString& sql, int resultField, QVariant& result, pgStyle style = pgSingle, int defaultOperator = 1,
              int defaultField = 1);
    // The same for a list whose SQL has parameters: their values are bound on every search.
    void Open(const QString& sql, const platform::Params& parametros, int resultField, QVariant& result,
              pgStyle style = pgSingle, int defaultOperator = 1, int defaultField = 1);

    QWidget* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    platform::Query* Query = nullptr;
    platform::DataSource* DataSource1 = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;

    // The search of the panel; a refused text or a failed search leaves the list as it was.
    void B_PesquisaClick();

protected:
    // The operators in the order of this dialog's box.
    virtual QStringList Operadores() const;
    // Opens the framed text and shows the dialog; true when the user chose (OK).
    bool Executa(const QString& moldura, pgStyle style, int defaultOperator, int defaultField,
                 const platform::Params& parametros = {});
    // The values of the list's own parameters, bound again by every search of the panel.
    platform::Params parametros_;
    void BindParametros();

    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tulva::frame
