#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace tulva::payables::titles {

// The six receipt layouts the setting IMPRIME_RECIBO_PAGAR chooses between.
enum class LeiauteRecibo { A, B, C, D, E, F };

// The layout of a setting's value: "LAYOUT_B", "LAYOUT_F", "LAYOUT_E", "LAYOUT_C" and "LAYOUT_D"
// compared in this order, exactly as written; any other value (none, another text) is layout A.
LeiauteRecibo LeiauteDoRecibo(const QVariant& configuracao);
// Layouts C and D print the payments of one date, asked in the payment-date dialog.
inline bool PedeDataPagamento(LeiauteRecibo l) { return l == LeiauteRecibo::C || l == LeiauteRecibo::D; }

// The receipt queries' :data: the date chosen in the dialog when it lies between 01/01/1970 and
// today plus 3650 days, else a null date (the receipt then writes today as its date).
QVariant DataDoRecibo(const QDate& escolhida, const QDate& hoje);

// Layout C's reference text from the first payment of the party on the chosen date: a single
// settlement is "total" when it fell on the title's settlement date, else "parcial"; of several,
// the one on the settlement date is "final", the others "parcial"; no settlement, no text.
QString TextoReferencia(int qtdBaixas, const QDate& dataPagamento, const QDate& dataBaixa);

// An amount as the receipts show it in figures: thousands with ".", two decimals after ",",
// "-" before a negative amount ("1.234,56").
QString ValorRecibo(double valor);
// The amount in words between parentheses: "(mil duzentos e trinta e quatro reais e cinquenta e
// seis centavos)".
QString ExtensoRecibo(double valor);

// The dialog's OK: a blank payment date is refused with this text.
inline QString MensagemDataInvalida() { return QStringLiteral("Informe uma data válida !"); }

} // namespace tulva::payables::titles
