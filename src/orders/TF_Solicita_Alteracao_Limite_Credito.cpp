// "Solicitação de Limite de Crédito": the credit-limit requests of a period.
#include "orders/TF_Solicita_Alteracao_Limite_Credito.h"

#include "orders/RegrasSolicitacaoCredito.h"
#include "orders/TF_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

// Shows the requests that match the filters above the grid and hands new, changed and deleted ones
// to a detail window working on the same MainTable. Whenever that query opens, its beforeOpen hook
// binds the filter boxes as they stand, so a filter takes effect at the next opening. Inserting a
// row, from whichever window, runs afterInsert, which gives the request its key, date, user,
// situation and default origin. Each showing first checks the user's permission and may queue the
// window's own closing. The detail refers to this list, so it is built last in the constructor and
// freed first in the destructor.
QPointer<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;

namespace {

// MainTable: the requests of one customer (0: all) made between the two days, with the customer's
// document and names, the situation and the origin decoded.
const char* const kSqlSolicitacoes = R"(
SELECT l.id_limite_solicitacao, l.codigo_cliente, l.data, l.usuario, l.valor_solicitado, l.motivo, l.situacao,
       tulva_fin.descricao_situacao_solicitacao(l.situacao) AS info_situacao,
       l.data_situacao, l.valor_anterior, l.valor_aprovado, l.valor_recomendado, l.observacao, l.sequencial_situacao_cliente,
       l.situacao_aprovada, l.data_aprovacao, l.usuario_aprovacao,
       c.tipo_pessoa, c.cgc, c.razao_social, coalesce(c.nome_fantazia, c.nome_fantasia) AS nome_fantazia,
       l.origem,
       tulva_fin.descricao_origem_solicitacao(l.origem) AS origem_solicitacao
  FROM tulva_fin.limite_solicitacao l
  JOIN tulva_fin.cliente c ON c.codigo_cliente = l.codigo_cliente
 WHERE (CAST(:codigo_cliente AS numeric) = 0 OR l.codigo_cliente = CAST(:codigo_cliente AS numeric))
   AND l.data BETWEEN CAST(:DATA_INICIO AS date) AND CAST(:DATA_FINAL AS date) + 1
 ORDER BY l.data)";

// The request's own columns: the approval process writes the rest.
const char* const kInsereSolicitacao = R"(
INSERT INTO tulva_fin.limite_solicitacao
       (id_limite_solicitacao, codigo_cliente, data, usuario, motivo, valor_solicitado, situacao, origem)
VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM))";
// Only the reason and the value are written. The customer, the situation and the origin of a saved
// request stay as they were inserted, whatever the row in memory holds.
const char* const kAlteraSolicitacao = R"(
UPDATE tulva_fin.limite_solicitacao SET motivo = :MOTIVO, valor_solicitado = :VALOR_SOLICITADO
 WHERE id_limite_solicitacao = :OLD_ID_LIMITE_SOLICITACAO)";
// The row is found by its key alone; the other columns take no part in the match.
const char* const kExcluiSolicitacao =
    "DELETE FROM tulva_fin.limite_solicitacao WHERE id_limite_solicitacao = :OLD_ID_LIMITE_SOLICITACAO";

// Q_ValidaUsuario: whether the company controls credit analysis and whether the user may ask.
const char* const kSqlValidaUsuario = R"(
SELECT p.ativar_controle_anali_credito,
       (SELECT a.solicitar_credito FROM tulva_ven.permissao_analise_credito a
         WHERE a.codigo_empresa = p.codigo_empresa AND a.usuario = :USER) AS solicitar_credito
  FROM tulva_ven.parametros p
 WHERE p.codigo_empresa = :CODIGO_EMPRESA)";

// There is no WHERE or ORDER BY here: the search window receives the name column and the word
// search as arguments. "Razão Social" is passed by that alias in PesquisaClienteSolicitacao, so
// both have to change together.
const char* const kSqlPesquisaCliente = R"(
SELECT c.codigo_cliente AS "Código", c.razao_social AS "Razão Social", c.cgc AS "CNPJ"
  FROM tulva_fin.cliente c)";

} // namespace

// The result starts as a null QVariant and is handed to the search window to fill. It stays null
// when no search window exists, so callers test it before using it.
QVariant PesquisaClienteSolicitacao()
{
    QVariant escolha;
    if (frame::F_PesquisaGlobal5)
        frame::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlPesquisaCliente), 1, escolha, u"Razão Social"_s, frame::pgWordSearch, 3, 2);
    return escolha;
}

