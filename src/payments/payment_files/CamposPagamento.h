#pragma once

#include "bank_files/LayoutRegistro.h"
#include "payments/payment_files/LinhaArquivo.h"
#include "platform/Currency.h"

#include <QString>

#include <initializer_list>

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

// The digits of a column, then their first n (the kit's treatment would cut the text first, and a
// punctuated number would lose digits).
bank_files::Valor Digitos(const char* coluna, int primeiros);

// The text of an amount as an extra column of a row carries it (point, four decimals).
QString TextoValor(platform::Currency valor);

// The amounts of an item, in four parts, as the payment layouts of the banks work them out (the
// payment date P is Q_Pagamento's DATA_PAGAMENTO, "today" the run's moment; a missing date reads as
// the earliest one, never on or after P). All four are 0 for a transfer (TIPO "T"). For a title:
// - additions: acrescimos1 DESPESAS when it is not 0; a late title (DIAS_ATRASO above 0) without
//   DESPESAS takes MULTA in acrescimos1 and VALOR_MORA in acrescimos2; with DESPESAS, acrescimos2
//   is MULTA when it is above 0, else VALOR_MORA when MORA_DIARIA is above 0;
// - the title's discount: DESCONTO, or VALOR_BRUTO × DESCONTO / 100 for TIPO_DESCONTO "P"; the
//   daily discount: DESCONTO_DIARIO × the days from today to DATA_VENCIMENTO_ORIGINAL, when that
//   date is P or later and DESCONTO_DIARIO is above 0. Once today is past that date the days are
//   none: a discount for paying early never turns into a charge;
// - deductions without an abatement (ABATIMENTO 0 or less): descontos1 the title's discount when
//   DATA_DESCONTO1 is P or later, descontos2 the daily discount; with one: descontos1 ABATIMENTO
//   and descontos2 the title's discount when DATA_DESCONTO1 is P or later and DESCONTO is above 0,
//   else the daily discount.
// A = acrescimos1 + acrescimos2, D = descontos1 + descontos2, G = VALOR_BRUTO and the title's value
// V = G − A + D.
struct ValoresItem {
    platform::Currency acrescimos1, acrescimos2, descontos1, descontos2;
    platform::Currency bruto;
    platform::Currency acrescimos() const { return acrescimos1 + acrescimos2; }
    platform::Currency descontos() const { return descontos1 + descontos2; }
    platform::Currency titulo() const { return bruto - acrescimos() + descontos(); }
};
ValoresItem ValoresDoItem(const LinhaArquivo& linha, const ExecucaoRemessaPagamento& execucao);

// The additions and deductions of a title in the PAGFOR and Safra layouts: those of ValoresDoItem,
// both 0 for a boleto (boleto) whose VALOR_DOCUMENTO is 0.
struct AjustesTitulo {
    platform::Currency acrescimos;
    platform::Currency descontos;
};
AjustesTitulo AjustesPagfor(const LinhaArquivo& linha, const ExecucaoRemessaPagamento& execucao, bool boleto);

// The rate of a DARF Simples (and of the tax guides that carry one): valor over the accumulated
// gross revenue, times 10000, to the nearest whole number, an exact half to the even neighbour;
// worked out from the amounts' own digits. 0 when the revenue is 0 or less.
qint64 PercentualReceita(platform::Currency valor, platform::Currency receita);

// The modality of a row, trimmed (MODALIDADE_PAGAMENTO), as the writer or the record builder reads it.
QString Modalidade(const LinhaArquivo& linha);
QString Modalidade(const bank_files::LinhaRegistro& linha);

// What the banks' checks test.
// The code (a modality, a document type) is one of codigos.
bool Em(const QString& modalidade, std::initializer_list<const char*> codigos);
// The favoured bank is 237 (CODIGO_BANCO_FORNECEDOR read as a number).
bool Favorecido237(const LinhaArquivo& linha);
// Any of the favoured party's agency, agency digit, account and account digit is empty.
bool ContaIncompleta(const LinhaArquivo& linha);
// A title of modality 01 and document type 01 or 03 whose short number (NumeroTituloCurto) is
// not a number.
bool NumeroTituloInvalido(const LinhaArquivo& linha);

} // namespace tulva::payments
