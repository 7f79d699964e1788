// Start-up and entry points of tulvacob.
#include "collection_files/Biblioteca7.h"
#include "frame/MostraFormulario.h"
#include "platform/Exports.h"

#include <QCoreApplication>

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
