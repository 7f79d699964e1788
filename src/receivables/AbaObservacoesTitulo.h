#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace tulva::platform {
class Area;
class DBGrid;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::receivables {

class TF_Titulo_Receber_Novo_Detalhe;

// The title detail's "Observações" tab (cooperatives): the title's observation lines, day, note
// number, series and value (OBSERVACAO1-4 of TULVA_FIN.TITULO_RECEBER_OBSERVACAO), edited in the
// grid with cached updates. A line posted without day or value is deleted at once, so only
// complete lines reach the database. "Exclui" deletes and stores at once; the other changes are
// stored by the detail's "&Grava" (GravaObservacoes) before the title.
class AbaObservacoesTitulo : public QObject {
    Q_OBJECT
public:
    // pagina: the tab's page, as the window built it.
    AbaObservacoesTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, const platform::Area& pagina);

    void Abre(); // show step
    // "&Grava": the grid's row being edited posted and the changes stored in one unit.
    void GravaObservacoes();

    void B_AdicionaClick();
    void B_ModificaClick();
    void B_ExcluiClick();

    platform::Query* Q_Observacao = nullptr;
    platform::UpdateSql* Upd_Observacao = nullptr;
    platform::DataSource* DS_Observacao = nullptr;
    platform::DBGrid* grdObservacao = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;

private:
    void grava();
    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

} // namespace tulva::receivables
