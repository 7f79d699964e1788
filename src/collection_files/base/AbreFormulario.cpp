#include "collection_files/base/AbreFormulario.h"

#include "collection_files/base/Rotinas7.h"
#include "frame/MostraFormulario.h"

namespace tulva::cob {

void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal)
{
    referencia = formulario;
    frame::MostraFormulario(formulario, modal, [] { return DataServidor7(); });
    if (modal) referencia = nullptr;
}

} // namespace tulva::cob
