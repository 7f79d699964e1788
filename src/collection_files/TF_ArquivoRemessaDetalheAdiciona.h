#pragma once

#include "collection_files/TCF_Single_Form7.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::cob {

class TF_ArquivoRemessaDetalhe;
class TF_ArquivoRemessa;

// "Adicionar Instruções na Remessa": the way of choosing (all pending, generated in a period, one
// title, one borderô, titles of closed load folders), optionally one title species; OK stamps
// the remittance on what the way admits (AdicionaInstrucoes).
class TF_ArquivoRemessaDetalheAdiciona : public TCF_Dialog_Form7 {
    Q_OBJECT
public:
    TF_ArquivoRemessaDetalheAdiciona(TF_ArquivoRemessa* console, TF_ArquivoRemessaDetalhe* detalhe, QWidget* parent = nullptr);

    QRadioButton* cxRadioButton1 = nullptr;
    QRadioButton* cxRadioButton2 = nullptr;
    QDateEdit* cxDateEdit1 = nullptr;
    QDateEdit* cxDateEdit2 = nullptr;
    QRadioButton* cxRadioButton3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QRadioButton* cxRadioButton5 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QRadioButton* cxRadioButton4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;

    void AtualizaControles();

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    TF_ArquivoRemessa* console_;
    TF_ArquivoRemessaDetalhe* detalhe_;
};

} // namespace tulva::cob
