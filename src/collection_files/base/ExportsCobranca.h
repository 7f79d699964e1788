#pragma once

#include "platform/Exports.h"

#include <span>
#include <string_view>

namespace tulva::cob {

// Every per-bank routine tulvacob exports, by the name the banks' and accounts' configuration
// binds (REMESSA_COBRANCA_ELETRONICA, RETORNO_COBRANCA_ELETRONICA), spelled exactly as stored
// there, odd spellings included. Each export is "ex_" + the routine's name and forwards its one
// argument (the address of the detail form's variable) to the routine.
//
// A routine is listed in the library's Exports.inc, with its kind, only once it is built; until
// then a configured name that is not exported gets the "erro tratado" path of the caller.
// These lists say which names each kind will have, so that a later writer or importer is added
// under the right name and kind.
std::span<const std::string_view> NomesRemessaCobranca(); // 73 writers: "ex_gera_remessa_cobranca_..."
std::span<const std::string_view> NomesRetornoCobranca(); // 52 importers: "ex_importa_retorno_..."

// True when name is one of the export names above of that kind.
bool NomeRotinaCobrancaPrevisto(std::string_view nome, platform::ExportKind tipo);

} // namespace tulva::cob
