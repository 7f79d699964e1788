#pragma once

#include "frame/Recusa.h"

#include <QList>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::orders::shipping {

// An order item's reservations of cold-store stock: the statements the item window's
// "Reservas" group and the two selection dialogs read, and the units that write them.
//
// Reservations never double-book. A run is one unit: it locks the pallets it touches
// (SELECT ... FOR UPDATE, in key order), so a box run and a pallet run over one pallet go one
// after the other; each box goes in by INSERT ... SELECT ... WHERE NOT EXISTS an active
// reservation of the box or of its pallet, backed by the partial unique index on active box
// reservations; a pallet takes at most what it still offers net of every other reservation
// (tulva_ven.disponivel_pallet_reserva). A box or pallet taken meanwhile refuses the whole run,
// naming it, and nothing of the run is kept.

// The item's pallet reservations (Q_ReservaPallet), box reservations (Q_ReservaCaixa) and
// TOTAL_RESERVA (Q_Reserva); parameter :sequencial_item_pedido.
extern const char* const kSqlReservaPallet;
extern const char* const kSqlReservaCaixa;
extern const char* const kSqlTotalReserva;
// The dialogs' free stock of a product (:sequencial_produto), restricted to box numbers or
// pallet ids containing :busca when it is not Null.
extern const char* const kSqlSelecaoCaixa;
extern const char* const kSqlSelecaoPallet;

double TotalReserva(platform::Connection& banco, const QVariant& item);

// Reserves the boxes (ID_LOTE_ENTRADA) for the item in one unit; a refusal names the boxes
// another reservation holds and writes nothing.
std::optional<frame::Recusa> ReservaCaixas(platform::Connection& banco, const QVariant& item, const QList<QVariant>& caixas);

// Reserves the pallets with their quantities for the item's product in one unit; a refusal
// names the first pallet that no longer offers its quantity and writes nothing.
struct PalletReservado {
    QVariant pallet;
    double quantidade = 0;
};
std::optional<frame::Recusa> ReservaPallets(platform::Connection& banco, const QVariant& item, const QVariant& produto,
                                            const QList<PalletReservado>& pallets);

// Deletes one reservation by its key.
void ExcluiReservaPallet(platform::Connection& banco, const QVariant& id);
void ExcluiReservaCaixa(platform::Connection& banco, const QVariant& id);

} // namespace tulva::orders::shipping
