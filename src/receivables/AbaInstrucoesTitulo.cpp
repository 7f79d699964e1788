// The title detail's "Instruções" tab: the title's collection instructions and their dialog.
#include "receivables/AbaInstrucoesTitulo.h"

#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/RecarregaTitulo.h"
#include "receivables/RegrasInstrucao.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/TF_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tulva::receivables {

namespace {

using platform::DatasetState;

// Sight ("V") and approval ("A") of an instruction: the user and the latest moment of each.
const char* const kSqlInstrucao = R"(
    SELECT /*PRG# 4050*/ it.data, it.data_criacao, it.codigo_instrucao_cobranca, it.usuario, it.complemento,
           it.sequencial_instrucao_receber, it.sequencial_titulo_receber, it.situacao_aprovacao,
           it.id_boletim_ocorrencia_dev, it.observacao, it.usuario_criacao AS username,
           substr(it.observacao, 1, 250) AS observacao_mostrar,
           ic.descricao, ic.necessita_aprovacao, ic.campo_modificacao,
           re.numero_remessa, re.data AS data_remessa, rt.sequencial_retorno, rt.data AS data_retorno,
           visto.usuario AS usuario_visto, to_char(visto.data, 'DD/MM/YYYY HH24:MI:SS') AS data_visto,
           aprovacao.usuario AS usuario_aprovacao, to_char(aprovacao.data, 'DD/MM/YYYY HH24:MI:SS') AS data_aprovacao
      FROM tulva_fin.instrucao_titulo it
      JOIN tulva_fin.instrucao_cobranca ic ON ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
      LEFT JOIN tulva_fin.remessa re ON re.sequencial_remessa = it.sequencial_remessa
      LEFT JOIN tulva_fin.retorno rt ON rt.sequencial_retorno = it.sequencial_retorno
      LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM tulva_fin.titulo_pagar_aprovacao a
                          WHERE a.sequencial_instrucao_receber = it.sequencial_instrucao_receber AND a.tipo = 'V'
                          ORDER BY a.data DESC LIMIT 1) visto ON true
      LEFT JOIN LATERAL (SELECT a.usuario, a.data FROM tulva_fin.titulo_pagar_aprovacao a
                          WHERE a.sequencial_instrucao_receber = it.sequencial_instrucao_receber AND a.tipo = 'A'
                          ORDER BY a.data DESC LIMIT 1) aprovacao ON true
     WHERE it.sequencial_titulo_receber = :sequencial
     ORDER BY it.data_criacao, it.sequencial_instrucao_receber)";

// Null, an empty text and a text of blanks alone all count as empty.
bool vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

// Does nothing without a refusal; with one it shows the message and then throws Abort. The throw
// is what stops the work: from BeforePost and BeforeDelete it leaves the dataset's hook before the
// line is posted or deleted, and from B_ExcluiClick it ends the click. Code placed after a call
// therefore runs only when the check passed.
void mostra(const std::optional<Recusa>& r)
{
    if (!r) return;
    platform::MessageRequest pedido;
    pedido.kind = r->tipo;
    pedido.text = r->texto;
    pedido.caption = r->titulo;
    platform::Messages::show(pedido);
    throw platform::Abort();
}

} // namespace

