#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QVariant>

namespace tulva::orders {

// Closing and reopening an order in the database, each one unit of its own (a savepoint inside a
// caller's transaction) that first locks the order's row (SELECT ... FOR UPDATE), so two
// sessions closing or reopening one order act one after the other and the second finds the
// work done: no child orders generated or undone twice.

// The close's outcome: closed by this call, or the database's refusal (the unit rolled back);
// neither when the order was closed already (or does not exist).
struct FechamentoPedido {
    bool fechou = false;
    QString recusa;
};

// Only while FECHADO is 0: PKG_PEDIDO.VALIDAR_PEDIDO asked; its text refuses (nothing of the
// unit kept), else FECHADO 1 and REVALIDAR_PEDIDO 0 written and PKG_PEDIDO.GERA_PEDIDO_
// DISTRIBUICAO_REDE called, one commit.
FechamentoPedido FechaPedidoNoBanco(platform::Connection& banco, const QVariant& pedido);

// VALIDAR_PEDIDO's answer for the order in a unit rolled back, so nothing it writes stays: the
// refusal text, empty when the order would close.
QString ValidaPedidoNoBanco(platform::Connection& banco, const QVariant& pedido);

// Only while FECHADO is 1, in one unit: a store-distribution order with child orders back to
// approved ('A', its cancellation cleared), FECHADO 0 and PKG_PEDIDO.DESFAZ_PEDIDO_DISTRIB_REDE;
// any other order FECHADO 0 and REVALIDAR_PEDIDO 1. True when this call reopened it.
bool ReabrePedidoNoBanco(platform::Connection& banco, const QVariant& pedido);

// The store-distribution order has child orders: false for a child itself or an order not
// distributed (DISTRIBUICAO_REDE not 1).
bool possuiPedidosDistribuidos(platform::Connection& banco, const QVariant& pedido);

} // namespace tulva::orders
