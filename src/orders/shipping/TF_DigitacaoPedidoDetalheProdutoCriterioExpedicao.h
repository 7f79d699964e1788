#pragma once

#include "frame/TF_DetailGrid5.h"

namespace tulva::platform {
class DBDateEdit;
class DBEdit;
class TNumEdit;
} // namespace tulva::platform

namespace tulva::orders::shipping {

class PaginasExpedicaoItem;

// "Detalhes Critério Expedição" (TF_DetailGrid5): one expedition criterion of the item over the
// page's Q_CriterioExpedicao: the date range (pnlData, shown when a date kind is checked on the
// page), the batch number and the quantity. The save checks the dates or the batch first; the
// page's before-post completes the row and checks the criteria's total.
class TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao(PaginasExpedicaoItem& paginas, QWidget* parent);

    PaginasExpedicaoItem& paginas;
    QWidget* pnlData = nullptr;
    platform::DBDateEdit* edtDataInicial = nullptr;
    platform::DBDateEdit* edtDataFinal = nullptr;
    QWidget* pnlNumeroLote = nullptr;
    platform::DBEdit* edtNumeroLote = nullptr;
    platform::TNumEdit* edtQuantidade = nullptr;

    void FormShow() override;

protected:
    void B_GravaClick() override;
};

} // namespace tulva::orders::shipping
