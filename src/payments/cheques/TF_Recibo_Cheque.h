#pragma once

#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payments::cheques {

// The cheque receipts (Q_Recibo), two to an A4 page, to be signed by the payee: the cheque's
// number and bank, its gross amount, additions, discounts and net amount, "Recebemos de" the
// company, the amount in words, the titles it pays, the place and date, and the payee's name,
// address and tax number.
//
// A cheque paying titles gives one receipt per creditor of its titles (the sums of its payments
// to that creditor), for titles of the current company that are not receipts of another origin
// ('REC' species counts only for origin 'F') and, when CONFIG_TULVA.OBRIGATORIO_BANCO_PAGAR is 1,
// that name their bank. A cheque without any payment of a title gives one receipt of its whole
// amount, with the payee's name and no address. Only the movements given, of the account given.
// Courier New 10 points; nothing prints for no rows.
class TF_Recibo_Cheque : public platform::Report {
public:
    // Reads the rows now.
    TF_Recibo_Cheque(platform::Connection& banco, const std::vector<qint64>& movimentos, qint64 conta);

    int linhas() const { return linhas_; }

private:
    std::unique_ptr<platform::TableRowSource> dados_;
    int linhas_ = 0;
};

// "CAMPINAS, 05 de MARÇO de 2024": the company's city in upper case and the date in words.
QString LocalDataRecibo(const QString& cidade, const QDate& data);

} // namespace tulva::payments::cheques
