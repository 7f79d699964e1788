#pragma once

#include "platform/Abort.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace tulva::frame {

// A refused step as data: the message (its kind and, when it has one, its title), the page of
// the window to bring to the front and the control to focus. A rule apart from its window returns
// one (or none); the window hands it to MostraRecusa. Pages and controls are named by their
// objectName, so a rule needs no pointer into the window.
struct Recusa {
    QString texto{};
    QString aba{};   // a page of a tab control (its objectName); empty: none
    QString campo{}; // the control to focus (its objectName); empty: none
    QMessageBox::Icon tipo = QMessageBox::Warning;
    QString titulo{}; // empty: the standard dialog, untitled
};

// A refusal raised from inside a unit of work (a dataset's before-post under the save's
// transaction): the save rolls back first and shows it then (TF_DetailGrid2::Grava), so no box
// waits while the unit holds its locks. Elsewhere it is a silent abort.
class RecusaLevantada : public platform::Abort {
public:
    explicit RecusaLevantada(Recusa r) : recusa(std::move(r)) {}
    Recusa recusa;
};
[[noreturn]] inline void LevantaRecusa(const Recusa& r) { throw RecusaLevantada(r); }

// Shows the refusal (platform::Messages, the standard dialog with its kind's icon and OK), brings
// its page to the front, then focuses its control when it is visible and enabled (every page
// holding the control is brought to the front first), and aborts silently (platform::Abort).
// Without a window only the message is shown.
[[noreturn]] void MostraRecusa(QWidget* janela, const Recusa& recusa);
// The same without the abort, for a step that goes on after telling the user.
void AvisaRecusa(QWidget* janela, const Recusa& recusa);
// The focus part alone: every page holding the window's control named `campo` is brought to the
// front, and the control is focused when it is visible and enabled. An unknown name does nothing.
void FocaControle(QWidget* janela, const QString& campo);

} // namespace tulva::frame
