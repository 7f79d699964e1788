#pragma once

#include "frame/TF_DetailGrid2.h"

class QLabel;

namespace tulva::platform {
class DBCheckBox;
class DBDateEdit;
class DBEdit;
class DBRadioGroup;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::integrations::freight {

class TF_Fretes_CTRC_Detalhe;

// "Frete CTRC - Notas Fiscais Transportadas": one note a bill carries, on the editor's list of
// notes (its Q_Notas): the company's own NF-e (chosen by lookup among the bill company's
// authorised notes, its key shown), another issuer's NF-e by its access key, or a paper note of
// model 1A with its values. Changing the model clears the note's fields; every note of a bill has
// the model of its first stored note, and a model-1A note is never the company's own.
class TF_Frete_CTRC_Nota : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* editor);
    ~TF_Frete_CTRC_Nota() override;

    platform::DBRadioGroup* rgModelo = nullptr;
    QWidget* pnlNFe = nullptr;
    platform::DBCheckBox* cbNotaPropria = nullptr;
    QWidget* pnlPropria = nullptr;
    platform::DBEdit* edtNotaSaida = nullptr;
    QPushButton* btnNotaSaida = nullptr;
    QLabel* lblChaveAcesso = nullptr;
    QWidget* pnlTerceiros = nullptr;
    platform::DBEdit* edtChaveAcessoNFe = nullptr;
    QWidget* pnlModelo1A = nullptr;
    platform::DBDateEdit* edtDataEmissao = nullptr;
    platform::DBEdit* edtCFOP = nullptr;
    platform::DBEdit* edtSerie = nullptr;
    platform::DBEdit* edtDocumento = nullptr;
    platform::TNumEdit* edtBaseIcms = nullptr;
    platform::TNumEdit* edtIcms = nullptr;
    platform::TNumEdit* edtBaseIcmsSt = nullptr;
    platform::TNumEdit* edtIcmsSt = nullptr;
    platform::TNumEdit* edtTotalProdutos = nullptr;
    platform::TNumEdit* edtTotalNF = nullptr;

    // The panels of the model and of whose note it is.
    void AplicaPaineis();
    // The note's fields emptied, as a change of model does.
    void LimparCampos();
    void btnNotaSaidaClick();
    // The own note's key, among the notes of the bill's company (of the note's series, when it has
    // one), shown beside the number and in the list.
    void NotaSaidaExit();
    // The list's before-post: the model rule.
    void Q_NotasBeforePost();

protected:
    void FormShow() override;

private:
    TF_Fretes_CTRC_Detalhe* editor_;
    QString modeloMostrado_;
};

} // namespace tulva::integrations::freight
