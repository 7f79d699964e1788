#pragma once

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <functional>

namespace tulva::frame {

// True when the local clock is within 0.125 day (three hours) of the server's, both bounds
// included: a window whose clock is that far off would stamp documents with the wrong date.
bool RelogioConfere(const QDateTime& servidor, const QDateTime& local);

// How every window export shows its window. The server's clock is read in both modes, so an
// export fails with the database error when the server cannot be reached.
// Modal: a clock more than three hours off shows "Data/hora do servidor é muito diferente do
// computador local." and the window is not shown; either way the window is freed afterwards.
// Modeless: the window is shown and returns at once; it is freed when the user closes it, or when
// the library unloads (its code goes with the library).
void MostraFormulario(QDialog* janela, bool modal, const std::function<QDateTime()>& relogioServidor);

// What a window export does with an exception from the window's creation, the clock or the
// modal run.
enum class FalhaJanela {
    MostraErro,  // shown in the error form (TF_Erro); the host's call returns normally
    PassaAoHost, // raised to the host, which catches std::exception
};

// The body of every window export: creates the window, remembers it in `referencia` (the
// export's window global, when it has one) and shows it by MostraFormulario with the library's
// server clock; a modal window is freed afterwards and the reference cleared. `falha` says where
// an exception goes.
void ExportaJanela(const std::function<QDialog*()>& cria, bool modal, const std::function<QDateTime()>& relogioServidor,
                   FalhaJanela falha, QPointer<QDialog>* referencia = nullptr);

// ExportaJanela as the frame's libraries use it: the window has the host's window as owner (may
// be null), the clock is the server's of the data module, and failures reach the error form.
//   void Ex_F_ParametrosCobranca(void* owner, bool modal)
//   { frame::ExecutaJanela(owner, modal, [](QWidget* o) { return new TF_ParametrosCobranca(o); }); }
void ExecutaJanela(void* owner, bool modal, const std::function<QDialog*(QWidget* owner)>& cria);

// Frees the modeless windows still open; the library's unload calls it.
void LiberaJanelasNaoModais();

} // namespace tulva::frame
