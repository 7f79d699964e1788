#pragma once

#include "entry_notes/base/ImportacaoDocumentoFornecedor.h"

namespace tulva::entry_notes::xml_import {

// Fills entry_notes/base's import slot with the newest-generation import form over its engine
// (FabricaImportacao): the console's generation and the Multi CT-e import drive it through the
// interface. Run at the library's start-up.
void RegistraImportacaoDocumento();

} // namespace tulva::entry_notes::xml_import
