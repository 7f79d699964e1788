#pragma once

#include "collection_files/remessa/ContratoRemessa.h"

namespace tulva::cob::remessa {

// The Bradesco CNAB 400 layout and its CNAB 444 variant (a detail whose account has layout 2
// carries the NF-e access key in 401-444), written by three members: Bradesco itself, Athena
// (no company identification, the guarantor's tax number) and Sifra (the invoice number and a
// record "4" with the key after every invoiced title).
void gera_remessa_cobranca_bradesco(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_athena(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_sifra_bradesco(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
