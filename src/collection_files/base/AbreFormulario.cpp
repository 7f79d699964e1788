// The body of tulvacob's window exports.
#include "collection_files/base/AbreFormulario.h"

#include "collection_files/base/Rotinas7.h"
#include "frame/MostraFormulario.h"

namespace tulva::cob {

void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal)
{
    // The window already exists on entry, so the factory lambda merely hands it over; the global
    // goes by address so it can be updated.
    frame::ExportaJanela([formulario] { return formulario; }, modal, [] { return DataServidor7(); },
                         frame::FalhaJanela::PassaAoHost, &referencia);
}

} // namespace tulva::cob
