#pragma once

// "Motivo Cancelamento Carga MultiCTe": the reason the user gives for cancelling a load on the
// platform. "&Confirmar" accepts a reason of at least 20 characters (a line break counting two)
// and refuses a shorter one with its error, staying open; "&Sair" leaves without a reason.

#include "frame/TF_Single_Form.h"

class QLabel;
class QPlainTextEdit;

namespace tulva::integrations::tms_console {

class TF_MultiCTeMotivoCancelamento : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MultiCTeMotivoCancelamento(QWidget* parent = nullptr);

    // The reason as typed, its lines separated by a carriage return and a line feed.
    QString motivo() const;

    void B_ConfirmarClick();
    void B_SairClick() override;

    QLabel* lblMotivo = nullptr;
    QPlainTextEdit* edtMotivo = nullptr;
    QPushButton* B_Confirmar = nullptr;

protected:
    void FormShow() override;
};

} // namespace tulva::integrations::tms_console
