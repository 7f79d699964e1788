#pragma once

#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class DBGrid;
class DataSource;
class Database;
class Query;
} // namespace tulva::platform

namespace tulva::payables::detail {

// "Vencimentos da Nota de Entrada": the titles (due dates) of one entry note, read-only
// (SqlVencimentosNotaEntrada); the opener sets pb_Sequencial_Nota_Entrada, and each showing
// reopens the query for it. Created at each use.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent, platform::Database& banco);

    int pb_Sequencial_Nota_Entrada = 0;
    platform::Query* Q_VencimentosNotaEntrada = nullptr;
    platform::DataSource* DS_VencimentosNotaEntrada = nullptr;
    platform::DBGrid* cxGridVencimentos = nullptr;

protected:
    void FormShow() override;
};

} // namespace tulva::payables::detail
