#pragma once

#include "frame/TF_DetailGrid2.h"
#include "frame/TF_EntryGrid2.h"

#include <memory>

class QRadioButton;

namespace tulva::platform {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
}

namespace tulva::receivables::devolucoes {

class TF_MotivoDevolucaoDetalhe;

// "Motivo Devolução": the register of sales-return reasons (TULVA_VEN.MOTIVO_DEVOLUCAO_VENDA),
// active or inactive ones as the radio group chooses; New, Change and Delete go through the
// record window, which it owns.
class TF_MotivoDevolucao : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucao(QWidget* parent = nullptr);
    ~TF_MotivoDevolucao() override;

    QRadioButton* rbAtivo = nullptr;   // "Ativo" (ATIVO 1), chosen at first
    QRadioButton* rbInativo = nullptr; // "Inativo" (ATIVO 0)
    TF_MotivoDevolucaoDetalhe* Detalhe() const { return detalhe_.get(); }

    // The list again with the reasons of the chosen state; the grid takes the focus.
    void RadioGroup1Click();
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

protected:
    void FormShow() override;

private:
    void reabreLista();
    std::unique_ptr<TF_MotivoDevolucaoDetalhe> detalhe_;
};

// "Motivo Devolução Detalhe": one reason, on the list's row.
class TF_MotivoDevolucaoDetalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista);

    QLabel* lblCodigo = nullptr;
    platform::DBEdit* edtDescricao = nullptr;
    platform::DBCheckBox* chkQuebraPeso = nullptr;
    platform::DBCheckBox* chkConfirmarMotivo = nullptr;
    platform::DBCheckBox* chkAtivo = nullptr;
    platform::DBLookupComboBox* cbSetorOcorrencia = nullptr;
    platform::Query* qrySetorOcorrenciaDevolucao = nullptr;

protected:
    void FormShow() override;
    void closeEvent(QCloseEvent* event) override;

private:
    TF_MotivoDevolucao* lista_;
};

} // namespace tulva::receivables::devolucoes
