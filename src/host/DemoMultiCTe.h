#pragma once

#include <QTextStream>

namespace tulva::host {

// The transport-management console's road for a newcomer, through the host program and
// libtulvafat, on sample data of company 1, made the platform's company for the run (branch code
// 12, the registry's "MultiCTe" API 9675 with its seven resources and a token made for the run,
// pointed at the platform's stand-in on 127.0.0.1 started for the run): romaneio 9675 of carrier
// 9675, driver 9675, a tractor and two trailers, with three authorised notes of one order each. A
// roteiro in executa_faturamento marks the romaneio, presses "&Multi CTe" and, in "Multi CTe",
// "Envia": one AdicionarCarga per note, the last closing the load, then the load's state; then
// "Resolve": each note's XML uploaded and integrated, the load's CT-e and MDF-e stored and, company
// 1 configured for it (ImportacaoCTeLocal.h), each CT-e imported as an entry note; then, every
// note ticked, the CT-e's "Visualizar", whose merged PDF the run's opener keeps in pasta as
// "multicte-cte.pdf". The calls the stand-in got, the protocols stored (the load's and each
// order's), the load's state, the log rows, each CT-e with its entry note (number, supplier,
// total) and the MDF-e are printed on out; the company's settings are put back and the API is left
// without URL or token afterwards. Run again, the load is sent anew (the CT-e keys the register
// already knows are not imported twice: their entry notes are the earlier run's).
void DemoMultiCTe(const QString& pasta, QTextStream& out);

} // namespace tulva::host
