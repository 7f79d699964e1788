#pragma once

// The routes a routing service planned, brought back as romaneios ("Processa Retorno"): every
// route of the day after the resource's pointer becomes a romaneio with the route's vehicle and
// distance and a return row, and each of its orders that passes the three order checks is linked
// to it with its loading order. Everything is written in one transaction on the console's
// session, committed after each linked order and when the import ends; a refused or failed answer
// rolls back what is not committed yet, and a plate of no active vehicle ends the import after its
// inconsistency row was committed apart. "Cancelar Rotas" cancels a route and its orders at the
// service.

#include "integrations/monitoring_console/PassoConsole.h"

#include <QString>

namespace tulva::integrations::monitoring_console {

// The window asked for: the resource's pointer ("dd/mm/yyyy hh24:mi:ss"; none: the clock given)
// and a day after it, ISO 8601 with milliseconds and "Z", the local time as it stands.
QPair<QString, QString> JanelaRotas(const QString& ponteiro, const QDateTime& agora);

// "Processa Retorno" after the check and authentication; fretePadrao the company's default
// freight modality (empty: "0").
void ImportaRotas(ConsoleMonitoramento& c, const QString& fretePadrao);

// "Cancelar Rotas" after the check and authentication: the route of the return id and its orders
// cancelled at the service, the log rows keyed by the vehicle given.
void CancelaRotas(ConsoleMonitoramento& c, double idRetornoRoteirizador, double codigoVeiculo);

} // namespace tulva::integrations::monitoring_console
