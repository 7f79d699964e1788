#pragma once

#include "receivables/devolucoes/ContextoDevolucao.h"
#include "receivables/devolucoes/RegrasPedidoDevolucao.h"

#include <QVariantMap>

#include <optional>

namespace tulva::platform { class Connection; }

namespace tulva::receivables::devolucoes {

// The checks before an item of the return order is saved, on the item's values by column (upper
// case, as the items query names them) and its order's key: the unit letters stored ("KG" as
// "P", "UN" as "U"), the item limit, the product in the order's price table, and, when the price
// check is on (UTILIZA_TABELA_PRECO 1), the unit value against the price engine, which also
// fills the table value, the negotiated minimum weight and the minimum unit value. A
// re-invoicing return keeps the table value the item had; otherwise an agent whose commission is
// composed on the table ("O") takes the table's unit value (setting "T") or the minimum price.
// A refusal comes back to be shown; database errors are thrown.
std::optional<RecusaPedido> ValidaItemPedido(platform::Connection& banco, QVariantMap& item, double pedido,
                                             int limiteItens, bool refaturamento);

// "&Adiciona Itens": the returned items of the context become items of the order, each product
// once (a product the order already has is skipped): a unit item by its box count, a weight item
// by its quantity; the unit value only for an item with a billing unit (else 0); the billing
// columns as returned; the table value only for a re-invoicing return. The first call for an
// order links it to the return (TULVA_VEN.DEVOLUCAO_PEDIDO_REFATURADO). All or nothing, in a
// savepoint. Returns how many items were added.
int AdicionaItensDevolucao(platform::Connection& banco, const ContextoDevolucao& c, double pedido);

// UTILIZA_TABELA_PRECO is 1; false when unset, anything else, or unreadable.
bool ValidaTabelaPreco(platform::Connection& banco);

} // namespace tulva::receivables::devolucoes
