#pragma once

// The routing and trip-release service's steps (layout "P"): confirm that the romaneio's orders
// were loaded, ask for the trip's release, query it, revert it. Each is a row of the console's call
// pattern and moves ROMANEIO.STATUS_MONITORAMENTO: 1 confirmed, 2 release asked, 3 released, 0
// reverted.

#include "integrations/monitoring_console/PassoConsole.h"

#include <QList>
#include <QString>

namespace tulva::integrations::monitoring_console {

// A row of Q_ValidaRotaMonitoramentoPOI: a route and one of its points of interest.
struct PoiRota {
    QString idRota;
    QString poi;
};
// The romaneio's orders that have a POI, one row a distinct route and POI, by route and POI.
QList<PoiRota> Q_ValidaRotaMonitoramentoPOI(platform::Connection& banco, double empresa, double romaneio);
// The route id of the addresses: the first order's (by order number), 0 when it has none or the
// romaneio has no order.
QString RotaDoRomaneio(platform::Connection& banco, double empresa, double romaneio);

// The confirmation body: one object a route, in the rows' order, {"idRoute": route, "pois": [its
// POIs]}, all texts, in an array. (Every POI used to go under the first row's route.)
registry::Json CorpoConfirmacao(const QList<PoiRota>& pois);

// The steps' rows, the route id and the POIs read when the step is built.
Passo ConfirmarCarregamento(const QList<PoiRota>& pois);
Passo LiberarViagem(const QString& idRota);
Passo ConsultarLiberacaoViagem(const QString& idRota);
Passo ReverterLiberacaoViagem(const QString& idRota);

} // namespace tulva::integrations::monitoring_console
