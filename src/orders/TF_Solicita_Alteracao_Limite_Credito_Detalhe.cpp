// "Detalhes Solicitação de Limite de Crédito": one credit-limit request.
#include "orders/TF_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "orders/RegrasSolicitacaoCredito.h"
#include "orders/TF_Solicita_Alteracao_Limite_Credito.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// Edits one request directly on the list's query, so both windows show the same record. Novo and
// Altera first unlock every control and then let the base class start the record; FormShow
// afterwards locks what the record's state and situation forbid and opens a second query with the
// customer's credit figures. Entering or choosing a customer copies its document and names into
// the row. DadosCliente is the other way in: it leaves a customer and an origin in two members,
// Novo picks them up and fixes the customer. One window serves many openings, so each lock needs
// its release in LiberaControles.
constexpr int kTamanhoMotivo = 128;

} // namespace

// The list is kept by reference and has to outlive this window. Its DS_MainTable must already
// exist, as the controls are bound to it here.
TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& l,
                                                                                           QWidget* parent)
    : TF_DetailGrid5(parent), lista(l)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Solicita_Alteracao_Limite_Credito_Detalhe"_s);
    setWindowTitle(u"Detalhes Solicitação de Limite de Crédito"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Situacao_Cliente = ui.query(u"Q_Situacao_Cliente"_s, SqlCreditoCliente());
    DS_Situacao_Cliente = ui.source(u"DS_Situacao_Cliente"_s, Q_Situacao_Cliente);
    // The hook sets the number formats after each opening of the figures, before the panel is
    // drawn again.
    Q_Situacao_Cliente->afterOpen = [this](platform::Dataset&) { Q_Situacao_ClienteAfterOpen(); };

    platform::DataSource* pedido = lista.DS_MainTable;
    const auto f = [pedido](const char* nome) { return platform::Bound{pedido, QString::fromLatin1(nome)}; };
    const auto mostra = [pedido](platform::Area& a, const QString& nome, const char* campo, const QString& legenda,
                                 platform::Place lugar = {}) { return TextoCredito(a, nome, pedido, campo, legenda, lugar); };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cliente = corpo.group(u"GB_Cliente"_s, u"Cliente"_s, Arrange::Grid);
    DBE_Codigo = cliente.edit(u"DBE_Codigo"_s, f("CODIGO_CLIENTE"), u"Código"_s, at(0, 1));
    DBE_Codigo->setMaximumWidth(110);
    B_ProcuraCliente = cliente.button(u"B_ProcuraCliente"_s, u"..."_s, at(0, 2));
    B_ProcuraCliente->setFixedWidth(26);
    LBL_CNPJ = cliente.label(u"LBL_CNPJ"_s, u"CNPJ "_s, at(1, 0));
    // This is a plain label and not a bound text, because the document is shown through a mask
    // that depends on the person type. ExibeDocumento fills it and has to be called whenever
    // either one changes.
    DBT_CNPJ = cliente.label(u"DBT_CNPJ"_s, {}, at(1, 1, 1, 3));
    LBL_RazaoSocial = cliente.label(u"LBL_RazaoSocial"_s, u"Razão Social "_s, at(2, 0));
    DBT_RazaoSocial = mostra(cliente, u"DBT_RazaoSocial"_s, "RAZAO_SOCIAL", {}, at(2, 1, 1, 3));
    cliente.label(u"LBL_NomeFantasia"_s, u"Nome Fantasia "_s, at(3, 0));
    DBT_NomeFantasia = mostra(cliente, u"DBT_NomeFantasia"_s, "NOME_FANTAZIA", {}, at(3, 1, 1, 3));
    cliente.stretchColumn(3);

    platform::Area meio = corpo.nested(Arrange::Row);
    platform::Area pedidoArea = meio.nested(Arrange::Column, grow());
    platform::Area valores = pedidoArea.group(u"GB_Solicitacao"_s, u"Solicitação"_s, Arrange::Form);
    DBE_LimiteSolicitado = valores.numEdit(u"DBE_LimiteSolicitado"_s, f("VALOR_SOLICITADO"), u"Limite Solicitado"_s);
    DBE_LimiteSolicitado->Decimals = 2;
    DBE_LimiteSolicitado->ShowSeparator = true;
    DBE_LimiteSolicitado->setAlignment(Qt::AlignRight);
    DBM_Motivo = valores.memo(u"DBM_Motivo"_s, f("MOTIVO"), u"Motivo"_s);
    DBM_Motivo->setFixedHeight(70);
    // The reason holds 128 characters, as its column: what goes past them is not taken.
    ui.on(DBM_Motivo, &QPlainTextEdit::textChanged, [this] {
        const QString t = DBM_Motivo->toPlainText();
        // A text of exactly 128 characters is left alone; one of 130, after a paste for example,
        // loses its last two.
        if (t.size() <= kTamanhoMotivo) return;
        // setPlainText would emit textChanged and enter this handler again, so the memo's signals
        // are held until the handler returns.
        QSignalBlocker bloqueio(DBM_Motivo);
        DBM_Motivo->setPlainText(t.left(kTamanhoMotivo));
        // Replacing the text sends the cursor to the start. It is put back at the end so that
        // typing goes on there.
        DBM_Motivo->moveCursor(QTextCursor::End);
    });
    platform::Area esta = pedidoArea.group(u"GB_EstaSolicitacao"_s, u"Esta Solicitação"_s, Arrange::Form);
    GB_EstaSolicitacao = esta.as<QGroupBox>();
    // A group box takes no focus by default. FormShow moves the focus here for an existing
    // request, whose customer box is disabled.
    GB_EstaSolicitacao->setFocusPolicy(Qt::StrongFocus);
    DBT_Situacao = mostra(esta, u"DBT_Situacao"_s, "INFO_SITUACAO", u"Situação"_s);
    DBT_User = mostra(esta, u"DBT_User"_s, "USUARIO", u"Usuário"_s);
    DBT_DataUser = mostra(esta, u"DBT_DataUser"_s, "DATA_SITUACAO", u"Data Situação"_s);
    DBT_AprovadoPor = mostra(esta, u"DBT_AprovadoPor"_s, "USUARIO_APROVACAO", u"Aprovado por"_s);
    DBT_Origem = mostra(esta, u"DBT_Origem"_s, "ORIGEM_SOLICITACAO", u"Origem"_s);

    platform::Area situacao = meio.group(u"GB_SituacaoCliente"_s, u"Situação do Cliente"_s, Arrange::Column);
    GB_SituacaoCliente = situacao.as<QGroupBox>();
    platform::Area figuras = situacao.panel(u"pnlFiguras"_s, Arrange::Grid);
    painel = MontaPainelCredito(figuras, DS_Situacao_Cliente);
    platform::Area descricao = situacao.panel(u"pnlSituacaoCliente"_s, Arrange::Form);
    DBT_SituacaoCliente = TextoCredito(descricao, u"DBT_SituacaoCliente"_s, DS_Situacao_Cliente, "DESCRICAO_SITUACAO",
                                       u"Situação Cliente"_s);
    corpo.stretch();

    FirstTabField = DBE_Codigo;
    DBE_Codigo->onExit = [this](QWidget&) { DBE_CodigoExit(); };
    ui.on(B_ProcuraCliente, [this] { B_ProcuraClienteClick(); });
    resize(860, 430);
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    // The hook captures this window, and the query is destroyed only after this body. Clearing it
    // keeps a late opening from calling into the window.
    Q_Situacao_Cliente->afterOpen = nullptr;
}