// The queries are only described here, not opened. The hooks are set before the detail is built,
// and the detail binds its controls to this window's data source, which therefore has to exist by
// then.
TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(QWidget* parent) : TF_EntryGrid5(parent)
{
    using platform::Arrange;
    setObjectName(u"F_Solicita_Alteracao_Limite_Credito"_s);
    setWindowTitle(u"Solicitação de Limite de Crédito"_s);
    // The reference is a QPointer, so it turns null by itself when the window is destroyed. A
    // second window would take it over from the first.
    F_Solicita_Alteracao_Limite_Credito = this;
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);

    MainTable->setSql(QString::fromUtf8(kSqlSolicitacoes));
    UPD_MainTable->insertSql = QString::fromUtf8(kInsereSolicitacao);
    UPD_MainTable->modifySql = QString::fromUtf8(kAlteraSolicitacao);
    UPD_MainTable->deleteSql = QString::fromUtf8(kExcluiSolicitacao);
    Q_ValidaUsuario = ui.query(u"Q_ValidaUsuario"_s, QString::fromUtf8(kSqlValidaUsuario));

    // The filters above the grid: the customer (0, "< Todos >") and the period.
    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area filtro = corpo.panel(u"pnlFiltro"_s, Arrange::Row);
    // Index 0 puts the filter panel above what the body already holds, the grid. With a layout
    // that is no box layout the cast gives null and the panel stays where the builder placed it.
    if (auto* caixa = qobject_cast<QBoxLayout*>(Corpo->layout())) caixa->insertWidget(0, filtro.widget());
    edtCliente = filtro.lineEdit(u"edtCliente"_s, u"Cliente"_s);
    edtCliente->setMaximumWidth(90);
    // 0 is the value the SQL tests to skip the customer condition, so the list starts with every
    // customer.
    edtCliente->setText(u"0"_s);
    B_ClienteSolicitaLimite = filtro.button(u"B_ClienteSolicitaLimite"_s, u"..."_s);
    B_ClienteSolicitaLimite->setFixedWidth(26);
    lblCliente = filtro.label(u"lblCliente"_s, u"< Todos >"_s);
    lblCliente->setMinimumWidth(260);
    edtDataInicial = filtro.date(u"edtDataInicial"_s, u"Período"_s);
    edtDataFinal = filtro.date(u"edtDataFinal"_s, u"a"_s);
    filtro.stretch();
    // The clock is read once for both boxes, so the period cannot start and end on different days
    // when the window is built around midnight.
    const QDate hoje = QDate::currentDate();
    edtDataInicial->setDate(hoje);
    edtDataFinal->setDate(hoje);
    // The filter lets this window see the box's keys before the box does, which is how F3 reaches
    // eventFilter.
    edtCliente->installEventFilter(this);

    Grid->setObjectName(u"gridManutencaoCredito"_s);
    Grid->setColumns({
        {u"ID_LIMITE_SOLICITACAO"_s, u"ID"_s},
        {u"ORIGEM_SOLICITACAO"_s, u"Origem"_s},
        {u"CODIGO_CLIENTE"_s, u"Código Cliente"_s},
        {u"RAZAO_SOCIAL"_s, u"Razão Social"_s},
        {u"DATA"_s, u"Data"_s},
        {u"USUARIO"_s, u"Usuário"_s},
        {u"MOTIVO"_s, u"Motivo"_s},
        {u"VALOR_SOLICITADO"_s, u"Valor"_s},
        {u"VALOR_APROVADO"_s, u"Valor"_s},
        {u"DATA_APROVACAO"_s, u"Data"_s},
        {u"USUARIO_APROVACAO"_s, u"Usuário"_s},
        {u"INFO_SITUACAO"_s, u"Situação"_s},
    });
    // The bands count columns from the left: 8 + 4 = 12, the length of the list above. Adding or
    // moving a column means adjusting these numbers. The bands also tell apart the headings that
    // occur twice, such as "Valor" and "Data".
    Grid->setBands({{u"Solicitação"_s, 8}, {u"Aprovação"_s, 4}});
    Grid->setFitColumnsToWidth(true);
    // Pending requests in red; the current row white on dark blue.
    Grid->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        // The current row is tested first, so a pending request under the cursor is white on blue
        // and not red on blue.
        if (linha.current()) {
            estilo.background = QColor(0x0A, 0x24, 0x6A);
            estilo.foreground = Qt::white;
        } else if (linha.value(u"INFO_SITUACAO"_s).toString() == u"Pendente") {
            estilo.foreground = Qt::red;
        }
    });
    // Going through the button keeps one path for both gestures: click() on a disabled button does
    // nothing, so a double click obeys the same lock.
    ui.on(Grid, &QAbstractItemView::doubleClicked, [this] { B_Altera->click(); });

    Localiza1 = ui.item(PopupMenu1, u"Localiza1"_s, u"&Localiza"_s, Qt::Key_F9, B_Localiza);
    ui.on(B_ClienteSolicitaLimite, [this] { B_ClienteSolicitaLimiteClick(); });
    ui.on(edtCliente, &QLineEdit::editingFinished, [this] { edtClienteExit(); });

    // The values are read at each opening, not when they are typed. With customer 0 and the same
    // day in both boxes, the query returns everybody's requests of that day.
    MainTable->beforeOpen = [this](platform::Dataset&) {
        MainTable->bind(u"codigo_cliente"_s, clienteFiltro())
            .bind(u"DATA_INICIO"_s, edtDataInicial->date())
            .bind(u"DATA_FINAL"_s, edtDataFinal->date());
    };
    MainTable->afterInsert = [this](platform::Dataset&) { MainTableAfterInsert(); };

    // The detail is the list's own: it goes when the list goes.
    detalhe_ = std::make_unique<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(*this);
    resize(1280, 520);
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito()
{
    // The detail keeps a reference to this list and uses its query, so it goes while both are
    // still whole.
    detalhe_.reset();
    if (MainTable) {
        // Both hooks capture this window. They are cleared so that nothing done to the query
        // during the rest of the destruction can call into an object already half gone.
        MainTable->beforeOpen = nullptr;
        MainTable->afterInsert = nullptr;
    }
}

