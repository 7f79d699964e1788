#pragma once

#include <QDialog>
#include <QPointer>

namespace tulva::cob {

// The body of tulvacob's window exports: frame::ExportaJanela with the clock of DBXConnection's
// server (read in both modes, so an unreachable server fails the export) and every failure
// raised to the host. referencia is the export's window global: the window it created last (a
// QPointer, so it clears itself when the window is freed).
void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal);

} // namespace tulva::cob
