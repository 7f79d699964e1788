#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// HSBC (bank 399), CNAB 400.
void gera_remessa_cobranca_hsbc(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
