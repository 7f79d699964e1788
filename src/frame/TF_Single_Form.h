#pragma once

#include "frame/TF_Global_Form.h"

class QAction;

namespace tulva::frame {

// Plain window: the tool bar holds the exit button "&Sair" (B_Sair), which Esc presses through the
// pop-up menu item Sair1. A descendant may give B_Sair another caption or handler.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* parent = nullptr);

    QPushButton* B_Sair = nullptr;
    QAction* Sair1 = nullptr;

protected:
    virtual void B_SairClick() { close(); }
};

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QPushButton* B_Sair = nullptr;
    QAction* Sair1 = nullptr;

protected:
    virtual void B_SairClick() { close(); }
};

// Consultation windows: a plain window; the generation-5 one adds its query tool bar.
class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consult_Form(QWidget* parent = nullptr) : TF_Single_Form(parent) {}
};

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QPushButton* B_Localiza = nullptr;
    QPushButton* b_detalhe = nullptr;
    QPushButton* b_imprime = nullptr;
    QPushButton* b_grafico = nullptr;
};

} // namespace tulva::frame
