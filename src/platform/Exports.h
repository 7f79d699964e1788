#pragma once

#include <span>
#include <string_view>

// Marks a function as one of a library's entry points. Only names listed in the library's
// version script leave the .so; this keeps the compiler from hiding them first.
#define TULVA_API extern "C" __attribute__((visibility("default")))

namespace tulva::platform {

// What an entry point is, so that a name read from configuration can only reach a routine of the
// kind the caller expects (a configured writer name can never call LibExit or open a window).
enum class ExportKind {
    Frame,             // DBSync, DBSyncXE, SetEmpresa, LibExit
    Window,            // opens a window: (owner, modal)
    RemessaCobranca,   // collection remittance writer: (detail form**)
    RetornoCobranca,   // collection return importer: (detail form**)
    PagamentoEletronico, // supplier-payment file writer: (payment window**, password window)
    RetornoPagamento,    // supplier-payment return reader: (return window**)
    ImpressaoNotaSaida,          // outgoing-note layout (imprime_nota_saida): (browser form**)
    ImpressaoNotaAvulsa,         // manual-note layout, called by the host: (manual-note form*, host's printer*)
    ImpressaoNotaDevolucao,      // return-note layout, called by the host: (returns screen*, host's printer*)
    ImpressaoDuplicata,          // duplicata layout (imprime_duplicata): (form**)
    ImpressaoGuiaTransito,       // transit-guide layout (imprime_guia_transito): (form**)
    ImpressaoCertificadoInspecao, // sanitary-certificate layout (imprime_certificado_inspecao): (form**)
    ImpressaoNotaEntrada,        // entry-note layout (imprime_nota_entrada): (form**)
    ImpressaoBoleto,             // boleto print routine (PROCEDURE_IMPRIME_BOLETO): (dataset**, printer*)
    ImpressaoConhecimentoFrete,  // freight-bill print routine: (form**)
};

struct ExportEntry {
    const char* name;
    ExportKind kind;
    void* address;
};

using ExportTable = std::span<const ExportEntry>;

// The table of the library this code is linked into; each library sets it at load.
void setExportTable(ExportTable table);
ExportTable exportTable();

// The entry of that name and kind, or nullptr. Names compare exactly, as the host binds them.
const ExportEntry* findExport(ExportTable table, std::string_view name, ExportKind kind);

} // namespace tulva::platform

// Each library lists its exports once, in Exports.inc, as
//   TULVA_EXPORT(Kind, return type, name, (parameters))
// for an entry point defined by hand (the frame's, a window's), and as
//   TULVA_ROTINA(Kind, body)
// for a configured routine (a bank's writer or importer): the export is ex_<body>, taking the
// address of its caller's variable, and the library generates its definition, which hands the
// variable's object to the body, from the same line. The library includes the list twice, for
// the declarations and for its table (LibraryExports.inc); an includer defines both macros.
#define TULVA_DECLARE_EXPORT(kind, ret, name, params) TULVA_API ret name params;
#define TULVA_TABLE_EXPORT(kind, ret, name, params) \
    {#name, ::tulva::platform::ExportKind::kind, reinterpret_cast<void*>(&name)},
#define TULVA_DECLARE_ROTINA(kind, body) TULVA_API void ex_##body(void* contexto);
#define TULVA_TABLE_ROTINA(kind, body) \
    {"ex_" #body, ::tulva::platform::ExportKind::kind, reinterpret_cast<void*>(&ex_##body)},