platform::Connection& TF_Solicita_Alteracao_Limite_Credito::banco() const
{
    return frame::DataModule_Library->Data_Base.connection();
}

// Blank or non-numeric text counts as 0, the filter for every customer: " 42 " gives 42, while
// "42x" and an empty box give 0.
double TF_Solicita_Alteracao_Limite_Credito::clienteFiltro() const
{
    bool ok = false;
    const double c = edtCliente->text().trimmed().toDouble(&ok);
    return ok ? c : 0;
}

// The permission query is closed and opened again at each showing, so a right granted or withdrawn
// since the last one is seen. It has to be open before ValidaPermissaoSolicitacao reads it.
void TF_Solicita_Alteracao_Limite_Credito::FormShow()
{
    TF_EntryGrid5::FormShow();
    Q_ValidaUsuario->close();
    Q_ValidaUsuario->bind(u"CODIGO_EMPRESA"_s, frame::EmpresaAtual(banco())).bind(u"USER"_s, frame::UsuarioBanco(banco())).open();
    ValidaPermissaoSolicitacao();
}

void TF_Solicita_Alteracao_Limite_Credito::ValidaPermissaoSolicitacao()
{
    // A company without a parameter row gives no line. Both values then go to the rule as null,
    // and the rule decides what that means.
    const bool linha = Q_ValidaUsuario->active() && !Q_ValidaUsuario->isEmpty();
    const auto recusa =
        RecusaPermissaoSolicitacao(linha ? Q_ValidaUsuario->field(u"ATIVAR_CONTROLE_ANALI_CREDITO"_s).value() : QVariant(),
                                   linha ? Q_ValidaUsuario->field(u"SOLICITAR_CREDITO"_s).value() : QVariant());
    if (!recusa) return;
    platform::Messages::padrao(*recusa, QMessageBox::Critical, QMessageBox::Ok);
    // Closed once the showing is over, as a posted close command does.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

// Setting the text from code does not emit editingFinished, so the name beside the code is
// refreshed by calling edtClienteExit directly. A null choice leaves the filter untouched.
void TF_Solicita_Alteracao_Limite_Credito::B_ClienteSolicitaLimiteClick()
{
    const QVariant codigo = PesquisaClienteSolicitacao();
    if (platform::isNull(codigo)) return;
    edtCliente->setText(platform::textOf(codigo));
    edtClienteExit();
}

bool TF_Solicita_Alteracao_Limite_Credito::edtClienteExit()
{
    const double cliente = clienteFiltro();
    // No customer to look up: the box is rewritten as "0", which also replaces blank or unreadable
    // text, and the database is not asked.
    if (cliente == 0) {
        edtCliente->setText(u"0"_s);
        lblCliente->setText(u"< Todos >"_s);
        return true;
    }
    const QVariant nome = banco().scalar(u"SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = :c"_s, {{u"c"_s, cliente}});
    if (platform::isNull(nome)) {
        platform::Messages::padrao(u"Cliente não Cadastrado no Sistema!"_s, QMessageBox::Warning, QMessageBox::Ok);
        // The box goes back to 0 before the focus returns to it, so the refused code cannot reach
        // the next opening of the query.
        edtCliente->setText(u"0"_s);
        lblCliente->setText(u"< Todos >"_s);
        edtCliente->setFocus();
        return false;
    }
    lblCliente->setText(nome.toString());
    return true;
}

// Closing first makes the opening run beforeOpen again with the filters now on screen. The
// customer's name is refreshed afterwards, because F9 can be pressed while the cursor is still in
// the customer box.
void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    MainTable->close();
    MainTable->open();
    edtClienteExit();
}

