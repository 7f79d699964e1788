#pragma once

#include "frame/TF_DetailGrid5.h"

class QPushButton;

namespace tulva::platform {
class DBEdit;
class DBText;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::orders::shipping {

class PaginasExpedicaoItem;

// "Detalhe Itens Exportação" (TF_DetailGrid5): one entry note an indirect-export item takes its
// goods from, over the page's Q_ItemPedidoExportacao: the R.E., the note's key with its lookup
// (btnNE, F3) and exit, the note's data and the exported quantity. Its save checks the R.E. and
// the quantity and, inside the save's unit, the note's balance under the note's lock.
class TF_DigitacaoPedidoDetalheProdutoExportacao : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheProdutoExportacao(PaginasExpedicaoItem& paginas, QWidget* parent);

    PaginasExpedicaoItem& paginas;
    platform::DBEdit* edtNumeroRe = nullptr;
    platform::TNumEdit* edtNotaEntrada = nullptr;
    QPushButton* btnNE = nullptr;
    platform::TNumEdit* edtQuantidadeExportada = nullptr;

    void btnNEClick();
    // Leaving the note's key: the note must hold a line bought for export; its data filled.
    void edtNotaEntradaExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tulva::orders::shipping
