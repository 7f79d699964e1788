// "Planilha de Liberação": price releases of many products at once for one header.
#include "orders/prices/TF_LiberacaoPrecoProduto.h"

#include "orders/prices/LeiturasLiberacao.h"
#include "orders/prices/RegrasLiberacaoPreco.h"
#include "orders/prices/TF_LiberacaoPrecoProdutoPadrao.h"
#include "frame/Biblioteca.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace tulva::orders::prices {

using namespace Qt::StringLiterals;

namespace {

// The companies the user may work with and "<Todas>" (0), by the text.
const char* const kSqlEmpresa = R"(
SELECT codigo_empresa, razao_social FROM (
  SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social
    FROM tulva_fis.empresa e
   WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
  UNION ALL
  SELECT 0, '<Todas>') x
 ORDER BY razao_social)";

// The releases of the header whose validity holds both dates, grouped by product, condition and
// sale flag; the default products with them, the default products without one at their minimum
// table price, and the other products with them; by the digits of the code.
const char* const kSqlProdutos = R"(
WITH liberacoes AS (
  SELECT /*PRG# 6575*/ l.sequencial_produto, coalesce(l.sequencial_condicao_pagamento, 0) AS sequencial_condicao_pagamento,
         coalesce(l.venda_liberada, 0) AS venda_liberada,
         min(l.preco_anterior) AS preco_anterior, min(l.preco_liberado) AS preco_liberado,
         max(l.altera_comissao) AS altera_comissao, max(l.comissao) AS comissao,
         max(l.peso_minimo_liberacao) AS peso_minimo_liberacao
    FROM tulva_ven.liberacao_preco l
   WHERE l.codigo_empresa = CAST(:empresa AS numeric)
     AND l.codigo_representante = CAST(:representante AS numeric)
     AND l.codigo_cliente = CAST(:cliente AS numeric)
     AND l.sequencial_tabela_preco = CAST(:tabela_preco AS numeric)
     AND coalesce(l.sequencial_condicao_pagamento, 0) = CAST(:condicao_pagamento AS numeric)
     AND CAST(:data_vencimento AS date) BETWEEN l.data_vencimento AND coalesce(l.data_vencimento_final, l.data_vencimento)
     AND CAST(:data_vencimento_final AS date) BETWEEN l.data_vencimento AND coalesce(l.data_vencimento_final, l.data_vencimento)
   GROUP BY 1, 2, 3),
produtos AS (
  SELECT lb.sequencial_produto, lb.preco_anterior, lb.preco_liberado, lb.altera_comissao, lb.comissao,
         lb.peso_minimo_liberacao, lb.sequencial_condicao_pagamento, lb.venda_liberada,
         CASE WHEN EXISTS (SELECT 1 FROM tulva_ven.liberacao_preco_produto pp WHERE pp.sequencial_produto = lb.sequencial_produto)
              THEN 1 ELSE 0 END AS padrao
    FROM liberacoes lb
  UNION ALL
  SELECT pp.sequencial_produto,
         tulva_ven_pkg_tabela_preco.preco_minimo(CAST(:tabela_preco AS numeric), pp.sequencial_produto,
           CAST(:empresa AS numeric), CAST(:cliente AS numeric), CAST(:condicao_pagamento AS numeric),
           CAST(:data_vencimento AS date), p.sequencial_linha,
           (SELECT c.sequencial_regiao_venda FROM tulva_fin.cliente c WHERE c.codigo_cliente = CAST(:cliente AS numeric)),
           CAST(:representante AS numeric)),
         0, 0, 0, 0, 0, 0, 1
    FROM tulva_ven.liberacao_preco_produto pp
    JOIN tulva_ven.produto p ON p.sequencial_produto = pp.sequencial_produto
   WHERE NOT EXISTS (SELECT 1 FROM liberacoes lb WHERE lb.sequencial_produto = pp.sequencial_produto))
SELECT x.sequencial_produto, CAST(p.codigo_produto AS varchar) AS codigo_produto,
       CAST(nullif(left(tulva.so_numero(CAST(p.codigo_produto AS varchar)), 50), '') AS numeric) AS ordem,
       p.descricao, x.preco_anterior, x.preco_liberado, x.altera_comissao, x.comissao, x.peso_minimo_liberacao,
       x.sequencial_condicao_pagamento, x.venda_liberada, x.padrao
  FROM produtos x
  JOIN tulva_ven.produto p ON p.sequencial_produto = x.sequencial_produto
 ORDER BY ordem, x.padrao DESC)";

// Opened again by the beforeOpen hook of Q_Produtos, so the parameter read by
// liberarPrecoAcordoQtdeNeg() belongs to the same company as the rows in the grid.
const char* const kSqlParametros =
    "SELECT liberar_preco_acordo_qtde_neg FROM tulva_ven.parametros WHERE codigo_empresa = CAST(:empresa AS numeric)";

// The entity by its code: key, name, activity.
const char* const kSqlEntidade = R"(
SELECT e.id_entidade, e.fantasia, coalesce(e.ativa, 0)
  FROM tulva_ven.entidade e WHERE e.codigo_entidade = CAST(:codigo AS numeric)
 ORDER BY e.id_entidade LIMIT 1)";

// The customer's agent links not removed, the highest agent entity code first.
const char* const kSqlRepresentantesCliente = R"(
SELECT er.codigo_entidade
  FROM tulva_fin.cliente_representante cr
  JOIN tulva_fin.representante r ON r.codigo_representante = cr.codigo_representante
  JOIN tulva_ven.entidade er ON er.id_entidade = r.id_entidade
 WHERE cr.codigo_cliente = CAST(:cliente AS numeric) AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL
 ORDER BY er.codigo_entidade DESC)";

// The agent's tables of the company, not cancelled.
const char* const kSqlTabelasRepresentante = R"(
SELECT t.numero_tabela AS "Número Tabela", t.descricao AS "Descrição"
  FROM tulva_ven.tabela_preco t
  JOIN tulva_ven.tabela_preco_representante tr ON tr.sequencial_tabela_preco = t.sequencial_tabela_preco
 WHERE tr.codigo_representante = CAST(:representante AS numeric) AND coalesce(t.cancelado, 0) <> 1
   AND t.codigo_empresa = CAST(:empresa AS numeric))";