// Both amounts get two decimals and grouped thousands. A column that findField does not find is
// skipped.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    for (const char* nome : {"VALOR_SOLICITADO", "VALOR_APROVADO"})
        if (platform::Field* f = MainTable->findField(QLatin1String(nome))) f->displayFormat = u"###,###,##0.00"_s;
}

// This runs for each row inserted in MainTable, including the one the detail starts. The values
// set here are those the insert statement needs besides the customer, the reason and the amount.
void TF_Solicita_Alteracao_Limite_Credito::MainTableAfterInsert()
{
    platform::Dataset& m = *MainTable;
    try {
        // The key is taken before anything else is filled in, so a failing sequence leaves only an
        // empty row to cancel.
        m.field(u"ID_LIMITE_SOLICITACAO"_s).setValue(frame::ProximoSequencial(banco(), u"TULVA_FIN.SQ_LIMITE_SOLICITACAO"_s));
    } catch (...) {
        // Without its key there is no request: the row goes and the error reaches the user.
        m.cancel();
        throw;
    }
    // Date and user come from the database and not from the workstation, so a wrong local clock
    // does not shift a request out of its period.
    m.field(u"DATA"_s).setValue(frame::DataServidor(banco()));
    m.field(u"USUARIO"_s).setValue(frame::UsuarioBanco(banco()));
    m.field(u"SITUACAO"_s).setValue(u"P"_s);
    // This text is computed by the SELECT for stored rows. A new row has not been read yet, so it
    // is set by hand; the red colouring here and in the detail compares this exact word.
    m.field(u"INFO_SITUACAO"_s).setValue(u"Pendente"_s);
    DefineOrigem(u"MA"_s);
}

// Only ORIGEM is stored by the insert; the description is for display. It comes from the same
// database function as in the list's SELECT, so the text does not change when the row is read
// again.
void TF_Solicita_Alteracao_Limite_Credito::DefineOrigem(const QString& origem)
{
    MainTable->field(u"ORIGEM"_s).setValue(origem);
    MainTable->field(u"ORIGEM_SOLICITACAO"_s)
        .setValue(banco().scalar(u"SELECT tulva_fin.descricao_origem_solicitacao(:o)"_s, {{u"o"_s, origem}}));
}

// The list is read again afterwards with its filters, so a request made for a customer outside the
// filter does not stay in the grid.
void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick()
{
    detalhe_->NovoRegistro(*MainTable);
    B_LocalizaClick();
}

// Without an open query and a current row there is nothing to edit, and the double click on an
// empty grid also ends here. The row is edited in place, so no new reading follows.
void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    detalhe_->AlteraRegistro(*MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick()
{
    if (!MainTable->active() || MainTable->isEmpty()) return;
    detalhe_->ExcluiRegistro(*MainTable, true);
}

bool TF_Solicita_Alteracao_Limite_Credito::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps F3 from also reaching the box. Other keys and other widgets go on to
    // the base class.
    if (watched == edtCliente && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        B_ClienteSolicitaLimite->click();
        return true;
    }
    return TF_EntryGrid5::eventFilter(watched, event);
}

void TF_Solicita_Alteracao_Limite_Credito::closeEvent(QCloseEvent* event)
{
    TF_EntryGrid5::closeEvent(event);
    // The base class may refuse the closing. The query is closed only once the event is accepted,
    // so a window that stays open keeps its rows.
    if (event->isAccepted()) MainTable->close();
}

} // namespace tulva::orders
