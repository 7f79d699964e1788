#pragma once

#include <QObject>
#include <QPointer>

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

class TF_Acompanhamento_Titulo_Receber;
class TF_Titulo_Receber_Novo_Detalhe;

// Whether a comment may be deleted: the author when the company's sales parameters allow it
// (BO_PERMITE_USUARIO_EXCLUIR 1), anyone's by a collection user of the company
// (PARAMETROS_USUARIO_COBRANCA) when BO_PERMITE_OUTROS_EXCLUIR is 1. A company without sales
// parameters allows nothing.
bool PodeExcluirComentario(int permiteUsuario, int permiteOutros, bool usuarioCobranca, bool proprio);

// The title detail's "Comentários" tab: the title's collection follow-up log, newest first
// (Q_Comentario, cached updates through Upd_Comentario), written through the comment dialog
// (TF_Acompanhamento_Titulo_Receber, made anew at every show of the detail). The grid shows a
// comment's first 200 characters; the dialog edits the whole comment. Only the author changes a
// comment ("Modifica", a double click); deleting follows the sales parameters (QParametroVenda).
class AbaComentariosTitulo : public QObject {
    Q_OBJECT
public:
    // pagina: the tab's page, as the window built it.
    AbaComentariosTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, const platform::Area& pagina);

    // Show step: a new comment dialog.
    void CriaDialogo();
    // Tab activation: the title's comments read again.
    void Abre();

    void B_AdicionaClick();
    void B_ModificaClick();
    void B_ExcluiClick();

    platform::Query* Q_Comentario = nullptr;
    platform::UpdateSql* Upd_Comentario = nullptr;
    platform::DataSource* Ds_Comentario = nullptr;
    platform::Query* QParametroVenda = nullptr;
    platform::DBGrid* grdComentario = nullptr;
    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;
    QPointer<TF_Acompanhamento_Titulo_Receber> Acompanhamento;

private:
    TF_Titulo_Receber_Novo_Detalhe& detalhe_;
};

} // namespace tulva::receivables
