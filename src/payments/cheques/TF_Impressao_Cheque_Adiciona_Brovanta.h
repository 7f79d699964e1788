#pragma once

#include "frame/TF_Single_Form.h"

#include <QDate>

#include <optional>

class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::payments::cheques {

class TF_Impressao_Cheque_Brovanta;

// "Adicionar Cheques": puts cheque movements of the window's account into its list. "Não
// Impressos" lists the cheques not numbered yet that are not in the list to print; "Impressos"
// the numbered ones of a period (both dates included, each a whole day). "&OK" (the exit button,
// also Esc and a double click on the list) adds the current cheque of the list and the dialog
// stays open for the next; a cheque already in the list to print is refused with "Este registro
// já existe !". "&Cancela" closes.
class TF_Impressao_Cheque_Adiciona_Brovanta : public frame::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Adiciona_Brovanta(TF_Impressao_Cheque_Brovanta& janela, QWidget* parent = nullptr);

    QGroupBox* AdrockRadioGroup1 = nullptr;
    QRadioButton* RB_NaoImpressos = nullptr;   // item 0
    QRadioButton* RB_Impressos = nullptr;      // item 1
    QLineEdit* AdrockDateTimeEdit1 = nullptr;  // start of the period, "dd/mm/aaaa"
    QLineEdit* AdrockDateTimeEdit2 = nullptr;  // end of the period
    QPushButton* b_executa = nullptr;
    QPushButton* b_cancela = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    platform::Query* Q_Nao_Impresso = nullptr;
    platform::Query* Q_Impresso = nullptr;
    platform::DataSource* DS_Nao_Impresso = nullptr;
    platform::DataSource* DS_Impresso = nullptr;

    // The item chosen: 0 "Não Impressos", 1 "Impressos".
    int ItemIndex() const;

    void AdrockRadioGroup1Click();
    void b_executaClick();

protected:
    void B_SairClick() override;

private:
    // The date typed in a box; nullopt when the box is empty. A text that is no date is refused.
    std::optional<QDate> Data(const QLineEdit* caixa) const;
    platform::Query* ListaMostrada() const;

    TF_Impressao_Cheque_Brovanta& janela_;
};

} // namespace tulva::payments::cheques