// Offered by the button of the code column. The default products are left out because kSqlProdutos
// already gives each of them a row, with or without a release, so choosing one here would put it
// in the grid twice.
const char* const kSqlProdutosNaoPadrao = R"(
SELECT p.codigo_produto AS "Código", p.descricao AS "Descrição"
  FROM tulva_ven.produto p
 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.liberacao_preco_produto pp WHERE pp.sequencial_produto = p.sequencial_produto))";

// A product by its code, with its minimum price for the header (eight arguments, no agent).
const char* const kSqlCarregaProduto = R"(
SELECT p.sequencial_produto, p.descricao,
       tulva_ven_pkg_tabela_preco.preco_minimo(CAST(:tabela AS numeric), p.sequencial_produto, CAST(:empresa AS numeric),
         CAST(:cliente AS numeric), CAST(:condicao AS numeric), CAST(:data AS date), p.sequencial_linha,
         (SELECT c.sequencial_regiao_venda FROM tulva_fin.cliente c WHERE c.codigo_cliente = CAST(:cliente AS numeric)))
  FROM tulva_ven.produto p
 WHERE CAST(p.codigo_produto AS varchar) = CAST(:codigo AS varchar))";

double numero(const QLineEdit* e)
{
    bool ok = false;
    const double v = e->text().trimmed().toDouble(&ok);
    return ok ? v : 0;
}

bool emEdicao(const platform::Dataset& d)
{
    return d.editing();
}

// The result starts as an invalid QVariant and stays so when the search form does not exist, so
// callers must test it with platform::isNull before using it. In the calls below, retorno is the
// position of the code column in the select, counted from 1: it is 2 in SpeedButton4Click, where
// the description comes first, and 1 elsewhere.
QVariant pesquisaGlobal(const QString& sql, const platform::Params& p, int retorno, const QString& ordem, int operador,
                        int coluna)
{
    QVariant escolha;
    if (frame::F_PesquisaGlobal5)
        frame::F_PesquisaGlobal5->Open(sql, p, retorno, escolha, ordem, frame::pgWordSearch, operador, coluna);
    return escolha;
}

// The "Peso Mínimo" column read-only or not, and its caption when one is given.
void colunaPeso(platform::DBGrid& grade, bool somenteLeitura, const QString& titulo)
{
    // The list is a copy: nothing changes in the grid until setColumns() hands it back. The other
    // columns go back as they were, so the lookup button of the code column and the check columns
    // are kept.
    QList<platform::GridColumn> colunas = grade.columns();
    for (platform::GridColumn& c : colunas)
        if (c.fieldName == u"PESO_MINIMO_LIBERACAO") {
            c.readOnly = somenteLeitura;
            // An empty title means "keep the caption", which lets CheckBox1Click change the
            // read-only state alone.
            if (!titulo.isEmpty()) c.title = titulo;
        }
    grade.setColumns(colunas);
}

} // namespace

