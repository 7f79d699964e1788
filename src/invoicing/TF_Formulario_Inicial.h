#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tulva::invoicing {

// "Formulário Inicial": the number of the first pre-printed note form, proposed by the browser.
// Accepted by "&OK"; the browser reads Edit1's text.
class TF_Formulario_Inicial : public QDialog {
    Q_OBJECT
public:
    explicit TF_Formulario_Inicial(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
};

} // namespace tulva::invoicing
