#pragma once

#include "frame/TF_DetailGrid5.h"

namespace tulva::platform {
class DBEdit;
class DBText;
} // namespace tulva::platform

namespace tulva::entry_notes::items {

class TF_Nota_Entrada_Detalhe_Item_Novo;

// "Adição": one import addition of the item, the current row of the item window's Q_Adicao (its
// MainTable, every control on DS_Adicao), opened by the import tab's add and change through the
// additions slot. The number, the manufacturer (an active supplier, by its code, with its lookup)
// and the discount. A row without number or without a valid active manufacturer is not posted.
class TF_NotaEntradaDetalheItemAdicao_Novo : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_NotaEntradaDetalheItemAdicao_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item);
    void B_CodFabricanteClick();
    void DBEdtCodFabricanteExit();
    // ---- controls
    platform::DBEdit* DBEdit1 = nullptr;            // NUMERO_ADICAO
    platform::DBEdit* DBEdtCodFabricante = nullptr; // CODIGO_FORNECEDOR
    QPushButton* B_CodFabricante = nullptr;
    platform::DBText* DBTxtEsportador = nullptr;    // RAZAO_SOCIAL_FABRICANTE
    platform::DBEdit* DBEdit3 = nullptr;            // DESCONTO

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TF_Nota_Entrada_Detalhe_Item_Novo& item_;
};

} // namespace tulva::entry_notes::items
