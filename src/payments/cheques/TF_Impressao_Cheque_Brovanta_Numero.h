#pragma once

#include "frame/TFilter.h"

class QLineEdit;

namespace tulva::payments::cheques {

// "Informe o número da cópia cheque...": the copy number of the first cheque of a copy listing.
class TF_Impressao_Cheque_Brovanta_Numero : public frame::TFilter {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Brovanta_Numero(QWidget* parent = nullptr);

    QLineEdit* AdrockSpinEdit1 = nullptr;   // "Cópia", 0 at first

    int Numero() const;
};

} // namespace tulva::payments::cheques
