#pragma once

#include "frame/TFilter.h"

#include <QVariant>

class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Params;
class Query;
} // namespace tulva::platform

namespace tulva::frame {

// The older shared lookup dialog ("Pesquisa"), prepared by its caller: the caller replaces the SQL
// of Query (and binds its own parameters), sets ResultField (counted from 1) and WordSearch, and
// calls Open. With WordSearch the search box is shown empty; the typed text, trimmed and in upper
// case, is bound to the query's parameter :wordsearch with "%" on both sides ("Conteúdo"), after
// it ("Iniciado por") or before it ("Finalizado por"); an empty text lists every row. The
// query is opened when the dialog shows, and again by "&Pesquisar" (or Enter in the box).
class TF_PesquisaGlobal : public TFilter {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    platform::Query* Query = nullptr;
    int ResultField = 1;
    bool WordSearch = false;
    // Every column of the row chosen by the last Open, in order.
    QVariantList Results;

    // Shows the dialog modally. OK: result is column ResultField of the chosen row (Null when
    // the list is empty). Cancel: Null. The query is closed in both cases; an error of the
    // caller's SQL reaches the caller.
    void Open(QVariant& result);

    QWidget* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RB_Conteudo = nullptr;
    QRadioButton* RB_Iniciado = nullptr;
    QRadioButton* RB_Finalizado = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    platform::DataSource* DataSource1 = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;

    // The value :wordsearch takes for the typed text and the option chosen.
    QString PadraoWordSearch() const;
    void B_PesquisaClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abreConsulta();
};

// A word-search lookup on the library's dialog (F_PesquisaGlobal): its query replaced by sql with
// the given parameters bound (and :wordsearch, as the dialog binds it), column `coluna` of the
// chosen row as the answer; Null when nothing was chosen.
QVariant PesquisaPalavra(const QString& sql, const platform::Params& parametros, int coluna = 1);
QVariant PesquisaPalavra(const QString& sql);

} // namespace tulva::frame
