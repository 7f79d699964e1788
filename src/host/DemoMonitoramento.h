#pragma once

#include <QTextStream>

namespace tulva::host {

// The trip-monitoring console's road for a newcomer, through the host program and libtulvafat, on
// sample data of company 1, made the routing service's company ("P") for the run: romaneio 9681
// with its vehicle, driver and order 9681 on route 681 (POI "68101"), whose note's NF-e is
// authorised. The integration registry's "Pathfind" (API 9681, its five resources) points at the
// routing service's stand-in on 127.0.0.1 started for the run, its login's "uuid" made for the
// run. A roteiro in executa_faturamento marks the romaneio, presses "Monitoramento" and, in the
// console, "Envia": the token, the loading confirmation and the release request. The calls the
// stand-in got (paths only for the token, whose request carries the login), the romaneio's status
// and the log rows are printed on out; the company's layout and API are put back and the API is
// left without URL afterwards.
void DemoMonitoramento(QTextStream& out);

} // namespace tulva::host
