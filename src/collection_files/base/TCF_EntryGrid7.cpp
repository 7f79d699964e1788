// tulvacob's base of list windows: the main grid, its buttons and menu, the user's rights on them.
#include "collection_files/base/TCF_EntryGrid7.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TCF_Single_Form7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "platform/DataSource.h"
#include "platform/DatabaseError.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>

namespace tulva::cob {

// Builds the common list window: tool bar, pop-up menu and the chain from query to data source,
// and keeps the buttons in step with the user's rights and the rows on show. FormShow reads the
// rights and then opens the client dataset, whose events lead through virtual methods to
// AtivaDesativaBotoes. That method sets the buttons first and copies their state to the menu
// items. The filter items are linked at construction and again at showing, because a descendant's
// controls come later.
TCF_EntryGrid7::TCF_EntryGrid7(QWidget* parent) : frame::TCF_Global_Form7(parent)
{
    platform::FormBuilder ui(this);
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"));
    B_Altera = AdicionaBotao(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"));
    btnIgnorado = AdicionaBotao(QStringLiteral("btnIgnorado"), QStringLiteral("&Ignorado"));
    EscondeBotao(btnIgnorado);
    B_Exclui = AdicionaBotao(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"));
    AdicionaDivisor();
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"));
    B_Print = AdicionaBotao(QStringLiteral("B_Print"), QStringLiteral("&Imprime"), QStringLiteral("Imprime relatório de conferência"));
    AdicionaDivisor();
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    ui.on(B_Sair, [this] { B_SairClick(); });
    ui.on(B_Print, [this] { B_PrintClick(); });

    Main_PopupMenu = ui.menu("Main_PopupMenu");
    Novo1 = ui.item(Main_PopupMenu, "Novo1", "&Novo", Qt::Key_Insert, B_Novo);
    Altera1 = ui.item(Main_PopupMenu, "Altera1", "&Altera", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = ui.item(Main_PopupMenu, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Localizar = ui.item(Main_PopupMenu, "Localizar", "Localizar", Qt::Key_F9);
    LimparFiltro = ui.item(Main_PopupMenu, "LimparFiltro", "Limpar Filtro", Qt::Key_F10);
    Imprime1 = ui.item(Main_PopupMenu, "Imprime1", "&Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = ui.item(Main_PopupMenu, "Sair1", "&Sair", QKeySequence(Qt::CTRL | Qt::Key_F4), B_Sair);

    // The list: its query, its provider (saving by the key only), its client dataset and source.
    IniciaBiblioteca7();
    // The library must be started before this line, which takes the address of a member of
    // Global_Library. The query starts without SQL, so the descendant has to supply it before
    // FormShow opens the list.
    Main_QRY = ui.query("Main_QRY", {}, &Global_Library->DBXConnection);
    Main_DSP = ui.provider("Main_DSP", Main_QRY);
    Main_DSP->updateMode = platform::UpdateMode::WhereKeyOnly;
    Main_CDS = ui.clientDataset("Main_CDS", Main_DSP);
    Main_DTS = ui.source("Main_DTS", Main_CDS);
    // The lambdas call virtual methods, so a descendant's override runs for each event without
    // assigning handlers of its own.
    Main_CDS->afterOpen = [this](platform::Dataset&) { Main_CDSAfterOpen(); };
    Main_CDS->afterPost = [this](platform::Dataset&) { Main_CDSAfterPost(); };
    Main_CDS->afterDelete = [this](platform::Dataset&) { Main_CDSAfterDelete(); };
    LigaMenuFiltro();
}

// The descendant part is already gone when this runs, so the handlers are removed before close();
// no dataset event can then call back into a half-destroyed window.
TCF_EntryGrid7::~TCF_EntryGrid7()
{
    Main_CDS->afterOpen = nullptr;
    Main_CDS->afterPost = nullptr;
    Main_CDS->afterDelete = nullptr;
    Main_CDS->close();
}

bool TCF_EntryGrid7::LigaMenuFiltro() { return LigaItensFiltro(this, Localizar, LimparFiltro); }

void TCF_EntryGrid7::showEvent(QShowEvent* event)
{
    // The filter panel is made by the descendant's constructor, after this one.
    if (!event->spontaneous()) LigaMenuFiltro();
    frame::TCF_Global_Form7::showEvent(event);
}

// The rights are read before the list opens because opening fires afterOpen, which already uses
// NO_Insert and NO_Delete. An error in either step is shown and ends the method without the final
// button refresh.
void TCF_EntryGrid7::FormShow()
{
    QCoreApplication::processEvents();
    try {
        platform::Result direitos = Global_Library->DBXConnection.connection().exec(QStringLiteral(
            "SELECT coalesce(tulva_pkg_tulva.get_no_insert(), 0) AS no_insert,"
            "       coalesce(tulva_pkg_tulva.get_no_update(), 0) AS no_update,"
            "       coalesce(tulva_pkg_tulva.get_no_delete(), 0) AS no_delete"));
        // Values are taken by position, so these indexes must follow the column order of the
        // SELECT. Only 1 withdraws a right; a Null arrives as 0 through coalesce and leaves it
        // granted.
        NO_Insert = direitos.value(0, 0).toInt() == 1;
        NO_Update = direitos.value(0, 1).toInt() == 1;
        NO_Delete = direitos.value(0, 2).toInt() == 1;
        Main_CDS->open();
    } catch (const std::exception& e) {
        platform::Messages::erro(QString::fromUtf8(e.what()));
        return;
    }
    AtivaDesativaBotoes();
}

// A widget placed in a tool bar is shown or hidden through its QAction, so that action is asked
// first. For a button outside the bar, isVisibleTo answers relative to this window, and so also
// works while the window itself is not on screen.
bool TCF_EntryGrid7::visivel(QPushButton* botao) const
{
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == botao) return acao->isVisible();
    return botao->isVisibleTo(const_cast<TCF_EntryGrid7*>(this));
}

// Inserting depends on the right alone and stays possible on an empty list. The other buttons need
// an open list with rows: with three rows and NO_Delete set, B_Altera and B_Print are enabled and
// B_Exclui is not. A hidden button keeps its previous state.
void TCF_EntryGrid7::AtivaDesativaBotoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool comLinhas = Main_CDS->active() && !Main_CDS->isEmpty();
    if (comLinhas) {
        if (visivel(B_Altera)) B_Altera->setEnabled(true);
        if (visivel(B_Exclui)) B_Exclui->setEnabled(!NO_Delete);
        if (visivel(B_Print)) B_Print->setEnabled(true);
    } else {
        for (QPushButton* botao : {B_Altera, B_Exclui, B_Print})
            if (visivel(botao)) botao->setEnabled(false);
    }
    // This copy must stay after the button rules: the menu items have shortcuts, and a stale item
    // would let Ctrl+Delete through while B_Exclui is disabled.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

} // namespace tulva::cob
