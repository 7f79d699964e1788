#pragma once

#include "orders/shipping/JanelaRomaneio.h"

namespace tulva::orders {
struct PedidosParaRomaneio;
}

namespace tulva::orders::shipping {

// Puts the romaneio windows at the order list's call point (orders/RomaneioPedidos.h), which
// enables its "&Gerar Romaneio": the window of the hand-over (the loading-order one when the
// company uses the loading order) is created over the list's context, given the key-2
// restriction when the list wrote its orders there, shown modally and released. Called once by
// the library's start-up; a test program calls it itself.
void RegistraJanelasRomaneio();

// What the window reads from the list: the company of its company box, the period of its search,
// its team or region search value ("0" unless it searches by that field), its filter mode, and
// its overdue-customer and freight checks.
ContextoListaPedidos ContextoDaLista(const orders::PedidosParaRomaneio& entrega);

} // namespace tulva::orders::shipping
