// "Detalhes da Liberação de Preço": one price release on the release list's row.
#include "orders/prices/TF_LiberacaoPrecoDetalhe.h"

#include "orders/prices/LeiturasLiberacao.h"
#include "orders/prices/RegrasLiberacaoPreco.h"
#include "orders/prices/TF_LiberacaoPreco.h"
#include "frame/Biblioteca.h"
#include "frame/Recusa.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tulva::orders::prices {

using namespace Qt::StringLiterals;

namespace {

// Edits one price release directly on the list's MainTable row, turning typed codes into keys and
// names and proposing a table, a payment condition and the table price. Each code's exit method
// looks the code up, writes the result to the row and returns false when it refuses. The agent and
// customer exits lead on to the suggestions, the table exit decides whether the condition and the
// quantity are open, and the product exit reads the price. The search buttons and the hand-over
// from the order screen fill in a code and call the same exits, so every route gives the same row.
// FormShow resets all controls first, because the window is reused from one release to the next.
const char* const kSqlEntidadeRepresentante = R"(
SELECT /*PRG# 295*/ e.id_entidade, e.fantasia, coalesce(e.ativa, 0) AS ativa,
       (SELECT max(r.codigo_representante) FROM tulva_fin.representante r WHERE r.id_entidade = e.id_entidade)
  FROM tulva_ven.entidade e
 WHERE e.codigo_entidade = CAST(:codigo AS numeric)
 ORDER BY e.id_entidade LIMIT 1)";

// Returns the same four columns as the agent statement, and both exits read them by position: 1
// the name, 2 the active flag, 3 the customer's or agent's code. An entity that exists but is no
// customer gives a row with Null in column 3, which counts as not registered.
const char* const kSqlEntidadeCliente = R"(
SELECT /*PRG# 295*/ e.id_entidade, e.fantasia, coalesce(e.ativa, 0) AS ativa,
       (SELECT max(c.codigo_cliente) FROM tulva_fin.cliente c WHERE c.id_entidade = e.id_entidade)
  FROM tulva_ven.entidade e
 WHERE e.codigo_entidade = CAST(:codigo AS numeric)
 ORDER BY e.id_entidade LIMIT 1)";

// The customer's own tables, its default first; of the company when tables are decentralised.
const char* const kSqlTabelasCliente = R"(
SELECT /*PRG# 295*/ t.sequencial_tabela_preco, t.numero_tabela, t.descricao
  FROM tulva_fin.cliente_tabela_preco ct
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco
 WHERE ct.codigo_cliente = CAST(:cliente AS numeric) AND coalesce(t.cancelado, 0) <> 1
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = CAST(:empresa AS numeric))
 ORDER BY coalesce(ct.padrao, 0) DESC, t.sequencial_tabela_preco)";

// Has the same three columns in the same order as kSqlTabelasCliente, because one lambda in
// SugereTabelaPreco applies either result.
const char* const kSqlTabelasRepresentante = R"(
SELECT /*PRG# 295*/ t.sequencial_tabela_preco, t.numero_tabela, t.descricao
  FROM tulva_ven.tabela_preco_representante tr
  JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = tr.sequencial_tabela_preco
 WHERE tr.codigo_representante = CAST(:representante AS numeric) AND coalesce(t.cancelado, 0) <> 1
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = CAST(:empresa AS numeric))
 ORDER BY t.sequencial_tabela_preco)";

// The admissible conditions of the row's customer and table (principal: only the customer
// situation's principal ones).
QString sqlCondicoes(bool principal)
{
    // The shared text kCondicaoAdmissivelSql is pasted in here and in SpeedButton4Click, each time
    // over the alias cp and with the parameters codigo_cliente and sequencial_tabela_preco. Keep
    // those names the same in both. The principal variant only adds a filter, so it can never
    // return a condition that the plain one leaves out.
    return uR"(
SELECT /*PRG# 295*/ DISTINCT cp.codigo_condicao_pagamento, cp.descricao, cp.sequencial_condicao_pagamento
  FROM tulva_ven.condicao_pagamento cp
 WHERE )"_s + QString::fromUtf8(kCondicaoAdmissivelSql)
           + (principal ? uR"(
   AND EXISTS (SELECT 1 FROM tulva_fin.cliente c
                 JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_situacao_cliente = c.sequencial_situacao_cliente
                WHERE c.codigo_cliente = CAST(:codigo_cliente AS numeric)
                  AND cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
                  AND cs.principal = 1))"_s
                        : QString())
           + u"\n ORDER BY cp.codigo_condicao_pagamento"_s;
}

// The number is compared as text, so input with letters finds no row instead of failing on a
// numeric cast. When several tables share a number, the lowest key wins.
const char* const kSqlTabelaPorNumero = R"(
SELECT /*PRG# 295*/ t.sequencial_tabela_preco, t.descricao, t.tipo_preco, coalesce(t.variacao_unidade_vendida, 0)
  FROM tulva_ven.tabela_preco t
 WHERE CAST(t.numero_tabela AS varchar) = CAST(:numero AS varchar)
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = CAST(:empresa AS numeric))
 ORDER BY t.sequencial_tabela_preco LIMIT 1)";

// The code has to stay the first column: SpeedButton2Click asks the search to return column 1 and
// writes it to the row.
const char* const kPesquisaRepresentantes = R"(
SELECT e.codigo_entidade AS "Código", e.fantasia AS "Nome Fantasia"
  FROM tulva_ven.v_entidade e
  JOIN tulva_fin.representante r ON r.id_entidade = e.id_entidade)";

