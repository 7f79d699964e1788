#pragma once

#include <QString>
#include <QTextStream>

namespace tulva::host {

// The boleto run for a newcomer, on the sample data of company 1 (DemoCobranca.h, made when
// missing): three open titles of the company (two on the account of bank 1, one on Bradesco's,
// made once) are selected and the boleto form generates their boletos, records them and merges
// them into one PDF, which is copied into pasta instead of being shown. Prints each title's
// recorded boleto (nosso número, typeable line) and the merged file's path, which it returns.
QString DemoBoletos(const QString& pasta, QTextStream& out);

} // namespace tulva::host
