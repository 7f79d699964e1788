#pragma once

#include <QTextStream>

namespace tulva::host {

// DemoParametros: the collection account of the sample company's account 7794 (key 9007, bank 1,
// made once with the commitment its agreement names) created through tulva-host in tulvafin's
// "Parâmetros de Cobrança": "Novo", the account typed in the header, the agreement, the
// nosso-número range and the beneficiary on "Boleto", the file's prefix and extension on
// "Remessa", saved; the row, its wallet, species and links are printed. An account row an
// earlier run made on that account is removed first, with its wallet, species and links, so the
// account has one. Locking the general parameters needs an administrator's login, which the demo
// does not have: the tests play it.
void DemoParametros(QTextStream& out);

} // namespace tulva::host
