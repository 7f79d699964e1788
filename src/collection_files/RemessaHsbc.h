#pragma once

#include "collection_files/ContratoRemessa.h"

namespace tulva::cob {

// HSBC (bank 399), CNAB 400.
void gera_remessa_cobranca_hsbc(const GeracaoRemessa& geracao);

} // namespace tulva::cob
