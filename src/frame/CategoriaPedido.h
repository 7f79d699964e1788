#pragma once

#include "platform/Connection.h"

#include <QVariant>

namespace tulva::frame {

// True when the order category is 0 (none) or active (ATIVA of TULVA_VEN.CATEGORIA_PEDIDO, active
// when Null); otherwise the user is told "Atenção! Esta categoria está desativada!" or, for a
// category that does not exist, "Categoria não cadastrada!", and the answer is false.
bool CategoriaPedidoAtiva(platform::Connection& banco, const QVariant& categoria);

} // namespace tulva::frame
