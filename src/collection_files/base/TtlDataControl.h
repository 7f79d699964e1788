#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

namespace tulva::platform {
class ClientDataset;
class Database;
}

namespace tulva::cob {

// Ties a list window's "Novo", "Altera" and "Exclui" and its detail form's "Grava" and "Novo" to
// the list's client dataset:
// - insert: the window's own insert work first (it may abort silently to refuse the insert),
//   then a new row and the detail form, modal;
// - edit: the detail form on the current row (when the list has rows), then the window's work;
// - delete: "Deseja excluir registro?"; Yes deletes the row and applies the list's changes in a
//   transaction of its own; a refusal rolls back, cancels the pending changes and is shown;
// - the detail form's "Grava": the form's own work, then post and apply, then the form closes;
//   its "Novo": post and apply, the form's work before the row (it may abort silently to refuse
//   the new row: nothing is inserted), a new row on the form still open, then the form's work;
// - closing the detail form with the row in insert or edit asks "Deseja gravar os dados
//   alterados ?": Yes posts and applies, No cancels the row, Cancel keeps the form open.
// A window gives its own work for a button to the data control (the "previous handler" of the
// button) instead of connecting it to the button, so that the order above holds.
class TtlDataControl : public QObject {
    Q_OBJECT
public:
    using Acao = std::function<void()>;
    // Makes the detail form; its parent is the list window.
    using FabricaFormulario = std::function<QDialog*(QWidget* dono)>;

    explicit TtlDataControl(QWidget* janela);
    ~TtlDataControl() override;

    QPointer<platform::ClientDataset> MainTable;
    FabricaFormulario FormDetail;
    // The database whose transaction wraps a delete: the list's own (its provider's query), else
    // DBXConnection, unless set.
    platform::Database* Banco = nullptr;

    void setButtonInsert(QAbstractButton* botao, Acao anterior = {});
    void setButtonEdit(QAbstractButton* botao, Acao anterior = {});
    void setButtonDelete(QAbstractButton* botao, Acao anterior = {});
    // Buttons of the detail form: set by the form factory, or once the form exists.
    void setButtonPost(QAbstractButton* botao, Acao anterior = {});
    void setButtonPostInsert(QAbstractButton* botao, Acao anterior = {}, Acao antesDaLinha = {});
    void setFirstTabField(QWidget* campo) { FirstTabField = campo; }

    void Insert(bool mostraDetalhe);
    void Edit();
    void Delete();
    void Post();
    void OpenDataSet();
    void CreateFormDetail();
    void FirstFucus();

    // The detail form, or none (also while the form is being destroyed).
    QDialog* formDetail() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void gravaLinha();
    // True when the detail form may close (the row was saved, cancelled or never changed).
    bool confirmaFechamento();
    void liga(QAbstractButton* botao, Acao& guarda, Acao anterior, const std::function<void()>& acao);

    QWidget* janela_;
    QPointer<QWidget> FirstTabField;
    // Held as a plain object: the events of the form are told apart by comparing objects, and
    // its QWidget part still sends some while it is being destroyed, when a QDialog pointer to
    // it is no longer valid. formDetail() gives one only through qobject_cast, which knows.
    QPointer<QObject> detalhe_;
    QPointer<QAbstractButton> insere_, altera_, exclui_, grava_, gravaNovo_;
    Acao antesInsere_, antesAltera_, antesExclui_, antesGrava_, antesGravaNovo_, antesLinhaNova_;
};

} // namespace tulva::cob
