#pragma once

// "Liberar Preço de Venda" of the order detail: the price release of the order's current item
// through the hidden release list (F_LiberacaoPreco). The release of the order's customer,
// agent, table, company, issue date and planned quantity for the item's product (one bound to
// the item before a general one) opens with the item's unit value as its released price; without
// one, a new release opens with the order's and the item's data handed over. Modal; returns once
// the detail window closed, the hand-over emptied whatever happened.

namespace tulva::platform {
class Connection;
class Dataset;
}

namespace tulva::orders::prices {

// pedido: the order row (the list's MainTable); item: the items' dataset on the current item.
// False when nothing was looked up (no current item, or a mix order's quantity still open: told).
bool LiberaPrecoItem(platform::Connection& banco, const platform::Dataset& pedido, const platform::Dataset& item);

} // namespace tulva::orders::prices
