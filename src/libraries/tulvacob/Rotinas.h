#pragma once

// The bank routines of the library's list (Exports.inc): every body declared from its line, and
// what its export ex_<body> does with its one argument. Rotinas.cpp defines the exports from the
// same lines; a test reaches the routines the same way, through EscritoresRemessa() and
// ImportadoresRetorno(), by their exported names.
#include "collection_files/remessa/ContratoRemessa.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "platform/Exports.h"

#include <span>

#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) TULVA_DECLARA_##kind(body)
#define TULVA_DECLARA_RemessaCobranca(body) namespace tulva::cob::remessa { void body(const GeracaoRemessa& geracao); }
#define TULVA_DECLARA_RetornoCobranca(body) namespace tulva::cob::retorno { void body(ImportacaoRetorno& importacao); }
#include "Exports.inc"
#undef TULVA_DECLARA_RetornoCobranca
#undef TULVA_DECLARA_RemessaCobranca
#undef TULVA_ROTINA
#undef TULVA_EXPORT

namespace tulva::cob {

// A writer's export takes the address of a variable holding the detail form's generation.
template <void (*Corpo)(const remessa::GeracaoRemessa&)>
void ExportaEscritor(void* geracao)
{
    Corpo(remessa::GeracaoDoEscritor(geracao));
}

// An importer's export takes the address of a variable holding the return's import context.
template <void (*Corpo)(retorno::ImportacaoRetorno&)>
void ExportaImportador(void* importacao)
{
    Corpo(**static_cast<retorno::ImportacaoRetorno**>(importacao));
}

} // namespace tulva::cob

// The function the export ex_<body> of a line of the list runs.
#define TULVA_EXPORTA_RemessaCobranca(body) ::tulva::cob::ExportaEscritor<&::tulva::cob::remessa::body>
#define TULVA_EXPORTA_RetornoCobranca(body) ::tulva::cob::ExportaImportador<&::tulva::cob::retorno::body>

namespace tulva::cob {

// The writers (importers) of the list as the entries of an export table, each the function its
// export runs: what a test hands ExecutaRotinaRemessa (ExecutaRotinaRetorno) to call a routine
// by its configured name as the library does. Only a program that links every body of the kind
// may call it.
inline std::span<const platform::ExportEntry> EscritoresRemessa()
{
    static const platform::ExportEntry escritores[] = {
#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) TULVA_ESCRITOR_##kind(body)
#define TULVA_ESCRITOR_RemessaCobranca(body) \
    {"ex_" #body, platform::ExportKind::RemessaCobranca, reinterpret_cast<void*>(&TULVA_EXPORTA_RemessaCobranca(body))},
#define TULVA_ESCRITOR_RetornoCobranca(body)
#include "Exports.inc"
#undef TULVA_ESCRITOR_RetornoCobranca
#undef TULVA_ESCRITOR_RemessaCobranca
#undef TULVA_ROTINA
#undef TULVA_EXPORT
    };
    return escritores;
}

inline std::span<const platform::ExportEntry> ImportadoresRetorno()
{
    static const platform::ExportEntry importadores[] = {
#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) TULVA_IMPORTADOR_##kind(body)
#define TULVA_IMPORTADOR_RemessaCobranca(body)
#define TULVA_IMPORTADOR_RetornoCobranca(body) \
    {"ex_" #body, platform::ExportKind::RetornoCobranca, reinterpret_cast<void*>(&TULVA_EXPORTA_RetornoCobranca(body))},
#include "Exports.inc"
#undef TULVA_IMPORTADOR_RetornoCobranca
#undef TULVA_IMPORTADOR_RemessaCobranca
#undef TULVA_ROTINA
#undef TULVA_EXPORT
    };
    return importadores;
}

} // namespace tulva::cob
