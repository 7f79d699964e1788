// The title detail's "Comentários" tab: the title's collection follow-up comments.
#include "receivables/AbaComentariosTitulo.h"

#include "frame/Rotinas.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/TF_Acompanhamento_Titulo_Receber.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QDateTime>
#include <QPushButton>

namespace tulva::receivables {

namespace {

const QString kMensagemSistema = QStringLiteral("Mensagem do Sistema");

// Only shows the text and returns, so the caller has to leave the method itself after a refusal,
// as B_ModificaClick and B_ExcluiClick do.
void informa(const QString& texto)
{
    platform::MessageRequest pedido;
    pedido.kind = platform::MessageKind::Informacao;
    pedido.icon = QMessageBox::Information;
    pedido.text = texto;
    pedido.caption = kMensagemSistema;
    platform::Messages::show(pedido);
}

} // namespace

bool PodeExcluirComentario(int permiteUsuario, int permiteOutros, bool usuarioCobranca, bool proprio)
{
    // The two permissions are independent, and both flags count only when exactly 1. With
    // permiteUsuario 0 and permiteOutros 1, an author who is not a collection user gets false for
    // their own comment, while a collection user gets true for anyone's, their own included.
    return (permiteUsuario == 1 && proprio) || (permiteOutros == 1 && usuarioCobranca);
}

AbaComentariosTitulo::AbaComentariosTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, const platform::Area& pagina)
    : QObject(&detalhe), detalhe_(detalhe)
{
    platform::FormBuilder ui(&detalhe, detalhe.Q_Titulo_Receber->database());
    // The whole comment is read, so that changing it keeps its end; the grid shows its start.
    Q_Comentario = ui.query(QStringLiteral("Q_Comentario"), QStringLiteral(R"(
        SELECT /*PRG# 4050*/ c.data_ocorrencia, c.data_prox_ocorrencia, c.comentario, substr(c.comentario, 1, 200) AS comentario_mostrar,
               c.usuario, c.id_comentario_titulo_receber, c.sequencial_titulo_receber, c.id_ocorrencia_titulo_receber,
               c.sequencial_cheque_pre
          FROM tulva_fin.comentario_titulo_receber c
         WHERE c.sequencial_titulo_receber = :sequencial_titulo_receber
         ORDER BY c.data_ocorrencia DESC, c.id_comentario_titulo_receber DESC)"));
    Q_Comentario->setCachedUpdates(true);
    Upd_Comentario = new platform::UpdateSql(Q_Comentario);
    Upd_Comentario->setObjectName(QStringLiteral("Upd_Comentario"));
    // The parameters carry the names of the query's fields. COMENTARIO_MOSTRAR is left out because
    // it is derived from COMENTARIO and has no column of its own in the table.
    Upd_Comentario->insertSql = QStringLiteral(R"(
        INSERT INTO tulva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, comentario,
               id_ocorrencia_titulo_receber, data_ocorrencia, usuario, sequencial_cheque_pre, data_prox_ocorrencia)
        VALUES (:ID_COMENTARIO_TITULO_RECEBER, :SEQUENCIAL_TITULO_RECEBER, :COMENTARIO, :ID_OCORRENCIA_TITULO_RECEBER,
                :DATA_OCORRENCIA, :USUARIO, :SEQUENCIAL_CHEQUE_PRE, :DATA_PROX_OCORRENCIA))");
    Upd_Comentario->modifySql = QStringLiteral(R"(
        UPDATE tulva_fin.comentario_titulo_receber
           SET id_comentario_titulo_receber = :ID_COMENTARIO_TITULO_RECEBER, sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER,
               comentario = :COMENTARIO, id_ocorrencia_titulo_receber = :ID_OCORRENCIA_TITULO_RECEBER,
               data_ocorrencia = :DATA_OCORRENCIA, usuario = :USUARIO, sequencial_cheque_pre = :SEQUENCIAL_CHEQUE_PRE,
               data_prox_ocorrencia = :DATA_PROX_OCORRENCIA
         WHERE id_comentario_titulo_receber = :OLD_ID_COMENTARIO_TITULO_RECEBER)");
    Upd_Comentario->deleteSql = QStringLiteral(R"(
        DELETE FROM tulva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = :OLD_ID_COMENTARIO_TITULO_RECEBER)");
    Q_Comentario->setUpdateObject(Upd_Comentario);
    Ds_Comentario = ui.source(QStringLiteral("Ds_Comentario"), Q_Comentario);
    // The left join keeps the company's row when the user is not a collection user, and u.usuario
    // is then null. B_ExcluiClick relies on this to tell "no sales parameters" (no row) from "not
    // a collection user" (a row with a null USUARIO). The column is trimmed and upper-cased, so
    // :usuario must arrive in that form.
    QParametroVenda = ui.query(QStringLiteral("QParametroVenda"), QStringLiteral(R"(
        SELECT /*PRG# 4050*/ p.bo_permite_usuario_excluir, p.bo_permite_outros_excluir, u.usuario
          FROM tulva_ven.parametros p
          LEFT JOIN tulva_ven.parametros_usuario_cobranca u
                 ON u.codigo_empresa = p.codigo_empresa AND upper(trim(u.usuario)) = :usuario
         WHERE p.codigo_empresa = :codigo_empresa)"));

    platform::Area aba = pagina;
    grdComentario = aba.grid(QStringLiteral("grdComentario"), Ds_Comentario,
                             {{"DATA_OCORRENCIA", "Data", 130}, {"COMENTARIO_MOSTRAR", "Comentário", 520},
                              {"DATA_PROX_OCORRENCIA", "Próx. Acompanhamento", 150}, {"USUARIO", "Usuário", 120}},
                             platform::grow());
    grdComentario->setToolTip(QStringLiteral("Duplo clique para visualizar o comentário"));
    platform::Area botoes = aba.panel(QStringLiteral("pnlComentarioBotoes"), platform::Arrange::Row);
    B_Adiciona = botoes.button(QStringLiteral("B_AdicionaComentario"), QStringLiteral("Adiciona"));
    B_Modifica = botoes.button(QStringLiteral("B_ModificaComentario"), QStringLiteral("Modifica"), {},
                               QStringLiteral("O comentário só poderá ser alterado pelo mesmo usuário que criou."));
    B_Exclui = botoes.button(QStringLiteral("B_ExcluiComentario"), QStringLiteral("Exclui"), {},
                             QStringLiteral("A exclusão só será possível caso os paramêtros de venda estejam configurados."));
    botoes.stretch();

    // Fills what the dialog's user does not type. The title's key is read from the detail at this
    // moment, so the new comment belongs to the title shown when the line is created. The date
    // comes from this machine's clock, not from the database server.
    Q_Comentario->onNewRecord = [this](platform::Dataset&) {
        platform::Connection& banco = Q_Comentario->database()->connection();
        const auto define = [&](const char* nome, const QVariant& v) { Q_Comentario->field(QString::fromLatin1(nome)).setValue(v); };
        define("ID_COMENTARIO_TITULO_RECEBER", frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_COMENTARIO_TITULO_RECEBER")));
        define("DATA_OCORRENCIA", QDateTime::currentDateTime());
        define("USUARIO", frame::UsuarioBanco(banco));
        define("SEQUENCIAL_TITULO_RECEBER", detalhe_.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
    };
    Q_Comentario->afterOpen = [this](platform::Dataset&) {
        Q_Comentario->field(QStringLiteral("DATA_OCORRENCIA")).displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    };
    // The server computes COMENTARIO_MOSTRAR only when the query is read, so a line just posted
    // would show an old or empty text in the grid until the next Abre. The same cut is repeated
    // here: a 350-character comment is stored whole and its first 200 characters are shown.
    Q_Comentario->beforePost = [this](platform::Dataset&) {
        Q_Comentario->field(QStringLiteral("COMENTARIO_MOSTRAR")).setValue(Q_Comentario->field(QStringLiteral("COMENTARIO")).value().toString().left(200));
    };
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Modifica, [this] { B_ModificaClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
    // Goes through B_ModificaClick, so a double click on another user's comment ends in the
    // message and not in the dialog.
    ui.on(grdComentario, &QAbstractItemView::doubleClicked, [this] {
        if (Q_Comentario->active() && !Q_Comentario->isEmpty()) B_ModificaClick();
    });
}

void AbaComentariosTitulo::CriaDialogo()
{
    // The QPointer turns null when the dialog is destroyed, also when the detail, its parent,
    // destroys it. Deleting a null pointer does nothing, so the first call needs no test. The
    // delete comes before the new dialog so that two never share Ds_Comentario.
    delete Acompanhamento.data();
    Acompanhamento = new TF_Acompanhamento_Titulo_Receber(&detalhe_, Ds_Comentario);
}

void AbaComentariosTitulo::Abre()
{
    // The query is closed first so that open() runs it again with the key of the title now shown;
    // without that the previous title's comments could stay in the grid.
    Q_Comentario->close();
    Q_Comentario->bind(QStringLiteral("sequencial_titulo_receber"), detalhe_.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
    Q_Comentario->open();
}

void AbaComentariosTitulo::B_AdicionaClick()
{
    if (!Acompanhamento) CriaDialogo();
    // The insert needs an open query, because onNewRecord writes into its fields. This covers a
    // call made before the tab was ever activated.
    if (!Q_Comentario->active()) Abre();
    Acompanhamento->NovoRegistro(*Q_Comentario);
}

void AbaComentariosTitulo::B_ModificaClick()
{
    if (!Q_Comentario->active() || Q_Comentario->isEmpty()) return;
    platform::Connection& banco = Q_Comentario->database()->connection();
    // Only the stored name is trimmed and upper-cased; the session's user is compared as
    // UsuarioBanco returns it, so " maria " in the table matches "MARIA". The check stands before
    // the dialog opens, so a refused user never gets the line into edit.
    if (Q_Comentario->field(QStringLiteral("USUARIO")).value().toString().trimmed().toUpper() != frame::UsuarioBanco(banco)) {
        informa(QStringLiteral("Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!"));
        return;
    }
    if (!Acompanhamento) CriaDialogo();
    Acompanhamento->AlteraRegistro(*Q_Comentario);
}

void AbaComentariosTitulo::B_ExcluiClick()
{
    if (!Q_Comentario->active() || Q_Comentario->isEmpty()) return;
    platform::Connection& banco = Q_Comentario->database()->connection();
    const QString usuario = frame::UsuarioBanco(banco);
    // The parameters are read again at every deletion, so a change made in the sales parameters
    // counts at once, without reopening the detail. The company is the title's own, not one chosen
    // elsewhere in the session.
    QParametroVenda->close();
    QParametroVenda->bind(QStringLiteral("usuario"), usuario);
    QParametroVenda->bind(QStringLiteral("codigo_empresa"), detalhe_.Q_Titulo_Receber->field(QStringLiteral("CODIGO_EMPRESA")).value());
    QParametroVenda->open();
    const bool proprio = Q_Comentario->field(QStringLiteral("USUARIO")).value().toString().trimmed().toUpper() == usuario;
    // The isEmpty test must come first: it stops the evaluation before fields are read from a
    // result without rows, and makes a company without parameters refuse. With a row, a non-null
    // USUARIO from the left join means that the user is a collection user.
    const bool pode = !QParametroVenda->isEmpty()
                      && PodeExcluirComentario(QParametroVenda->field(QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR")).value().toInt(),
                                               QParametroVenda->field(QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR")).value().toInt(),
                                               !QParametroVenda->field(QStringLiteral("USUARIO")).isNull(), proprio);
    if (!pode) {
        informa(QStringLiteral("Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\" nos "
                               "Parâmetros de Vendas!"));
        return;
    }
    if (!Acompanhamento) CriaDialogo();
    Acompanhamento->ExcluiRegistro(*Q_Comentario, true);
}

} // namespace tulva::receivables