// Builds the queries first, then the controls, then the events, and last the dataset hooks that
// tie them together. Nothing is opened here: the hooks read the company combo, the dates and the
// v_ keys, so the first load waits for FormShow.
TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(QWidget* parent) : TF_Single_Form5(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_LiberacaoPrecoProduto"_s);
    setWindowTitle(u"Planilha de Liberação"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    QEmpresa = ui.query(u"QEmpresa"_s, QString::fromUtf8(kSqlEmpresa));
    Q_Produtos = ui.query(u"Q_Produtos"_s, QString::fromUtf8(kSqlProdutos));
    // The select joins and groups several tables, so its rows do not match one table to write to.
    // Edits stay in the cache, and GravaLinhaPlanilha does the real writing from
    // Q_ProdutosBeforePost.
    Q_Produtos->setCachedUpdates(true);
    DS_Produtos = ui.source(u"DS_Produtos"_s, Q_Produtos);
    Q_Parametros = ui.query(u"Q_Parametros"_s, QString::fromUtf8(kSqlParametros));

    b_execute = AdicionaBotao(u"b_execute"_s, u"Execute"_s, u"Execute"_s, B_Sair);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cab = corpo.panel(u"pnlCabecalho"_s, Arrange::Grid);
    const auto botao = [&cab](const QString& nome, int linha) {
        QPushButton* b = cab.button(nome, u"..."_s, at(linha, 2));
        b->setFixedWidth(26);
        return b;
    };
    dblEmpresa = cab.combo(u"dblEmpresa"_s, {}, at(0, 1, 1, 2));
    cab.label(u"lblEmpresa"_s, u"Empresa"_s, at(0, 0));
    dblEmpresa->setMinimumWidth(300);
    cab.label(u"lblCliente"_s, u"Cliente"_s, at(1, 0));
    NumEdit2 = cab.lineEdit(u"NumEdit2"_s, {}, at(1, 1));
    SpeedButton8 = botao(u"SpeedButton8"_s, 1);
    Label5 = cab.label(u"Label5"_s, {}, at(1, 3));
    cab.label(u"lblRepresentante"_s, u"Representante"_s, at(2, 0));
    NumEdit1 = cab.lineEdit(u"NumEdit1"_s, {}, at(2, 1));
    SpeedButton2 = botao(u"SpeedButton2"_s, 2);
    Label2 = cab.label(u"Label2"_s, {}, at(2, 3));
    cab.label(u"lblTabela"_s, u"Tabela de Preço"_s, at(3, 0));
    NumEdit3 = cab.lineEdit(u"NumEdit3"_s, {}, at(3, 1));
    SpeedButton3 = botao(u"SpeedButton3"_s, 3);
    Label6 = cab.label(u"Label6"_s, {}, at(3, 3));
    cab.label(u"lblCondicao"_s, u"Condição"_s, at(4, 0));
    NumEdit4 = cab.lineEdit(u"NumEdit4"_s, {}, at(4, 1));
    SpeedButton4 = botao(u"SpeedButton4"_s, 4);
    Label9 = cab.label(u"Label9"_s, {}, at(4, 3));
    CheckBox1 = cab.check(u"CheckBox1"_s, u"Rede"_s, at(5, 1));
    cab.label(u"lblData"_s, u"Data"_s, at(6, 0));
    AdrockDateTimeEdit1 = cab.date(u"AdrockDateTimeEdit1"_s, {}, at(6, 1));
    AdrockDateTimeEdit2 = cab.date(u"AdrockDateTimeEdit2"_s, {}, at(6, 3));
    cab.stretchColumn(3);

    platform::Area meio = corpo.nested(Arrange::Row, platform::grow());
    DTVProduto = meio.grid(u"DTVProduto"_s, DS_Produtos, {}, platform::grow());
    platform::Area lado = meio.nested(Arrange::Column);
    B_Adiciona = lado.button(u"B_Adiciona"_s, u"&Incluir"_s);
    B_Exclui = lado.button(u"B_Exclui"_s, u"&Excluir"_s);
    // Stays off until Q_ProdutosAfterScroll finds a row that may be deleted.
    B_Exclui->setEnabled(false);
    b_produtos = lado.button(u"b_produtos"_s, u"&Produtos Padrão"_s, {}, u"Produtos Padrão"_s);
    lado.stretch();
    Panel1 = corpo.label(u"Panel1"_s, {});

    platform::GridColumn codigo{u"CODIGO_PRODUTO"_s, u"Código"_s};
    // The button leads to CodigoProdutoButtonClick, which ends in the same CarregaProduto as a
    // code typed into the cell.
    codigo.onButton = [this] { CodigoProdutoButtonClick(); };
    codigo.width = 110;
    platform::GridColumn venda{u"VENDA_LIBERADA"_s, u"Forçar Venda Liberada"_s};
    venda.check = true;
    platform::GridColumn altera{u"ALTERA_COMISSAO"_s, u" "_s};
    altera.check = true;
    altera.width = 30;
    DTVProduto->setColumns({
        codigo,
        {u"DESCRICAO"_s, u"Descrição"_s, 260, {}, true},
        {u"PESO_MINIMO_LIBERACAO"_s, u"Peso Mínimo"_s},
        {u"PRECO_ANTERIOR"_s, u"Preço Tabela"_s, 0, {}, true},
        {u"PRECO_LIBERADO"_s, u"Preço Liberado"_s},
        venda,
        altera,
        {u"COMISSAO"_s, u"Comissão"_s},
    });
    DTVProduto->setFooter(true);
    DTVProduto->setFitColumnsToWidth(true);

    QMenu* menu = ui.menu(u"PopupMenu1"_s);
    ui.item(menu, u"Execute1"_s, u"Execute"_s, Qt::Key_F9, b_execute);
    ui.item(menu, u"Incluir1"_s, u"&Incluir"_s, Qt::CTRL | Qt::Key_Insert, B_Adiciona);
    ui.item(menu, u"Excluir1"_s, u"&Excluir"_s, Qt::CTRL | Qt::Key_Delete, B_Exclui);
    ui.item(menu, u"ProdutosPadrao1"_s, u"&Produtos Padrão"_s, {}, b_produtos);

    ui.on(b_execute, [this] { b_executeClick(); });
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
    ui.on(b_produtos, [this] { b_produtosClick(); });
    ui.on(SpeedButton2, [this] { SpeedButton2Click(); });
    ui.on(SpeedButton8, [this] { SpeedButton8Click(); });
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    ui.on(SpeedButton4, [this] { SpeedButton4Click(); });
    // A false result sends the focus back to the edit, so the user has to settle the code before
    // going on. NumEdit1 and NumEdit4 work the same way; NumEdit3Exit has no result because a
    // missing table falls back to the customer's own.
    ui.on(NumEdit2, &QLineEdit::editingFinished, [this] { if (!NumEdit2Exit()) NumEdit2->setFocus(); });
    ui.on(NumEdit1, &QLineEdit::editingFinished, [this] { if (!NumEdit1Exit()) NumEdit1->setFocus(); });
    ui.on(NumEdit3, &QLineEdit::editingFinished, [this] { NumEdit3Exit(); });
    ui.on(NumEdit4, &QLineEdit::editingFinished, [this] { if (!NumEdit4Exit()) NumEdit4->setFocus(); });
    ui.on(CheckBox1, &QCheckBox::clicked, [this] { CheckBox1Click(); });
    // QComboBox::activated is emitted for a choice made by the user and not for setCurrentIndex(),
    // so filling the combo in FormShow does not set off a load.
    ui.on(dblEmpresa, &QComboBox::activated, [this] { b_executeClick(); });
    ui.on(AdrockDateTimeEdit2, &QDateEdit::editingFinished, [this] { b_executeClick(); });

    // All parameters are bound here from the current header, so reloading takes no more than
    // close() and open(), as CarregaGrade does. A condition of 0 is bound as it is and matches the
    // releases stored without a condition, because the SQL turns their null into 0.
    Q_Produtos->beforeOpen = [this](platform::Dataset&) {
        Q_Produtos->bind(u"empresa"_s, EmpresaGravacao())
            .bind(u"representante"_s, v_codigo_representante)
            .bind(u"cliente"_s, v_codigo_cliente)
            .bind(u"tabela_preco"_s, v_sequencial_tabela_preco)
            .bind(u"condicao_pagamento"_s, v_sequencial_condicao_pagamento)
            .bind(u"data_vencimento"_s, AdrockDateTimeEdit1->date())
            .bind(u"data_vencimento_final"_s, AdrockDateTimeEdit2->date());
        // This has to happen before the grid opens: Q_ProdutosAfterOpen sets up the weight column
        // from this parameter, and would otherwise use that of the company loaded before.
        Q_Parametros->close();
        Q_Parametros->bind(u"empresa"_s, EmpresaGravacao()).open();
    };
    Q_Produtos->afterOpen = [this](platform::Dataset&) { Q_ProdutosAfterOpen(); };
    Q_Produtos->afterScroll = [this](platform::Dataset&) { Q_ProdutosAfterScroll(); };
    Q_Produtos->afterInsert = [this](platform::Dataset& d) {
        // A new row starts as not default, with both check boxes at 0 instead of null. PADRAO must
        // have a value here because Q_ProdutosAfterScroll decides by it whether the row can be
        // deleted.
        for (const char* nome : {"PADRAO", "ALTERA_COMISSAO", "VENDA_LIBERADA"}) d.field(QLatin1String(nome)).setValue(0);
    };
    Q_Produtos->beforePost = [this](platform::Dataset&) { Q_ProdutosBeforePost(); };
    // The rows are written by the posting step: the grid's change is forgotten, never applied.
    Q_Produtos->afterPost = [](platform::Dataset& d) { d.commitRecord(); };
    resize(980, 600);
}

// The hooks capture this. They are cleared first so that anything the dataset does later in the
// teardown cannot call back into a form whose own part is already destroyed.
TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto()
{
    Q_Produtos->beforeOpen = nullptr;
    Q_Produtos->afterOpen = nullptr;
    Q_Produtos->afterScroll = nullptr;
    Q_Produtos->afterInsert = nullptr;
    Q_Produtos->beforePost = nullptr;
    Q_Produtos->afterPost = nullptr;
}

platform::Connection& TF_LiberacaoPrecoProduto::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// The company that loads and writes are made for. The entry "<Todas>" carries 0, and a release
// needs a real company, so 0 falls back to the user's current one: with v_codigo_empresa 3,
// "<Todas>" gives 3 and an entry with code 5 gives 5.
double TF_LiberacaoPrecoProduto::EmpresaGravacao() const
{
    const double selecionada = dblEmpresa->currentData().toDouble();
    return selecionada != 0 ? selecionada : v_codigo_empresa;
}

// Gathers the header for GravaLinhaPlanilha and ExcluiLinhaPlanilha, so that both work on the same
// key. The codes come from the v_ fields, which the Exit methods resolve, and not from the text in
// the edits; dates and CheckBox1 are read as they stand at the moment of the call.
CabecalhoPlanilha TF_LiberacaoPrecoProduto::Cabecalho() const
{
    CabecalhoPlanilha c;
    c.empresa = EmpresaGravacao();
    c.representante = v_codigo_representante;
    c.cliente = v_codigo_cliente;
    c.tabela = v_sequencial_tabela_preco;
    c.condicao = v_sequencial_condicao_pagamento;
    c.inicio = AdrockDateTimeEdit1->date();
    c.fim = AdrockDateTimeEdit2->date();
    c.rede = CheckBox1->isChecked();
    return c;
}

// The payment condition is not asked for, because 0 is a valid value meaning "no condition". While
// one of the other three keys is 0, the grid and the buttons to add and delete stay disabled after
// a load.
bool TF_LiberacaoPrecoProduto::cabecalhoCompleto() const
{
    return v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

// Gives 0 while Q_Parametros is closed, and also for a company without a row in the parameters
// table.
int TF_LiberacaoPrecoProduto::liberarPrecoAcordoQtdeNeg() const
{
    return Q_Parametros->active() && !Q_Parametros->isEmpty()
               ? Q_Parametros->field(u"LIBERAR_PRECO_ACORDO_QTDE_NEG"_s).asInteger()
               : 0;
}

// The order matters: the current company and both dates must be set before CarregaGrade, since the
// beforeOpen hook binds them. The dates come from the database server, so a wrong clock on the
// workstation does not shift the validity.
void TF_LiberacaoPrecoProduto::FormShow()
{
    TF_Single_Form5::FormShow();
    v_codigo_empresa = frame::EmpresaAtual(banco()).toDouble();
    const QDate hoje = frame::DataServidor(banco()).date();
    AdrockDateTimeEdit1->setDate(hoje);
    AdrockDateTimeEdit2->setDate(hoje);
    QEmpresa->close();
    QEmpresa->open();
    dblEmpresa->clear();
    // The company code goes in as the item's data, which is where EmpresaGravacao reads it back
    // with currentData().
    for (QEmpresa->first(); !QEmpresa->eof(); QEmpresa->next())
        dblEmpresa->addItem(QEmpresa->field(u"RAZAO_SOCIAL"_s).asString(), QEmpresa->field(u"CODIGO_EMPRESA"_s).asFloat());
    // findData() gives -1 when the current company is not among those the user may work with; qMax
    // turns that into 0, the first entry in text order, so the combo is not left without a
    // selection.
    dblEmpresa->setCurrentIndex(qMax(0, dblEmpresa->findData(v_codigo_empresa)));
    CarregaGrade();
    if (dblEmpresa->isEnabled()) dblEmpresa->setFocus();
    Panel1->clear();
}

// ---------------------------------------------------------------------------------------------
// Header

bool TF_LiberacaoPrecoProduto::NumEdit2Exit()
{
    // The customer drives the rest of the header: its entity code gives the customer key, then the
    // agent is filled in, then a table of that agent, and NumEdit3Exit goes on to the condition.
    // Each step reads the key set by the one before, so the order cannot change.
    const platform::Result e = banco().exec(QString::fromUtf8(kSqlEntidade), {{u"codigo"_s, numero(NumEdit2)}});
    // Cleared before the lookup, so that a code that is not found leaves 0 instead of the previous
    // customer.
    v_codigo_cliente = 0;
    if (e.rowCount() > 0) {
        // An entity can have more than one customer row, and the highest code wins: of 12 and 40,
        // 40 is used. With no row, max() gives null, which becomes 0.
        const QVariant c = banco().scalar(u"SELECT max(codigo_cliente) FROM tulva_fin.cliente WHERE id_entidade = :id"_s,
                                          {{u"id"_s, e.value(0, 0)}});
        v_codigo_cliente = platform::valueOrZero(c);
    }
    Label5->setText(e.rowCount() ? e.value(0, 1).toString() : QString());
    // The select turns a null activity into 0, so anything but 1 counts as inactive. The key
    // already found is taken back, which keeps a later load or write from using this customer.
    if (numero(NumEdit2) != 0 && e.rowCount() && e.value(0, 2).toInt() != 1) {
        platform::Messages::padrao(u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s,
                                   QMessageBox::Critical, QMessageBox::Ok);
        v_codigo_cliente = 0;
        return false;
    }
    // A customer needs at least one agent link that has not been removed. Without one the method
    // stops here, and the agent, table and condition edits keep their text.
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlRepresentantesCliente), {{u"cliente"_s, v_codigo_cliente}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"_s,
                                   QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    // The first row is the highest agent code, because the select sorts downwards: with 15 and 82
    // linked, 82 is filled in. setText() does not emit editingFinished, so the Exit method is
    // called by hand.
    NumEdit1->setText(platform::textOf(r.value(0, 0)));
    NumEdit1Exit();
    // Must follow NumEdit1Exit, which sets the v_codigo_representante bound here.
    const platform::Result t = banco().exec(QString::fromUtf8(kSqlTabelasRepresentante),
                                            {{u"representante"_s, v_codigo_representante}, {u"empresa"_s, EmpresaGravacao()}});
    NumEdit3->setText(t.rowCount() ? platform::textOf(t.value(0, 0)) : QString());
    // Called even when the agent has no table: the empty number finds nothing, and NumEdit3Exit
    // then tries the customer's own table.
    NumEdit3Exit();
    return true;
}

bool TF_LiberacaoPrecoProduto::NumEdit1Exit()
{
    // Resolves the agent as NumEdit2Exit does the customer, from entity code to entity to the
    // highest agent code. Only an inactive agent is refused. An unknown code returns true with the
    // key at 0 and an empty name, and the next load then disables the grid through
    // cabecalhoCompleto().
    const platform::Result e = banco().exec(QString::fromUtf8(kSqlEntidade), {{u"codigo"_s, numero(NumEdit1)}});
    v_codigo_representante = 0;
    if (e.rowCount() > 0)
        v_codigo_representante = platform::valueOrZero(banco().scalar(
            u"SELECT max(codigo_representante) FROM tulva_fin.representante WHERE id_entidade = :id"_s, {{u"id"_s, e.value(0, 0)}}));
    if (numero(NumEdit1) != 0 && e.rowCount() && e.value(0, 2).toInt() != 1) {
        platform::Messages::padrao(u"Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s,
                                   QMessageBox::Critical, QMessageBox::Ok);
        v_codigo_representante = 0;
        return false;
    }
    Label2->setText(e.rowCount() ? e.value(0, 1).toString() : QString());
    return true;
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit()
{
    // Finds the table by its number within the company, then settles the payment condition that
    // goes with it. When that gives no table, the one in the customer's record is taken instead.
    v_sequencial_tabela_preco = 0;
    // Numbers are compared as text, so letters in the edit just find no row instead of failing a
    // numeric cast. It also means that "07" does not match table 7.
    const platform::Result t = banco().exec(
        u"SELECT sequencial_tabela_preco, descricao, coalesce(variacao_unidade_vendida, 0), tipo_preco"
        "  FROM tulva_ven.tabela_preco WHERE codigo_empresa = CAST(:empresa AS numeric)"
        "   AND CAST(numero_tabela AS varchar) = CAST(:numero AS varchar) ORDER BY sequencial_tabela_preco LIMIT 1"_s,
        {{u"empresa"_s, EmpresaGravacao()}, {u"numero"_s, NumEdit3->text().trimmed()}});
    if (t.rowCount() > 0) {
        v_sequencial_tabela_preco = t.value(0, 0).toDouble();
        Label6->setText(t.value(0, 1).toString());
        // Kept for the grid: PesoMinimoValidate looks up a price by quantity when this is 1, and
        // atualizaColunaPeso passes it to the rule for the weight column.
        v_variacao_unidade_vendida = t.value(0, 2).toDouble();
        // Tables of type "UN" take no payment condition, so its edit and button are disabled; the
        // other types enable them again.
        const bool un = t.value(0, 3).toString().trimmed() == u"UN";
        NumEdit4->setEnabled(!un);
        SpeedButton4->setEnabled(!un);
        // The text, the key and the description are cleared together. A key left from the previous
        // table would still be bound in the load and written with the rows.
        if (un) {
            NumEdit4->clear();
            v_sequencial_condicao_pagamento = 0;
            Label9->clear();
        } else {
            // Suggests the condition linked to the customer's situation, the one with the lowest
            // key when there are several. Customer 0 or a situation without conditions gives null.
            const QVariant cond = banco().scalar(uR"(
SELECT cp.codigo_condicao_pagamento
  FROM tulva_fin.cliente c
  JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_situacao_cliente = c.sequencial_situacao_cliente
  JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = cs.sequencial_condicao_pagamento
 WHERE c.codigo_cliente = CAST(:cliente AS numeric)
 ORDER BY cs.sequencial_condicao_pagamento LIMIT 1)"_s,
                                                 {{u"cliente"_s, v_codigo_cliente}});
            NumEdit4->setText(platform::textOf(cond));
            // Checks the suggested condition against customer and table and, if it is admissible,
            // loads the grid. This is how choosing a customer can end with the rows on the screen.
            NumEdit4Exit();
        }
    }
    // Reached with an empty number as well as with one the company does not have. The number in
    // the edit is replaced by that of the table found, so the screen shows the table in use;
    // cancelled tables are not taken.
    if (v_sequencial_tabela_preco == 0) {
        const platform::Result c = banco().exec(uR"(
SELECT t.sequencial_tabela_preco, t.numero_tabela, t.descricao
  FROM tulva_fin.cliente c JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = c.sequencial_tabela_preco
 WHERE c.codigo_cliente = CAST(:cliente AS numeric) AND coalesce(t.cancelado, 0) <> 1)"_s,
                                                {{u"cliente"_s, v_codigo_cliente}});
        if (c.rowCount() > 0) {
            v_sequencial_tabela_preco = c.value(0, 0).toDouble();
            NumEdit3->setText(platform::textOf(c.value(0, 1)));
            Label6->setText(c.value(0, 2).toString());
        }
    }
}

bool TF_LiberacaoPrecoProduto::NumEdit4Exit()
{
    // The key is 0 until the code has been found. An empty edit is accepted with that 0, meaning a
    // release without a condition.
    v_sequencial_condicao_pagamento = 0;
    const QString texto = NumEdit4->text().trimmed();
    if (texto.isEmpty()) return true;
    const platform::Result r = banco().exec(
        u"SELECT sequencial_condicao_pagamento, descricao FROM tulva_ven.condicao_pagamento"
        " WHERE CAST(codigo_condicao_pagamento AS varchar) = CAST(:codigo AS varchar)"_s,
        {{u"codigo"_s, texto}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Condição não informada ou não cadastrada!"_s, QMessageBox::Warning, QMessageBox::Ok,
                                   u"Atenção"_s);
        return false;
    }
    v_sequencial_condicao_pagamento = r.value(0, 0).toDouble();
    // An existing condition is not enough: it must also be allowed for this customer and table. On
    // success the grid is loaded at once; otherwise key and description are cleared again, so a
    // refused condition cannot reach the load or a write.
    if (CondicaoAdmissivel(banco(), v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
        Label9->setText(r.value(0, 1).toString());
        b_executeClick();
        return true;
    }
    platform::Messages::padrao(u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s,
                               QMessageBox::Warning, QMessageBox::Ok);
    v_sequencial_condicao_pagamento = 0;
    Label9->clear();
    return false;
}

void TF_LiberacaoPrecoProduto::CheckBox1Click()
{
    // Changes just whether the minimum weight can be typed, without a reload. Caption and number
    // format are left to atualizaColunaPeso, which runs after the next load.
    colunaPeso(*DTVProduto, !PesoMinimoEditavelPelaRede(CheckBox1->isChecked(), liberarPrecoAcordoQtdeNeg()), {});
}

// ---------------------------------------------------------------------------------------------
// Grid

void TF_LiberacaoPrecoProduto::PostaPendente()
{
    // Ends an edit still open before the grid is reloaded, a row is added or the form is left. A
    // row without a product code is cancelled, as it has nothing to save; any other goes through
    // post() and so through the checks and the write in Q_ProdutosBeforePost.
    if (!Q_Produtos->active() || !emEdicao(*Q_Produtos)) return;
    if (Q_Produtos->field(u"CODIGO_PRODUTO"_s).asString().trimmed().isEmpty()) {
        Q_Produtos->cancel();
        return;
    }
    Q_Produtos->post();
}

void TF_LiberacaoPrecoProduto::CarregaGrade()
{
    // The pending row is posted before close(), which would otherwise take the typed values away
    // with the old rows.
    PostaPendente();
    Q_Produtos->close();
    Q_Produtos->open();
}

void TF_LiberacaoPrecoProduto::b_executeClick() { CarregaGrade(); }

void TF_LiberacaoPrecoProduto::B_SairClick()
{
    // Leaving the form also saves the row being typed, so this comes before the base class closes
    // it.
    PostaPendente();
    TF_Single_Form5::B_SairClick();
}

// The rule in ColunaPesoMinimoPlanilha decides from CheckBox1, the company parameter and the
// table's variation whether the weight can be edited, and which caption and format it gets. An
// empty caption or format leaves the present one in place.
void TF_LiberacaoPrecoProduto::atualizaColunaPeso(bool)
{
    const ColunaPesoMinimo c = ColunaPesoMinimoPlanilha(CheckBox1->isChecked(), liberarPrecoAcordoQtdeNeg(),
                                                        int(v_variacao_unidade_vendida));
    colunaPeso(*DTVProduto, !c.editavel, c.titulo);
    if (!c.formato.isEmpty())
        if (platform::Field* f = Q_Produtos->findField(u"PESO_MINIMO_LIBERACAO"_s)) f->displayFormat = c.formato;
}

// Runs after every load and sets up what depends on the opened fields: button states, formats and
// change handlers. findField() is tested for null, so a field missing from the select is passed
// over.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen()
{
    const bool completo = cabecalhoCompleto();
    B_Adiciona->setEnabled(completo);
    DTVProduto->setEnabled(completo);
    Q_ProdutosAfterScroll();
    for (const char* nome : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
        if (platform::Field* f = Q_Produtos->findField(QLatin1String(nome))) f->displayFormat = u",0.00"_s;
    // The usual format with three decimals. It must be set before atualizaColunaPeso, whose own
    // format, if it has one, replaces it.
    if (platform::Field* f = Q_Produtos->findField(u"PESO_MINIMO_LIBERACAO"_s)) f->displayFormat = u",0.000"_s;
    atualizaColunaPeso(true);
    // A code typed into a row loads its product; a quantity typed prices it by the table's ranges.
    if (platform::Field* f = Q_Produtos->findField(u"CODIGO_PRODUTO"_s))
        f->onChange = [this](platform::Field& c) {
            // CarregaProduto writes the code field itself, which would bring control back here.
            // The carregando_ flag breaks that loop, and is needed just as much below, where
            // PesoMinimoValidate writes the weight.
            if (!carregando_ && emEdicao(*Q_Produtos)) CarregaProduto(c.asString());
        };
    if (platform::Field* f = Q_Produtos->findField(u"PESO_MINIMO_LIBERACAO"_s))
        f->onChange = [this](platform::Field& c) {
            if (!carregando_) PesoMinimoValidate(c.value());
        };
}

// A default product cannot be deleted from here, since kSqlProdutos would list it again anyway; a
// row with PADRAO 0 can, once customer, agent and table are known. Called on each scroll and once
// more after a load.
void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll()
{
    B_Exclui->setEnabled(cabecalhoCompleto() && Q_Produtos->active() && !Q_Produtos->isEmpty()
                         && Q_Produtos->field(u"PADRAO"_s).asInteger() == 0);
}

// The checks and the database write both happen here, before the dataset accepts the row. The
// values are copied into a map with nulls as 0, PostaLinhaPlanilha decides on them, and its answer
// leads to one of four ways out.
void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost()
{
    platform::Dataset& d = *Q_Produtos;
    QVariantMap linha{{u"codigo_produto"_s, d.field(u"CODIGO_PRODUTO"_s).asString()},
                      {u"preco_anterior"_s, platform::valueOrZero(d.field(u"PRECO_ANTERIOR"_s).value())},
                      {u"preco_liberado"_s, platform::valueOrZero(d.field(u"PRECO_LIBERADO"_s).value())},
                      {u"comissao"_s, platform::valueOrZero(d.field(u"COMISSAO"_s).value())},
                      {u"altera_comissao"_s, platform::valueOrZero(d.field(u"ALTERA_COMISSAO"_s).value())}};
    // Without a condition the && skips CondicaoAdmissivel and its query, and the rule is told that
    // there is none.
    const bool condicao = v_sequencial_condicao_pagamento != 0;
    const DecisaoLinhaPlanilha decisao =
        PostaLinhaPlanilha(linha, condicao,
                           condicao && CondicaoAdmissivel(banco(), v_codigo_cliente, v_sequencial_tabela_preco,
                                                          v_sequencial_condicao_pagamento),
                           FaixasUsuario(banco()), PermissaoForaFaixaDe(banco()));
    switch (decisao.acao) {
    case DecisaoLinhaPlanilha::Descarta:
        // An empty row goes: cancelled once the post it is in has given up.
        QMetaObject::invokeMethod(this, [this] { if (emEdicao(*Q_Produtos)) Q_Produtos->cancel(); }, Qt::QueuedConnection);
        throw platform::Abort();
    case DecisaoLinhaPlanilha::Recusa:
        frame::MostraRecusa(this, *decisao.recusa);
    case DecisaoLinhaPlanilha::NadaAGravar:
    case DecisaoLinhaPlanilha::Grava:
        break;
    }
    // The commission values are taken back from the map, where the rule may have changed them, so
    // that the grid shows the same figures that are written below.
    d.field(u"COMISSAO"_s).setValue(linha.value(u"comissao"_s));
    d.field(u"ALTERA_COMISSAO"_s).setValue(linha.value(u"altera_comissao"_s));
    // With NadaAGravar the post goes on and the row stays in the grid, but nothing is sent to the
    // database.
    if (decisao.acao != DecisaoLinhaPlanilha::Grava) return;
    LinhaPlanilha l;
    // The product is identified by its internal key, which came with the loaded row or was filled
    // in by CarregaProduto, and not by the code shown in the grid.
    l.produto = platform::valueOrZero(d.field(u"SEQUENCIAL_PRODUTO"_s).value());
    l.precoAnterior = linha.value(u"preco_anterior"_s).toDouble();
    l.precoLiberado = linha.value(u"preco_liberado"_s).toDouble();
    // Passed on as a QVariant, unlike the other numbers, so an empty weight stays distinct from a
    // weight of 0.
    l.pesoMinimo = d.field(u"PESO_MINIMO_LIBERACAO"_s).value();
    l.comissao = linha.value(u"comissao"_s).toDouble();
    l.alteraComissao = linha.value(u"altera_comissao"_s).toInt();
    l.vendaLiberada = int(platform::valueOrZero(d.field(u"VENDA_LIBERADA"_s).value()));
    l.foraAlcada = decisao.foraAlcada;
    // The last step on purpose: the row has passed the checks, and if the write throws, the
    // dataset has not yet taken the row as posted.
    GravaLinhaPlanilha(banco(), Cabecalho(), l);
}

// Fills the current row from a product code, either typed into the cell or chosen in the lookup.
// The price in PRECO_ANTERIOR is the minimum price for the customer, table, condition and start
// date of the header at this moment.
void TF_LiberacaoPrecoProduto::CarregaProduto(const QString& codigo)
{
    platform::Dataset& d = *Q_Produtos;
    // Stops the field changes below from calling this method or PesoMinimoValidate again. The old
    // value comes back on each way out, including the early return and an exception.
    const QScopedValueRollback<bool> guarda(carregando_, true);
    // A typed code arrives with the row already in edit, but the lookup button can be pressed
    // while the row is just being viewed.
    if (!emEdicao(d)) d.edit();
    d.field(u"CODIGO_PRODUTO"_s).setValue(codigo);
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlCarregaProduto),
                                            {{u"tabela"_s, v_sequencial_tabela_preco},
                                             {u"empresa"_s, v_codigo_empresa},
                                             {u"cliente"_s, v_codigo_cliente},
                                             {u"condicao"_s, v_sequencial_condicao_pagamento},
                                             {u"data"_s, AdrockDateTimeEdit1->date()},
                                             {u"codigo"_s, codigo.trimmed()}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Produto não encontrado!"_s, QMessageBox::Critical, QMessageBox::Ok);
        // The code is emptied while carregando_ is still true, so this change does not start
        // another search.
        d.field(u"CODIGO_PRODUTO"_s).setValue(QVariant());
        // An empty code discards the row, once the change that brought it here is over.
        QMetaObject::invokeMethod(this, [this] { PostaPendente(); }, Qt::QueuedConnection);
        return;
    }
    d.field(u"SEQUENCIAL_PRODUTO"_s).setValue(r.value(0, 0));
    d.field(u"DESCRICAO"_s).setValue(r.value(0, 1));
    d.field(u"PRECO_ANTERIOR"_s).setValue(r.value(0, 2));
    // The released price and commission belonged to the product that was in the row before, so
    // they start again from 0 and must be typed for the new one.
    d.field(u"PRECO_LIBERADO"_s).setValue(0);
    d.field(u"COMISSAO"_s).setValue(0);
    d.field(u"ALTERA_COMISSAO"_s).setValue(0);
}

// Prices the row by the quantity typed, for tables whose variation is 1. If 50 is typed and the
// table gives 9.80 for 50, PRECO_ANTERIOR becomes 9.80 and the weight stays 50; an empty or
// unreadable entry is looked up and stored as 0.
void TF_LiberacaoPrecoProduto::PesoMinimoValidate(const QVariant& digitado)
{
    platform::Dataset& d = *Q_Produtos;
    if (v_variacao_unidade_vendida != 1 || !emEdicao(d)) return;
    // Needed because the weight is written back at the end, which would fire the handler that
    // called this method.
    const QScopedValueRollback<bool> guarda(carregando_, true);
    bool ok = false;
    double u = digitado.toDouble(&ok);
    if (!ok) u = 0;
    const std::optional<PrecoTabela> p = PrecoTabelaProduto(banco(), v_sequencial_tabela_preco,
                                                            d.field(u"SEQUENCIAL_PRODUTO"_s).value(),
                                                            v_sequencial_condicao_pagamento, u);
    // No price for this product, condition and quantity: the row keeps the table price it had.
    if (!p) return;
    d.field(u"PRECO_ANTERIOR"_s).setValue(p->preco);
    d.field(u"PESO_MINIMO_LIBERACAO"_s).setValue(u);
}

void TF_LiberacaoPrecoProduto::B_AdicionaClick()
{
    // The row being typed is saved or dropped first, so that append() starts from a settled
    // dataset. The defaults of the new row come from the afterInsert hook.
    PostaPendente();
    Q_Produtos->append();
    DTVProduto->setFocus();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick()
{
    // Repeats the button's state as a guard, so that a call by another route does nothing on a
    // default product or with an incomplete header.
    if (!B_Exclui->isEnabled()) return;
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    if (Q_Produtos->state() == platform::DatasetState::Insert) Q_Produtos->cancel();
    else if (Q_Produtos->state() == platform::DatasetState::Edit) Q_Produtos->post();
    // Deletes in the database by header and product, not through the dataset, so the reload that
    // follows is what takes the row off the screen. A product that also has releases outside this
    // header's key keeps its row under those headers.
    ExcluiLinhaPlanilha(banco(), Cabecalho(), platform::valueOrZero(Q_Produtos->field(u"SEQUENCIAL_PRODUTO"_s).value()));
    CarregaGrade();
}

void TF_LiberacaoPrecoProduto::b_produtosClick()
{
    {
        // The inner block destroys the dialog before the reload. The reload is needed because the
        // list of default products decides which rows appear without a release and which ones have
        // PADRAO 1.
        TF_LiberacaoPrecoProdutoPadrao padrao(this);
        platform::Dialogs::exec(padrao);
    }
    CarregaGrade();
}

// ---------------------------------------------------------------------------------------------
// Lookups

void TF_LiberacaoPrecoProduto::SpeedButton2Click()
{
    // Lists the agents linked to the current customer, with the same test for removed links as
    // kSqlRepresentantesCliente, so a customer should be chosen first.
    const QVariant v = pesquisaGlobal(uR"(
SELECT e.codigo_entidade AS "Código", e.fantasia AS "Fantasia", e.nome AS "Razão Social", e.cpf_cnpj AS "CNPJ"
  FROM tulva_fin.cliente_representante cr
  JOIN tulva_fin.representante r ON r.codigo_representante = cr.codigo_representante
  JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
 WHERE cr.codigo_cliente = CAST(:cliente AS numeric) AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL)"_s,
                                      {{u"cliente"_s, v_codigo_cliente}}, 1, u"Fantasia"_s, 3, 2);
    // Null means that nothing was chosen, and the header stays as it was. The other lookups do the
    // same.
    if (platform::isNull(v)) return;
    NumEdit1->setText(platform::textOf(v));
    NumEdit1Exit();
}

void TF_LiberacaoPrecoProduto::SpeedButton8Click()
{
    // Lists just the customers that have an agent link in force, because NumEdit2Exit refuses the
    // others. DISTINCT keeps an entity with several customer rows from appearing more than once.
    const QVariant v = pesquisaGlobal(uR"(
SELECT DISTINCT e.codigo_entidade AS "Código", e.fantasia AS "Fantasia", e.nome AS "Razão Social", e.cpf_cnpj AS "CNPJ"
  FROM tulva_fin.cliente c
  JOIN tulva_ven.entidade e ON e.id_entidade = c.id_entidade
 WHERE EXISTS (SELECT 1 FROM tulva_fin.cliente_representante cr
                WHERE cr.codigo_cliente = c.codigo_cliente AND cr.data_exclusao IS NULL AND cr.usuario_exclusao IS NULL))"_s,
                                      {}, 1, u"Fantasia"_s, 3, 2);
    if (platform::isNull(v)) return;
    NumEdit2->setText(platform::textOf(v));
    // Called by hand because setText() emits no editingFinished; it also replaces the agent, table
    // and condition with those of the new customer.
    NumEdit2Exit();
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click()
{
    // Uses the same select as NumEdit2Exit, so the tables offered are those from which the
    // automatic choice is made.
    const QVariant v = pesquisaGlobal(QString::fromUtf8(kSqlTabelasRepresentante),
                                      {{u"representante"_s, v_codigo_representante}, {u"empresa"_s, EmpresaGravacao()}}, 1, {},
                                      3, 1);
    if (platform::isNull(v)) return;
    NumEdit3->setText(platform::textOf(v));
    NumEdit3Exit();
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click()
{
    // The condition in kCondicaoAdmissivelSql is added after WHERE and refers to the alias cp, so
    // the alias and the two parameter names bound below must keep matching it.
    const QVariant v = pesquisaGlobal(uR"(
SELECT DISTINCT cp.descricao AS "Descrição", cp.codigo_condicao_pagamento AS "Código"
  FROM tulva_ven.condicao_pagamento cp
 WHERE )"_s + QString::fromUtf8(kCondicaoAdmissivelSql),
                                      {{u"codigo_cliente"_s, v_codigo_cliente},
                                       {u"sequencial_tabela_preco"_s, v_sequencial_tabela_preco}},
                                      2, {}, 3, 1);
    if (platform::isNull(v)) return;
    NumEdit4->setText(platform::textOf(v));
    NumEdit4Exit();
}

void TF_LiberacaoPrecoProduto::CodigoProdutoButtonClick()
{
    // The value chosen is the product code, which CarregaProduto then looks up as text, exactly as
    // if it had been typed.
    const QVariant v = pesquisaGlobal(QString::fromUtf8(kSqlProdutosNaoPadrao), {}, 1, {}, 1, 2);
    if (platform::isNull(v)) return;
    CarregaProduto(platform::textOf(v));
}

} // namespace tulva::orders::prices
