#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

#include <optional>

class QObject;

namespace tulva::platform {
class UpdateSql;
}

namespace tulva::payables::detail {

// The modality rows of a payable as the detail window lists and writes them (Q_Titulo_Modalidade):
// every stored column of TULVA_FIN.TITULO_PAGAR_MODALIDADE, the favoured account, person type and
// PIX key a row lacks taken from the supplier or else from its entity's first active account, the
// names and payment layout of the supplier's and the paying bank, the social-security payment
// code, the three totals over the title's rows (settled, rejected by the bank, all) and the four
// 12-character blocks of the typed line. Parameter :titulo.
QString SqlTituloModalidade();
// The update object of that query (Upd_Titulo_Modalidade): every stored column inserted, and
// updated by ID_TITULO_PAGAR_MODALIDADE; a row deleted by its old ID_TITULO_PAGAR_MODALIDADE.
platform::UpdateSql* CriaUpdTituloModalidade(QObject* dono);

// Q_Total_Modalidade, read from the database (not from cached rows): the sum of the title's rows
// less those the bank rejected, and the sum of the rows a payment already refers to; 0 and 0 for
// a title without rows.
struct TotaisModalidade {
    double valorTotal = 0;
    double valorModalidadeBaixada = 0;
};
QString SqlTotalModalidade();
TotaisModalidade LeTotaisModalidade(platform::Connection& banco, const QVariant& titulo);

// The payment history of a payable, five parts: bank payments (the optional block FILTRO keeps
// those made outside any modality row), invoice settlements, settlements awaiting approval, and
// each reversal twice (on the reversed movement, ESTORNO 0, and on the movement it generated,
// ESTORNO 1). Every row has the grid's and the print's columns (date, kind, who and when, bank,
// branch and account, document, additions, discounts, net and gross values, reconciliation,
// currency symbol, quotation, note) and, equal on every row, VALOR_ABERTO (the title's open
// value today, in reais for a title in another currency) and VALOR_LIQUIDADO (the net values of
// the approved rows, a reversal's two lines included). Parameter :titulo. The block is off in
// the text returned.
QString SqlHistoricoBaixa();
// The gross value of the payments made outside any modality row: the history with FILTRO on,
// VALOR_BRUTO summed with the ESTORNO rows subtracted (a reversal's two lines cancel out); 0 when
// there are none. One statement.
double Total_Baixas_Sem_Modalidade(platform::Connection& banco, const QVariant& titulo);

// "Valor Carteira" of the modality tab: the portfolio value (the title's net amount today, 0 for a
// settled title, less its payments made outside any modality row) and the remainder (the
// portfolio value less the rows entered and not rejected). VALOR_CARTEIRA takes the portfolio
// value when the title has no row, the remainder when it has rows and the portfolio value is
// above 0, never below 0; nothing otherwise.
struct CarteiraModalidade {
    double carteira = 0;
    double restante = 0;
    std::optional<double> valorCarteira;
};
CarteiraModalidade CalculaCarteira(double valorLiquidoHoje, double totalBaixasSemModalidade, bool temLinhas,
                                   double valorTotalLancado, double valorTotalRejeitado);

} // namespace tulva::payables::detail
