#pragma once

#include "orders/shipping/ReservaSelecao.h"

namespace tulva::orders::shipping {

// "Detalhe - Seleção de Pallet": the pallets holding free boxes of the item's product with what
// each still offers ("Disponível", net of every pallet reservation; a pallet with nothing left is
// not listed), by their earliest production date and address. "&Reservar" walks the selected
// pallets for what the item still lacks (PercorrePallets) and reserves them in one unit; then the
// item's reservations are refreshed and the dialog closes, a refused run listing again instead.
class TF_DigitacaoPedidoDetalheReservaPallet : public ReservaSelecao {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheReservaPallet(PaginasExpedicaoItem& paginas, QWidget* parent);

protected:
    void Reservar() override;
};

} // namespace tulva::orders::shipping
