#pragma once

#include "frame/TF_DetailGrid2.h"

#include <QPointer>

namespace tulva::platform {
class DBEdit;
class DBRadioGroup;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe;

// "Detalhes Desconto": one discount of the note, the current row of the header's Q_Desconto
// (through DS_Desconto), opened by the "Adi&ciona" of the discounts' pop-up menu on "Corpo da
// Nota".
class TF_Nota_Avulsa_Detalhe_Desconto : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Desconto(TF_Nota_Avulsa_Detalhe* cabecalho);

    platform::DBRadioGroup* rgTipo = nullptr; // "Promocional" PR, "Especial" ES, "Concedido" CO, "Troca" TR
    platform::DBEdit* edtPercentual = nullptr;
    platform::DBEdit* edtValor = nullptr;

    // Leaving the percentage: the value is that share of the note's products (TOTAL_PRODUTOS).
    void edtPercentualExit();

private:
    TF_Nota_Avulsa_Detalhe* cabecalho_;
};

// The discount window while the header exists, empty otherwise.
extern QPointer<TF_Nota_Avulsa_Detalhe_Desconto> F_Nota_Avulsa_Detalhe_Desconto;

} // namespace tulva::manual_notes
