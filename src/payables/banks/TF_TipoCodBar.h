#pragma once

#include "frame/TF_DetailGrid2.h"

#include <memory>

namespace tulva::platform {
class DBCheckBox;
class DBEdit;
class DBGrid;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::payables::banks {

class TF_Banco_Detalhe;
class TF_Config_Boleto;

// "Tipo de CodBar": one barcode type of the bank (F_Banco_Detalhe.Q_TipoCodBar) with the list of
// its fields, barcode ones first, each opened in the field dialog. At most one default a bank:
// the save refuses a second one, as the database does beneath it. A field row is only written
// for a stored type: the type is saved first (and put back into editing).
class TF_TipoCodBar : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_TipoCodBar(TF_Banco_Detalhe* detalhe);
    ~TF_TipoCodBar() override;

    platform::DBEdit* edtCodigo = nullptr;
    platform::DBEdit* edtDescricao = nullptr;
    platform::DBCheckBox* chkPadrao = nullptr;
    platform::Query* Q_Config_Boleto = nullptr;
    platform::UpdateSql* Upd_Config_Boleto = nullptr;
    platform::DataSource* DS_Config_Boleto = nullptr;
    platform::DBGrid* grdConfig = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;

    TF_Config_Boleto* F_Config_Boleto() const { return config_.get(); }

    // The field buttons: "Exclui" deletes the current field; "Adiciona" and "Modifica" open the
    // field dialog on a new or the current row, then reopen the list on the row that was current.
    void ChamaCadastroConfigBoleto(QPushButton* botao);
    void Grava() override;

protected:
    void FormShow() override;

private:
    void reabreCampos();
    TF_Banco_Detalhe* detalhe_;
    std::unique_ptr<TF_Config_Boleto> config_;
};

} // namespace tulva::payables::banks
