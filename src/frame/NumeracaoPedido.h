#pragma once

#include "platform/Connection.h"

#include <QString>

namespace tulva::frame {

// A sales order's key and its numbering occurrence, the same for every window that makes an
// order (the order list and the goods return's order entry).

// The name of the company's order sequence: TULVA_VEN.PARAMETROS.SQ_PEDIDO, "Tulva_Ven.SQ_Pedido"
// when the company has none. Looked up as ProximoSequencial looks any sequence up, never written
// into a statement.
QString SequenciaPedido(platform::Connection& banco, double codigoEmpresa);
// The next value of that sequence: a new order's SEQUENCIAL_PEDIDO (and its number).
double ProximoSequencialPedido(platform::Connection& banco, double codigoEmpresa);
// The order's row of TULVA_VEN.OCORRENCIA_PEDIDO (its key from TULVA_VEN.SQ_OCORRENCIA_PEDIDO,
// the database user, now, status 0), which the windows write when the configuration's
// controla_numeracao_pedido is 1.
void GravaOcorrenciaPedido(platform::Connection& banco, double sequencialPedido, double codigoEmpresa);

} // namespace tulva::frame
