#pragma once

#include "platform/Sql.h"

#include <QString>

namespace tulva::entry_notes::xml_import {

// The lists of the grids' lookup buttons (pesquisaCampo), each one fixed statement with its
// values bound, the code as its first column. Kinds: 0 products, 1 entry CFOPs, 2 ICMS, 3 IPI and
// 4 PIS/COFINS situations, 5 the company's warehouses holding the product, 6 suppliers, 7 the
// product's purchase units, 8 the accounts allowed for the product, 9 the connected user's cost
// objects, 10 the storage-remittance notes of the supplier's entity with the product.
struct ListaPesquisa {
    QString sql;
    platform::Params parametros;
    int colunaPadrao = 2; // the dialog's default search column
};

// The kind of each lookup cell of the item and distribution grids, -1 for a field without one.
int tipoPesquisa(const QString& campo);

} // namespace tulva::entry_notes::xml_import
