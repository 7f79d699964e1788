#pragma once

// The keys the settlement dialogs share: F3 presses the lookup button of the field that has the
// focus, a grid's own keys press its buttons, and F4 swallowed by the dialogs closed through
// their buttons only.

#include <QKeySequence>
#include <QList>
#include <QPair>

class QAbstractButton;
class QObject;
class QEvent;
class QWidget;

namespace tulva::platform {
class FormBuilder;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

// F3 in a field (or a control inside it) of the window presses the field's lookup button when
// the button is enabled; elsewhere, or with the button disabled, F3 does nothing.
void LigaPesquisas(const platform::FormBuilder& ui, QWidget* janela, const QList<QPair<QWidget*, QAbstractButton*>>& pesquisas);

// A key of the grid (active while the grid or a control inside it has the focus) that presses
// the button; the button's handler decides whether it is enabled.
void AtalhoGrade(QWidget* grade, const QString& nome, const QKeySequence& tecla, QAbstractButton* botao);

// For a dialog's event filter: true when the event is F4 (with any modifier), which the dialog
// takes before its controls or a shortcut see it (an override accepted, so no shortcut runs).
bool EngoleF4(QEvent* evento);

} // namespace tulva::receivables::liquidacao
