#pragma once

#include "frame/TF_Single_Form.h"

class QCloseEvent;
class QPlainTextEdit;

namespace tulva::orders {

// "Motivo para Liberação do Pedido": the reason a user gives for enabling an order whose
// customer could not be looked up at SEFAZ. "&Ok" (the exit button, also Esc) confirms, and a
// window left with an empty reason says "Informe um Motivo!" and stays; "&Cancelar" closes
// without a reason. `ok` tells the caller which; the reason is the memo's text as typed (blanks
// count as a reason).
class TF_MotivoSintegra : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MotivoSintegra(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr; // "&Cancelar"
    bool ok = false;

    void B_SairClick() override;
    void SpeedButton1Click();

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tulva::orders
