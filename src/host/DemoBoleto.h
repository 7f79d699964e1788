#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The boleto road for a newcomer: a title of bank 341 due in 30 days, its barcode and typeable
// line, and its PDF copied into pasta. Returns the PDF's path.
QString DemoBoleto(const QString& pasta, QTextStream& out);

} // namespace tulva::host
