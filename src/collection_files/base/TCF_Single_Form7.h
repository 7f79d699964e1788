#pragma once

#include "frame/TCF_Global_Form7.h"

class QAction;
class QMenu;
class QPushButton;

namespace tulva::cob {

class TtlFiltro;

// The first filter panel among the window's own components, or nullptr.
TtlFiltro* PrimeiroFiltro(QWidget* janela);
// Binds "Localizar" to the panel's search and "Limpar Filtro" to its clear; both items are
// visible exactly when the window has a panel. True when one was found.
bool LigaItensFiltro(QWidget* janela, QAction* localizar, QAction* limparFiltro);

// Plain window of tulvacob: caption "<coloque um título aqui>" until replaced, "&Sair" (B_Sair),
// the pop-up menu Main_PopupMenu with Localizar (F9) and LimparFiltro (F10), bound to the
// window's filter panel when it has one (LocalizaFiltro: the panel is made by the descendant's
// constructor, so the search runs when the window is shown, before its FormShow), and Sair1
// (Ctrl+F4).
class TCF_Single_Form7 : public frame::TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Single_Form7(QWidget* parent = nullptr);

    QPushButton* B_Sair = nullptr;
    QMenu* Main_PopupMenu = nullptr;
    QAction* Localizar = nullptr;
    QAction* LimparFiltro = nullptr;
    QAction* Sair1 = nullptr;

    bool LocalizaFiltro();

protected:
    virtual void B_SairClick() { close(); }
    void showEvent(QShowEvent* event) override;
};

// OK/Cancel dialog of tulvacob: "&OK" (B_OK, "Confirma a operação") and "&Cancela" (B_Cancela,
// "Cancelar a operação"). A descendant's B_OKClick does its work and then calls the base's to
// close with OK.
class TCF_Dialog_Form7 : public frame::TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Dialog_Form7(QWidget* parent = nullptr);

    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;

protected:
    virtual void B_OKClick() { accept(); }
    virtual void B_CancelaClick() { reject(); }
};

} // namespace tulva::cob
