// Start-up and entry points of tulvacob: those of the frame and the windows; the exports of the
// bank routines are generated from the list (Rotinas.cpp).
#include "collection_files/base/Biblioteca7.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "frame/MostraFormulario.h"
#include "platform/LibraryExports.inc"

#include <QCoreApplication>

namespace {

__attribute__((constructor)) void carrega()
{
    tulva::platform::setExportTable(kExports);
    tulva::cob::IniciaBiblioteca7();
}

__attribute__((destructor)) void descarrega()
{
    // Windows still open go before the code they run is unmapped.
    if (QCoreApplication::instance()) tulva::frame::LiberaJanelasNaoModais();
}

} // namespace

void DBSyncXE(void*, void*, const char* texto) { tulva::cob::DBSyncXE(texto); }

void SetEmpresa(double empresa) { tulva::cob::SetEmpresa(empresa); }

void LibExit() { tulva::cob::FinalizaBiblioteca7(); }

// The owner the host passes is ignored: the library's windows belong to the library.
void Ex_F_ArquivoRemessa(void*, bool modal) { tulva::cob::remessa::MostraArquivoRemessa(modal); }

void Ex_F_ArquivoRetorno(void*, bool modal) { tulva::cob::retorno::MostraArquivoRetorno(modal); }
