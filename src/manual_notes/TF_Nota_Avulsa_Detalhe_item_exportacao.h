#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QPointer>

namespace tulva::platform {
class DBEdit;
}

namespace tulva::manual_notes {

class TF_Nota_Avulsa_Detalhe_Item;

// "Detalhes Serviços Exportação": one entry-note reference of an export item, the current row of
// the item window's Q_ItemExportacao. The entry note's key has its lookup (button and F3): the
// purchases of the item's material with a balance; its exit fills the note's data or refuses a
// note without balance.
class TF_Nota_Avulsa_Detalhe_item_exportacao : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_item_exportacao(TF_Nota_Avulsa_Detalhe_Item* item);

    platform::DBEdit* edtNumeroRE = nullptr;
    platform::DBEdit* edtChaveNotaEntrada = nullptr;
    platform::DBEdit* edtQuantidadeExportada = nullptr;
    QPushButton* b_notaEntrada = nullptr;

    void b_notaEntradaClick();
    void edtChaveNotaEntradaExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TF_Nota_Avulsa_Detalhe_Item* item_;
};

extern QPointer<TF_Nota_Avulsa_Detalhe_item_exportacao> F_Nota_Avulsa_Detalhe_item_exportacao;

} // namespace tulva::manual_notes
