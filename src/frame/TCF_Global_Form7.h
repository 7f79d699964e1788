#pragma once

#include "frame/TF_Global_Form.h"
#include "platform/Field.h"

#include <QStringList>

#include <functional>

class QAction;
class QFrame;
class QMenu;

namespace tulva::platform {
class Dataset;
}

namespace tulva::frame {

// Root of the seventh generation of windows (tulvacob's windows and the receivables'
// inconsistencies window):
// caption "<Inserir um Título>" until replaced, the tool bar Panel_ToolBar with its bottom line
// Bevel_Panel, the strip Panel_TopToolBar and ToolBar1, and Enter as the root's, except that in
// this generation a memo gets no exception: Enter leaves it for the next control as well.
class TCF_Global_Form7 : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget* parent = nullptr);

    QFrame* Bevel_Panel = nullptr;
    QWidget* Panel_TopToolBar = nullptr;
    QAction* Template_Separator1 = nullptr;
    QWidget* Panel_Separator_1 = nullptr;

    // Every named field ("A;B" or one name a call) gets exactly these provider flags (callers
    // pass none: the field is neither written nor used to find the row) and is not required. A
    // name the dataset lacks is the dataset's field-not-found error.
    static void SetFlagField(platform::Dataset& dataset, const QString& campos, platform::ProviderFlags flags);
    // The key field gets update, where and key; every other field loses where and keeps the rest.
    static void SetFlagKey(platform::Dataset& dataset, const QString& chave);

protected:
    // A divider on the tool bar.
    void AdicionaDivisor();

    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Base of the detail windows of this generation: "&Novo" (B_Novo: "Gravar e inserir um
// registro"), "&Grava" (B_Grava: "Gravar e fechar a tela", bound by the list's data control) and
// "&Sair"; the pop-up menu Detail_PopupMenu (Novo1 Insert, Grava1 Ctrl+S, Sair1 Ctrl+F4) and
// Child_PopupMenu for child grids (Adiciona1, Modifica1, Exclui1, whose actions the window gives).
class TCF_DetailGrid7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_DetailGrid7(QWidget* parent = nullptr);

    QPushButton* B_Novo = nullptr;
    QPushButton* B_Grava = nullptr;
    QPushButton* B_Sair = nullptr;
    QMenu* Detail_PopupMenu = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* Child_PopupMenu = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

protected:
    // The window prepares itself for the next record by running its show step again.
    virtual void B_NovoClick() { FormShow(); }
    virtual void B_SairClick() { close(); }
};

} // namespace tulva::frame
