#pragma once

#include "orders/shipping/JanelaRomaneio.h"

namespace tulva::orders::shipping {

// "Adiciona Pedido ao Romaneio": a romaneio built from closed orders, opened by the order list's
// "&Gerar Romaneio" when the company does not use the loading order. The orders the list hands
// over under key 2 narrow the offered list (its "/*FILTRO_PEDIDOS*/" replaced by the list); the
// user's own orders only, by the user's right; the send turns the loading sequence round for
// companies that deliver in reverse (UTILIZA_ORDEM_ENTREGA 1).
class TF_AdicionaPedidoRomaneio : public JanelaRomaneio {
    Q_OBJECT
public:
    explicit TF_AdicionaPedidoRomaneio(ContextoListaPedidos contexto, QWidget* parent = nullptr)
        : JanelaRomaneio(Variante::Romaneio, std::move(contexto), parent) {}
};

} // namespace tulva::orders::shipping