// Offers only customers linked to the row's agent. DISTINCT keeps a customer with more than one
// link from appearing twice.
const char* const kPesquisaClientes = R"(
SELECT DISTINCT e.codigo_entidade AS "Código", e.fantasia AS "Fantasia", e.nome AS "Razão Social", e.cpf_cnpj AS "CNPJ"
  FROM tulva_fin.cliente_representante cr
  JOIN tulva_fin.cliente c ON c.codigo_cliente = cr.codigo_cliente
  JOIN tulva_ven.v_entidade e ON e.id_entidade = c.id_entidade
 WHERE cr.codigo_representante = CAST(:representante AS numeric))";

// The same filters on agent, cancellation and company as in the agent's suggestion, so the search
// and the suggestion offer the same tables.
const char* const kPesquisaTabelas = R"(
SELECT t.numero_tabela AS "Número Tabela", t.descricao AS "Descrição"
  FROM tulva_ven.tabela_preco t
  JOIN tulva_ven.tabela_preco_representante tr ON tr.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE tr.codigo_representante = CAST(:representante AS numeric) AND coalesce(t.cancelado, 0) <> 1
   AND (CAST(:descentralizada AS integer) <> 1 OR t.codigo_empresa = CAST(:empresa AS numeric)))";

// EXISTS, not a join, so a product with several price rows in the table is still listed once.
const char* const kPesquisaProdutos = R"(
SELECT p.codigo_produto AS "Código", p.descricao AS "Descrição"
  FROM tulva_ven.produto p
 WHERE EXISTS (SELECT 1 FROM tulva_ven.item_preco ip
                WHERE ip.sequencial_tabela_preco = CAST(:tabela AS numeric) AND ip.sequencial_produto = p.sequencial_produto))";

// Tells whether a numeric code was entered: Null, 0 and text that is no number all count as empty,
// while "12" counts as filled.
bool preenchido(const QVariant& v) { return !platform::isNull(v) && v.toDouble() != 0; }

} // namespace