AbaInstrucoesTitulo::AbaInstrucoesTitulo(TF_Titulo_Receber_Novo_Detalhe& detalhe, const platform::Area& pagina)
    : QObject(&detalhe), detalhe_(detalhe)
{
    platform::FormBuilder ui(&detalhe, detalhe.Q_Titulo_Receber->database());
    // Each lateral subselect returns at most the newest row of its type, so an instruction
    // approved three times is still one line in the grid, with the last approval's user and
    // moment. The left joins keep instructions that have no shipment, return, sight or approval.
    Q_Instrucao = ui.query(QStringLiteral("Q_Instrucao"), QString::fromUtf8(kSqlInstrucao));
    Q_Instrucao->setCachedUpdates(true);
    Upd_Instrucao = new platform::UpdateSql(Q_Instrucao);
    Upd_Instrucao->setObjectName(QStringLiteral("Upd_Instrucao"));
    // USERNAME is the query's alias of usuario_criacao and goes back to that column, while USUARIO
    // fills the column usuario. NovaLinha sets both, the first with the user's name and the second
    // with the user's code.
    Upd_Instrucao->insertSql = QStringLiteral(R"(
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca, sequencial_titulo_receber,
                                                data, usuario, complemento, observacao, data_criacao, usuario_criacao)
        VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO,
                :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO, :USERNAME))");
    // A change writes the observation alone. Anything else altered in an existing line, such as
    // its code or complement, would show in the dataset but never reach the table.
    Upd_Instrucao->modifySql = QStringLiteral(R"(
        UPDATE tulva_fin.instrucao_titulo SET observacao = :OBSERVACAO
         WHERE sequencial_instrucao_receber = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER)");
    Upd_Instrucao->deleteSql = QStringLiteral(R"(
        DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER)");
    Q_Instrucao->setUpdateObject(Upd_Instrucao);
    DSQ_Instrucao = ui.source(QStringLiteral("DSQ_Instrucao"), Q_Instrucao);

    platform::Area aba = pagina;
    grdInstrucao = aba.grid(QStringLiteral("grdInstrucao"), DSQ_Instrucao,
                            {{"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave", 60}, {"DATA", "Data", 120}, {"USERNAME", "Usuário"},
                             {"CODIGO_INSTRUCAO_COBRANCA", "Instrução", 70}, {"DESCRICAO", "Descrição", 160},
                             {"COMPLEMENTO", "Complemento", 140}, {"OBSERVACAO_MOSTRAR", "Observação", 200},
                             {"NUMERO_REMESSA", "Remessa"}, {"SEQUENCIAL_RETORNO", "Retorno"},
                             {"DATA_REMESSA", "Data Remessa"}, {"DATA_RETORNO", "Data Retorno"},
                             {"USUARIO_VISTO", "Usuário Visto"}, {"DATA_VISTO", "Data Visto"},
                             {"USUARIO_APROVACAO", "Usuário Aprovação"}, {"DATA_APROVACAO", "Data Aprovação"},
                             {"DATA_CRIACAO", "Data Criação"}},
                            platform::grow());
    grdInstrucao->setToolTip(QStringLiteral("Duplo clique para mostrar a observação"));
    grdInstrucao->onTitleClick = [](platform::DBGrid& g, int coluna) { frame::OrdenaPorColuna(g, coluna); };
    platform::Area botoes = aba.panel(QStringLiteral("pnlInstrucaoBotoes"), platform::Arrange::Row);
    B_Adiciona = botoes.button(QStringLiteral("B_AdicionaInstrucao"), QStringLiteral("Adiciona"));
    B_Modifica = botoes.button(QStringLiteral("B_ModificaInstrucao"), QStringLiteral("Modifica"));
    B_Exclui = botoes.button(QStringLiteral("B_ExcluiInstrucao"), QStringLiteral("Exclui"));
    botoes.stretch();
    QMenu* menu = ui.menu(QStringLiteral("PopupMenuInstrucao"));
    Adiciona2 = ui.item(menu, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), Qt::Key_Insert, B_Adiciona);
    Exclui2 = ui.item(menu, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    // With this context Insert and Ctrl+Delete act only while the focus is in the grid or its
    // children. Under Qt's default, the window's context, pressing them in one of the title's own
    // boxes could start or delete an instruction.
    for (QAction* a : {Adiciona2, Exclui2}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grdInstrucao->addActions({Adiciona2, Exclui2});
    grdInstrucao->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The dialog is created once, together with the tab, and works on the same data source as the
    // grid. BeforePost reads its boxes directly, so it has to exist before a line is posted.
    Instrucao = new TF_Titulo_Receber_Novo_Detalhe_Instrucao(&detalhe, DSQ_Instrucao, detalhe.Q_Titulo_Receber);

    // AfterScroll is called here so that the buttons are also set when the title has no
    // instructions.
    Q_Instrucao->afterOpen = [this](platform::Dataset&) {
        Q_Instrucao->field(QStringLiteral("DATA")).displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
        AfterScroll();
    };
    Q_Instrucao->afterScroll = [this](platform::Dataset&) { AfterScroll(); };
    Q_Instrucao->onNewRecord = [this](platform::Dataset&) { NovaLinha(); };
    Q_Instrucao->beforePost = [this](platform::Dataset&) { BeforePost(); };
    Q_Instrucao->beforeDelete = [this](platform::Dataset&) { BeforeDelete(); };
    Q_Instrucao->afterPost = [this](platform::Dataset&) { AfterPost(); };
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Modifica, [this] { B_ModificaClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
    ui.on(grdInstrucao, &QAbstractItemView::doubleClicked, [this] { grdInstrucaoDblClick(); });
}

void AbaInstrucoesTitulo::Abre()
{
    // Must be read before open(), since opening runs AfterScroll, which decides B_Modifica with
    // this value. It is kept for the whole list, so a changed setting counts from the next Abre
    // on.
    aprovacaoPagamento_ = frame::LeConfig(Q_Instrucao->database()->connection(), QStringLiteral("APROVACAO_PAGAMENTO")).toInt();
    Q_Instrucao->close();
    Q_Instrucao->bind(QStringLiteral("sequencial"), detalhe_.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
    Q_Instrucao->open();
}

void AbaInstrucoesTitulo::AfterScroll()
{
    const bool linhas = Q_Instrucao->active() && !Q_Instrucao->isEmpty();
    // Without a current line this gives an empty QVariant and does not touch the field, so the
    // rules below receive null numbers, 0 and an empty text together with linhas false.
    const auto campo = [&](const char* nome) { return linhas ? Q_Instrucao->field(QString::fromLatin1(nome)).value() : QVariant(); };
    const bool exclui = PodeExcluirInstrucao(linhas, campo("NUMERO_REMESSA"), campo("SEQUENCIAL_RETORNO"), detalhe_.EmConsulta());
    B_Exclui->setEnabled(exclui);
    // The menu item is switched together with the button; otherwise its shortcut and menu entry
    // would stay available for a line that may not be deleted.
    Exclui2->setEnabled(exclui);
    B_Modifica->setEnabled(PodeModificarInstrucao(linhas, aprovacaoPagamento_, campo("NECESSITA_APROVACAO").toInt(),
                                                  campo("SITUACAO_APROVACAO").toString()));
}

void AbaInstrucoesTitulo::NovaLinha()
{
    platform::Connection& banco = Q_Instrucao->database()->connection();
    // The server's time is taken once and used for both dates, so DATA and DATA_CRIACAO of a new
    // line start out identical.
    const QDateTime agora = frame::DataServidor(banco);
    const auto define = [&](const char* nome, const QVariant& v) { Q_Instrucao->field(QString::fromLatin1(nome)).setValue(v); };
    define("SEQUENCIAL_INSTRUCAO_RECEBER", frame::ProximoSequencial(banco, QStringLiteral("TULVA_FIN.SQ_INSTRUCAO_TITULO")));
    define("SEQUENCIAL_TITULO_RECEBER", detalhe_.Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
    define("USUARIO", frame::CodigoUsuarioBanco(banco));
    define("USERNAME", frame::UsuarioBanco(banco));
    define("DATA", agora);
    define("DATA_CRIACAO", agora);
}

void AbaInstrucoesTitulo::BeforePost()
{
    // Only the values this check is given are filled; the creation date and the title stay at
    // their defaults and are set in BeforeDelete. A rule in ChecaGravacaoInstrucao that needs them
    // requires filling them here too.
    LinhaInstrucao l;
    l.codigo = Q_Instrucao->field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
    l.complemento = Q_Instrucao->field(QStringLiteral("COMPLEMENTO")).value();
    l.boletimDevolucao = Q_Instrucao->field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).value();
    // The complement is asked only where the dialog's box takes it.
    const bool complementoAberto = Instrucao->DBEdit2->isEnabled() && !Instrucao->DBEdit2->isReadOnly();
    bool codigoVazio = false;
    const std::optional<Recusa> r = ChecaGravacaoInstrucao(Q_Instrucao->database()->connection(), l, complementoAberto, codigoVazio);
    // The focus moves to the code box before mostra, because mostra throws and nothing after it
    // would run. The box must be visible and enabled, as the post can also be started while the
    // dialog is not shown.
    if (r && codigoVazio && Instrucao->DBEdit1->isVisible() && Instrucao->DBEdit1->isEnabled()) Instrucao->DBEdit1->setFocus();
    // Renews the grid's shortened text, which the server computes only on reading. It is done only
    // for an accepted line, so a refused one keeps its former preview.
    if (!r) Q_Instrucao->field(QStringLiteral("OBSERVACAO_MOSTRAR")).setValue(Q_Instrucao->field(QStringLiteral("OBSERVACAO")).value().toString().left(250));
    mostra(r);
}

void AbaInstrucoesTitulo::BeforeDelete()
{
    LinhaInstrucao l;
    l.codigo = Q_Instrucao->field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
    l.boletimDevolucao = Q_Instrucao->field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).value();
    l.dataCriacao = Q_Instrucao->field(QStringLiteral("DATA_CRIACAO")).value().toDateTime();
    l.titulo = Q_Instrucao->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
    // This check runs inside the delete itself and so covers every deletion of a line, while the
    // user's right is tested earlier, in B_ExcluiClick. The creation date and the title's key are
    // passed here, unlike in BeforePost.
    mostra(ChecaExclusaoInstrucao(Q_Instrucao->database()->connection(), l));
}

void AbaInstrucoesTitulo::AfterPost()
{
    const QVariant indice = detalhe_.Q_Titulo_Receber->field(QStringLiteral("CODIGO_INDICE")).value();
    // Both sides are compared as numbers, so "1" and 1.0 are the same currency. A title whose
    // index equals MOEDA_NACIONAL hides the two currency labels; one with another index shows
    // them.
    const bool estrangeira =
        indice.toDouble() != frame::LeConfig(Q_Instrucao->database()->connection(), QStringLiteral("MOEDA_NACIONAL")).toDouble();
    detalhe_.lblCifra1->setVisible(estrangeira);
    detalhe_.lblCifra2->setVisible(estrangeira);
}

void AbaInstrucoesTitulo::instalaRecarga()
{
    platform::Query* lista = detalhe_.Q_Titulo_Receber;
    // Called before each opening of the dialog, so a commit made in it reads the title again, with
    // the values the instruction changed. The lambda holds the query's pointer and not this
    // object; the query must outlive the dialog's use.
    Instrucao->OnCommit = [lista](int) { RecarregaTituloReceber(*lista); };
}

void AbaInstrucoesTitulo::B_AdicionaClick()
{
    // Repeats the button's state, so a call that does not come from a click obeys the same lock.
    if (!B_Adiciona->isEnabled()) return;
    platform::Query& titulo = *detalhe_.Q_Titulo_Receber;
    if (titulo.state() == DatasetState::Edit || titulo.state() == DatasetState::Insert) {
        // The title is read again after the instruction's commit, which would discard what was
        // typed in it, so pending changes are saved first. An untouched title is not saved. If
        // Grava throws, the dialog does not open.
        if (titulo.rowChanged() || titulo.updatesPending()) detalhe_.Grava();
        titulo.edit();
    }
    instalaRecarga();
    Instrucao->NovoRegistro(*Q_Instrucao);
    // Tested after the dialog, when a commit has already reloaded the title. It looks at the value
    // alone, not at whether an instruction was saved, and a null value also reads as 0. The flag
    // is only ever set here, never cleared.
    if (titulo.field(QStringLiteral("VALOR_ATUALIZADO")).value().toDouble() == 0) detalhe_.gerou_abatimento_integral = 1;
    detalhe_.AplicaTravasInstrucoes();
    // The title goes into edit whatever its state was before the click, so the user can go on
    // typing in the detail.
    titulo.edit();
}

void AbaInstrucoesTitulo::B_ModificaClick()
{
    if (!B_Modifica->isEnabled()) return;
    platform::Query& titulo = *detalhe_.Q_Titulo_Receber;
    // Here a title in edit or insert is saved without asking whether it changed, unlike in the
    // other two clicks.
    if (titulo.state() == DatasetState::Edit || titulo.state() == DatasetState::Insert) {
        detalhe_.Grava();
        titulo.edit();
    }
    instalaRecarga();
    Instrucao->AlteraRegistro(*Q_Instrucao);
    titulo.edit();
}

void AbaInstrucoesTitulo::B_ExcluiClick()
{
    if (!B_Exclui->isEnabled() || Q_Instrucao->isEmpty()) return;
    // The right is checked before the title is saved: a refusal throws here and leaves the title
    // as it was, still in edit and with its changes pending.
    mostra(ChecaDireitoExclusaoInstrucao(Q_Instrucao->database()->connection(),
                                         Q_Instrucao->field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value()));
    // The title is read back after the delete: what was typed in it is saved first, not lost.
    platform::Query& titulo = *detalhe_.Q_Titulo_Receber;
    if ((titulo.state() == DatasetState::Edit || titulo.state() == DatasetState::Insert) && (titulo.rowChanged() || titulo.updatesPending())) {
        detalhe_.Grava();
        titulo.edit();
    }
    instalaRecarga();
    Instrucao->ExcluiRegistro(*Q_Instrucao);
    // The locks depend on the instructions the title has, so they are applied again once the line
    // is gone, and only then does the title return to edit.
    detalhe_.AplicaTravasInstrucoes();
    detalhe_.Q_Titulo_Receber->edit();
}

void AbaInstrucoesTitulo::grdInstrucaoDblClick()
{
    // A line without observation opens nothing, and neither does an empty list.
    if (!Q_Instrucao->active() || Q_Instrucao->isEmpty() || vazio(Q_Instrucao->field(QStringLiteral("OBSERVACAO")).value())) return;
    TF_Titulo_Receber_Novo_Observacao_Instrucao observacao(&detalhe_, DSQ_Instrucao);
    // The memo works on the grid's own data source, so typing in it could change the current
    // instruction; read-only keeps this window for viewing. The window lives on the stack and is
    // destroyed when the method ends, before its parent.
    observacao.DBMemo1->setReadOnly(true);
    platform::Dialogs::exec(observacao);
}

} // namespace tulva::receivables
