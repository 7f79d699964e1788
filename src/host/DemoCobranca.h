#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The collection roads for a newcomer, through the host program and the real windows of
// libtulvacob, on sample data of company 1 ("Frigorífico Demonstração Ltda", made when missing;
// a database whose company 1 is another is refused, nothing written).
//
// DemoRemessa: two new titles of the sample account of bank 1 in a new remittance; tulva-host
// opens Ex_F_ArquivoRemessa and a roteiro generates the FEBRABAN 240 file into pasta, which is
// printed. Returns the file's path.
QString DemoRemessa(const QString& pasta, QTextStream& out);

// DemoRetorno: the bank's return for the last remittance generated (both titles paid today),
// written into pasta, imported and processed through Ex_F_ArquivoRetorno; prints the titles
// settled and their receipts.
void DemoRetorno(const QString& pasta, QTextStream& out);

} // namespace tulva::host
