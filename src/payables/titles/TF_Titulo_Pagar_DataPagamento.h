#pragma once

#include "frame/TFilter.h"

#include <QString>

namespace tulva::platform {
class DBDateEdit;
}

namespace tulva::payables::titles {

// "Informe a data": the payment date whose payments the receipts of layouts C and D print. Made
// with the payables list, which owns it. OK with a blank date says "Informe uma data válida !",
// gives the date the focus and stays open; otherwise it closes with the OK result.
class TF_Titulo_Pagar_DataPagamento : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr);

    platform::DBDateEdit* data_pagamento = nullptr; // "Data Pagamento", dd/mm/yyyy, no time
    // "N": the receipts read what the titles paid; "S": the paid values of the payment
    // transactions under the selection keys 99 and 12.
    QString v_lista_valor_liquidado = QStringLiteral("N");
    // The total layouts C and D write, set back to 0 for every receipt.
    double v_valor_titulo = 0;

    void B_OKClick() override;
};

} // namespace tulva::payables::titles
