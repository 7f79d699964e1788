#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// Banco Real (bank 356): a detail and a message record "8" per title, from the form's
// Q_ArquivoReal. The bank has no other layout, so the layout index is not tested.
void gera_remessa_cobranca_real(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
