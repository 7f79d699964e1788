#pragma once

#include <QObject>

class QAction;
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
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;

// The title detail's "Instruções" tab: the title's collection instructions (Q_Instrucao, cached
// updates through Upd_Instrucao: an insert writes the row, a change only OBSERVACAO, a delete
// removes it) with their remittance, return, sight and approval, and "Adiciona", "Modifica" and
// "Exclui" through the instruction dialog (made with the tab, owned by the detail). Every save
// or delete of the dialog reads the title back into the list's row inside its own unit
// (RecarregaTituloReceber as the dialog's OnCommit), so what the database changed on the title
// shows at once and nothing of the title is written. A title with changes typed is saved before
// an instruction is added or deleted (and always before one is modified), so the read-back never
// drops what the user typed.
class AbaInstrucoesTitulo : public QObject {
    Q_OBJECT
public:
    // pagina: the tab's page, as the window built it.
    AbaInstrucoesTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, const platform::Area& pagina);

    // Show step: the title's instructions read again.
    void Abre();

    void B_AdicionaClick();
    void B_ModificaClick();
    void B_ExcluiClick();
    // Double click on the grid: the observation viewer, when the row has an observation.
    void grdInstrucaoDblClick();

    platform::Query* Q_Instrucao = nullptr;
    platform::UpdateSql* Upd_Instrucao = nullptr;
    platform::DataSource* DSQ_Instrucao = nullptr;
    platform::DBGrid* grdInstrucao = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;
    QAction* Adiciona2 = nullptr;
    QAction* Exclui2 = nullptr;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* Instrucao = nullptr;

private:
    void AfterScroll();
    void NovaLinha();
    void BeforePost();
    void BeforeDelete();
    void AfterPost();
    void instalaRecarga();

    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
    int aprovacaoPagamento_ = 0; // the setting, read at every opening
};

} // namespace tulva::receivables
