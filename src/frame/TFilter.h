#pragma once

#include "frame/TF_Global_Form.h"

namespace tulva::frame {

// Small OK/Cancel dialog, centred: "&OK" (B_OK) and "&Cancela" (B_Cancela) close it with the
// matching result; a descendant's B_OKClick replaces the base's (and may refuse to close). The
// caller reads the inputs after it closes.
class TFilter : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);

    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;

protected:
    virtual void B_OKClick() { accept(); }
    virtual void B_CancelaClick() { reject(); }
};

// Generation-5 dialog: "&OK" (SpeedButton2) and "&Cancela" (SpeedButton1) set the result and close.
class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
};

} // namespace tulva::frame
