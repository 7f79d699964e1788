#pragma once

#include "frame/TCF_Global_Form7.h"

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::receivables {

// "Detalhes Inconsistência": why the boleto of the titles list's current title failed, the rows of
// TULVA_FIN.TITULO_RECEB_INCONSISTENCIA in the order they were recorded, read-only ("Novo" and
// "Grava" hidden). Opened by the list's "Gerado" cell button.
class TF_Titulo_Receber_Inconsistencias : public frame::TCF_DetailGrid7 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Inconsistencias(QWidget* parent, const QVariant& titulo);

    platform::Query* Q_Inconsistencias = nullptr;
    platform::DataSource* DS_Inconsistencias = nullptr;
    platform::DBGrid* grdInconsistencias = nullptr;

protected:
    void FormShow() override;

private:
    QVariant titulo_;
};

} // namespace tulva::receivables
