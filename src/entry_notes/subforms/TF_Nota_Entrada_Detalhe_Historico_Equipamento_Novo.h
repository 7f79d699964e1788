#pragma once

#include "frame/TF_DetailGrid2.h"

class QPushButton;

namespace tulva::platform {
class DBEdit;
class DBMemo;
class DBText;
} // namespace tulva::platform

namespace tulva::entry_notes {
class VinculosNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// "Detalhes Histórico do Equipamento": a history remark about an asset the note's items charged,
// the current row of the detail window's equipment history: the asset's code (its lookup over the
// assets of the note's distribution lines, F3; leaving the box checks it, an empty one too), its
// description and the remark (512 characters; Tab is typed into it). An asset that no
// distribution line of the note charged is refused with the focus kept on its box.
class TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo(VinculosNotaEntrada& detalhe);

    platform::DBEdit* DBEdit4 = nullptr; // CODIGO_BEM
    QPushButton* b_equipamento = nullptr;
    platform::DBText* DBText5 = nullptr; // DESCRICAO_BEM
    platform::DBMemo* DBMemo1 = nullptr; // OBSERVACOES

    void b_equipamentoClick();
    // The asset checked against the note's distribution lines; false after the message.
    bool DBEdit4Exit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Query& linha();
    VinculosNotaEntrada& detalhe_;
};

} // namespace tulva::entry_notes::subforms
