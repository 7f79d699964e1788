// "Informe a data": the payment date of the receipts that print one day's payments.
#include "payables/titles/TF_Titulo_Pagar_DataPagamento.h"

#include "payables/titles/RegrasReciboPagar.h"
#include "platform/DBControls.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QPushButton>

namespace tulva::payables::titles {

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
    setWindowTitle(QStringLiteral("Informe a data"));
    platform::FormBuilder ui(this);
    platform::Area a = ui.area(Corpo, platform::Arrange::Form);
    data_pagamento = a.dateEdit(QStringLiteral("data_pagamento"), {}, QStringLiteral("Data Pagamento"));
    data_pagamento->clear();
    resize(280, 120);
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick()
{
    if (data_pagamento->isBlank()) {
        platform::Messages::erro(MensagemDataInvalida());
        data_pagamento->setFocus();
        return;
    }
    accept();
}

} // namespace tulva::payables::titles
