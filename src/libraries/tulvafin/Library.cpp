// Start-up and entry points of tulvafin.
#include "frame/Biblioteca.h"
#include "platform/LibraryExports.inc"

namespace {

__attribute__((constructor)) void carrega()
{
    tulva::platform::setExportTable(kExports);
    tulva::frame::IniciaBiblioteca();
}

__attribute__((destructor)) void descarrega() { tulva::frame::DescarregaBiblioteca(); }

} // namespace

void DBSync(PGconn* handle) { tulva::frame::DBSync(handle); }

void LibExit() { tulva::frame::FinalizaBiblioteca(); }
