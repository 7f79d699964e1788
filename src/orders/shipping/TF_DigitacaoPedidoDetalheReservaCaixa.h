#pragma once

#include "orders/shipping/ReservaSelecao.h"

namespace tulva::orders::shipping {

// "Detalhe - Seleção de Caixas": the free boxes of the item's product (neither they nor their
// pallet reserved), by production date and address; "&Reservar" reserves the selected boxes in
// one unit, refreshes the item's reservations and closes; a refused run lists the boxes again.
class TF_DigitacaoPedidoDetalheReservaCaixa : public ReservaSelecao {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheReservaCaixa(PaginasExpedicaoItem& paginas, QWidget* parent);

protected:
    void Reservar() override;
};

} // namespace tulva::orders::shipping
