#pragma once

#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace tulva::invoicing {

// The invoicing console's print dialog: the romaneio range, the first and last boleto number, the
// bank (0: any), the base date and the print method ("M" matrix). Accepted by "&OK".
class TF_Faturamento_Impressao : public QDialog {
    Q_OBJECT
public:
    explicit TF_Faturamento_Impressao(QWidget* parent = nullptr);

    QLineEdit* edRomaneioInicial = nullptr;
    QLineEdit* edRomaneioFinal = nullptr;
    QLineEdit* edPrimeiroBoleto = nullptr;
    QLineEdit* edUltimoBoleto = nullptr;
    QLineEdit* edBanco = nullptr;
    QDateEdit* edDataBase = nullptr;
    QComboBox* cbMetodo = nullptr; // "M" matrix, "L" laser
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
};

} // namespace tulva::invoicing
