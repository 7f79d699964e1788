#pragma once

#include "orders/shipping/JanelaRomaneio.h"

namespace tulva::orders::shipping {

// The loading-order variant of "Adiciona Pedido ao Romaneio" (caption "-"), for companies whose
// UTILIZA_ORDEM_CARREGAMENTO is not 0: open orders are offered too and the hand-over does not
// narrow them; a romaneio keeps one cost object; orders with picked batches stay on it; a
// romaneio with loading items is never deleted; the window does not close while a romaneio with
// orders is on screen.
class TF_AdicionaPedidoRomaneioCarregamento : public JanelaRomaneio {
    Q_OBJECT
public:
    explicit TF_AdicionaPedidoRomaneioCarregamento(ContextoListaPedidos contexto, QWidget* parent = nullptr)
        : JanelaRomaneio(Variante::Carregamento, std::move(contexto), parent) {}
};

} // namespace tulva::orders::shipping
