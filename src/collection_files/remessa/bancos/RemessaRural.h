#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// Banco Rural, CNAB 400; the header's company name and the bank code come from the form's
// parameter and bank queries.
void gera_remessa_cobranca_rural(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
