#pragma once

#include "frame/TF_Detail_Grid.h"

namespace tulva::platform {
class DBEdit;
}

namespace tulva::payments::cheques {

class TF_Impressao_Cheque_Brovanta;

// "Modificar Cheque": the payee of one row of the cheque window's list (the number and the
// amount are shown, not editable). "&OK" writes it into the list only: the movement takes it when
// the cheque's face is printed.
class TF_Impressao_Cheque_Modifica_Brovanta : public frame::TF_Detail_Grid {
    Q_OBJECT
public:
    explicit TF_Impressao_Cheque_Modifica_Brovanta(TF_Impressao_Cheque_Brovanta& janela, QWidget* parent = nullptr);

    platform::DBEdit* DBEdit1 = nullptr;   // DOCUMENTO
    platform::DBEdit* DBEdit3 = nullptr;   // VALOR
    platform::DBEdit* DBEdit2 = nullptr;   // NOMINAL
};

} // namespace tulva::payments::cheques
