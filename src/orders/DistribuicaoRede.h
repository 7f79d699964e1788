#pragma once

#include "orders/RegrasDistribuicaoRede.h"
#include "platform/Connection.h"

#include <optional>

namespace tulva::orders {

// The store-network distribution of an order on the database: its rows (TULVA_VEN.
// PEDIDO_DISTRIBUICAO_REDE, one per item and store, the store's grid column in COLUNA). Each call
// is one unit of its own that first locks the order row (SELECT ... FOR UPDATE), so two users
// choosing stores of one order run one after the other and each sees what the other left; a
// savepoint inside a transaction the connection already holds, which it never commits.

// The stores of the order by column, as stored (stores without a column yet in `semColuna`).
struct LojasPedido {
    QVector<qint64> colunas = QVector<qint64>(kColunasDistribuicao, 0);
    QList<qint64> semColuna;
};
LojasPedido LeLojasPedido(platform::Connection& banco, const QVariant& pedido);

// The stores dialog's confirmation: with no store selected (qtdeAdicionada 0) every row of the
// order goes; otherwise the removed stores' rows go with their quantities and each added store
// takes the lowest free column (EscolheColunasLojas), on a row of every item of the order. More
// than 50 stores is refused, nothing changed.
std::optional<QString> GravaLojasSelecionadas(platform::Connection& banco, const QVariant& pedido, const QList<qint64>& adicionar,
                                              const QList<qint64>& remover, int qtdeAdicionada);

// Before the grid loads: unless the order is cancelled, every item of the order gets a row of
// every store of the order, and every row its store's column (a store without one the lowest
// free).
void PreparaLinhasDistribuicao(platform::Connection& banco, const QVariant& pedido);

} // namespace tulva::orders
