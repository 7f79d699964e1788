#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The cheque road for a newcomer, through the host program and the real cheque window of
// libtulvafin, on sample data of company 1 (the collection roads' sample company, made when
// missing): two new cheques of the sample payments account (key 9010, "7795" at bank 1's agency
// "0057"), paying three titles of two suppliers, numbered by a roteiro in
// ex_impressao_cheque_brovanta with their faces, backs and copy listing printed. The print jobs
// are written as files into pasta/cheques (the run's own settings name that folder), and the
// numbers recorded and the copy listing are printed on out.
void DemoCheques(const QString& pasta, QTextStream& out);

} // namespace tulva::host