// Gives null while there is no open query or when the column is not in it. The places that use the
// result without a test rely on an open MainTable that has the column.
platform::Field* TF_Solicita_Alteracao_Limite_Credito_Detalhe::campo(const char* nome) const
{
    return MainTable && MainTable->active() ? MainTable->findField(QLatin1String(nome)) : nullptr;
}

// A missing field reads as an empty value, so callers can compare its text without testing for the
// field.
QVariant TF_Solicita_Alteracao_Limite_Credito_Detalhe::valor(const char* nome) const
{
    platform::Field* f = campo(nome);
    return f ? f->value() : QVariant();
}

// The customer box, its lookup and both "new" commands are locked together. Button and menu item
// go in step, so neither one gets round the lock of the other.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::HabilitaCliente(bool habilita)
{
    DBE_Codigo->setEnabled(habilita);
    B_ProcuraCliente->setEnabled(habilita);
    B_Novo->setEnabled(habilita);
    Novo1->setEnabled(habilita);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& origem, double codigoCliente)
{
    platform::Query& q = *lista.MainTable;
    // The query is opened afresh so that there is an active dataset to insert into, even when the
    // list was never shown.
    q.close();
    q.open();
    origemDados_ = origem;
    clienteDados_ = codigoCliente;
    // The guard's destructor empties both members however the function is left, by return or by
    // exception. Otherwise the next ordinary new request would start with this customer and
    // origin.
    struct Limpa {
        TF_Solicita_Alteracao_Limite_Credito_Detalhe& w;
        ~Limpa()
        {
            w.origemDados_.clear();
            w.clienteDados_ = QVariant();
        }
    } limpa{*this};
    NovoRegistro(q);
}

