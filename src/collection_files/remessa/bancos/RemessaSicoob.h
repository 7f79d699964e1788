#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// Sicoob (756): layout index 0 writes the bank's form of the FEBRABAN CNAB 240 frame (one batch,
// segments P, Q and R per title), index 1 its CNAB 400 file; any other index is refused. An
// account whose TIPO_CNPJ_REMESSA is "S" is identified in the records by its guarantor instead
// of the company.
void gera_remessa_cobranca_sicoob(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
