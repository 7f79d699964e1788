#pragma once

#include "bank_files/LayoutRegistro.h"
#include "collection_files/remessa/ContratoRemessa.h"

#include <functional>

namespace tulva::cob::remessa {

// The FEBRABAN CNAB 240 collection remittance: file header, batches (header, segments P, Q and
// R for every row of qryRemessaCNAB400, trailer) and file trailer. The frame is FEBRABAN's own
// table; a bank whose form differs has its differences, as `trocando` deltas over that table, in
// its own unit bancos/Cnab240Banco<code>.cpp, found by its code in the frame's table of banks.
// Layout index 0 identifies the company by its agency and account, 1 by its agreement code; any
// other index is refused. The writer's body is gera_remessa_cobranca_cnab240 (an export of the
// library's list).
//
// A batch numbers its records in 5 digits and a title takes three, so a batch holds at most
// kTitulosPorLote titles; a larger remittance goes in several batches (0001, 0002, ...), each
// with its own header and trailer and its records numbered from 1, and the file trailer counts
// the batches and the file's records. A single batch's trailer carries the totals per wallet
// kind the query delivers (QTDE_ and VALOR_COBRANCA_*); with several, each trailer carries its
// batch's own, worked out from its rows (TIPO_COBRANCA_ORIGINAL and VALOR).
inline constexpr int kTitulosPorLote = 33333;
// The FEBRABAN writer with batches of at most titulosPorLote titles (the writer's body passes
// kTitulosPorLote; tests split small remittances so).
void GravaRemessaCnab240(const GeracaoRemessa& geracao, int titulosPorLote);

// The seven records of the frame for one bank and layout index, each 240 wide: those of batch
// number lote, and the file trailer of a file of lotes batches.
struct LayoutsCnab240 {
    LayoutRegistro headerArquivo;
    LayoutRegistro headerLote;
    LayoutRegistro segmentoP;
    LayoutRegistro segmentoQ;
    LayoutRegistro segmentoR;
    LayoutRegistro trailerLote;
    LayoutRegistro trailerArquivo;
    // Whether the batch trailer carries the totals per wallet kind (a bank whose trailer has
    // none needs no batch's own).
    bool totaisPorLote = true;
};
LayoutsCnab240 MontaLayoutsCnab240(int banco, int indiceLayout, int lote = 1, int lotes = 1);

// A bank's differences from FEBRABAN's table: the tables of one batch, made for the layout
// index, in the bank's form. Each is defined in bancos/Cnab240Banco<code>.cpp and listed in the
// frame's table of banks (RemessaCnab240.cpp).
using DiferencasCnab240 = LayoutsCnab240 (*)(LayoutsCnab240 febraban, int indiceLayout);
LayoutsCnab240 Cnab240Banco1(LayoutsCnab240 febraban, int indiceLayout);
LayoutsCnab240 Cnab240Banco341(LayoutsCnab240 febraban, int indiceLayout);
LayoutsCnab240 Cnab240Banco756(LayoutsCnab240 febraban, int indiceLayout);

// What the frame's fields read, for the banks' differences: a column as a number the way the
// query delivers it (a decimal comma too; an empty or unreadable text is 0), and the second
// character of a column (the "2" of an inscription kind "02").
double NumeroCnab240(const LinhaRegistro& linha, const QString& coluna);
Valor SegundoCaracter(const QString& coluna);

// Writes one file of the frame from the rows of dados: the file header, the rows in batches of at
// most titulosPorLote titles (batch header, segments P, Q and R of every row numbered 1, 2, 3...
// in the batch, batch trailer), the file trailer. layouts(lote, lotes) gives the tables of batch
// lote of a file of lotes batches. A single batch's trailer carries the totals the query delivers
// (read from the first row); with several, a trailer that carries totals (totaisPorLote) carries
// its own batch's. The rows are read with platform::firstRow and platform::nextRow (a query read
// in windows is never held whole) and every record goes to the file as it is built.
using LayoutsDoLote = std::function<LayoutsCnab240(int lote, int lotes)>;
void GravaCnab240(const QString& caminho, platform::Dataset& dados, const LayoutsDoLote& layouts, int titulosPorLote);

// Refuses a remittance without rows: a file with headers and trailers only would tell the bank
// nothing and still be recorded as sent.
void RecusaRemessaVazia(const platform::Dataset& dados);

} // namespace tulva::cob::remessa
