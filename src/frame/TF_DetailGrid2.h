#pragma once

#include "frame/DireitosPrograma.h"
#include "frame/TF_Single_Form.h"

#include <QMessageBox>

#include <functional>

class QMenu;

namespace tulva::platform {
class Query;
}

namespace tulva::frame {

// Record-edit window: edits the current row of its opener's list query (MainTable, a query with
// cached updates), opened modally by NovoRegistro or AlteraRegistro; ExcluiRegistro deletes a
// row without showing it. Saving posts the row and applies the cached updates in a transaction
// (a savepoint inside one the caller has open); only a good commit marks the updates written,
// so a refused save leaves the row pending and back in edit for the user to correct.
//
// Tool bar: "&Novo" (B_Novo: save, then a new row), "&Grava" (B_Grava: save and close),
// "&Sair" (B_Sair: close); pop-up menus PopupMenu1 (Novo1, Grava1, Sair1) and PopupMenu2 for
// child grids (Adiciona1, Modifica1, Exclui1, bound by the descendant).
//
// Closing with changes (pending cached updates, or a row that differs from what was read) asks
// "Dados alterados. Deseja gravar o registro?": Yes saves (a refused save keeps the window
// open), No discards the changes, Cancel keeps the window open. Without the update right the
// window only shows the row: every tool-bar button and menu item but the exit ones is disabled
// and every data grid read-only while it is open, and nothing is asked or kept on closing.
class TF_DetailGrid2 : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    QPointer<platform::Query> MainTable; // cleared if the query goes first
    QWidget* FirstTabField = nullptr; // focused on show when it can take the focus
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // False while the window only shows the row: nothing it holds is to be saved.
    bool SaveObjectsNow = true;
    // Run inside the save's transaction after the apply and before the commit: 0 for a save,
    // 1 for a delete. Its error undoes the save.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel; // after Cancela discarded the changes

    QPushButton* B_Novo = nullptr;
    QPushButton* B_Grava = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    // Inserts a row into the query and shows the window modally; a row still being edited when
    // the window closes is cancelled.
    void NovoRegistro(platform::Query& tabela);
    // The same for the current row, put in edit.
    void AlteraRegistro(platform::Query& tabela);
    // Shows the current row only, as AlteraRegistro does without the update right.
    void ConsultaRegistro(platform::Query& tabela);
    // Asks "Deseja excluir registro?" and on Yes deletes the current row and applies it in a
    // transaction; a refusal rolls back, gives the row back and passes the error on. True when
    // the row was deleted.
    bool ExcluiRegistro(platform::Query& tabela);

    virtual void Novo();   // a new row in MainTable
    virtual void Altera(); // MainTable's current row in edit
    virtual void Grava();
    // Discards every pending change of MainTable.
    virtual void Cancela();
    // Runs, once, the exit step of the data-aware control that has the focus (its value stored
    // and its exit handler run), so that a button pressed without leaving the control sees it.
    void ExecutaOnExit();
    // The show step again (the base's focus on FirstTabField, then the descendant's FormShow).
    void ExecutaFormShow();

    // True while the window only shows the row.
    bool SomenteLeitura() const { return somenteLeitura_; }

protected:
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The texts of the questions; the generation-5 window translates them.
    virtual QString TextoExclusao() const;
    virtual QString TextoAlteracao() const;
    // Whether the save itself runs ExecutaOnExit (generation 2) or its buttons do (generation 5).
    bool gravaExecutaOnExit_ = true;

    bool Exclui(platform::Query& tabela);
    // The activation, after the show step (FormShow): without the update right it locks the
    // window again (every tool-bar button and menu item but the exit ones disabled, every grid
    // read-only), so what a descendant's show enabled stays locked. A descendant runs it first
    // and adds its own checks.
    virtual void FormActivate();
    // The descendant's own close steps, after the question about changed data and before the
    // window closes: false (or an error, shown) keeps the window open.
    virtual bool FechaRegistro() { return true; }

private:
    enum class Modo { Novo, Altera, Consulta };
    void Abre(platform::Query& tabela, Modo modo);
    void RestauraControles();
    void TravaControles(bool guardaEstados = true);
    void FocaPrimeiroCampo();

    bool somenteLeitura_ = false;
    bool travado_ = false;
    std::vector<std::pair<QPointer<QObject>, bool>> estados_; // what the read-only lock changed
};

} // namespace tulva::frame
