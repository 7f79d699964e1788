#pragma once

#include "frame/TF_DetailGrid2.h"

namespace tulva::platform {
class DBEdit;
class DBRadioGroup;
} // namespace tulva::platform

namespace tulva::payables::banks {

class TF_TipoCodBar;

// "Detalhes Pagamento Eletrônico": one field of a barcode type's layout
// (F_TipoCodBar.Q_Config_Boleto): the modality column it fills, its label, where it starts and
// how long it is, in the barcode or in the digitable line. The name must be a column of
// TULVA_FIN.TITULO_PAGAR_MODALIDADE, as written there (upper case): leaving the field with
// another name tells so and changes nothing; saving it is refused.
class TF_Config_Boleto : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Config_Boleto(TF_TipoCodBar* tipo);

    platform::DBEdit* edtOrdem = nullptr;
    platform::DBEdit* edtCampo = nullptr;
    QPushButton* psqCampo = nullptr;
    platform::DBEdit* edtDescricao = nullptr;
    platform::DBEdit* edtPosicao = nullptr;
    platform::DBEdit* edtTamanho = nullptr;
    platform::DBRadioGroup* rgTipo = nullptr;

    // The lookup of the modality columns; the chosen name goes into the field.
    void PesquisaCampo();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void saiCampo();
};

// The refusal of a name that is not a modality column.
extern const QString kCampoInvalido;

} // namespace tulva::payables::banks
