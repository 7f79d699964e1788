#pragma once

#include "frame/TF_DetailGrid2.h"

class QLabel;

namespace tulva::platform {
class DBCheckBox;
class DBEdit;
class DBRadioGroup;
class DBText;
} // namespace tulva::platform

namespace tulva::payables::banks {

class TF_Banco_Detalhe;

// "Banco Extrato Bancário": one statement text of the bank (F_Banco_Detalhe.Q_HistConcBanco)
// with the bank histories of its credit and debit lines. Each history is looked up among the
// histories of its kind ("C" or "D", by their movement species) and checked when its field is
// left: a code not registered or of the other kind is refused and the focus stays.
class TF_Banco_Detalhe_Extrato_Bancario : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe* detalhe);

    platform::DBRadioGroup* rgFormaBusca = nullptr;
    platform::DBEdit* edtDescricao = nullptr;
    platform::DBEdit* edtHistoricoCredito = nullptr;
    QPushButton* psqHistoricoCredito = nullptr;
    platform::DBText* lblHistoricoCredito = nullptr;
    platform::DBEdit* edtHistoricoDebito = nullptr;
    QPushButton* psqHistoricoDebito = nullptr;
    platform::DBText* lblHistoricoDebito = nullptr;
    platform::DBCheckBox* chkAtualizaExtrato = nullptr;

    // The lookup of the histories of one kind ('C' or 'D'); a chosen code is written and checked.
    void PesquisaHistorico(QChar tipo);

protected:
    void FormShow() override;
    void B_NovoClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saiHistorico(QChar tipo);
    TF_Banco_Detalhe* detalhe_;
};

} // namespace tulva::payables::banks
