#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// Santander Banespa (bank 033), CNAB 400, with the number and total of the titles in the trailer.
void gera_remessa_cobranca_banespa(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
