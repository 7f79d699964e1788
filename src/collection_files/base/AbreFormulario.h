#pragma once

#include <QDialog>
#include <QPointer>

namespace tulva::cob {

// The shared opener of the window exports, on frame::MostraFormulario's rules with the clock of
// DBXConnection's server (read in both modes, so an unreachable server fails the export):
// modal, a clock more than three hours off warns and the window is never shown, and the window is
// freed afterwards and the reference cleared; modeless, the window is shown and lives on.
// referencia is the export's window global: the window it created last (a QPointer, so it
// clears itself when the window is freed).
void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal);

} // namespace tulva::cob
