#pragma once

#include "frame/TF_DetailGrid5.h"

namespace tulva::platform {
class DBGrid;
class DataSource;
class Database;
class Query;
} // namespace tulva::platform

class QLabel;

namespace tulva::entry_notes::subforms {

// "Notas de Entrada vinculadas ao Item da Ordem de Compra": read-only, the entry notes that
// delivered a purchase order and carry an item of the order item's material (Q_Notas, by the
// order's year and number and the material), under the order item's code and name (DBText3).
class TF_Nota_Entrada_Detalhe_OC_Novo : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_OC_Novo(platform::Database& banco, QWidget* parent = nullptr);

    platform::Query* Q_Notas = nullptr;
    platform::DataSource* DS_Notas = nullptr;
    platform::DBGrid* DBGrid1 = nullptr;
    QLabel* DBText3 = nullptr;

    // Q_Notas read again for the order item.
    void AbreNotas(const QVariant& ano, const QVariant& numero, const QVariant& material);
};

} // namespace tulva::entry_notes::subforms
