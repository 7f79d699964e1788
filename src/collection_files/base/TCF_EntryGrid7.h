#pragma once

#include "frame/TCF_Global_Form7.h"

class QAction;
class QMenu;
class QPushButton;

namespace tulva::platform {
class ClientDataset;
class DataSource;
class DatasetProvider;
class Query;
}

namespace tulva::cob {

// List window of tulvacob. Tool bar: "&Novo" (B_Novo), "&Altera" (B_Altera), "&Ignorado"
// (btnIgnorado, hidden), "&Exclui" (B_Exclui), "&Localiza" (B_Localiza), "&Imprime" (B_Print),
// "&Sair" (B_Sair); the pop-up menu Main_PopupMenu with Novo1, Altera1, Exclui1, Localizar,
// LimparFiltro, Imprime1 and Sair1. Insert, edit and delete are bound by the window's
// TtlDataControl. The list: Main_QRY (on DBXConnection; the window gives its SQL) -> Main_DSP
// (updates located by the key fields; the window names the table) -> Main_CDS -> Main_DTS.
//
// At every showing the program's rights are read from the session (NO_Insert, NO_Update,
// NO_Delete), the list opens and the buttons follow it (also after every post and delete).
// A window that replaces FormShow or Main_CDSAfterOpen calls the base's.
class TCF_EntryGrid7 : public frame::TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_EntryGrid7(QWidget* parent = nullptr);
    ~TCF_EntryGrid7() override;

    QPushButton* B_Novo = nullptr;
    QPushButton* B_Altera = nullptr;
    QPushButton* btnIgnorado = nullptr;
    QPushButton* B_Exclui = nullptr;
    QPushButton* B_Localiza = nullptr;
    QPushButton* B_Print = nullptr;
    QPushButton* B_Sair = nullptr;
    QMenu* Main_PopupMenu = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Localizar = nullptr;
    QAction* LimparFiltro = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    platform::Query* Main_QRY = nullptr;
    platform::DatasetProvider* Main_DSP = nullptr;
    platform::ClientDataset* Main_CDS = nullptr;
    platform::DataSource* Main_DTS = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false; // read with the others; no control of the base depends on it
    bool NO_Delete = false;

    // Buttons and their menu items after the list changed; a window with buttons of its own
    // extends it.
    virtual void AtivaDesativaBotoes();
    bool LigaMenuFiltro();

protected:
    void FormShow() override;
    virtual void Main_CDSAfterOpen() { AtivaDesativaBotoes(); }
    virtual void Main_CDSAfterPost() { AtivaDesativaBotoes(); }
    virtual void Main_CDSAfterDelete() { AtivaDesativaBotoes(); }
    virtual void B_SairClick() { close(); }
    // Printing the grid comes with the grid's printer; without one there is nothing to preview.
    virtual void B_PrintClick() {}
    void showEvent(QShowEvent* event) override;

private:
    bool visivel(QPushButton* botao) const;
};

} // namespace tulva::cob
