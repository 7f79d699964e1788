#pragma once

#include "bank_files/LayoutRegistro.h"
#include "payments/payment_files/Cnab240Pagamento.h"

#include <QString>

#include <functional>
#include <initializer_list>

namespace tulva::payments {

class ExecucaoRemessaPagamento;
class LinhaArquivo;
struct AjustesTitulo;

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

// The paying company's block of the CNAB 240 headers (Q_Parametro): the registration type as a
// number ("02" is 2), its CNPJ's digits (first 14), the agreement as stored (trimmed; Banco do
// Brasil's headers take its first 9), the agency (first 5) and its digit (first 1), the account
// (first 12), the account digit's first and second characters (upper case) and the company's name
// (first 30, accents out, upper case).
struct EmpresaPagamento240 {
    QString tipoInscricao, cnpj, convenio, agencia, digitoAgencia, conta, digitoConta1, digitoConta2, nome;
    explicit EmpresaPagamento240(const ExecucaoRemessaPagamento& e);
};

// The barcode of segment J, 44 positions: bank, currency "9", check digit, due-date factor,
// amount in 10 and the free field. With a document value the title's own digit and factor;
// without one the boleto core's factor of the date in colunaVencimento (FEBRABAN's, which
// restarts at 1000 after 9999) and the gross, and then the general check digit worked out over
// the 44 positions.
QString CodigoBarrasPagamento(const bank_files::LinhaRegistro& linha, const QString& colunaVencimento);

// The additions and deductions of a title in the CNAB 240 files of Banco do Brasil, Bradesco and
// the registry (a transfer has none): DESPESAS + TAXA_BOLETO + VALOR_MORA + MULTA; ABATIMENTO, the
// title's discount while its date is the payment date or later, and the daily discount for the
// days before the first due date when that is the payment date or later (a missing date reads as
// the earliest).
AjustesTitulo AjustesCnab240(const LinhaArquivo& linha, const ExecucaoRemessaPagamento& execucao);

// The row of an item in Banco do Brasil's records: LinhaItem240 with the item's adjustments
// (AjustesCnab240), the rate of its gross and MORA_OUTRAS_ENTIDADES (VALOR_MORA +
// VALOR_OUTRAS_ENTIDADES), and the writer's own columns (mais).
bank_files::LinhaRegistro LinhaItemBrasil(const LinhaArquivo& linha, const ExecucaoRemessaPagamento& execucao,
                                         const LotesPagamento::Lote& lote, std::function<QString(const QString&)> mais = {});

} // namespace tulva::payments
