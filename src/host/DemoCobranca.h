#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The collection roads for a newcomer, through the host program and the real windows of
// libtulvacob, on sample data of company 1 ("Frigorífico Demonstração Ltda", made when missing;
// a database whose company 1 is another is refused, nothing written).
//
// Each road runs on a sample account of its own: bank 1's with the FEBRABAN 240 writer and
// importer, Bradesco's (bank 237) with the Bradesco CNAB 400 writer and importer, or a second
// account of bank 1 set to the collection component, which writes its FEBRABAN 240 remittance and
// reads the bank's return.
enum class EstradaCobranca { Febraban240, Bradesco400, Componente240 };

// DemoRemessa: two new titles of the road's sample account in a new remittance; tulva-host opens
// Ex_F_ArquivoRemessa and a roteiro generates the remittance file into pasta, which is printed.
// Returns the file's path.
QString DemoRemessa(const QString& pasta, QTextStream& out, EstradaCobranca estrada = EstradaCobranca::Febraban240);

// DemoRetorno: the bank's return for the last remittance generated on the road's account (both
// titles paid today), written into pasta, imported and processed through Ex_F_ArquivoRetorno;
// prints the titles settled and their receipts.
void DemoRetorno(const QString& pasta, QTextStream& out, EstradaCobranca estrada = EstradaCobranca::Febraban240);

} // namespace tulva::host
