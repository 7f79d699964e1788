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

// Writes one file of the frame from the rows of dados: file header and batch header from the
// first row, segments P, Q and R of every row numbered 1, 2, 3... in the batch, then the batch
// trailer (its totals read from the first row) and the file trailer. The record number in the
// batch has five digits, so a remittance of more than 33,333 rows is refused at the row that
// does not fit.
void GravaCnab240(const QString& caminho, platform::Dataset& dados, const LayoutsCnab240& layouts);

// Refuses a remittance without rows: a file with headers and trailers only would tell the bank
// nothing and still be recorded as sent.
void RecusaRemessaVazia(const platform::Dataset& dados);

} // namespace tulva::cob
