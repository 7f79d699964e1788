#pragma once

#include "bank_files/LayoutRegistro.h"

#include <QString>

#include <initializer_list>

namespace tulva::payments {

class ExecucaoRemessaPagamento;

// Banco do Brasil's CNAB 240 supplier-payment records, with the bank's code in positions 1-3 (the
// Real's file is written in this layout with its own code and a few fields of its own, its
// `trocando`). The records read the item's row and the extra columns its writer answers:
// NUMERO_LOTE (the batch), DATA_PAGAMENTO (Q_Pagamento's), ACRESCIMOS and DESCONTOS (the item's
// additions and deductions), VALOR_NOMINAL (the gross less the additions plus the deductions),
// MORA_OUTRAS_ENTIDADES and PERCENTUAL_RECEITA (the DARF Simples rate); the batch records read
// LotesPagamento's batch row.
struct LayoutsBrasil {
    bank_files::LayoutRegistro headerArquivo, headerLote;
    bank_files::LayoutRegistro segmentoA, segmentoB, segmentoJ, segmentoJ52, segmentoO, segmentoW;
    bank_files::LayoutRegistro darf, gps, darfSimples, darj, gare;
    bank_files::LayoutRegistro trailerLote, trailerArquivo;
};
LayoutsBrasil MontaLayoutsBrasil(const ExecucaoRemessaPagamento& e, const QString& banco);

// Segment N: positions 1-132 for every tax, 133-230 in the tax's layout (doTributo), 231-240 blank.
bank_files::LayoutRegistro SegmentoNBrasil(const QString& banco, const QString& nome, std::initializer_list<bank_files::Campo> doTributo);

} // namespace tulva::payments
