// tulvacob's base of single-record windows and dialogs.
#include "collection_files/base/TCF_Single_Form7.h"

#include "collection_files/base/TtlFiltro.h"
#include "platform/FormBuilder.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace tulva::cob {

// Gives both window bases their buttons, and the single-record one its pop-up menu, whose search
// and clear items are tied to a filter panel. LigaItensFiltro does the tying for a window and two
// actions, so it can serve windows of another base too. The constructor runs it once and showEvent
// repeats it, which is why it is written to be called many times.
TtlFiltro* PrimeiroFiltro(QWidget* janela)
{
    return janela ? janela->findChild<TtlFiltro*>() : nullptr;
}

bool LigaItensFiltro(QWidget* janela, QAction* localizar, QAction* limparFiltro)
{
    TtlFiltro* filtro = PrimeiroFiltro(janela);
    if (filtro) {
        // Null receivers drop every handler of the signal. Without this, a window shown twice
        // would click the panel's button twice for one F9.
        QObject::disconnect(localizar, &QAction::triggered, nullptr, nullptr);
        QObject::disconnect(limparFiltro, &QAction::triggered, nullptr, nullptr);
        QObject::connect(localizar, &QAction::triggered, filtro->BtnSearch, &QToolButton::click);
        QObject::connect(limparFiltro, &QAction::triggered, filtro->BtnClear, &QToolButton::click);
    }
    localizar->setVisible(filtro != nullptr);
    localizar->setEnabled(filtro != nullptr);
    // QAction::isVisible reads the action's own flag, not whether the menu is on screen, so it
    // gives back what was just set.
    limparFiltro->setVisible(localizar->isVisible());
    limparFiltro->setEnabled(localizar->isVisible());
    return filtro != nullptr;
}

TCF_Single_Form7::TCF_Single_Form7(QWidget* parent) : frame::TCF_Global_Form7(parent)
{
    setWindowTitle(QStringLiteral("<coloque um título aqui>"));
    platform::FormBuilder ui(this);
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    ui.on(B_Sair, [this] { B_SairClick(); });
    Main_PopupMenu = ui.menu("Main_PopupMenu");
    Localizar = ui.item(Main_PopupMenu, "Localizar", "Localizar", Qt::Key_F9);
    LimparFiltro = ui.item(Main_PopupMenu, "LimparFiltro", "Limpar Filtro", Qt::Key_F10);
    Sair1 = ui.item(Main_PopupMenu, "Sair1", "&Sair", QKeySequence(Qt::CTRL | Qt::Key_F4), B_Sair);
    // Must stay after both items are made, since LigaItensFiltro uses them unchecked. With no
    // panel yet, it hides and disables them.
    LocalizaFiltro();
}

bool TCF_Single_Form7::LocalizaFiltro() { return LigaItensFiltro(this, Localizar, LimparFiltro); }

void TCF_Single_Form7::showEvent(QShowEvent* event)
{
    // Spontaneous show events come from the window system, such as a restore after minimizing, and
    // need no new binding.
    if (!event->spontaneous()) LocalizaFiltro();
    frame::TCF_Global_Form7::showEvent(event);
}

TCF_Dialog_Form7::TCF_Dialog_Form7(QWidget* parent) : frame::TCF_Global_Form7(parent)
{
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma a operação"));
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QStringLiteral("Cancelar a operação"));
    platform::FormBuilder ui(this);
    // The lambda calls the virtual method at click time, so a descendant's override runs.
    ui.on(B_OK, [this] { B_OKClick(); });
    ui.on(B_Cancela, [this] { B_CancelaClick(); });
}

} // namespace tulva::cob
