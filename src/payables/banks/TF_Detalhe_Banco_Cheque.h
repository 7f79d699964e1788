#pragma once

#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class Database;
class DBEdit;
class DBLookupComboBox;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::payables::banks {

struct DialogoCheque;

// The seven dialogs that place a part of the cheque (TF_Detalhe_Banco_Cheque_Valores ...
// TF_Detalhe_Banco_Cheque_Vencimento, kDialogosCheque): "Linha" and "Coluna" of the part and,
// for the year and the due date, one more control, bound to the bank row in memory, so that
// what is typed is stored or dropped with the bank. "&Sair" stores the edit in progress first.
class TF_Detalhe_Banco_Cheque : public frame::TF_Single_Form {
    Q_OBJECT
public:
    TF_Detalhe_Banco_Cheque(const DialogoCheque& dialogo, platform::DataSource* banco, platform::Database* database,
                            QWidget* parent = nullptr);

    const DialogoCheque& Dialogo() const { return dialogo_; }
    platform::DBEdit* edtLinha = nullptr;
    platform::DBEdit* edtColuna = nullptr;
    platform::DBLookupComboBox* cbQtdCaracteres = nullptr; // the year's digits: 4 "4 - AAAA", 2 "2 - AA"
    platform::Query* Q_QtdCaracteres = nullptr;
    platform::DBEdit* edtDescricao = nullptr;              // the text before the due date

protected:
    void FormShow() override;
    void B_SairClick() override;

private:
    const DialogoCheque& dialogo_;
};

} // namespace tulva::payables::banks
