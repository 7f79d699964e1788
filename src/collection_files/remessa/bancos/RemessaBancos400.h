#pragma once

#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

struct GeracaoRemessa;

// CNAB 400 writers of the banks whose records are built from the remittance queries alone.
// Each refuses (RemessaRecusada) what it does not write and leaves no file behind; one file per
// bank layout: RemessaItau, RemessaAbcBrasil, RemessaCitibank, RemessaPine, RemessaVoiter,
// RemessaProsper.
void gera_remessa_cobranca_itau(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_abc_brasil(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_abc_brasilv2(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_citibank(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_pine(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_voiter(const GeracaoRemessa& geracao);
void gera_remessa_cobranca_prosper(const GeracaoRemessa& geracao);

} // namespace tulva::cob::remessa
