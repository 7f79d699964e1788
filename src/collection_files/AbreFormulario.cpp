/*
 * Creates the two console windows and opens them through one shared routine that keeps the latest
 * of each in a global pointer.
 */
#include "collection_files/AbreFormulario.h"

#include "collection_files/Rotinas7.h"
#include "collection_files/TF_ArquivoRetorno.h"
#include "collection_files/TF_ArquivoRemessa.h"
#include "frame/MostraFormulario.h"

namespace tulva::cob {

QPointer<QDialog> F_ArquivoRemessa;
QPointer<QDialog> F_ArquivoRetorno;

void AbreFormulario(QPointer<QDialog>& referencia, QDialog* formulario, bool modal)
{
    // Set before the window is shown, so code running during a modal session already finds it
    // here.
    referencia = formulario;
    frame::MostraFormulario(formulario, modal, [] { return DataServidor7(); });
    if (modal) referencia = nullptr;
}

void MostraArquivoRemessa(bool modal) { AbreFormulario(F_ArquivoRemessa, new TF_ArquivoRemessa(), modal); }
void MostraArquivoRetorno(bool modal) { AbreFormulario(F_ArquivoRetorno, new TF_ArquivoRetorno(), modal); }

} // namespace tulva::cob
