#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The boleto payment road for a newcomer, on the sample data of company 1 (DemoCobranca.h): an
// Itaú boleto of the sample supplier 9151 made by the boleto rules (its barcode and digitable
// line); a payable of that supplier entered in the payable detail ("Título Pagar Detalhe") and
// saved, then changed there and given its modality row in the modality window ("Modalidade de
// Pagamento"), both run in this process and played by roteiros: the row added with Banco do Brasil
// as the paying bank, then changed to "Pagamento de Títulos de outros Bancos" with the boleto's
// bank, the demo's barcode type 9151 and the boleto typed as its digitable line, which the type's
// layout cuts into the row, and saved through the row's checks. A new payment of the title on Banco
// do Brasil's account 9012 is then sent from the host's payment window through that bank's writer
// into pasta, and segment J's barcode (positions 18 to 61) is read back from the file and compared
// with the boleto's: a difference is an error. Prints the boleto, the stored row, the payment and
// both barcodes; returns the file's path.
QString DemoPagamentoBoleto(const QString& pasta, QTextStream& out);

} // namespace tulva::host
