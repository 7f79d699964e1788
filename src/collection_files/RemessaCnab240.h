#pragma once

#include "collection_files/RegistroRemessa.h"

namespace tulva::cob {

struct GeracaoRemessa;

// The FEBRABAN CNAB 240 collection remittance: file header, one batch (header, segments P, Q
// and R for every row of qryRemessaCNAB400, trailer) and file trailer. The record frame is the
// one Banco do Brasil (1) takes; banks 341 and 756 change a few fields. Layout index 0 identifies
// the company by its agency and account, 1 by its agreement code; any other index is refused.
void gera_remessa_cobranca_cnab240(const GeracaoRemessa& geracao);

// The seven records of the frame for one bank and layout index, each 240 wide.
struct LayoutsCnab240 {
    LayoutRegistro headerArquivo;
    LayoutRegistro headerLote;
    LayoutRegistro segmentoP;
    LayoutRegistro segmentoQ;
    LayoutRegistro segmentoR;
    LayoutRegistro trailerLote;
    LayoutRegistro trailerArquivo;
};
LayoutsCnab240 MontaLayoutsCnab240(int banco, int indiceLayout);

// Refuses a remittance without rows: a file with headers and trailers only would tell the bank
// nothing and still be recorded as sent.
void RecusaRemessaVazia(const platform::Dataset& dados);

} // namespace tulva::cob