// Binds every control to the list's DS_MainTable, so what is typed here goes straight into the
// list's current row. The reference to the list must stay valid for as long as the window exists.
TF_LiberacaoPrecoDetalhe::TF_LiberacaoPrecoDetalhe(TF_LiberacaoPreco& l, QWidget* parent)
    : TF_DetailGrid5(parent), lista(l)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_LiberacaoPrecoDetalhe"_s);
    setWindowTitle(u"Detalhes da Liberação de Preço"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = lista.DS_MainTable;
    const auto f = [fonte](const char* nome) { return platform::Bound{fonte, QString::fromLatin1(nome)}; };
    // Builds a framed display of a field that the user cannot type into; the names found by the
    // exits and the earlier prices are shown this way.
    const auto texto = [fonte](platform::Area& a, const QString& nome, const char* campo, platform::Place lugar) {
        auto* t = a.make<platform::DBText>(nome, {}, lugar);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(campo));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(220);
        return t;
    };
    const auto botao = [](platform::Area& a, const QString& nome, const QString& dica, platform::Place lugar) {
        QPushButton* b = a.button(nome, u"..."_s, lugar, dica);
        b->setFixedWidth(26);
        return b;
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area p1 = corpo.panel(u"Panel1"_s, Arrange::Grid);
    Panel1 = p1.widget();
    p1.label(u"lblRepresentante"_s, u"Representante"_s, at(0, 0));
    DBEdit3 = p1.edit(u"DBEdit3"_s, f("CODIGO_ENTIDADE_REPRESENTANTE"), {}, at(0, 1));
    SpeedButton2 = botao(p1, u"SpeedButton2"_s, u"Pesquisa Representantes"_s, at(0, 2));
    texto(p1, u"txtRepresentante"_s, "REPRESENTANTE", at(0, 3));
    p1.label(u"lblCliente"_s, u"Cliente"_s, at(1, 0));
    DBEdit1 = p1.edit(u"DBEdit1"_s, f("CODIGO_ENTIDADE_CLIENTE"), {}, at(1, 1));
    SpeedButton8 = botao(p1, u"SpeedButton8"_s, u"Pesquisa Clientes"_s, at(1, 2));
    texto(p1, u"txtCliente"_s, "CLIENTE", at(1, 3));
    ckhLiberarRede = p1.checkBox(u"ckhLiberarRede"_s, f("REDE"), u"Liberar Rede"_s, at(1, 4));
    // The check boxes write the numbers 1 and 0, the same values that MainTableAfterInsert sets
    // and the statements store.
    ckhLiberarRede->valueChecked = 1;
    ckhLiberarRede->valueUnchecked = 0;
    p1.label(u"lblTabela"_s, u"Tabela de Preço"_s, at(2, 0));
    DBEdit5 = p1.edit(u"DBEdit5"_s, f("NUMERO_TABELA"), {}, at(2, 1));
    SpeedButton3 = botao(p1, u"SpeedButton3"_s, u"Pesquisa Tabela de Preços"_s, at(2, 2));
    texto(p1, u"txtTabela"_s, "TABELA_PRECO", at(2, 3));
    p1.label(u"lblCondicao"_s, u"Condição"_s, at(3, 0));
    DBEdit6 = p1.edit(u"DBEdit6"_s, f("CODIGO_CONDICAO_PAGAMENTO"), {}, at(3, 1));
    SpeedButton4 = botao(p1, u"SpeedButton4"_s, u"Pesquisa Condições de Pagamento"_s, at(3, 2));
    texto(p1, u"txtCondicao"_s, "CONDICAO_PAGAMENTO", at(3, 3));
    p1.label(u"lblProduto"_s, u"Produto"_s, at(4, 0));
    DBEdit2 = p1.edit(u"DBEdit2"_s, f("CODIGO_PRODUTO"), {}, at(4, 1));
    SpeedButton1 = botao(p1, u"SpeedButton1"_s, u"Pesquisa Produtos"_s, at(4, 2));
    texto(p1, u"txtProduto"_s, "PRODUTO", at(4, 3));
    p1.label(u"lblData"_s, u"Data"_s, at(5, 0));
    AdrockDBDateTimeEdit1 = p1.dateEdit(u"AdrockDBDateTimeEdit1"_s, f("DATA"), {}, at(5, 1));
    p1.stretchColumn(3);

    // The quantity has a panel of its own because the panel's visibility doubles as a flag:
    // AtualizaPrecoTabela and the hand-over take the quantity into account only while Panel2 is
    // shown.
    platform::Area p2 = corpo.panel(u"Panel2"_s, Arrange::Form);
    Panel2 = p2.widget();
    DBEdit9 = p2.edit(u"DBEdit9"_s, f("PESO_MINIMO_LIBERACAO"), u"Quantidade Prevista"_s);

    platform::Area p3 = corpo.panel(u"Panel3"_s, Arrange::Grid);
    Panel3 = p3.widget();
    p3.label(u"lblPrecoAnterior"_s, u"Preço Anterior"_s, at(0, 0));
    txtPrecoAnterior = texto(p3, u"txtPrecoAnterior"_s, "PRECO_ANTERIOR", at(0, 1));
    lblPrecoLiberado = p3.label(u"lblPrecoLiberado"_s, u"Preço Liberado"_s, at(1, 0));
    DBEdit4 = p3.edit(u"DBEdit4"_s, f("PRECO_LIBERADO"), {}, at(1, 1));
    DBChk_VendaLiberada = p3.checkBox(u"DBChk_VendaLiberada"_s, f("VENDA_LIBERADA"), u"Forçar Venda Liberada"_s, at(1, 2));
    DBChk_VendaLiberada->setToolTip(u"A venda para o produto ficará liberada, independentemente de estar bloqueada na tabela de preços"_s);
    DBChk_VendaLiberada->valueChecked = 1;
    DBChk_VendaLiberada->valueUnchecked = 0;
    p3.label(u"lblPrecoCustoAnterior"_s, u"Preço Custo Anterior"_s, at(2, 0));
    txtPrecoCustoAnterior = texto(p3, u"txtPrecoCustoAnterior"_s, "PRECO_CUSTO_ANTERIOR", at(2, 1));
    p3.label(u"lblPrecoCustoLiberado"_s, u"Preço Custo Liberado"_s, at(3, 0));
    DBEdit8 = p3.edit(u"DBEdit8"_s, f("PRECO_CUSTO_LIBERADO"), {}, at(3, 1));
    cxDBCheckBox1 = p3.checkBox(u"cxDBCheckBox1"_s, f("ALTERA_PRECO_CUSTO"), u"Altera Preço Custo"_s, at(3, 2));
    cxDBCheckBox1->valueChecked = 1;
    cxDBCheckBox1->valueUnchecked = 0;
    p3.label(u"lblComissao"_s, u"Comissão"_s, at(4, 0));
    DBEdit7 = p3.edit(u"DBEdit7"_s, f("COMISSAO"), {}, at(4, 1));
    AdrockDBCheckBox1 = p3.checkBox(u"AdrockDBCheckBox1"_s, f("ALTERA_COMISSAO"), u"Altera Comissão"_s, at(4, 2));
    AdrockDBCheckBox1->valueChecked = 1;
    AdrockDBCheckBox1->valueUnchecked = 0;
    p3.label(u"lblUsuario"_s, u"Usuário Liberação"_s, at(5, 0));
    txtUsuario = texto(p3, u"txtUsuario"_s, "USUARIO", at(5, 1));
    p3.stretchColumn(3);
    corpo.stretch();

    FirstTabField = DBEdit3;
    // The exit methods have already shown their message when they return false, and Abort then
    // stops the exit. They return a bool instead of throwing, so the hand-over and the searches
    // can call them directly and carry on after a refusal.
    DBEdit3->onExit = [this](QWidget&) { if (!DBEdit3Exit()) throw platform::Abort(); };
    DBEdit1->onExit = [this](QWidget&) { if (!DBEdit1Exit()) throw platform::Abort(); };
    DBEdit5->onExit = [this](QWidget&) { if (!DBEdit5Exit()) throw platform::Abort(); };
    DBEdit6->onExit = [this](QWidget&) { if (!DBEdit6Exit()) throw platform::Abort(); };
    DBEdit2->onExit = [this](QWidget&) { if (!DBEdit2Exit()) throw platform::Abort(); };
    AdrockDBDateTimeEdit1->onExit = [this](QWidget&) { AtualizaPrecoTabela(); };
    DBEdit9->onExit = [this](QWidget&) { AtualizaPrecoTabela(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    // `clicked` comes from the user and not from the binding loading a row. Ativo restricts it
    // further to the time between FormShow and an accepted close, since ajustaCheck writes to the
    // row.
    ui.on(AdrockDBCheckBox1, &QCheckBox::clicked, [this] { if (Ativo) ajustaCheck(AdrockDBCheckBox1, DBEdit7, "COMISSAO"); });
    ui.on(cxDBCheckBox1, &QCheckBox::clicked, [this] { if (Ativo) ajustaCheck(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO"); });
    ui.on(SpeedButton2, [this] { SpeedButton2Click(); });
    ui.on(SpeedButton8, [this] { SpeedButton8Click(); });
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    ui.on(SpeedButton4, [this] { SpeedButton4Click(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    // The five code edits pass their key presses through eventFilter, which opens the matching
    // search on F3.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit5),
                       static_cast<QWidget*>(DBEdit6), static_cast<QWidget*>(DBEdit2)})
        w->installEventFilter(this);
    resize(760, 460);
}

TF_LiberacaoPrecoDetalhe::~TF_LiberacaoPrecoDetalhe() = default;

platform::Connection& TF_LiberacaoPrecoDetalhe::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// Gives null for a missing or closed dataset and for an unknown field. valor turns that into an
// empty QVariant, so the exits can read fields without checking the dataset first.
platform::Field* TF_LiberacaoPrecoDetalhe::campo(const char* nome) const
{
    return MainTable && MainTable->active() ? MainTable->findField(QLatin1String(nome)) : nullptr;
}

QVariant TF_LiberacaoPrecoDetalhe::valor(const char* nome) const
{
    platform::Field* c = campo(nome);
    return c ? c->value() : QVariant();
}

bool TF_LiberacaoPrecoDetalhe::editando() const
{
    return MainTable && MainTable->editing();
}

// Looks at the whole row, not at one field. Tabbing through an untouched release triggers no
// lookups by agent, customer or table, but once anything has changed each of those exits looks its
// code up again.
bool TF_LiberacaoPrecoDetalhe::alterado() const { return MainTable && MainTable->rowChanged(); }

// Puts a browsing dataset into edit state before writing. Code that must not start an edit tests
// editando() and sets the field directly instead.
void TF_LiberacaoPrecoDetalhe::define(const char* nome, const QVariant& v)
{
    if (!MainTable) return;
    if (!editando()) MainTable->edit();
    MainTable->field(QLatin1String(nome)).setValue(v);
}

// Shows the message first and then moves the focus back to the refused control, unless it is
// hidden or disabled. `erro` only selects the critical icon in place of the warning one.
void TF_LiberacaoPrecoDetalhe::recusaSaida(QWidget* edit, const QString& texto, bool erro)
{
    platform::Messages::padrao(texto, erro ? QMessageBox::Critical : QMessageBox::Warning, QMessageBox::Ok);
    if (edit && edit->isVisible() && edit->isEnabled()) edit->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Showing

void TF_LiberacaoPrecoDetalhe::cabecalhoEditavel(bool editavel)
{
    // The edits become read-only, not disabled, so their text can still be selected. The search
    // buttons are disabled, which also makes F3 do nothing in these edits.
    for (platform::DBEdit* e : {DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9}) e->setReadOnly(!editavel);
    AdrockDBDateTimeEdit1->setReadOnly(!editavel);
    for (QPushButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->setEnabled(editavel);
}

void TF_LiberacaoPrecoDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    // Every opening starts from the same controls: the hand-over's locking is this opening's only.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4,
                                                       AdrockDBDateTimeEdit1, lblPrecoLiberado, DBChk_VendaLiberada})
        w->setEnabled(true);
    B_Novo->setEnabled(!NO_Insert);
    // A table of type "UN" of the last release shown left the condition closed: open again first.
    HabilitaCondicao(true);
    // Has to follow HabilitaCondicao(true), which makes DBEdit6 and its search button usable; in
    // the opposite order the condition would stay open on an existing release. Outside edit state
    // the header can be typed into, in line with the update statement, which writes none of the
    // codes nor the date.
    cabecalhoEditavel(!(MainTable && MainTable->state() == platform::DatasetState::Edit));
    Ativo = true;
    // Brings both amount edits into line with the row's flags. On a row being inserted or edited,
    // an unticked flag also sets its amount to 0.
    ajustaCheck(AdrockDBCheckBox1, DBEdit7, "COMISSAO");
    ajustaCheck(cxDBCheckBox1, DBEdit8, "PRECO_CUSTO_LIBERADO");
    // Comes before the hand-over because the table exit called there may show or hide the quantity
    // again for the order's own table.
    ExibeQuantidadePrevista(valor("VARIACAO_UNIDADE_VENDIDA").toInt() == 1);
    if (!vLiberacaoTelaPedido.empty()) CarregaLiberacaoTelaPedido();
    // From the shown list, a release made from an order item is only looked at.
    const bool paineis = !lista.isVisible() || platform::isNull(valor("SEQUENCIAL_ITEM_PEDIDO"));
    // A disabled panel blocks all its controls, and an enabled one gives each control back its own
    // state, so what the hand-over locked above stays locked.
    for (QWidget* p : {Panel1, Panel2, Panel3}) p->setEnabled(paineis);
    if (DBEdit3->isEnabled() && !DBEdit3->isReadOnly() && DBEdit3->isVisible()) DBEdit3->setFocus();
}

void TF_LiberacaoPrecoDetalhe::closeEvent(QCloseEvent* event)
{
    TF_DetailGrid5::closeEvent(event);
    // If the base class refuses the close, the window stays open and its check boxes must go on
    // reacting.
    if (event->isAccepted()) Ativo = false;
}

void TF_LiberacaoPrecoDetalhe::ajustaCheck(platform::DBCheckBox* caixa, platform::DBEdit* edit, const char* campoValor)
{
    // Ties an amount to its flag: ticked, the edit opens and takes the focus; unticked, it is
    // greyed and the amount becomes 0, so a commission of 2.5 does not remain behind a cleared
    // flag. The colours come from the window's palette, since the edit's own may already have been
    // changed.
    const bool marcado = caixa->isChecked();
    edit->setEnabled(marcado);
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, marcado ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    edit->setPalette(p);
    if (marcado) {
        if (edit->isVisible()) edit->setFocus();
    } else if (editando()) {
        // Written without define so that unticking on a row that is only being viewed does not
        // start an edit.
        MainTable->field(QLatin1String(campoValor)).setValue(0);
    }
}

void TF_LiberacaoPrecoDetalhe::CarregaLiberacaoTelaPedido()
{
    // Only the first entry is used, and it is held by reference, so the list must not be empty or
    // change while this runs. FormShow checks that it has an entry.
    const TLiberacaoTelaPedido& r = vLiberacaoTelaPedido.front();
    // An existing release takes only the new price. A new one is filled as if the user typed it,
    // each code followed by its exit, in the order the lookups depend on each other.
    if (MainTable->state() == platform::DatasetState::Edit) {
        define("PRECO_LIBERADO", r.PRECO_LIBERADO);
    } else if (MainTable->state() == platform::DatasetState::Insert) {
        // The company goes first because the suggestions and the table lookup bind CODIGO_EMPRESA
        // from the row.
        define("CODIGO_EMPRESA", r.CODIGO_EMPRESA);
        // The handed-over CODIGO_REPRESENTANTE and CODIGO_CLIENTE are treated as entity codes. The
        // exits find the actual agent and customer keys from them and write those to the fields of
        // the same names.
        define("CODIGO_ENTIDADE_REPRESENTANTE", r.CODIGO_REPRESENTANTE);
        // reload copies the field into the edit. It is required before the table, condition and
        // product exits, which read the text of the control and not the field.
        DBEdit3->reload();
        DBEdit3Exit();
        define("CODIGO_ENTIDADE_CLIENTE", r.CODIGO_CLIENTE);
        DBEdit1->reload();
        DBEdit1Exit();
        // Once agent and customer are both known, their exits may have suggested a table; the
        // order's own table replaces it here.
        define("NUMERO_TABELA", r.NUMERO_TABELA);
        DBEdit5->reload();
        DBEdit5Exit();
        define("CODIGO_PRODUTO", r.CODIGO_PRODUTO);
        DBEdit2->reload();
        DBEdit2Exit();
        // Follows the product exit, which writes a table price to PRECO_ANTERIOR when it finds
        // one. The price refresh further down does so again, so the handed-over earlier prices and
        // sale flag remain only when the table gives no price.
        define("PRECO_ANTERIOR", r.PRECO_ANTERIOR);
        define("PRECO_LIBERADO", r.PRECO_LIBERADO);
        define("DATA", r.DATA.date());
        define("COMISSAO", r.COMISSAO);
        define("ALTERA_COMISSAO", r.ALTERA_COMISSAO);
        define("PRECO_CUSTO_ANTERIOR", r.PRECO_CUSTO_ANTERIOR);
        define("PRECO_CUSTO_LIBERADO", r.PRECO_CUSTO_LIBERADO);
        define("ALTERA_PRECO_CUSTO", r.ALTERA_PRECO_CUSTO);
        define("VENDA_LIBERADA", r.VENDA_LIBERADA);
        define("LIBERADO_PRECO_FORA_ALCADA", r.LIBERADO_PRECO_FORA_ALCADA);
        define("SEQUENCIAL_ITEM_PEDIDO", r.SEQUENCIAL_ITEM_PEDIDO);
        // A table of type "UN" has just made the condition read-only and cleared it; writing the
        // order's condition would bring it back.
        if (!DBEdit6->isReadOnly()) {
            define("SEQUENCIAL_CONDICAO_PAGAMENTO", r.SEQUENCIAL_CONDICAO_PAGAMENTO);
            define("CODIGO_CONDICAO_PAGAMENTO", r.CODIGO_CONDICAO_PAGAMENTO);
            DBEdit6->reload();
            DBEdit6Exit();
        }
        // The price depends on the condition, so it is read again now that the condition is known.
        AtualizaPrecoTabela();
        // isVisibleTo asks whether the panel would show within this window, which holds even if
        // the window itself is not on screen yet. The price is then read once more, because it can
        // depend on this quantity.
        if (Panel2->isVisibleTo(this)) define("PESO_MINIMO_LIBERACAO", r.PESO_MINIMO_LIBERACAO);
        AtualizaPrecoTabela();
        // Gives the authority warning for the proposed price at once, without waiting for the user
        // to leave the field.
        DBEdit4Exit();
        // A hand-over stands for a single order item, so no further release can be started from
        // this window; the next FormShow sets B_Novo again.
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // Only the released price, the flags, the cost price and the commission stay open.
    const QColor botao = palette().color(QPalette::Button);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit3, DBEdit1, DBEdit5, DBEdit6, DBEdit2, DBEdit9, DBEdit4,
                                                       AdrockDBDateTimeEdit1}) {
        w->setEnabled(false);
        // These two keep their normal colour. DBEdit4 is enabled again right after the loop, while
        // DBEdit9 stays disabled.
        if (w == DBEdit9 || w == DBEdit4) continue;
        QPalette p = w->palette();
        p.setColor(QPalette::Base, botao);
        w->setPalette(p);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblPrecoLiberado, DBEdit4, DBChk_VendaLiberada}) w->setEnabled(true);
    for (QPushButton* b : {SpeedButton2, SpeedButton8, SpeedButton3, SpeedButton4, SpeedButton1}) b->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Codes

bool TF_LiberacaoPrecoDetalhe::DBEdit3Exit()
{
    bool ok = true;
    if (preenchido(valor("CODIGO_ENTIDADE_REPRESENTANTE")) && alterado()) {
        const platform::Result r = banco().exec(QString::fromUtf8(kSqlEntidadeRepresentante),
                                                {{u"codigo"_s, valor("CODIGO_ENTIDADE_REPRESENTANTE")}});
        const QVariant codigo = r.rowCount() ? r.value(0, 3) : QVariant();
        // The key is written even when it is Null, so an unknown code does not leave the previous
        // agent's key in the row.
        define("CODIGO_REPRESENTANTE", codigo);
        if (platform::isNull(codigo)) {
            recusaSaida(DBEdit3, u"Representante não cadastrado!"_s);
            ok = false;
        } else {
            define("REPRESENTANTE", r.value(0, 1));
            // An inactive agent is refused, but its key and name stay in the row. The list's post
            // reads the activity again, so closing the message does not get round it.
            if (r.value(0, 2).toInt() != 1) {
                recusaSaida(DBEdit3, u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s, true);
                ok = false;
            }
        }
    }
    // Runs after a refusal as well and for an unchanged row; the methods called return early when
    // a code is missing or the row is not being edited.
    SugereTabelaECondicao();
    return ok;
}

bool TF_LiberacaoPrecoDetalhe::DBEdit1Exit()
{
    bool ok = true;
    // Unlike the agent's exit, this one tests only for Null, so customer code 0 is looked up too
    // and must exist. The inactivity test below leaves code 0 out.
    if (!platform::isNull(valor("CODIGO_ENTIDADE_CLIENTE")) && alterado()) {
        const platform::Result r = banco().exec(QString::fromUtf8(kSqlEntidadeCliente),
                                                {{u"codigo"_s, valor("CODIGO_ENTIDADE_CLIENTE")}});
        const QVariant codigo = r.rowCount() ? r.value(0, 3) : QVariant();
        define("CODIGO_CLIENTE", codigo);
        if (platform::isNull(codigo)) {
            recusaSaida(DBEdit1, u"Cliente não cadastrado!"_s);
            ok = false;
        } else {
            define("CLIENTE", r.value(0, 1));
            if (preenchido(valor("CODIGO_ENTIDADE_CLIENTE")) && r.value(0, 2).toInt() != 1) {
                recusaSaida(DBEdit1, u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s, true);
                ok = false;
            }
        }
    }
    SugereTabelaECondicao();
    return ok;
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaECondicao()
{
    // Waits for both codes, so whichever of the two exits comes second triggers the suggestions.
    if (platform::isNull(valor("CODIGO_ENTIDADE_REPRESENTANTE")) || platform::isNull(valor("CODIGO_ENTIDADE_CLIENTE"))) return;
    // The table goes first because the condition lookup binds the SEQUENCIAL_TABELA_PRECO that
    // this call may just have written.
    SugereTabelaPreco();
    SugereCondicaoPagamento();
}

void TF_LiberacaoPrecoDetalhe::SugereTabelaPreco()
{
    if (!editando()) return;
    // One parameter set serves both statements. Missing keys are bound as 0, not Null.
    const platform::Params p{{u"cliente"_s, platform::valueOrZero(valor("CODIGO_CLIENTE"))},
                             {u"representante"_s, platform::valueOrZero(valor("CODIGO_REPRESENTANTE"))},
                             {u"descentralizada"_s, lista.TabelaPrecoDescentralizada()},
                             {u"empresa"_s, valor("CODIGO_EMPRESA")}};
    const auto aplica = [this](const platform::Result& r) {
        define("SEQUENCIAL_TABELA_PRECO", r.value(0, 0));
        define("NUMERO_TABELA", r.value(0, 1));
        define("TABELA_PRECO", r.value(0, 2));
    };
    const platform::Result cliente = banco().exec(QString::fromUtf8(kSqlTabelasCliente), p);
    // Takes the first row, which is the customer's default table, and replaces a table already in
    // the row. With table 12 not marked and table 30 marked as default, 30 is suggested.
    if (cliente.rowCount() > 0) aplica(cliente);
    // The agent's tables are a fallback for a row that still has no table number. They are used
    // only when there is exactly one; with two or more the choice is left to the user.
    if (platform::isNull(valor("NUMERO_TABELA")) && preenchido(valor("CODIGO_REPRESENTANTE"))) {
        const platform::Result agente = banco().exec(QString::fromUtf8(kSqlTabelasRepresentante), p);
        if (agente.rowCount() == 1) aplica(agente);
    }
    DBEdit5->reload();
}

void TF_LiberacaoPrecoDetalhe::SugereCondicaoPagamento()
{
    if (!editando()) return;
    const platform::Params p{{u"codigo_cliente"_s, platform::valueOrZero(valor("CODIGO_CLIENTE"))},
                             {u"sequencial_tabela_preco"_s, platform::valueOrZero(valor("SEQUENCIAL_TABELA_PRECO"))}};
    platform::Result r = banco().exec(sqlCondicoes(false), p);
    // A single admissible condition is taken as it is. Otherwise the principal ones are asked for
    // and the lowest code wins: with three admissible conditions, of which 5 and 9 are principal,
    // 5 is suggested.
    if (r.rowCount() != 1) r = banco().exec(sqlCondicoes(true), p);
    // Finding nothing leaves the row's present condition in place.
    if (r.rowCount() == 0) return;
    define("CODIGO_CONDICAO_PAGAMENTO", r.value(0, 0));
    define("CONDICAO_PAGAMENTO", r.value(0, 1));
    define("SEQUENCIAL_CONDICAO_PAGAMENTO", r.value(0, 2));
    DBEdit6->reload();
}

bool TF_LiberacaoPrecoDetalhe::DBEdit5Exit()
{
    const QString numero = DBEdit5->text().trimmed();
    // An empty number, "0" or an unchanged row is accepted without a lookup, and the condition and
    // quantity controls stay as they are.
    if (numero.isEmpty() || numero == u"0" || !alterado()) return true;
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlTabelaPorNumero),
                                            {{u"numero"_s, numero},
                                             {u"descentralizada"_s, lista.TabelaPrecoDescentralizada()},
                                             {u"empresa"_s, valor("CODIGO_EMPRESA")}});
    if (r.rowCount() == 0) {
        recusaSaida(DBEdit5, u"Tabela de preço não cadastrada!"_s);
        return false;
    }
    define("SEQUENCIAL_TABELA_PRECO", r.value(0, 0));
    define("TABELA_PRECO", r.value(0, 1));
    // A table of type "UN" takes no payment condition, so this call closes the condition and
    // clears what a suggestion may have filled in. Any other type opens it again.
    HabilitaCondicao(r.value(0, 2).toString().trimmed() != u"UN");
    ExibeQuantidadePrevista(r.value(0, 3).toInt() == 1);
    return true;
}

void TF_LiberacaoPrecoDetalhe::HabilitaCondicao(bool habilita)
{
    // Closing the condition also empties its code, name and key, so a condition the user can no
    // longer change is neither priced nor posted. Opening it leaves the values alone, which is why
    // FormShow can pass true without starting an edit.
    if (!habilita && MainTable && MainTable->active()) {
        define("CODIGO_CONDICAO_PAGAMENTO", QVariant());
        define("CONDICAO_PAGAMENTO", QVariant());
        define("SEQUENCIAL_CONDICAO_PAGAMENTO", QVariant());
        DBEdit6->reload();
    }
    DBEdit6->setReadOnly(!habilita);
    QPalette p = DBEdit6->palette();
    p.setColor(QPalette::Base, habilita ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
    DBEdit6->setPalette(p);
    SpeedButton4->setEnabled(habilita);
    CondicaoAtiva = habilita;
}

void TF_LiberacaoPrecoDetalhe::ExibeQuantidadePrevista(bool exibe)
{
    Panel2->setVisible(exibe);
    // On a row that is only being viewed the panel is shown or hidden, but nothing is written.
    if (!editando()) return;
    // Hiding the panel discards the quantity, so one entered for the previous table is not stored
    // with a table that does not use it.
    if (!exibe) MainTable->field(u"PESO_MINIMO_LIBERACAO"_s).setValue(QVariant());
    // FormShow reads this field to decide whether to show the quantity, so it has to follow the
    // table just chosen.
    MainTable->field(u"VARIACAO_UNIDADE_VENDIDA"_s).setValue(exibe ? 1 : 0);
}

bool TF_LiberacaoPrecoDetalhe::DBEdit6Exit()
{
    // An empty condition is accepted here. The code is normalised to Null, so blank text does not
    // remain in the field.
    if (platform::textOf(valor("CODIGO_CONDICAO_PAGAMENTO")).trimmed().isEmpty()) {
        if (editando()) MainTable->field(u"CODIGO_CONDICAO_PAGAMENTO"_s).setValue(QVariant());
        return true;
    }
    const QString texto = DBEdit6->text().trimmed();
    if (!texto.isEmpty() && texto != u"0" && alterado()) {
        const platform::Result r = banco().exec(
            u"SELECT sequencial_condicao_pagamento, descricao FROM tulva_ven.condicao_pagamento"
            " WHERE CAST(codigo_condicao_pagamento AS varchar) = CAST(:codigo AS varchar)"_s,
            {{u"codigo"_s, texto}});
        // An unknown code sets key and name to Null and goes on; the admissibility test below then
        // decides about it.
        define("SEQUENCIAL_CONDICAO_PAGAMENTO", r.rowCount() ? r.value(0, 0) : QVariant());
        define("CONDICAO_PAGAMENTO", r.rowCount() ? r.value(0, 1) : QVariant());
    }
    // Tested even when the row has not changed, because the answer depends on the customer and the
    // table as well as on the condition. On a refusal code, name and key are cleared together so
    // that they never describe different conditions.
    if (!CondicaoAdmissivel(banco(), valor("CODIGO_CLIENTE"), valor("SEQUENCIAL_TABELA_PRECO"),
                            valor("SEQUENCIAL_CONDICAO_PAGAMENTO"))) {
        define("SEQUENCIAL_CONDICAO_PAGAMENTO", QVariant());
        define("CONDICAO_PAGAMENTO", QVariant());
        define("CODIGO_CONDICAO_PAGAMENTO", QVariant());
        DBEdit6->reload();
        recusaSaida(DBEdit6, u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s);
        return false;
    }
    return true;
}

bool TF_LiberacaoPrecoDetalhe::DBEdit2Exit()
{
    const QString texto = DBEdit2->text().trimmed();
    // There is no alterado() test here, unlike in the other code exits: the product is looked up
    // at every exit that has text.
    if (!texto.isEmpty()) {
        const platform::Result r = banco().exec(
            u"SELECT sequencial_produto, descricao FROM tulva_ven.produto"
            " WHERE CAST(codigo_produto AS varchar) = CAST(:codigo AS varchar)"_s,
            {{u"codigo"_s, texto}});
        // Set to Null for an unknown product, so the key of the previous one cannot be priced or
        // posted under the new code.
        define("SEQUENCIAL_PRODUTO", r.rowCount() ? r.value(0, 0) : QVariant());
        if (r.rowCount() == 0) {
            recusaSaida(DBEdit2, u"Produto não cadastrado!"_s);
            return false;
        }
        define("PRODUTO", r.value(0, 1));
    }
    // Also reached with an empty code; the price is then looked up with whatever product key the
    // row holds.
    AtualizaPrecoTabela();
    return true;
}

void TF_LiberacaoPrecoDetalhe::AtualizaPrecoTabela()
{
    // Only a new release follows the table. An existing one keeps the earlier prices recorded when
    // it was granted, even if the table has changed since.
    if (!MainTable || MainTable->state() != platform::DatasetState::Insert) return;
    // A hidden quantity counts as 0, as in the list's post, so both look up the same price.
    const double u = Panel2->isVisibleTo(this) ? platform::valueOrZero(valor("PESO_MINIMO_LIBERACAO")) : 0;
    const std::optional<PrecoTabela> p = PrecoTabelaProduto(banco(), valor("SEQUENCIAL_TABELA_PRECO"),
                                                            valor("SEQUENCIAL_PRODUTO"),
                                                            valor("SEQUENCIAL_CONDICAO_PAGAMENTO"), u);
    // Without a table price the row keeps the values it already has.
    if (!p) return;
    define("PRECO_ANTERIOR", p->preco);
    define("PRECO_CUSTO_ANTERIOR", p->custo);
    define("VENDA_LIBERADA", p->vendaLiberada);
}

void TF_LiberacaoPrecoDetalhe::DBEdit4Exit()
{
    // A warning only: the post decides.
    const DecisaoAutoridade d = AutoridadeLiberacao(platform::valueOrZero(valor("PRECO_ANTERIOR")),
                                                    platform::valueOrZero(valor("PRECO_LIBERADO")),
                                                    FaixasUsuario(banco()), PermissaoForaFaixaDe(banco()));
    // Only a refused result is reported, and the focus is not held back. Any other result of the
    // authority check passes silently here.
    if (d.resultado == Autoridade::Recusado)
        platform::Messages::padrao(d.mensagem, QMessageBox::Warning, QMessageBox::Ok);
}

// ---------------------------------------------------------------------------------------------
// Lookups

void TF_LiberacaoPrecoDetalhe::pesquisa(QWidget* edit, const QString& sql, const platform::Params& p, int retorno,
                                        const QString& ordem, int operador, int coluna, const char* destino,
                                        bool (TF_LiberacaoPrecoDetalhe::*saida)())
{
    // Shared path of the five searches: focus the edit, let the user choose, write the choice to
    // the field `destino`, then run that edit's exit as if the code had been typed. `retorno` is
    // the number of the result column that holds the code.
    edit->setFocus();
    QVariant escolha;
    if (frame::F_PesquisaGlobal5)
        frame::F_PesquisaGlobal5->Open(sql, p, retorno, escolha, ordem, frame::pgWordSearch, operador, coluna);
    // A search closed without a choice, or no search form at all, leaves `escolha` Null, and the
    // row is not touched.
    if (platform::isNull(escolha)) return;
    define(destino, escolha);
    // The edit is passed as a QWidget, so the cast reaches its data-aware side. Without the reload
    // the exit would still read the old text of the control.
    if (auto* d = dynamic_cast<platform::DataAware*>(edit)) d->reload();
    (this->*saida)();
}

void TF_LiberacaoPrecoDetalhe::SpeedButton2Click()
{
    pesquisa(DBEdit3, QString::fromUtf8(kPesquisaRepresentantes), {}, 1, {}, 3, 2, "CODIGO_ENTIDADE_REPRESENTANTE",
             &TF_LiberacaoPrecoDetalhe::DBEdit3Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton8Click()
{
    // Without an agent 0 is bound, so the search offers no customers until an agent has been
    // entered.
    pesquisa(DBEdit1, QString::fromUtf8(kPesquisaClientes), {{u"representante"_s, platform::valueOrZero(valor("CODIGO_REPRESENTANTE"))}},
             1, u"Fantasia"_s, 3, 2, "CODIGO_ENTIDADE_CLIENTE", &TF_LiberacaoPrecoDetalhe::DBEdit1Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton3Click()
{
    // The company comes from the list's selector, the same value MainTableAfterInsert writes to a
    // new row.
    pesquisa(DBEdit5, QString::fromUtf8(kPesquisaTabelas),
             {{u"representante"_s, platform::valueOrZero(valor("CODIGO_REPRESENTANTE"))},
              {u"descentralizada"_s, lista.TabelaPrecoDescentralizada()},
              {u"empresa"_s, lista.EmpresaSelecionada()}},
             1, {}, 3, 1, "NUMERO_TABELA", &TF_LiberacaoPrecoDetalhe::DBEdit5Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton4Click()
{
    const QString sql = uR"(
SELECT DISTINCT cp.descricao AS "Descrição", cp.codigo_condicao_pagamento AS "Código"
  FROM tulva_ven.condicao_pagamento cp
 WHERE )"_s + QString::fromUtf8(kCondicaoAdmissivelSql);
    // Returns column 2, because the description is listed first here and the code second. Swapping
    // the columns of the statement means changing this number as well.
    pesquisa(DBEdit6, sql,
             {{u"codigo_cliente"_s, platform::valueOrZero(valor("CODIGO_CLIENTE"))},
              {u"sequencial_tabela_preco"_s, platform::valueOrZero(valor("SEQUENCIAL_TABELA_PRECO"))}},
             2, {}, 3, 1, "CODIGO_CONDICAO_PAGAMENTO", &TF_LiberacaoPrecoDetalhe::DBEdit6Exit);
}

void TF_LiberacaoPrecoDetalhe::SpeedButton1Click()
{
    // Only products priced in the row's table are offered, so the table has to be chosen before
    // the product.
    pesquisa(DBEdit2, QString::fromUtf8(kPesquisaProdutos), {{u"tabela"_s, platform::valueOrZero(valor("SEQUENCIAL_TABELA_PRECO"))}},
             1, {}, 1, 2, "CODIGO_PRODUTO", &TF_LiberacaoPrecoDetalhe::DBEdit2Exit);
}

bool TF_LiberacaoPrecoDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    // F3 in one of the code edits acts as a click on the search button beside it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        QPushButton* botao = watched == DBEdit3   ? SpeedButton2
                             : watched == DBEdit1 ? SpeedButton8
                             : watched == DBEdit5 ? SpeedButton3
                             : watched == DBEdit6 ? SpeedButton4
                             : watched == DBEdit2 ? SpeedButton1
                                                  : nullptr;
        if (botao) {
            if (botao->isEnabled()) botao->click();
            // The key is consumed even when the button is disabled, so F3 in a locked header does
            // not reach the base form. In any other control it is handled there as usual.
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

} // namespace tulva::orders::prices
