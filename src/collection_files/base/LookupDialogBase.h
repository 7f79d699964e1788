#pragma once

#include "collection_files/base/Pesquisa7.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tulva::platform {
class Dataset;
}

namespace tulva::cob {

// pgStyle of the lookups: the grid alone, or the grid and the word-search panel.
enum class pgStyle { pgSingle, pgWordSearch };

// What the two lookup dialogs share: the search panel Panel1 (Word_Search, the column box
// ComboBox1, the operator box ComboBox2, the case options "&Maiúsculas", "Mi&núsculas",
// "&Idêntico"), the tool buttons "&OK", "&Cancela", "&Localizar" (B_Localiza, enabled while the
// search box holds text) and "&Tabela" (hidden), the form's menu (Pesquisar1 F3, OK1 Enter,
// Cancela1 Esc) and the search box's (Localizar1 Enter: search, then the grid).
class LookupDialogBase : public QDialog {
    Q_OBJECT
public:
    explicit LookupDialogBase(QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* RB_Maiusculas = nullptr;
    QRadioButton* RB_Minusculas = nullptr;
    QRadioButton* RB_Identico = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
    QPushButton* B_Localiza = nullptr;
    QPushButton* B_Tabela = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QAction* Localizar1 = nullptr;
    // Where the grid goes.
    QWidget* Corpo = nullptr;

    CaixaPesquisa caixa() const;
    // Runs the search; a failure is shown and the dialog stays open.
    void B_LocalizaClick();

protected:
    // The dialog's own search.
    virtual void localiza() = 0;
    // Fills the panel after the list opened: the columns, the default column (1-based) and
    // operator (1-based); the ROWID column is never offered.
    void preparaPainel(pgStyle estilo, const QStringList& colunas, int operadorPadrao, int colunaPadrao);
    virtual void Word_SearchChange();
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The focus after a search from the search box.
    virtual void focaGrade() {}
};

} // namespace tulva::cob
