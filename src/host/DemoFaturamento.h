#pragma once

#include <QTextStream>

namespace tulva::host {

// The invoicing road for a newcomer, through the host program and the invoicing console of
// libtulvafat, on sample data of company 1: romaneio 9601 with its invoiced note 96001; a roteiro
// in executa_faturamento goes from the romaneio to the note's "Detalhes Nota Fiscal" and adds the
// note's title in the title detail; the stored title and its relation are printed on out.
void DemoFaturamento(QTextStream& out);

} // namespace tulva::host
