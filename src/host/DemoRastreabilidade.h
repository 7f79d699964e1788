#pragma once

#include <QTextStream>

namespace tulva::host {

// The traceability road for a newcomer, through the host program and libtulvafat, on sample data
// of company 1: romaneio 9661 with order 9661 of customer 9661 (on the traceability service) and
// its invoiced note 96611 (NF-e in editing, put back so on every run), two boxes of one production
// table. Company 1 is put on the service for the run, its address a stand-in of the service on
// 127.0.0.1 started for the run (reached through the outside library's stand-in,
// bin/libDLLSafeTrace.so), its login's password made for the run; the emission server's stand-in
// answers the console. A roteiro in executa_faturamento hands the romaneio to the e-Doc console
// ("e-Doc") and sends its NF-e ("Envia"): after the send the load's order document is built,
// stored and sent. The call the stand-in got and the stored traceability rows are printed on out;
// company 1 is taken off the service afterwards (address and password cleared).
void DemoRastreabilidade(QTextStream& out);

} // namespace tulva::host
