#pragma once

#include "receivables/devolucoes/ContextoDevolucao.h"

#include <QVariant>

#include <optional>

namespace tulva::platform { class Connection; }

namespace tulva::receivables::devolucoes {

// The grouped order that invoiced a returned order and has receivable titles, with its note:
// the first such, nothing when none.
struct PedidoAgrupado {
    double sequencialPedido = 0;
    double sequencialNotaSaida = 0;
};
std::optional<PedidoAgrupado> PedidoAgrupadoDe(platform::Connection& banco, double pedido);

// The order update of a goods return: the return row (INCLUI_DEVOLUCAO with the returned order,
// the note, or for a grouped order the grouped order's note, the reason, the type letter and the
// abatement order, Null when 0), then the returned quantity and discount of each returned item
// (atualiza_pedido). All or nothing: one platform::Transaction (a savepoint inside the wizard's),
// so a failing call leaves nothing of the step and its error is thrown to be shown. On success
// the context takes the return identifier, which is returned.
double AtualizaPedidoDevolvido(platform::Connection& banco, ContextoDevolucao& c, double motivo, double pedidoAbatimento);

} // namespace tulva::receivables::devolucoes
