#pragma once

#include <QTextStream>

namespace tulva::host {

// The freight bill road for a newcomer, through the host program and the invoicing console of
// libtulvafat, on sample data of company 1: romaneio 9631 with its invoiced note 96311, carried by
// freight bill 9631; a roteiro in executa_faturamento goes from the romaneio to the invoiced-notes
// browser, whose "CTRC" options ("Editar CTRC") open the register of the romaneio's bills, and
// changes the bill's other charges in the editor and saves it; the stored bill is printed on out.
void DemoFretes(QTextStream& out);

} // namespace tulva::host