// The unlocking comes before the base call because FormShow does the locking: in the other order
// it would undo the lock of an approved request.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Altera()
{
    // A window only hidden after its last request (not closed) starts open all the same.
    LiberaControles();
    TF_DetailGrid5::Altera();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Novo()
{
    LiberaControles();
    // The base call starts the new row, and the list's afterInsert gives it the origin 'MA'. What
    // follows can therefore only come after it.
    TF_DetailGrid5::Novo();
    // An empty origin marks an ordinary request, started from the list, which keeps 'MA' and a
    // free customer.
    if (origemDados_.isEmpty() || !MainTable) return;
    // A request made from elsewhere (an order) is for that customer only.
    campo("CODIGO_CLIENTE")->setValue(clienteDados_);
    lista.DefineOrigem(origemDados_);
    // The code was set on the field and not typed, so the box is reloaded. The focus did not leave
    // it either, so the customer's data is fetched by calling the exit handler.
    DBE_Codigo->reload();
    DBE_CodigoExit();
    HabilitaCliente(false);
}

// The steps depend on their order: the locks are set before the focus is placed, and the figures
// are opened before the network column is decided.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    Q_Situacao_Cliente->close();
    ConfiguraTipoPessoa(valor("TIPO_PESSOA").toString());
    // The Edit state means an existing request and Insert a new one. Its customer is fixed from
    // then on, in line with the list's UPDATE, which does not write the customer.
    const bool existente = MainTable && MainTable->state() == platform::DatasetState::Edit;
    if (existente) {
        GB_EstaSolicitacao->setFocus();
        HabilitaCliente(false);
        // The base showing and LiberaControles have left these four controls enabled, so each is
        // locked here, the save button and its menu item alike.
        if (valor("SITUACAO").toString() == u"A") {
            // An approved request is only shown.
            DBE_LimiteSolicitado->setEnabled(false);
            DBM_Motivo->setEnabled(false);
            B_Grava->setEnabled(false);
            Grava1->setEnabled(false);
        }
    }
    // Only the customer is given. The other four parameters are null, so the figures are asked for
    // without a category, delivery date, payment condition or company.
    Q_Situacao_Cliente->bind(u"codigo_cliente"_s, valor("CODIGO_CLIENTE"))
        .bind(u"sequencial_categoria_pedido"_s, QVariant())
        .bind(u"data_entrega"_s, QVariant())
        .bind(u"sequencial_condicao_pagamento"_s, QVariant())
        .bind(u"codigo_empresa"_s, QVariant())
        .open();
    // Red for a pending request, as in the list, and dark blue for any other. The colour is set at
    // each showing because the same label serves the next request.
    QPalette p = DBT_Situacao->palette();
    p.setColor(QPalette::WindowText, valor("INFO_SITUACAO").toString() == u"Pendente" ? QColor(Qt::red) : QColor(0, 0, 128));
    DBT_Situacao->setPalette(p);
    ConfiguraColunasRede();
    // A disabled box cannot take the focus, so with a fixed customer the focus stays where it was
    // put before.
    if (DBE_Codigo->isEnabled()) DBE_Codigo->setFocus();
    if (MainTable && MainTable->state() == platform::DatasetState::Browse) DBE_CodigoExit();
    ConfiguraMascaraValorSolicitado();
    ExibeDocumento();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::closeEvent(QCloseEvent* event)
{
    TF_DetailGrid5::closeEvent(event);
    // The locks are undone only when the window really closes; a refused closing leaves an
    // approved request locked.
    if (event->isAccepted()) LiberaControles();
}

// This is the counterpart of the locks in Novo and FormShow. A control disabled there and missing
// here would stay disabled for the following requests.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::LiberaControles()
{
    HabilitaCliente(true);
    B_ProcuraCliente->setVisible(true);
    DBE_LimiteSolicitado->setEnabled(true);
    DBM_Motivo->setEnabled(true);
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::B_ProcuraClienteClick()
{
    // The code box shows whether the customer is fixed, so the lookup follows its state.
    if (!DBE_Codigo->isEnabled()) return;
    DBE_Codigo->setFocus();
    const QVariant codigo = PesquisaClienteSolicitacao();
    if (platform::isNull(codigo)) return;
    // A field can be written only while the row is being edited or inserted, so a row in Browse is
    // put in Edit first.
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    campo("CODIGO_CLIENTE")->setValue(codigo);
    DBE_Codigo->reload();
    // Choosing in the lookup does not count as leaving the code box, so the names and the document
    // are fetched here.
    DBE_CodigoExit();
}

// The columns filled here belong to the joined customer and are not in the list's INSERT or
// UPDATE; they serve the display. They are still row fields, so a row in Browse has to enter Edit
// before they are written.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DBE_CodigoExit()
{
    if (!MainTable || !MainTable->active()) return;
    const platform::Result c = MainTable->database()->connection().exec(
        u"SELECT cgc, razao_social, coalesce(nome_fantazia, nome_fantasia), tipo_pessoa FROM tulva_fin.cliente WHERE codigo_cliente = :c"_s,
        {{u"c"_s, valor("CODIGO_CLIENTE")}});
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    // An unknown code clears all four columns, so the previous customer's name cannot stay beside
    // the new code.
    const bool achou = c.rowCount() > 0;
    campo("CGC")->setValue(achou ? c.value(0, 0) : QVariant());
    campo("RAZAO_SOCIAL")->setValue(achou ? c.value(0, 1) : QVariant());
    campo("NOME_FANTAZIA")->setValue(achou ? c.value(0, 2) : QVariant());
    campo("TIPO_PESSOA")->setValue(achou ? c.value(0, 3) : QVariant());
    ConfiguraTipoPessoa(achou ? c.value(0, 3).toString() : QString());
    // ConfiguraTipoPessoa redraws the document only for a type it knows. This call covers the
    // others, such as the cleared customer.
    ExibeDocumento();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraMascaraValorSolicitado()
{
    if (platform::Field* v = campo("VALOR_SOLICITADO")) v->displayFormat = u"###,###,##0.00"_s;
    // The box has already drawn the value by the time the format is set, so it is reloaded to show
    // it.
    DBE_LimiteSolicitado->reload();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraTipoPessoa(const QString& tipoPessoa)
{
    // A type without an entry leaves the captions and the mask as they are.
    if (const auto d = DocumentoTipoPessoa(tipoPessoa)) ConfiguraDocumento(d->rotuloDocumento, d->rotuloNome, d->mascara);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraDocumento(const QString& documento, const QString& nome,
                                                                     const QString& mascara)
{
    LBL_CNPJ->setText(documento);
    // The mask has to be stored before ExibeDocumento runs, since that is where it is read.
    mascaraDocumento = mascara;
    LBL_RazaoSocial->setText(nome);
    ExibeDocumento();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ExibeDocumento()
{
    const QString cgc = platform::textOf(valor("CGC"));
    // Without a mask the document is shown as stored.
    DBT_CNPJ->setText(mascaraDocumento.isEmpty() ? cgc : AplicaMascara(mascaraDocumento, cgc));
}

// The figures have to be open before this is called. A closed query, no row or a null CGC_MATRIZ
// all hide the network column.
void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ConfiguraColunasRede()
{
    const bool rede = Q_Situacao_Cliente->active() && !Q_Situacao_Cliente->isEmpty()
                      && !platform::isNull(Q_Situacao_Cliente->field(u"CGC_MATRIZ"_s).value());
    painel.mostraRede(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::Q_Situacao_ClienteAfterOpen()
{
    for (const char* nome : {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL", "VALOR_CREDITO_TOTAL",
                             "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO", "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG",
                             "VALOR_DEBITO_PED_EXIBICAO"})
        if (platform::Field* f = Q_Situacao_Cliente->findField(QLatin1String(nome))) f->displayFormat = QString::fromLatin1(kFormatoFigurasCredito);
    // The panel is drawn again last, so that it uses the formats set above; a column the query
    // lacks is skipped.
    painel.recarrega();
}

} // namespace tulva::orders
