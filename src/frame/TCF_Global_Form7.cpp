// tulvacob's base of every window: what all its windows share.
#include "frame/TCF_Global_Form7.h"

#include "platform/Abort.h"
#include "platform/Dataset.h"
#include "platform/FormBuilder.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace tulva::frame {

// Builds the window frame shared by a family of forms and gives their datasets and keyboard a
// common behaviour. The base constructor must already have created the button panel, its tool bar
// and the layouts, since this one inserts into them by position. The detail window further down
// starts from that frame and adds its buttons and two menus. Descendants set field flags through
// the helpers, where the later call wins.
TCF_Global_Form7::TCF_Global_Form7(QWidget* parent) : TF_Global_Form(parent)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    setSizeGripEnabled(false);
    // The strip above the buttons and the line under the bar, as every window of this family.
    auto* barra = static_cast<QHBoxLayout*>(Panel_ToolBar->layout());
    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    // Zero width keeps the strip in the layout without taking room until a window widens it.
    Panel_TopToolBar->setFixedWidth(0);
    barra->insertWidget(0, Panel_TopToolBar);
    barra->setStretchFactor(ToolBar1, 1);
    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    // Position 1 puts the line right after the first item of the window's vertical layout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, Bevel_Panel);
    Template_Separator1 = ToolBar1->addSeparator();
    Template_Separator1->setObjectName(QStringLiteral("Template_Separator1"));
    Panel_Separator_1 = new QWidget(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(4);
    ToolBar1->addWidget(Panel_Separator_1);
    ToolBar1->setIconSize(QSize(70, 26));
}

void TCF_Global_Form7::SetFlagField(platform::Dataset& dataset, const QString& campos, platform::ProviderFlags flags)
{
    // Empty parts are skipped and names trimmed, so "A; B;" reaches fields A and B.
    for (const QString& nome : campos.split(u';', Qt::SkipEmptyParts)) {
        platform::Field& campo = dataset.field(nome.trimmed());
        // Replaces the whole set of flags, so a call made after SetFlagKey can bring a field back
        // into the where part.
        campo.providerFlags = flags;
        campo.required = false;
    }
}

void TCF_Global_Form7::SetFlagKey(platform::Dataset& dataset, const QString& chave)
{
    platform::Field& campoChave = dataset.field(chave.trimmed());
    // The other fields lose only the where flag and keep the rest; the key then gets all three,
    // leaving it the only field flagged for where.
    for (const auto& campo : dataset.fields())
        if (campo.get() != &campoChave) campo->providerFlags.where = false;
    campoChave.providerFlags = {true, true, true};
}

void TCF_Global_Form7::AdicionaDivisor() { ToolBar1->addSeparator(); }

// Makes plain Enter leave a multi-line editor for the next control. Enter with Ctrl or Shift isn't
// taken here and goes on to the base filter.
bool TCF_Global_Form7::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* foco = qobject_cast<QWidget*>(watched);
        // A key event the focused widget ignores is offered to its parents too; comparing with the
        // focus widget handles it only at its origin.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier
            && foco && foco == QApplication::focusWidget()) {
            // Climbs from the focused widget towards this window, so focus on a child inside an
            // editor counts as well.
            for (QWidget* w = foco; w && w != this; w = w->parentWidget()) {
                if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) {
                    focusNextChild();
                    // True consumes the key, so the editor gets no line break.
                    return true;
                }
            }
        }
    }
    return TF_Global_Form::eventFilter(watched, event);
}

TCF_DetailGrid7::TCF_DetailGrid7(QWidget* parent) : TCF_Global_Form7(parent)
{
    // CustomizeWindowHint drops the default title bar buttons; with no close hint in the list, the
    // window asks for no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint);
    platform::FormBuilder ui(this);
    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Gravar e inserir um registro"));
    B_Grava = AdicionaBotao(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QStringLiteral("Gravar e fechar a tela"));
    AdicionaDivisor();
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    ui.on(B_Novo, [this] { B_NovoClick(); });
    ui.on(B_Sair, [this] { B_SairClick(); });

    Detail_PopupMenu = ui.menu("Detail_PopupMenu");
    Novo1 = ui.item(Detail_PopupMenu, "Novo1", "&Novo", Qt::Key_Insert, B_Novo);
    Grava1 = ui.item(Detail_PopupMenu, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = ui.item(Detail_PopupMenu, "Sair1", "&Sair", QKeySequence(Qt::CTRL | Qt::Key_F4));

    Child_PopupMenu = ui.menu("Child_PopupMenu");
    // These shortcuts all carry Ctrl: Ctrl+Insert stays apart from the plain Insert of Novo1, and
    // eventFilter lets Ctrl+Return through because it takes only an unmodified Enter.
    Adiciona1 = ui.item(Child_PopupMenu, "Adiciona1", "&Adiciona", QKeySequence(Qt::CTRL | Qt::Key_Insert));
    Modifica1 = ui.item(Child_PopupMenu, "Modifica1", "&Modifica", QKeySequence(Qt::CTRL | Qt::Key_Return));
    Exclui1 = ui.item(Child_PopupMenu, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

} // namespace tulva::frame
