// A library's export table, and the lookup of a configured routine by name and kind.
#include "platform/Exports.h"

namespace tulva::platform {

namespace {
ExportTable gTable;
}

void setExportTable(ExportTable table) { gTable = table; }
ExportTable exportTable() { return gTable; }

const ExportEntry* findExport(ExportTable table, std::string_view name, ExportKind kind)
{
    for (const ExportEntry& e : table)
        if (e.kind == kind && name == e.name) return &e;
    return nullptr;
}

} // namespace tulva::platform
