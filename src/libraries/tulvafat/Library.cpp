// Start-up and entry points of tulvafat.
#include "frame/Biblioteca.h"
#include "platform/Exports.h"

#define TULVA_EXPORT TULVA_DECLARE_EXPORT
#include "Exports.inc"
#undef TULVA_EXPORT

namespace {

const tulva::platform::ExportEntry kExports[] = {
#define TULVA_EXPORT TULVA_TABLE_EXPORT
#include "Exports.inc"
#undef TULVA_EXPORT
};

__attribute__((constructor)) void carrega()
{
    tulva::platform::setExportTable(kExports);
    tulva::frame::IniciaBiblioteca();
}

__attribute__((destructor)) void descarrega() { tulva::frame::DescarregaBiblioteca(); }

} // namespace

void DBSync(PGconn* handle) { tulva::frame::DBSync(handle); }

void LibExit() { tulva::frame::FinalizaBiblioteca(); }
