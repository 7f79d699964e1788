#pragma once

// "Formulário de Confirmação": before notes print on pre-printed forms the user types the number
// of the first note, which must be the one the system expects, so the paper in the printer is in
// step with the numbering. The caller sets `v_numero_nota`, shows the dialog and prints only when
// it was accepted.

#include "frame/TF_Single_Form.h"

class QLineEdit;

namespace tulva::fiscal_docs::dialogs {

class TF_eDocValidaNumeroNota : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocValidaNumeroNota(QWidget* parent = nullptr);

    double v_numero_nota = 0;
    // "&OK": an empty box or another number is refused and the dialog stays open.
    void B_OKClick();

    QLineEdit* Edit1 = nullptr;
    QPushButton* B_OK = nullptr;
};

} // namespace tulva::fiscal_docs::dialogs
