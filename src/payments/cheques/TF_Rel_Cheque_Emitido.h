#pragma once

#include "frame/TF_Relatorio_Default.h"
#include "platform/printing/RowSource.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::payments::cheques {

// "Relação Cheques Emitidos" (Q_Relatorio): the cheques of a numbering run, one row per title
// each pays (with its creditor: the supplier, or the client of a title without supplier), and one
// row with its whole amount for a cheque that pays no title (the payee as creditor, code 0);
// ordered by date, creditor, cheque and title, grouped by creditor with the group's total and the
// report's. Letter paper, 8 points, no page footer; nothing prints for no rows.
class TF_Rel_Cheque_Emitido : public frame::TF_Relatorio_Default {
public:
    // Reads the rows of these movements now; nomeBanco is the window's bank name.
    TF_Rel_Cheque_Emitido(platform::Connection& banco, const std::vector<qint64>& movimentos, const QString& nomeBanco);

    int linhas() const { return linhas_; }

private:
    std::unique_ptr<platform::TableRowSource> dados_;
    int linhas_ = 0;
};

} // namespace tulva::payments::cheques
