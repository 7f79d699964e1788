#pragma once

#include <QByteArray>
#include <QDate>

namespace tulva::host {

// The bank's side of the demo and of the tests of the return road: the FEBRABAN 240 return a bank
// sends for a FEBRABAN 240 remittance whose titles were all paid in full on the day given, one
// segment T (occurrence 06, liquidation) and one segment U per segment P, with the title's own
// identification (positions 196-220 of P) back in positions 106-130 of T. Records of 240
// characters ended by CR LF. A file that is not a FEBRABAN 240 remittance is refused.
QByteArray RetornoLiquidacao240(const QByteArray& remessa, const QDate& pagamento);

} // namespace tulva::host
