#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QPointer>

namespace tulva::platform {
class DBEdit;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe_Item;

// "Detalhes Serviços Exportação": one shipment reference of an export-lot item, the current row of
// the item window's Q_ItemExportacaoSaida. The shipment's key has its lookup (button and F3): the
// authorised lot-formation shipments of the item's material no export row references; its exit
// fills the shipment's data and lot balance, or refuses one without balance.
class TF_NotaAvulsaDetalheItemExportacaoRemessa : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_NotaAvulsaDetalheItemExportacaoRemessa(TF_Nota_Avulsa_Detalhe_Item* item);

    platform::DBEdit* edtNumeroRE = nullptr;
    platform::DBEdit* edtChaveNotaSaida = nullptr;
    platform::DBEdit* edtQuantidadeExportada = nullptr;
    QPushButton* b_notaSaida = nullptr;
    // The row's shipment when the window was shown: an unchanged key is not looked up again.
    double vOldSequencialNotaSaida = 0;

    void b_notaSaidaClick();
    void edtChaveNotaSaidaExit();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF_Nota_Avulsa_Detalhe_Item* item_;
};

extern QPointer<TF_NotaAvulsaDetalheItemExportacaoRemessa> F_NotaAvulsaDetalheItemExportacaoRemessa;

} // namespace tulva::manual_notes
