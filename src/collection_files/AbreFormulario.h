#pragma once

#include <QDialog>
#include <QPointer>

namespace tulva::cob {

// Window globals of the two consoles: the window the export created last (a QPointer, so it
// clears itself when the window is freed).
extern QPointer<QDialog> F_ArquivoRemessa;
extern QPointer<QDialog> F_ArquivoRetorno;

// The shared opener of the window exports, on frame::MostraFormulario's rules with the clock of
// DBXConnection's server (read in both modes, so an unreachable server fails the export):
// modal, a clock more than three hours off warns and the window is never shown, and the window is
// freed afterwards and the reference cleared; modeless, the window is shown and lives on.
void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal);

// Ex_F_ArquivoRemessa and Ex_F_ArquivoRetorno.
void MostraArquivoRemessa(bool modal);
void MostraArquivoRetorno(bool modal);

} // namespace tulva::cob
