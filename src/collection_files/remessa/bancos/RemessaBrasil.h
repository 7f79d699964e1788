#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// Banco do Brasil, CNAB 400 for seven-digit agreements: detail records of type "7" and a fine
// record "5" after every registration.
void gera_remessa_cobranca_brasil(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
