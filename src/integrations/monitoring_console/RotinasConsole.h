#pragma once

// The console's routines the route import uses: the three order checks and the vehicle lookup by
// plate, whose miss is recorded as an inconsistency that stays whatever the import does.

#include "integrations/monitoring_console/PassoConsole.h"

#include <QString>

namespace tulva::integrations::monitoring_console {

// Each true when the order fails, its red line written: not an order of the company ("Pedido não
// é da empresa corrente"), already in a romaneio ("Pedido já está vinculado a um romaneio"),
// cancelled, SITUACAO 'C' or 'R' ("Pedido cancelado").
bool PedidoDeOutraEmpresa(ConsoleMonitoramento& console, double empresa, double pedido);
bool PedidoJaVinculado(ConsoleMonitoramento& console, double empresa, double pedido);
bool PedidoCancelado(ConsoleMonitoramento& console, double empresa, double pedido);

// The active equipment whose plate matches, blanks around ignored and a dash read as a blank on
// both sides; the first one's CODIGO_EQUIPAMENTO. None: a RETORNO_ROTEIRIZADOR_INCONSIS row
// ("Veículo não cadastrado.", the plate, the server's date and time) committed on the console's
// own connection, the red line "Atenção! Veículo não cadastrado, verifique no console de
// integração", and the silent abort.
double LocalizarVeiculoPorPlaca(ConsoleMonitoramento& console, const QString& placa, double empresa, double romaneio);

} // namespace tulva::integrations::monitoring_console
