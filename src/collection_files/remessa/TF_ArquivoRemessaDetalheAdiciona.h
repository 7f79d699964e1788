#pragma once

#include "collection_files/base/TCF_Single_Form7.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace tulva::cob {
class TtlPesquisa;
}

namespace tulva::cob::remessa {

class TF_ArquivoRemessaDetalhe;
class TF_ArquivoRemessa;

// "Adicionar Instruções na Remessa": the way of choosing (all pending, generated in a period, one
// title, one borderô, titles of closed load folders), optionally one title species; OK stamps
// the remittance on what the way admits (AdicionaInstrucoes). The title, species and borderô boxes
// have their lookups (tlPesquisa1, tlPesquisa2, tlPesquisa3), enabled with their boxes.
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
    TtlPesquisa* tlPesquisa1 = nullptr;
    QRadioButton* cxRadioButton5 = nullptr;
    QLineEdit* Edit3 = nullptr;
    TtlPesquisa* tlPesquisa3 = nullptr;
    QRadioButton* cxRadioButton4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TtlPesquisa* tlPesquisa2 = nullptr;
    QLabel* Label1 = nullptr;

    void AtualizaControles();
    void CheckBox1Click();

protected:
    void FormShow() override;
    void B_OKClick() override;

private:
    TF_ArquivoRemessa* console_;
    TF_ArquivoRemessaDetalhe* detalhe_;
};

} // namespace tulva::cob::remessa
