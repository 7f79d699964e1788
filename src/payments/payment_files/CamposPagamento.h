#pragma once

#include "bank_files/LayoutRegistro.h"
#include "payments/payment_files/LinhaArquivo.h"
#include "platform/Currency.h"

#include <QString>

namespace tulva::payments {

class ExecucaoRemessaPagamento;

// What the payment layouts' tables share.

// An amount column in whole cents (TextosPagamento.h's Centavos), to be filled with zeros. A
// negative amount refuses the item, naming the field and the title: no bank reads a sign in a
// numeric field, and a minus written there would shift the record.
bank_files::Valor Centavos(const QString& coluna);
// The same for an amount the writer works out (the row's extra column of that name).
QString CentavosDoCampo(const bank_files::LinhaRegistro& linha, const QString& coluna);

// A date column (the server's date or timestamp) written in a format ("ddMMyy", "ddMMyyyy");
// empty when the column is, to be filled with zeros. A text that is no date refuses the item.
bank_files::Valor Data(const QString& coluna, const QString& formato);
QString DataDoCampo(const bank_files::LinhaRegistro& linha, const QString& coluna, const QString& formato);

// The text of an amount as an extra column of a row carries it (point, four decimals).
QString TextoValor(platform::Currency valor);

// The additions and deductions of a title, as the PAGFOR and Safra layouts work them out (the
// payment date P is Q_Pagamento's DATA_PAGAMENTO, "today" the run's moment; a missing date reads
// as the earliest one); both are 0 for a transfer, and for a boleto (boleto) whose VALOR_DOCUMENTO
// is 0:
// - additions: DESPESAS when the title is not late (DIAS_ATRASO 0 or less); late, MULTA +
//   VALOR_MORA without DESPESAS, else DESPESAS + MULTA when MULTA is above 0, else DESPESAS +
//   VALOR_MORA when MORA_DIARIA is above 0, else DESPESAS;
// - the title's discount: DESCONTO, or VALOR_BRUTO × DESCONTO / 100 for TIPO_DESCONTO "P";
//   the daily discount: DESCONTO_DIARIO × the days from today to DATA_VENCIMENTO_ORIGINAL when
//   that date is P or later and DESCONTO_DIARIO is above 0;
// - deductions without an abatement: the title's discount when DATA_DESCONTO1 is P or later,
//   plus the daily discount; with one (ABATIMENTO above 0): ABATIMENTO plus the title's discount
//   when DATA_DESCONTO1 is P or later and DESCONTO above 0, else plus the daily discount.
struct AjustesTitulo {
    platform::Currency acrescimos;
    platform::Currency descontos;
};
AjustesTitulo AjustesPagfor(const LinhaArquivo& linha, const ExecucaoRemessaPagamento& execucao, bool boleto);

// The modality of a row, trimmed.
QString Modalidade(const LinhaArquivo& linha);

} // namespace tulva::payments
