#pragma once

// "Valores não retidos por Processos Administrativos/Judiciais": for one entry item and one kind
// of social-security retention ("P" principal, "A" additional), the amounts not withheld under the
// suspension processes of the note's company (or of its head office, for a branch that is not an
// affiliate). Each row is written as it is posted or deleted, in a statement of its own.

#include "frame/TF_Single_Form.h"

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

class QPushButton;

namespace tulva::entry_notes::items {

class TF_Nota_Entrada_Detalhe_Item_Processos : public frame::TF_Single_Form5 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Item_Processos(QWidget* owner, double pSequencialItemEntrada, const QString& pTipo,
                                           double pCodigoEmpresa);

    // The sum of the rows' amounts.
    double valorTotalDosProcessos();

    void b_add_obj_custo_empenhoClick();
    void b_exc_obj_custo_empenhoClick();
    // The "Processo" column's button: the lookup of the company's suspensions.
    void grdProcessosItemEntradaDBTableView1Column1PropertiesButtonClick();

    platform::Query* qryItemProcesso = nullptr;
    platform::UpdateSql* updItemProcesso = nullptr;
    platform::DataSource* dsrItemProcesso = nullptr;
    platform::DBGrid* grdProcessosItemEntrada = nullptr;
    QPushButton* b_add_obj_custo_empenho = nullptr;
    QPushButton* b_exc_obj_custo_empenho = nullptr;

protected:
    void FormShow() override;
    void B_SairClick() override;

private:
    double FSequencialItemEntrada;
    QString FTipo;
    double FCodigoEmpresa;
};

// The company whose processes a company's items take: its head office when it is a branch that is
// not an affiliate, else itself (as SQL over :codigo_empresa, for the listing and the lookup).
QString SqlEmpresaDosProcessos();

} // namespace tulva::entry_notes::items
