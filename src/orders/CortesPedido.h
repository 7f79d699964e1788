#pragma once

#include "frame/Recusa.h"
#include "platform/Connection.h"

#include <QVariant>

#include <functional>
#include <optional>

namespace tulva::orders {

// The cuts of order items on the database, each one unit of its own (a savepoint inside a
// transaction the connection already holds, which it never commits).

// Cuts x from the item, in one unit: the item re-read FOR UPDATE, x checked against its stored
// first-ordered and cut quantities (RecusaCorte), its quantity lowered (never below 0), then as a
// replicated change the cut recorded: the cut quantity grown by x, the rescued quantity back to
// 0, the time, the database user, the justification and EXPEDIDO (1 when nothing is left).
// A refusal leaves the item as it was and is returned; a second session cutting the same item
// waits for the first and checks against what it left.
std::optional<frame::Recusa> CortaItem(platform::Connection& banco, const QVariant& item, double x, const QString& justificativa);

// Discards the items' cuts: the items under key 19 of TULVA.CLAUSULA_IN, then one statement
// stamping their discard time and user. Returns the items discarded.
qint64 DescartaCortes(platform::Connection& banco, const QVariantList& itens);

// A rescue's outcome: the items that gave something and the value checked against the credit.
struct ResgateCortes {
    int itens = 0;
    double valor = 0;
};

// Rescues the items' pending cuts into the order, in one unit: the items under key 19 of
// TULVA.CLAUSULA_IN, locked FOR UPDATE in key order, then their remainders and the stock read
// again; each takes R (QuantidadeResgate: the remainder limited by the available stock, in its
// unit); `verificaCredito` runs on the value of what is taken (its refusal undoes the unit);
// the order's first item of each product (by key) grows by what its product's sources gave, in
// that item's unit, or the order gains an item of it like the first source; the sources add R to
// their rescued quantity as a replicated change. Sources with nothing to give change nothing;
// with none at all nothing is written and the credit is not asked.
ResgateCortes ResgataCortes(platform::Connection& banco, const QVariant& pedido, const QVariantList& itens,
                            const std::function<void(double valor)>& verificaCredito);

} // namespace tulva::orders
