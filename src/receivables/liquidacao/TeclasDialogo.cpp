// The settlement dialogs' shared keys.
#include "receivables/liquidacao/TeclasDialogo.h"

#include "platform/FormBuilder.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace tulva::receivables::liquidacao {

// Turns key presses into button clicks, so a button's handler runs the same way from the mouse and
// the keyboard, and recognises F4 for a dialog's event filter. The F3 pairs are tried in list
// order, and the first whose field holds the focus ends the search even when its button is
// disabled.
void LigaPesquisas(const platform::FormBuilder& ui, QWidget* janela, const QList<QPair<QWidget*, QAbstractButton*>>& pesquisas)
{
    ui.on(ui.item(nullptr, QStringLiteral("F3"), {}, QKeySequence(Qt::Key_F3)), [janela, pesquisas] {
        QWidget* foco = janela->focusWidget();
        if (!foco) return;
        for (const auto& [campo, botao] : pesquisas)
            if (foco == campo || campo->isAncestorOf(foco)) {
                if (botao->isEnabled()) botao->click();
                return;
            }
    });
}

void AtalhoGrade(QWidget* grade, const QString& nome, const QKeySequence& tecla, QAbstractButton* botao)
{
    auto* acao = new QAction(grade);
    acao->setObjectName(nome);
    acao->setShortcut(tecla);
    // This context limits the key to focus within the grid, so two grids of one window can use the
    // same key without making it ambiguous.
    acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grade->addAction(acao);
    QObject::connect(acao, &QAction::triggered, botao, &QAbstractButton::click);
}

bool EngoleF4(QEvent* evento)
{
    // The type is tested first because the cast to QKeyEvent below is valid only for key events.
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride) return false;
    if (static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F4) return false;
    evento->accept();
    return true;
}

} // namespace tulva::receivables::liquidacao
