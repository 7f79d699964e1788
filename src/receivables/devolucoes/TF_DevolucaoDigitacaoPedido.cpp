// "Digitação Pedido": the order entry of a goods return, its header, items and close.
#include "receivables/devolucoes/TF_DevolucaoDigitacaoPedido.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/devolucoes/CabecalhoPedidoDevolucao.h"
#include "receivables/devolucoes/ItemPedidoDevolucao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tulva::receivables::devolucoes {

namespace {

using platform::DatasetState;

// True in Edit and Insert alike, so code that concerns only a new order tests for Insert itself.
bool editando(const platform::Dataset& d) { return d.state() == DatasetState::Edit || d.state() == DatasetState::Insert; }
// Tells whether a numeric code was given. Null, blank, zero and text that is not a number all
// count as not given: "12" passes, while " ", "0" and "A1" do not. Codes that may hold letters
// need another test, as the team code has in EquipeExit.
bool informado(const QVariant& v) { return !platform::isNull(v) && !v.toString().trimmed().isEmpty() && v.toDouble() != 0; }
// Formats with two decimals the Brazilian way whatever the machine's locale: 1234.5 becomes
// "1.234,50". A null counts as zero and becomes "0,00". The total weight uses it too.
QString dinheiro(const QVariant& v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2); }

// The agents who are members of a sales team of the user's, of the header's team when one other
// than "0" is given (:equipe); the agent lookup outside region mode lists them and the agent's
// exit in team mode checks the typed one against them.
const char* const kAgentesDasEquipes = R"(
SELECT DISTINCT coalesce(e.codigo_entidade, r.id_entidade) AS codigo_entidade, r.codigo_representante, r.nome_fantasia
  FROM tulva_fin.representante r
  LEFT JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
  JOIN tulva_ven.equipe_venda_membro m ON m.codigo_representante = r.codigo_representante
  JOIN tulva_ven.equipe_venda ev ON ev.id_equipe_venda = m.id_equipe_venda
  JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = ev.id_equipe_venda
 WHERE upper(u.username) = upper(session_user)
   AND (CAST(:equipe AS varchar) IS NULL OR CAST(:equipe AS varchar) IN ('', '0')
        OR CAST(ev.codigo_equipe_venda AS varchar) = CAST(:equipe AS varchar)))";

// An item sold by unit ('U') is priced by its net weight: 10 units of 2.5 kg at 4.00 make 100.00,
// while 10 kg at 4.00 make 40.00. The window sum repeats the order's total on each row, so
// AbreItens can read it from whichever row is current. It rounds once, after summing: two items of
// 1.004 show 1.00 each but 2.01 in total. Units are stored as U and P but leave the query as UN
// and KG.
const char* const kSqlItens = R"(/* 5122 */
SELECT i.sequencial_item_pedido, i.sequencial_produto, i.sequencial_pedido, i.quantidade, i.valor_unitario,
       i.valor_unitario_tabela, i.acrescimo_financeiro, i.desconto, i.rotulo, i.valor_total_us, i.data_validade, i.modo_embarque, i.preco_custo, i.expedido AS expedido_item,
       i.quantidade_faturamento, i.unidade_medida_faturamento, i.valor_unitario_faturamento, i.peso_minimo_negociado,
       i.valor_unitario_minimo,
       CAST(CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE i.tipo_unidade_medida END AS varchar(2))
           AS tipo_unidade_medida,
       CASE i.tipo_unidade_medida WHEN 'U' THEN 'UNIDADE' ELSE 'QUILOS' END AS desc_unidade,
       p.codigo_produto, p.descricao AS nome, p.sequencial_linha, p.peso_bruto,
       round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(p.peso_liquido, 0) * coalesce(i.valor_unitario, 0)
                  ELSE i.quantidade * coalesce(i.valor_unitario, 0) END, 2) AS valor_total,
       round(sum(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade * coalesce(p.peso_liquido, 0) * coalesce(i.valor_unitario, 0)
                      ELSE i.quantidade * coalesce(i.valor_unitario, 0) END) OVER (), 2) AS valor_total_geral,
       (SELECT count(*) FROM tulva_ven.item_pedido_lote l WHERE l.sequencial_item_pedido = i.sequencial_item_pedido) AS expedido
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO AND i.sequencial_item_pedido > 0
/* Clausula ORDER BY */ ORDER BY i.sequencial_item_pedido)";

// Each parameter is a column that kSqlItens returns, and the key is taken from its OLD_ value. A
// further column that the user may change has to be added to both statements, or the change is not
// written. The product, the order and the discount are not updated from this window.
const char* const kAlteraItem = R"(/* 5122 */
UPDATE tulva_ven.item_pedido
   SET quantidade = :QUANTIDADE, valor_unitario = :VALOR_UNITARIO, valor_unitario_tabela = :VALOR_UNITARIO_TABELA,
       preco_custo = :PRECO_CUSTO, tipo_unidade_medida = :TIPO_UNIDADE_MEDIDA,
       valor_unitario_faturamento = :VALOR_UNITARIO_FATURAMENTO, unidade_medida_faturamento = :UNIDADE_MEDIDA_FATURAMENTO,
       quantidade_faturamento = :QUANTIDADE_FATURAMENTO, peso_minimo_negociado = :PESO_MINIMO_NEGOCIADO,
       valor_unitario_minimo = :VALOR_UNITARIO_MINIMO
 WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO)";

// Removes a single item by its key. Both the X button and the exchange of a composed product for
// its components reach it through Q_Item_Pedido->remove().
const char* const kExcluiItem = "/* 5122 */ DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO";

} // namespace

// Builds the window over the header dataset that comes with pedido: there is no header query here,
// so what is typed in the header goes straight into p.Q_Pedido. Only the items have a query made
// by this window. What depends on the company, the user or the order's state is left to FormShow.
TF_DevolucaoDigitacaoPedido::TF_DevolucaoDigitacaoPedido(ContextoDevolucao& contexto, PedidoDevolucao& pedido, QWidget* parent)
    : TF_DetailGrid2(parent), c(contexto), p(pedido)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_DevolucaoDigitacaoPedido"));
    setWindowTitle(QStringLiteral("Digitação Pedido"));
    platform::FormBuilder ui(this, p.Q_Pedido->database());
    DS_Pedido = ui.source(QStringLiteral("DS_Pedido"), p.Q_Pedido);
    // Names a header field for an edit to bind to, always through DS_Pedido.
    const auto campo = [this](const char* nome) { return platform::Bound{DS_Pedido, QString::fromLatin1(nome)}; };
    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    platform::Area cab = corpo.panel(QStringLiteral("Panel_Cabecalho"), Arrange::Grid);
    // One line of the header: the typed code, its lookup button and the name it resolves to.
    const auto linha = [&](platform::Area& a, int l, const QString& nome, const char* codigo, const QString& rotulo,
                           const QString& botao, const char* descricao, QPushButton*& b, platform::DBEdit** nomeEdit = nullptr) {
        platform::DBEdit* e = a.edit(nome, campo(codigo), rotulo, at(l, 1));
        e->setMaximumWidth(110);
        b = a.button(botao, QStringLiteral("..."), at(l, 2));
        b->setFixedWidth(26);
        platform::DBEdit* d = a.edit(QStringLiteral("%1_Nome").arg(nome), campo(descricao), {}, at(l, 3));
        // The name is filled by the field's exit method through define, never typed, so it is
        // read-only and left out of the tab order.
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        if (nomeEdit) *nomeEdit = d;
        return e;
    };
    DBEdit_Empresa = linha(cab, 0, QStringLiteral("DBEdit_Empresa"), "CODIGO_EMPRESA", QStringLiteral("Empresa"),
                           QStringLiteral("B_Empresa"), "RAZAO_SOCIAL", B_Empresa, &DBEdit_RazaoSocial);
    Lb_Pedido = cab.label(QStringLiteral("Lb_Pedido"), {}, at(0, 5));
    Lb_Pedido->setStyleSheet(QStringLiteral("color: red; font-size: 16pt; font-weight: bold;"));
    DBEdit_Agente = linha(cab, 1, QStringLiteral("DBEdit_Agente"), "CODIGO_ENTIDADE_REPRESENTANTE", QStringLiteral("Agente"),
                          QStringLiteral("B_Agente"), "NOME_FANTASIA_REPRESENTANTE", B_Agente, &DBEdit_NomeAgente);
    Lb_Data = cab.display(QStringLiteral("Lb_Data"), QStringLiteral("Data"), at(1, 5));
    DBEdit_Cliente = linha(cab, 2, QStringLiteral("DBEdit_Cliente"), "CODIGO_ENTIDADE_CLIENTE", QStringLiteral("Cliente"),
                           QStringLiteral("B_Cliente"), "NOME_FANTASIA_CLIENTE", B_Cliente, &DBEdit_NomeCliente);
    {
        // Team, region and section each have a panel of their own so that code, button and name
        // can be hidden together. FormShow shows either the team or the region, and ClienteExit
        // shows the section only for a customer that has sections.
        platform::Area equipe = cab.panel(QStringLiteral("Panel_Equipe"), Arrange::Grid, at(3, 0, 1, 5));
        Panel_Equipe = equipe.widget();
        dbEquipeVenda = linha(equipe, 0, QStringLiteral("dbEquipeVenda"), "CODIGO_EQUIPE_VENDA", QStringLiteral("Equipe de Venda"),
                              QStringLiteral("B_EquipeVenda"), "DESCRICAO_EQUIPE_VENDA", B_EquipeVenda);
        platform::Area regiao = cab.panel(QStringLiteral("Panel_Regiao"), Arrange::Grid, at(4, 0, 1, 5));
        Panel_Regiao = regiao.widget();
        DBEdit_Regiao = linha(regiao, 0, QStringLiteral("DBEdit_Regiao"), "SEQUENCIAL_REGIAO_VENDA", QStringLiteral("Região de Venda"),
                              QStringLiteral("B_Regiao"), "REGIAO_VENDA", B_Regiao);
        platform::Area secao = cab.panel(QStringLiteral("Panel_Secao"), Arrange::Grid, at(5, 0, 1, 5));
        Panel_Secao = secao.widget();
        DBEdit_Secao = linha(secao, 0, QStringLiteral("DBEdit_Secao"), "ID_SECAO_COMERCIAL", QStringLiteral("Seção"),
                             QStringLiteral("B_Secao"), "DESCRICAO_SECAO_COMERCIAL", B_Secao);
    }
    DBEdit_Categoria = linha(cab, 6, QStringLiteral("DBEdit_Categoria"), "SEQUENCIAL_CATEGORIA_PEDIDO", QStringLiteral("Categoria"),
                             QStringLiteral("B_Categoria"), "DESCRICAO_CATEGORIA", B_Categoria);
    DBEdit_Tabela = linha(cab, 7, QStringLiteral("DBEdit_Tabela"), "NUMERO_TABELA", QStringLiteral("Tabela Preço"),
                          QStringLiteral("B_TabelaPreco"), "DESCRICAO_TABELA_PRECO", B_TabelaPreco);
    DBEdit_Condicao = linha(cab, 8, QStringLiteral("DBEdit_Condicao"), "CODIGO_CONDICAO_PAGAMENTO", QStringLiteral("Condição Pagamento"),
                            QStringLiteral("B_Condicao"), "DESCRICAO_CONDICAO_PAGAMENTO", B_Condicao);
    DBEdit_Especie = linha(cab, 9, QStringLiteral("DBEdit_Especie"), "ID_ESPECIE_COBRANCA", QStringLiteral("Espécie Pagamento"),
                           QStringLiteral("B_Especie"), "DESCRICAO_ESPECIE_COBRANCA", B_Especie);
    // The box is not bound to a field. FormShow ticks it from DATA_ENTREGA when an order is
    // edited, and its toggled handler below enables the date or clears it.
    CB_DataEntrega = cab.check(QStringLiteral("CB_DataEntrega"), QStringLiteral("Data Entrega"), at(10, 1));
    DBDate_Entrega = cab.dateEdit(QStringLiteral("DBDate_Entrega"), campo("DATA_ENTREGA"), {}, at(10, 3));
    cab.stretchColumn(3);

    {
        platform::Area credito = corpo.group(QStringLiteral("GB_Credito"), QStringLiteral("Situação do Cliente"), Arrange::Row);
        Lb_LimiteCredito = credito.display(QStringLiteral("Lb_LimiteCredito"), QStringLiteral("Limite Crédito"));
        Lb_Debito = credito.display(QStringLiteral("Lb_Debito"), QStringLiteral("Débito"));
        Lb_LimitePedido = credito.display(QStringLiteral("Lb_LimitePedido"), QStringLiteral("Limite p/ Pedido"));
        Lb_Situacao = credito.display(QStringLiteral("Lb_Situacao"), {});
        Lb_Saldo = credito.display(QStringLiteral("Lb_Saldo"), QStringLiteral("Saldo"));
        credito.stretch();
    }

    PageControl1 = corpo.tabs(QStringLiteral("PageControl1"), grow());
    platform::Area produtos = corpo.page(PageControl1, QStringLiteral("TS_Produtos"), QStringLiteral("&Produtos"), Arrange::Column);
    TS_Produtos = produtos.widget();
    Q_Item_Pedido = ui.query(QStringLiteral("Q_Item_Pedido"), QString::fromUtf8(kSqlItens));
    // Edits wait in the dataset until applyUpdates. The afterPost and afterDelete handlers apply
    // them at once, so an item is stored as soon as it is posted or removed. The query joins the
    // product and computes columns, which is why the writes are spelled out in UpdQ_Item_Pedido.
    Q_Item_Pedido->setCachedUpdates(true);
    UpdQ_Item_Pedido = new platform::UpdateSql(this);
    UpdQ_Item_Pedido->setObjectName(QStringLiteral("UpdQ_Item_Pedido"));
    // Only update and delete are given: rows are never inserted through this query, since
    // beforeInsert aborts and new items are written straight to the table before a reload.
    UpdQ_Item_Pedido->modifySql = QString::fromUtf8(kAlteraItem);
    UpdQ_Item_Pedido->deleteSql = QString::fromUtf8(kExcluiItem);
    Q_Item_Pedido->setUpdateObject(UpdQ_Item_Pedido);
    DS_Item_Pedido = ui.source(QStringLiteral("DS_Item_Pedido"), Q_Item_Pedido);
    {
        platform::Area grade = produtos.nested(Arrange::Row, grow());
        // The unit of measure is not entered as free text: eventFilter turns a key pressed in that
        // column into KG or UN. FormShow hides the three invoicing columns when the company does
        // not use them.
        DBGrid_Itens = grade.grid(QStringLiteral("DBGrid_Itens"), DS_Item_Pedido,
                                  {
                                      {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto"), 70, {}, true},
                                      {QStringLiteral("NOME"), QStringLiteral("Descrição"), 240, {}, true},
                                      {QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade"), 80, {}, true},
                                      {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade"), 80},
                                      {QStringLiteral("TIPO_UNIDADE_MEDIDA"), QStringLiteral("Und"), 40, {}, true},
                                      {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Unitário"), 80},
                                      {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Total"), 90, {}, true},
                                      {QStringLiteral("UNIDADE_MEDIDA_FATURAMENTO"), QStringLiteral("Unidade Faturamento"), 80},
                                      {QStringLiteral("QUANTIDADE_FATURAMENTO"), QStringLiteral("Quantidade Faturamento"), 90},
                                      {QStringLiteral("VALOR_UNITARIO_FATURAMENTO"), QStringLiteral("Vr. Unitário Faturamento"), 90},
                                  },
                                  grow(), platform::GridMode::Editable);
        B_ExcluiItem = grade.button(QStringLiteral("B_ExcluiItem"), QStringLiteral("X"), {}, QStringLiteral("Exclui o item"));
        B_ExcluiItem->setFixedWidth(28);
    }
    {
        platform::Area rodape = produtos.nested(Arrange::Row);
        B_AdicionaItens = rodape.button(QStringLiteral("B_AdicionaItens"), QStringLiteral("&Adiciona Itens"));
        B_Composicao = rodape.button(QStringLiteral("B_Composicao"), QStringLiteral("&Composição"), {},
                                     QStringLiteral("Inclui Produto Composição"));
        B_Devolucao = rodape.button(QStringLiteral("B_Devolucao"), QStringLiteral("&Devolução"));
        rodape.stretch();
        Lb_ValorTotal = rodape.display(QStringLiteral("Lb_ValorTotal"), QStringLiteral("Valor Total Pedido"));
        Lb_PesoTotal = rodape.display(QStringLiteral("Lb_PesoTotal"), QStringLiteral("Peso Total Pedido"));
    }
    {
        platform::Area obs = corpo.page(PageControl1, QStringLiteral("TS_Observacoes"), QStringLiteral("&Observações"), Arrange::Row);
        obs.memo(QStringLiteral("DBMemo_Expedicao"), campo("OBSERVACAO"), QStringLiteral(" Obs. Expedição "));
        obs.memo(QStringLiteral("DBMemo_Faturamento"), campo("OBSERVACAO_NOTA"), QStringLiteral(" Obs. Faturamento "));
        // Unlike the two memos beside it, this one has no header field behind it. Its text is read
        // once, when FechaRegistro creates the romaneio, and is dropped if none is created.
        Memo_Romaneio = obs.make<QPlainTextEdit>(QStringLiteral("Memo_Romaneio"), QStringLiteral(" Obs. Romaneio "));
    }
    {
        platform::Area desc = corpo.page(PageControl1, QStringLiteral("TS_Descontos"), QStringLiteral("Descontos"), Arrange::Form);
        TS_Descontos = desc.widget();
        // Visualiza_Descontos finds these three edits by object name and uses the result without
        // testing it, so a name changed here has to be changed there as well.
        desc.numEdit(QStringLiteral("SE_Promocional"), campo("DESCONTO_PROMOCIONAL"), QStringLiteral("Desconto Promocional %"));
        desc.numEdit(QStringLiteral("SE_Especial"), campo("DESCONTO_ESPECIAL"), QStringLiteral("Desconto Especial %"));
        desc.numEdit(QStringLiteral("SE_Financeiro"), campo("DESCONTO_DUPLICATA"), QStringLiteral("Desconto Financeiro %"));
    }
    FirstTabField = DBEdit_Empresa;

    // Exits and lookups.
    DBEdit_Empresa->onExit = [this](QWidget&) { EmpresaExit(); };
    // The same exit methods run after a choice in a lookup, through pesquisa, so a typed code and
    // a picked code go through one set of checks. A method that refuses a code does so by
    // aborting.
    DBEdit_Agente->onExit = [this](QWidget&) { AgenteExit(); };
    DBEdit_Cliente->onExit = [this](QWidget&) { ClienteExit(); };
    DBEdit_Categoria->onExit = [this](QWidget&) { CategoriaExit(); };
    DBEdit_Tabela->onExit = [this](QWidget&) { TabelaExit(); };
    DBEdit_Condicao->onExit = [this](QWidget&) { CondicaoExit(); };
    DBEdit_Especie->onExit = [this](QWidget&) { EspecieExit(); };
    DBEdit_Secao->onExit = [this](QWidget&) { SecaoExit(); };
    dbEquipeVenda->onExit = [this](QWidget&) { EquipeExit(); };
    DBEdit_Regiao->onExit = [this](QWidget&) { RegiaoExit(); };
    // Lists only the companies the user is permitted. The number after the parameters is the
    // column that holds the code: 1 here, and 2 in the lookups that put the description first.
    ui.on(B_Empresa, [this] {
        pesquisa(DBEdit_Empresa, QStringLiteral(R"(/* 5122 */ SELECT e.codigo_empresa AS "Código Empresa",
                   '(' || lpad(CAST(e.codigo_empresa AS varchar), 2, '0') || ') ' || e.razao_social AS "Razão Social"
              FROM tulva_fis.empresa e WHERE tulva.permissao_empresa(e.codigo_empresa) = 1)"), {}, 1, [this] { EmpresaExit(); });
    });
    // A user whose visualizarPedidos is zero sees only the regions assigned to them, others see
    // all of them. RegiaoExit applies the same condition to a typed region, so the two must change
    // together.
    ui.on(B_Regiao, [this] {
        pesquisa(DBEdit_Regiao, QStringLiteral(R"(/* 5122 */ SELECT r.sequencial_regiao_venda AS "Código", r.descricao AS "Nome"
              FROM tulva_ven.regiao_venda r
             WHERE :todos OR EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario u
                                     WHERE u.sequencial_regiao_venda = r.sequencial_regiao_venda AND upper(u.usuario) = upper(session_user)))"),
                 {{"todos", visualizarPedidos != 0}}, 1, [this] { RegiaoExit(); });
    });
    ui.on(B_Agente, [this] {
        // In region mode the agents come from the header's region, so with no region chosen the
        // comparison is with null and the list is empty. In the other modes they come from the
        // user's teams, narrowed by the header's team when it has one.
        if (vFiltro_digitacao_pedido == QLatin1String("R"))
            pesquisa(DBEdit_Agente, QStringLiteral(R"(/* 5122 */ SELECT DISTINCT coalesce(e.codigo_entidade, r.id_entidade) AS "Código",
                       r.nome_fantasia AS "Nome Fantasia"
                  FROM tulva_fin.representante r LEFT JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
                  JOIN tulva_fin.regiao_representante rr ON rr.codigo_representante = r.codigo_representante
                 WHERE rr.sequencial_regiao_venda = :regiao
                   AND (:todos OR EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario u WHERE u.sequencial_regiao_venda = rr.sequencial_regiao_venda
                                             AND upper(u.usuario) = upper(session_user))))"),
                     {{"regiao", valor("SEQUENCIAL_REGIAO_VENDA")}, {"todos", visualizarPedidos != 0}}, 1, [this] { AgenteExit(); });
        else
            pesquisa(DBEdit_Agente,
                     QStringLiteral(R"(/* 5122 */ SELECT a.codigo_entidade AS "Código", a.nome_fantasia AS "Nome Fantasia"
                  FROM (%1) a)").arg(QLatin1String(kAgentesDasEquipes)),
                     {{"equipe", valor("CODIGO_EQUIPE_VENDA")}}, 1, [this] { AgenteExit(); });
    });
    ui.on(B_Cliente, [this] {
        // With no agent in the header the agent condition drops out and customers of every agent
        // are listed. DISTINCT then keeps a customer with several agents to one row. Region mode
        // also requires the customer to belong to the header's region.
        pesquisa(DBEdit_Cliente, QStringLiteral(R"(/* 270 */ SELECT DISTINCT c.codigo_entidade AS "Código", c.nome_fantasia AS "Fantasia",
                   c.razao_social AS "Razão Social", c.cpf_cnpj AS "CNPJ"
              FROM tulva_fin.cliente c JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
             WHERE (CAST(:rep AS numeric) IS NULL OR cr.codigo_representante = CAST(:rep AS numeric))
               AND (NOT :porRegiao OR c.sequencial_regiao_venda = CAST(:regiao AS numeric)))"),
                 {{"rep", valor("CODIGO_REPRESENTANTE")}, {"porRegiao", vFiltro_digitacao_pedido == QLatin1String("R")},
                  {"regiao", valor("SEQUENCIAL_REGIAO_VENDA")}},
                 1, [this] { ClienteExit(); });
    });
    ui.on(B_Categoria, [this] {
        // Modes 2 and 3 list the agent's ("R") and the customer's ("C") categories with their type:
        // mode 2 "R" first, mode 3 "C" first, each by default and code descending; modes 0 and 1
        // list the default first.
        const bool ambos = vFiltroCategoriaVenda == 2 || vFiltroCategoriaVenda == 3;
        // The type column appears only in the modes that mix both lists, where it tells the two
        // rows of one category apart.
        const QString tipo = ambos ? QStringLiteral(R"(, x.tipo AS "Tipo")") : QString();
        // The two halves are switched by :modo: 0 runs the agent's half, 1 the customer's, 2 and 3
        // both. UNION ALL keeps a category that belongs to both as two rows, one of each type. A
        // category whose permissao_empresa is null or zero is open to all companies, otherwise it
        // has to be linked to the header's company.
        pesquisa(DBEdit_Categoria, QStringLiteral(R"(/* 270 */ SELECT x.sequencial_categoria_pedido AS "Código", x.descricao AS "Descrição",
                   x.padrao AS "Default"%1
              FROM (SELECT c.sequencial_categoria_pedido, c.descricao, coalesce(c.padrao, 0) AS padrao, c.permissao_empresa,
                           CAST('R' AS varchar(1)) AS tipo
                      FROM tulva_ven.categoria_pedido c
                     WHERE :modo IN (0, 2, 3) AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_representante r
                                                           WHERE r.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                                             AND r.codigo_representante = CAST(:rep AS numeric))
                    UNION ALL
                    SELECT c.sequencial_categoria_pedido, c.descricao, coalesce(c.padrao, 0), c.permissao_empresa, 'C'
                      FROM tulva_ven.categoria_pedido c
                     WHERE :modo IN (1, 2, 3) AND EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_cliente k
                                                           WHERE k.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                                             AND k.codigo_cliente = CAST(:cliente AS numeric))) x
             WHERE coalesce(x.permissao_empresa, 0) = 0
                OR EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_empresa e
                            WHERE e.sequencial_categoria_pedido = x.sequencial_categoria_pedido AND e.codigo_empresa = CAST(:empresa AS numeric))
             ORDER BY CASE WHEN :modo = 2 THEN x.tipo END DESC, CASE WHEN :modo = 3 THEN x.tipo END, x.padrao DESC,
                      CASE WHEN :modo IN (2, 3) THEN x.sequencial_categoria_pedido END DESC, x.sequencial_categoria_pedido)")
                                      .arg(tipo),
                 {{"modo", vFiltroCategoriaVenda}, {"rep", valor("CODIGO_REPRESENTANTE")}, {"cliente", valor("CODIGO_CLIENTE")},
                  {"empresa", valor("CODIGO_EMPRESA")}},
                 1, [this] { CategoriaExit(); });
    });
    ui.on(B_TabelaPreco, [this] {
        // Only tables linked to the header's agent that are not cancelled are offered. The company
        // matters only when tables are kept per company (tabela_preco_descentralizada is 1),
        // otherwise a table of another company may be chosen.
        pesquisa(DBEdit_Tabela, QStringLiteral(R"(/* 5122 */ SELECT t.descricao AS "Descrição", t.numero_tabela AS "Número"
              FROM tulva_ven.tabela_preco t JOIN tulva_ven.tabela_preco_representante r ON r.sequencial_tabela_preco = t.sequencial_tabela_preco
             WHERE r.codigo_representante = CAST(:rep AS numeric) AND coalesce(t.cancelado, 0) <> 1
               AND (NOT :descentralizada OR t.codigo_empresa = CAST(:empresa AS numeric)))"),
                 {{"rep", valor("CODIGO_REPRESENTANTE")}, {"descentralizada", tabela_preco_descentralizada == 1},
                  {"empresa", valor("CODIGO_EMPRESA")}},
                 2, [this] { TabelaExit(); });
    });
    ui.on(B_Condicao, [this] {
        // Conditions are authorised for a customer's situation, not for the customer itself, so
        // customers in the same situation get the same list. Without a customer in the header the
        // list is empty.
        pesquisa(DBEdit_Condicao, QStringLiteral(R"(/* 5122 */ SELECT cp.descricao AS "Descrição", cp.codigo_condicao_pagamento AS "Código"
              FROM tulva_ven.condicao_pagamento cp
              JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
              JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
             WHERE c.codigo_cliente = CAST(:cliente AS numeric))"),
                 {{"cliente", valor("CODIGO_CLIENTE")}}, 2, [this] { CondicaoExit(); });
    });
    ui.on(B_Especie, [this] {
        // Lists either the customer's kinds of payment or the agent's, never both together. The
        // choice rests on especie_pagamento_cliente, which ClienteExit sets, and EspecieExit
        // checks a typed code against the same side.
        pesquisa(DBEdit_Especie, QStringLiteral(R"(/* 5122 */ SELECT e.descricao AS "Descrição", e.id_especie_cobranca AS "Código",
                   CASE e.tipo WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré' WHEN 'AV' THEN 'À Vista' END AS "Tipo"
              FROM tulva_fin.especie_cobranca e
             WHERE (:porCliente AND EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_cliente k
                                              WHERE k.id_especie_cobranca = e.id_especie_cobranca AND k.codigo_cliente = CAST(:cliente AS numeric)))
                OR (NOT :porCliente AND EXISTS (SELECT 1 FROM tulva_fin.especie_cobranca_repres r
                                              WHERE r.id_especie_cobranca = e.id_especie_cobranca AND r.codigo_representante = CAST(:rep AS numeric))))"),
                 {{"porCliente", especie_pagamento_cliente == 1}, {"cliente", valor("CODIGO_CLIENTE")}, {"rep", valor("CODIGO_REPRESENTANTE")}},
                 2, [this] { EspecieExit(); });
    });
    ui.on(B_Secao, [this] {
        // Only sections linked to the header's customer are listed, so the customer has to be
        // chosen first.
        pesquisa(DBEdit_Secao, QStringLiteral(R"(/* 5122 */ SELECT s.descricao AS "Descrição", s.id_secao_comercial AS "Código"
              FROM tulva_ven.secao_comercial s JOIN tulva_ven.secao_comercial_cliente k ON k.id_secao_comercial = s.id_secao_comercial
             WHERE k.codigo_cliente = CAST(:cliente AS numeric))"),
                 {{"cliente", valor("CODIGO_CLIENTE")}}, 2, [this] { SecaoExit(); });
    });
    ui.on(B_EquipeVenda, [this] {
        // Only the teams the connected user belongs to, as in the check of EquipeExit.
        pesquisa(dbEquipeVenda, QStringLiteral(R"(/* 270 */ SELECT e.codigo_equipe_venda AS "Código", e.descricao AS "Descrição"
              FROM tulva_ven.equipe_venda e JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
             WHERE upper(u.username) = upper(session_user))"),
                 {}, 1, [this] { EquipeExit(); });
    });
    ui.on(CB_DataEntrega, &QCheckBox::toggled, [this](bool marcado) {
        DBDate_Entrega->setEnabled(marcado);
        if (marcado) {
            // FormShow can tick the box too, while the window is not yet visible, and then the
            // focus is left alone.
            if (isVisible()) DBDate_Entrega->setFocus();
            return;
        }
        // Clearing is limited to a header in edit that really holds a date. Without these tests
        // define would put a browsed header in edit, or write to a field that is already empty.
        if (editando(cabecalho()) && !platform::isNull(valor("DATA_ENTREGA"))) define("DATA_ENTREGA", QVariant());
        DBDate_Entrega->setStyleSheet(QStringLiteral("background: palette(window);"));
    });

    // Items.
    Q_Item_Pedido->afterOpen = [](platform::Dataset& d) {
        // The formats are set at every opening because AbreItens closes and reopens the query
        // after each change. They affect only how the values are shown.
        for (const char* f : {"VALOR_TOTAL", "DESCONTO"}) d.field(QLatin1String(f)).displayFormat = QStringLiteral("#,###,###,##0.00");
        for (const char* f : {"VALOR_UNITARIO", "VALOR_TOTAL_GERAL", "PRECO_CUSTO", "QUANTIDADE", "VALOR_UNITARIO_FATURAMENTO",
                              "QUANTIDADE_FATURAMENTO"})
            d.field(QLatin1String(f)).displayFormat = QStringLiteral("###,##0.00");
    };
    Q_Item_Pedido->beforeInsert = [](platform::Dataset&) { platform::abortSilently(); }; // items come only from the buttons
    // Checks an item before it is posted. The row is copied into a map, ValidaItemPedido judges it
    // against the order's number and the item limit, and a refusal is shown. Nothing here returns
    // after a refusal, so stopping the post is left to MostraRecusa.
    Q_Item_Pedido->beforePost = [this](platform::Dataset& d) {
        QVariantMap item;
        // Map keys are case-sensitive and are looked up below in capitals, so the names are put in
        // capitals whatever case the dataset uses.
        for (const QString& nome : d.fieldNames()) item.insert(nome.toUpper(), d.field(nome).value());
        const auto recusa = ValidaItemPedido(banco(), item, p.pedido, LimiteItensPedido, c.tipo == ContextoDevolucao::Refaturamento);
        if (recusa) frame::MostraRecusa(this, *recusa);
        // The check may set these four values in the map, so they go back into the row. Since this
        // happens before the post, they are stored by the same update as the user's changes.
        for (const char* f : {"TIPO_UNIDADE_MEDIDA", "VALOR_UNITARIO_TABELA", "PESO_MINIMO_NEGOCIADO", "VALOR_UNITARIO_MINIMO"})
            d.field(QLatin1String(f)).setValue(item.value(QLatin1String(f)));
    };
    // Stores the posted item and reloads the list, which refreshes the total and the weight. The
    // key is read first because AbreItens closes the query and loses the current row; locate then
    // returns the user to the same item. commitUpdates follows applyUpdates so that changes
    // already written do not stay pending.
    Q_Item_Pedido->afterPost = [this](platform::Dataset& d) {
        const QVariant item = d.field(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
        Q_Item_Pedido->applyUpdates();
        Q_Item_Pedido->commitUpdates();
        AbreItens();
        Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), item);
    };
    // Stores the removal straight away, without waiting for the header to be saved.
    // B_ComposicaoClick depends on this: its transaction must already contain the delete when the
    // components are inserted.
    Q_Item_Pedido->afterDelete = [this](platform::Dataset&) {
        Q_Item_Pedido->applyUpdates();
        Q_Item_Pedido->commitUpdates();
        // Adding the return's items disabled this button, and any removal makes it available
        // again, even when other items remain.
        B_AdicionaItens->setEnabled(true);
    };
    ui.on(B_AdicionaItens, [this] { B_AdicionaItensClick(); });
    ui.on(B_Composicao, [this] { B_ComposicaoClick(); });
    ui.on(B_ExcluiItem, [this] { B_ExcluiItemClick(); });
    // There is nothing to break into components until the order has items. FormShow and
    // B_AdicionaItensClick enable it.
    B_Composicao->setEnabled(false);
    // Lets eventFilter see the grid's keys before the grid does, which the unit column needs.
    DBGrid_Itens->installEventFilter(this);
    // A title click orders the items by that column, ascending and then descending.
    DBGrid_Itens->onTitleClick = [](platform::DBGrid& g, int coluna) { frame::InverteOrdemColuna(g, coluna); };
    resize(900, 680);
}

TF_DevolucaoDigitacaoPedido::~TF_DevolucaoDigitacaoPedido()
{
    // These handlers capture this, and the query is not destroyed here. Clearing them keeps a late
    // post or delete of the query from calling into a window that is already half destroyed.
    Q_Item_Pedido->beforeInsert = nullptr;
    Q_Item_Pedido->beforePost = nullptr;
    Q_Item_Pedido->afterPost = nullptr;
    Q_Item_Pedido->afterDelete = nullptr;
    // FormShow stored a lambda that captures this window and a pointer to it. Both are cleared so
    // that the order does not keep references to a destroyed window.
    p.entrada = nullptr;
    p.janela = nullptr;
}

// Every statement of this window runs on the connection of the header's dataset, so a Transaction
// opened on banco() covers them all.
platform::Connection& TF_DevolucaoDigitacaoPedido::banco() const { return p.Q_Pedido->database()->connection(); }
platform::Dataset& TF_DevolucaoDigitacaoPedido::cabecalho() const { return *p.Q_Pedido; }
// The header holds a change (RegistroAlterado): the exits but the company's, the condition's and
// the region's name where every region is visible run only then.
bool TF_DevolucaoDigitacaoPedido::cabecalhoAlterado() const { return cabecalho().rowChanged(); }
// Reads the header's current row, including values typed but not yet saved. When the row may no
// longer be the order being entered, p.pedido has to be used instead, as FechaRegistro does.
QVariant TF_DevolucaoDigitacaoPedido::valor(const char* campo) const { return p.Q_Pedido->field(QLatin1String(campo)).value(); }

// Writes a header field, first putting a browsed header in edit. A call therefore leaves the
// header in edit even when the value is the same, which is one reason why most exits first test
// whether anything changed.
void TF_DevolucaoDigitacaoPedido::define(const char* campo, const QVariant& v)
{
    if (!editando(cabecalho())) cabecalho().edit();
    cabecalho().field(QLatin1String(campo)).setValue(v);
}

// Runs a lookup for one header field: the user picks a row, its code goes into the field the edit
// is bound to, and the field's exit method then checks it and fills in the name. The exit reads
// the header and not the edit, so the field has to be written before it is called.
void TF_DevolucaoDigitacaoPedido::pesquisa(platform::DBEdit* edit, const QString& sql, const platform::Params& parametros, int coluna,
                                           const std::function<void()>& saida)
{
    if (isVisible()) edit->setFocus();
    QVariant escolha;
    frame::F_PesquisaGlobal2->Open(sql, parametros, coluna, escolha);
    // A null choice means nothing was picked: the header and its state stay as they were and the
    // exit is not run.
    if (platform::isNull(escolha)) return;
    // The temporary byte array lives until the whole statement ends, so the pointer is valid while
    // define uses it.
    define(edit->dataField().toLatin1().constData(), escolha);
    edit->reload();
    saida();
}

// Field and button are always locked together. The button's state is also what p.entrada reports
// as tabelaPrecoHabilitada, so it must not be changed alone.
void TF_DevolucaoDigitacaoPedido::TravaTabela(bool travada)
{
    frame::HabilitaCampo(DBEdit_Tabela, !travada);
    B_TabelaPreco->setEnabled(!travada);
}

// Brings the window to the state of the order in p.Q_Pedido. The company's settings come first
// because the panels, lookups and checks depend on them. The items are loaded before the buttons
// that depend on whether there are any, and the connected agent is applied last.
void TF_DevolucaoDigitacaoPedido::FormShow()
{
    const QVariant empresa = valor("CODIGO_EMPRESA");
    const platform::Result par = banco().exec(R"(/* 5122 */ SELECT filtro_categoria_pedido, filtro_digitacao_pedido,
                                                     tabela_preco_descentralizada, habilita_criterio_faturamento
                                                FROM tulva_ven.parametros WHERE codigo_empresa = :empresa)",
                                              {{"empresa", empresa}});
    // A company without a row of parameters gets category mode 0, an empty entry filter, tables
    // not kept per company and no invoicing columns.
    const bool temPar = par.rowCount() > 0;
    vFiltroCategoriaVenda = temPar ? par.value(0, 0).toInt() : 0;
    vFiltro_digitacao_pedido = temPar ? par.value(0, 1).toString() : QString();
    tabela_preco_descentralizada = temPar ? par.value(0, 2).toInt() : 0;
    const bool faturamento = temPar && par.value(0, 3).toInt() == 1;
    // Only "E" shows the team. Any other filter, the empty one included, shows the region in its
    // place.
    const bool equipes = vFiltro_digitacao_pedido == QLatin1String("E");
    Panel_Equipe->setVisible(equipes);
    Panel_Regiao->setVisible(!equipes);
    // Read once per showing and passed to ValidaItemPedido at each post.
    LimiteItensPedido = frame::LeConfig(banco(), QStringLiteral("LIMITE_ITENS_PEDIDO")).toInt();

    // A function and not a copy of the values, because they change while the window is open:
    // choosing a customer can lock the price table or alter which kinds of payment apply. Each
    // call builds the answer from the current state.
    p.entrada = [this] {
        EntradaPedido e;
        e.filtro = vFiltro_digitacao_pedido;
        e.especiePagamentoCliente = especie_pagamento_cliente == 1;
        e.visualizarPedidos = visualizarPedidos;
        e.tabelaPrecoHabilitada = B_TabelaPreco->isEnabled();
        return e;
    };
    p.janela = this;

    // Grava works on MainTable, so it has to point at the header before anything can be saved.
    MainTable = p.Q_Pedido;
    // Taken before the first define. Insert survives define, which calls edit() only on a header
    // that is in neither Insert nor Edit.
    const bool inserindo = cabecalho().state() == DatasetState::Insert;
    if (cabecalho().state() == DatasetState::Edit) {
        CB_DataEntrega->setChecked(!platform::isNull(valor("DATA_ENTREGA")));
        // An order in edit already has its agent and customer, so the allowed discounts can be
        // worked out now. In the other states the tab stays hidden until AgenteExit or ClienteExit
        // calls Visualiza_Descontos.
        Visualiza_Descontos();
    } else {
        PageControl1->setTabVisible(PageControl1->indexOf(TS_Descontos), false);
    }
    // Needed besides the toggled handler: a box that was unticked and stays unticked sends no
    // signal, and the date would stay enabled.
    DBDate_Entrega->setEnabled(CB_DataEntrega->isChecked());
    // Hidden until ClienteExit finds that the chosen customer has sections.
    Panel_Secao->setVisible(false);
    if (inserindo) EmpresaExit(); // the new order's company, named
    Lb_Pedido->setText(valor("NUMERO_PEDIDO").toString());
    Lb_Data->setText(valor("DATA_EMISSAO").toDate().toString(QStringLiteral("dd/MM/yyyy")));

    // Any value but zero opens all sales regions to the user. The value 1 also lets the user
    // change the payment condition of an existing order, as the test further down shows.
    visualizarPedidos = banco().scalar(R"(/* 5122 */ SELECT visualizar_pedidos FROM tulva_rh.funcionario
                                           WHERE upper(username) LIKE upper(session_user) LIMIT 1)").toInt();
    // Must come before the tests of Q_Item_Pedido->isEmpty() below, which decide what is enabled.
    AbreItens();
    abreCredito();
    // While this flag is set, AgenteExit and ClienteExit return without checking anything. It is
    // cleared here so that they work from now on.
    sair = false;

    // The table is chosen while the order has no items, unless the customer has a table of its own.
    TravaTabela(!Q_Item_Pedido->isEmpty());
    TravaTabela(!platform::isNull(valor("TABELA_CLIENTE")));
    // The payment condition is open in a new order for everyone, and in an existing one only to
    // users whose visualizarPedidos is 1.
    const bool condicao = inserindo || visualizarPedidos == 1;
    frame::HabilitaCampo(DBEdit_Condicao, condicao);
    B_Condicao->setEnabled(condicao);

    PageControl1->setCurrentWidget(TS_Produtos);
    B_Devolucao->setVisible(Historico_Pedido);
    B_Devolucao->setEnabled(Historico_Pedido);
    // The invoicing columns are found by field name and not by position, so reordering the grid
    // does not hide the wrong ones. They are shown only when habilita_criterio_faturamento is 1.
    for (const char* f : {"UNIDADE_MEDIDA_FATURAMENTO", "QUANTIDADE_FATURAMENTO", "VALOR_UNITARIO_FATURAMENTO"})
        DBGrid_Itens->setColumnHidden(DBGrid_Itens->columnOfField(QLatin1String(f)), !faturamento);

    // The connected user typing as an agent.
    const platform::Result agente = banco().exec(R"(/* 5122 */
        SELECT coalesce(e.codigo_entidade, r.id_entidade), r.codigo_representante, r.nome_fantasia, f.tipo_agente
          FROM tulva_fin.representante r
          JOIN tulva_rh.funcionario f ON f.id_entidade = r.id_entidade
          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
         WHERE upper(f.username) = upper(session_user) LIMIT 1)");
    // The user counts as an agent when their employee record and an agent share the same entity.
    // AgenteExit uses the flag to decide where the focus goes after a refusal.
    vRepresentanteDigitando = agente.rowCount() > 0;
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = agente.value(0, 0).toDouble();
        vTipoRepresentante = agente.value(0, 3).toString();
        // In team mode a new order starts with the connected agent. The three fields are written
        // together, since the entity code is what the user sees, while the agent code is what the
        // lookups and checks read.
        if (equipes && inserindo) {
            define("CODIGO_ENTIDADE_REPRESENTANTE", agente.value(0, 0));
            define("CODIGO_REPRESENTANTE", agente.value(0, 1));
            define("NOME_FANTASIA_REPRESENTANTE", agente.value(0, 2));
        }
        // Outside team mode the agent can be changed. In team mode only agents of type "S" or "G"
        // may choose another one; the rest keep the agent that is set.
        const bool muda = !equipes || vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
        frame::HabilitaCampo(DBEdit_Agente, muda);
        B_Agente->setEnabled(muda);
    } else {
        frame::HabilitaCampo(DBEdit_Agente, true);
        B_Agente->setEnabled(true);
    }
    // The return's items are brought in only while the order has none, and a composition needs an
    // item to start from, so exactly one of the two buttons is enabled here.
    B_AdicionaItens->setEnabled(Q_Item_Pedido->isEmpty());
    B_Composicao->setEnabled(!Q_Item_Pedido->isEmpty());
}

// Reloads the items of the header's order and refreshes the total and the weight. The query is
// closed before binding so that it opens again with the new order number and with what is stored,
// and afterwards the current row may be another one. A caller that cares has to locate its item
// again, as afterPost does.
void TF_DevolucaoDigitacaoPedido::AbreItens()
{
    Q_Item_Pedido->close();
    Q_Item_Pedido->bind(QStringLiteral("SEQUENCIAL_PEDIDO"), valor("SEQUENCIAL_PEDIDO"));
    Q_Item_Pedido->open();
    // The total is a column of the items' rows, so an empty order has no row to read it from and
    // gets zero explicitly.
    Lb_ValorTotal->setText(Q_Item_Pedido->isEmpty() ? dinheiro(0) : dinheiro(Q_Item_Pedido->field(QStringLiteral("VALOR_TOTAL_GERAL")).value()));
    // Q_Peso
    const QVariant peso = banco().scalar(R"(/* 5122 */ SELECT coalesce(sum(CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade
                                                                           ELSE coalesce(p.peso_liquido, 0) * i.quantidade END), 0)
                                              FROM tulva_ven.item_pedido i JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
                                             WHERE i.sequencial_pedido = :pedido)",
                                         {{"pedido", valor("SEQUENCIAL_PEDIDO")}});
    // A quantity of type 'P' is already a weight, and other quantities are multiplied by the
    // product's net weight: 10 kg plus 4 units of 2.5 kg show "20,00". A product with no net
    // weight adds nothing.
    Lb_PesoTotal->setText(dinheiro(peso));
}

// Fills the customer's credit panel. The debt is the open value of the customer's titles plus that
// of the post-dated cheques, each zero when there are none.
void TF_DevolucaoDigitacaoPedido::abreCredito()
{
    // Q_Credito_Cliente: it only informs.
    const platform::Result r = banco().exec(R"(/* 5122 */
        SELECT coalesce(c.limite_credito, 0),
               coalesce((SELECT sum(tulva_fin_pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber))
                           FROM tulva_fin.titulo_receber t WHERE t.codigo_cliente = c.codigo_cliente), 0)
             + coalesce((SELECT sum(tulva_fin_pkg_cheque_pre.valor_aberto(ch.sequencial_cheque_pre, CAST(current_date AS timestamp)))
                           FROM tulva_fin.cheque_pre ch WHERE ch.codigo_cliente = c.codigo_cliente), 0),
               coalesce(c.limite_pedido, 0), s.descricao,
               tulva_fin_pkg_cliente.pedidos_pendentes(c.codigo_cliente, CAST(:empresa AS numeric), CAST(:pedido AS numeric))
          FROM tulva_fin.cliente c
          LEFT JOIN tulva_fin.situacao_cliente s ON s.sequencial_situacao_cliente = c.sequencial_situacao_cliente
         WHERE c.codigo_cliente = CAST(:cliente AS numeric))",
                                            {{"cliente", valor("CODIGO_CLIENTE")}, {"empresa", valor("CODIGO_EMPRESA")},
                                             {"pedido", valor("SEQUENCIAL_PEDIDO")}});
    // With no customer in the header the query finds no row: the amounts show zero and the
    // situation is blank.
    const bool tem = r.rowCount() > 0;
    const double limite = tem ? r.value(0, 0).toDouble() : 0, debito = tem ? r.value(0, 1).toDouble() : 0;
    Lb_LimiteCredito->setText(dinheiro(limite));
    Lb_Debito->setText(dinheiro(debito));
    Lb_LimitePedido->setText(dinheiro(tem ? r.value(0, 2) : 0));
    Lb_Situacao->setText(tem ? r.value(0, 3).toString() : QString());
    // The balance is the credit limit less the debt and the pending orders: 10000 less 3000 less
    // 2500 shows "4.500,00". It may be negative. The limit per order shown beside it takes no part
    // in the sum.
    Lb_Saldo->setText(dinheiro(limite - debito - (tem ? r.value(0, 4).toDouble() : 0)));
}

// Shows the discounts that the header's agent and customer allow. It reads both codes from the
// header, so an exit that changes one has to write it before calling this.
void TF_DevolucaoDigitacaoPedido::Visualiza_Descontos()
{
    const platform::Result r = banco().exec(R"(/* 5122 */ SELECT r.desconto_promocional, r.desconto_concedido, r.desconto_especial,
                                                       (SELECT c.permitir_desconto_especial FROM tulva_fin.cliente c
                                                         WHERE c.codigo_cliente = CAST(:cliente AS numeric))
                                                  FROM tulva_fin.representante r WHERE r.codigo_representante = CAST(:rep AS numeric))",
                                            {{"rep", valor("CODIGO_REPRESENTANTE")}, {"cliente", valor("CODIGO_CLIENTE")}});
    const bool tem = r.rowCount() > 0;
    const bool promocional = tem && r.value(0, 0).toInt() == 1, concedido = tem && r.value(0, 1).toInt() == 1;
    // The special discount needs the consent of both sides, agent and customer, while the other
    // two depend on the agent alone. Without a customer the subquery gives null and the special
    // discount is not allowed.
    const bool especial = tem && r.value(0, 2).toInt() == 1 && r.value(0, 3).toInt() == 1;
    const int aba = PageControl1->indexOf(TS_Descontos);
    // With no discount allowed the whole tab disappears, as there is no line to show in it.
    if (!promocional && !concedido && !especial) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    PageControl1->setTabVisible(aba, true);
    const auto linha = [&](const char* edit, const char* campo, bool mostra) {
        QWidget* w = TS_Descontos->findChild<QWidget*>(QLatin1String(edit));
        w->setVisible(mostra);
        // A discount that is no longer allowed must not stay in the header behind a hidden edit,
        // so it is set to zero. The test for a value other than zero avoids marking the header as
        // changed when there is nothing to remove.
        if (!mostra && editando(cabecalho()) && valor(campo).toDouble() != 0) define(campo, 0);
    };
    linha("SE_Promocional", "DESCONTO_PROMOCIONAL", promocional);
    linha("SE_Financeiro", "DESCONTO_DUPLICATA", concedido);
    linha("SE_Especial", "DESCONTO_ESPECIAL", especial);
}

// Runs whether or not the header changed, because FormShow calls it to name the company a new
// order already carries. It writes the name each time, so it also puts a browsed header in edit.
void TF_DevolucaoDigitacaoPedido::EmpresaExit()
{
    define("RAZAO_SOCIAL", frame::BuscaValor(banco(), "TULVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", valor("CODIGO_EMPRESA")));
}

// Checks the region and fills in its name. Unlike the agent, the customer or the table, an unknown
// region does not abort: the name is cleared and the focus returns to the field.
void TF_DevolucaoDigitacaoPedido::RegiaoExit()
{
    const QVariant regiao = valor("SEQUENCIAL_REGIAO_VENDA");
    if (!informado(regiao)) {
        define("REGIAO_VENDA", QVariant());
        return;
    }
    // A user limited to assigned regions has the name looked up only after a change in the header.
    // For a user who sees all regions it is looked up at every exit.
    if (visualizarPedidos == 0 && !cabecalhoAlterado()) return;
    const platform::Result r = banco().exec(R"(/* 5122 */ SELECT r.descricao FROM tulva_ven.regiao_venda r
                                                WHERE r.sequencial_regiao_venda = CAST(:regiao AS numeric)
                                                  AND (:todos OR EXISTS (SELECT 1 FROM tulva_fin.regiao_usuario u
                                                        WHERE u.sequencial_regiao_venda = r.sequencial_regiao_venda
                                                          AND upper(u.usuario) = upper(session_user))))",
                                            {{"regiao", regiao}, {"todos", visualizarPedidos != 0}});
    define("REGIAO_VENDA", r.rowCount() ? r.value(0, 0) : QVariant());
    if (r.rowCount() == 0 && isVisible()) DBEdit_Regiao->setFocus();
}

// Resolves the typed entity code to the agent's own code, which the lookups, the discounts and
// most checks use. Where the agent has no entity record, the entity's id stands in for the code,
// here as in the lookup.
void TF_DevolucaoDigitacaoPedido::AgenteExit()
{
    const QVariant entidade = valor("CODIGO_ENTIDADE_REPRESENTANTE");
    if (sair || !informado(entidade) || !cabecalhoAlterado()) return;
    platform::Result r;
    // In team mode the agent has to belong to one of the user's teams, and to the header's team
    // when one is set. The query is the one behind the lookup, so a typed agent is accepted
    // exactly when the lookup would list it.
    if (vFiltro_digitacao_pedido == QLatin1String("E")) {
        const QVariant equipe = valor("CODIGO_EQUIPE_VENDA");
        r = banco().exec(QStringLiteral(R"(/* 5122 */ SELECT a.codigo_representante, a.nome_fantasia FROM (%1) a
                                            WHERE a.codigo_entidade = CAST(:entidade AS numeric))")
                             .arg(QLatin1String(kAgentesDasEquipes)),
                         {{"entidade", entidade}, {"equipe", equipe}});
        if (r.rowCount() == 0) {
            platform::Messages::padrao(QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"),
                                       QMessageBox::Warning);
            // The focus goes back to the field only for a user who is not an agent, since FormShow
            // may have locked the field for one who is.
            if (!vRepresentanteDigitando && isVisible()) DBEdit_Agente->setFocus();
            platform::abortSilently();
        }
    } else {
        // The code is resolved in every mode: the header's checks read it.
        r = banco().exec(R"(/* 5122 */ SELECT r.codigo_representante, coalesce(e.nome, r.nome_fantasia)
                             FROM tulva_fin.representante r LEFT JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
                            WHERE coalesce(e.codigo_entidade, r.id_entidade) = CAST(:entidade AS numeric))",
                         {{"entidade", entidade}});
    }
    // Outside team mode an unknown code gets here with no row. Both fields are then cleared, so
    // the previous agent's code is not kept next to a new entity code.
    define("CODIGO_REPRESENTANTE", r.rowCount() ? r.value(0, 0) : QVariant());
    define("NOME_FANTASIA_REPRESENTANTE", r.rowCount() ? r.value(0, 1) : QVariant());
    // Reads the agent code just written above, so it has to come after it.
    define("FORMA_PEDIDO", frame::BuscaValor(banco(), "TULVA_FIN.REPRESENTANTE", "VENDA_PADRAO", "CODIGO_REPRESENTANTE",
                                             valor("CODIGO_REPRESENTANTE")));
    Visualiza_Descontos();
}

// Checks a new customer and then fills in what depends on it: name, discounts, credit, section,
// price table, condition and kind of payment. The checks come before the first define, so a
// refused customer leaves the earlier customer's internal code and name in the header.
void TF_DevolucaoDigitacaoPedido::ClienteExit()
{
    const QVariant entidade = valor("CODIGO_ENTIDADE_CLIENTE");
    if (sair || !informado(entidade) || !cabecalhoAlterado()) return;
    // Q_Cliente
    const platform::Result cliente = banco().exec(R"(/* 5122 */ SELECT c.codigo_cliente, c.nome_fantasia,
                                                         (SELECT count(*) FROM tulva_ven.secao_comercial_cliente s
                                                           WHERE s.codigo_cliente = c.codigo_cliente),
                                                         c.sequencial_tabela_preco
                                                    FROM tulva_fin.cliente c WHERE c.codigo_entidade = CAST(:entidade AS numeric))",
                                                  {{"entidade", entidade}});
    const QVariant codigo = cliente.rowCount() ? cliente.value(0, 0) : QVariant();
    // The question is asked only for a new order whose customer was found. Answering No aborts
    // before anything is written.
    const bool mesmoDia = cabecalho().state() == DatasetState::Insert && !platform::isNull(codigo)
                          && PedidoDoClienteNoDia(banco(), codigo, valor("SEQUENCIAL_PEDIDO"));
    if (mesmoDia) {
        const QString pergunta = QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
        if (platform::Messages::padrao(pergunta, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            platform::abortSilently();
    }
    if (auto r = ChecaBloqueioCliente(UltimoBloqueioCliente(banco(), codigo))) frame::MostraRecusa(this, *r);
    // This also catches a code that matches no customer, since the join then has no row either.
    // Because of it, the reads of cliente.value(0, ...) below can count on a row being there.
    if (banco().exec(R"(/* 5122 */ SELECT 1 FROM tulva_fin.cliente c
                          JOIN tulva_fin.cliente_representante cr ON cr.codigo_cliente = c.codigo_cliente
                          JOIN tulva_fin.representante r ON r.codigo_representante = cr.codigo_representante
                          LEFT JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
                         WHERE c.codigo_entidade = CAST(:cliente AS numeric)
                           AND coalesce(e.codigo_entidade, r.id_entidade) = CAST(:agente AS numeric))",
                     {{"cliente", entidade}, {"agente", valor("CODIGO_ENTIDADE_REPRESENTANTE")}})
            .rowCount()
        == 0) {
        platform::Messages::padrao(QStringLiteral("Esse Cliente não é desse Representante!"), QMessageBox::Critical);
        platform::abortSilently();
    }
    // Written before Visualiza_Descontos and abreCredito, which read the customer from the header
    // and would otherwise work with the previous one.
    define("CODIGO_CLIENTE", codigo);
    define("NOME_FANTASIA_CLIENTE", cliente.value(0, 1));
    define("TABELA_CLIENTE", cliente.value(0, 3));
    Visualiza_Descontos();
    abreCredito();

    const bool temSecao = cliente.value(0, 2).toInt() > 0;
    Panel_Secao->setVisible(temSecao);
    // A customer without sections gets its own table suggested when the header has none yet. If
    // the table is found, it is fixed for the order; if the customer has none or it was cancelled,
    // the user may choose.
    if (!temSecao && !informado(valor("NUMERO_TABELA"))) {
        // The customer's own table, unless it was cancelled.
        const platform::Result t = banco().exec(R"(/* 5122 */ SELECT t.numero_tabela, t.descricao FROM tulva_ven.tabela_preco t
                                                    WHERE t.sequencial_tabela_preco = CAST(:tabela AS numeric)
                                                      AND coalesce(t.cancelado, 0) <> 1)",
                                                {{"tabela", cliente.value(0, 3)}});
        if (t.rowCount()) {
            define("NUMERO_TABELA", t.value(0, 0));
            define("DESCRICAO_TABELA_PRECO", t.value(0, 1));
        }
        TravaTabela(t.rowCount() > 0);
    } else if (cabecalho().state() == DatasetState::Insert) {
        // In a new order a customer with sections has the table locked, because SecaoExit brings
        // it from the section; otherwise it is open. An order being edited keeps the lock it had.
        TravaTabela(temSecao);
    }
    if (!informado(valor("CODIGO_CONDICAO_PAGAMENTO"))) {
        const platform::Result cond = banco().exec(R"(/* 5122 */ SELECT cp.codigo_condicao_pagamento, cp.descricao
                                                       FROM tulva_ven.condicao_pagamento cp
                                                       JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
                                                       JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
                                                      WHERE c.codigo_cliente = :cliente)",
                                                   {{"cliente", codigo}});
        // A condition is suggested only when it is the sole one authorised. With two or more the
        // field stays empty and the user decides.
        if (cond.rowCount() == 1) {
            define("CODIGO_CONDICAO_PAGAMENTO", cond.value(0, 0));
            define("DESCRICAO_CONDICAO_PAGAMENTO", cond.value(0, 1));
        }
    }
    // Decides whose kinds of payment apply: the customer's when it has at least one, otherwise the
    // agent's. This is worked out only while the header has no kind of payment, and the button and
    // EspecieExit follow the result.
    if (!informado(valor("ID_ESPECIE_COBRANCA"))) {
        // Inside this block the local p hides the member of the same name.
        const platform::Params p{{"c", codigo}};
        const bool propria = banco().exec("/* 5122 */ SELECT 1 FROM tulva_fin.especie_cobranca_cliente WHERE codigo_cliente = :c LIMIT 1", p).rowCount() > 0;
        especie_pagamento_cliente = propria ? 1 : 0;
        if (especie_pagamento_cliente == 1) {
            const platform::Result esp = banco().exec(R"(/* 5122 */ SELECT e.id_especie_cobranca, e.descricao
                                                          FROM tulva_fin.especie_cobranca_cliente k
                                                          JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = k.id_especie_cobranca
                                                         WHERE k.codigo_cliente = :c AND k.padrao = 1)",
                                                      {{"c", codigo}});
            // The customer's default is filled in only when exactly one is marked as such;
            // otherwise the user chooses.
            if (esp.rowCount() == 1) {
                define("ID_ESPECIE_COBRANCA", esp.value(0, 0));
                define("DESCRICAO_ESPECIE_COBRANCA", esp.value(0, 1));
            }
        }
    }
    // The focus moves on only in a visible window: to the section when the customer has any,
    // otherwise to the category.
    if (!isVisible()) return;
    if (Panel_Secao->isVisible() && DBEdit_Secao->isEnabled()) DBEdit_Secao->setFocus();
    else if (DBEdit_Categoria->isEnabled()) DBEdit_Categoria->setFocus();
}

// Checks that the category belongs to the agent or the customer, by the rule the company has set,
// and fills in its description. One query answers both questions, so the rule can be applied
// without going back to the database.
void TF_DevolucaoDigitacaoPedido::CategoriaExit()
{
    const QVariant categoria = valor("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (!informado(categoria) || !cabecalhoAlterado()) return;
    const platform::Result r = banco().exec(R"(/* 0263 */ SELECT c.descricao,
                                                   EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_representante k
                                                            WHERE k.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                                              AND k.codigo_representante = CAST(:rep AS numeric)),
                                                   EXISTS (SELECT 1 FROM tulva_ven.categoria_pedido_cliente k
                                                            WHERE k.sequencial_categoria_pedido = c.sequencial_categoria_pedido
                                                              AND k.codigo_cliente = CAST(:cliente AS numeric))
                                              FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = CAST(:categoria AS numeric))",
                                            {{"categoria", categoria}, {"rep", valor("CODIGO_REPRESENTANTE")}, {"cliente", valor("CODIGO_CLIENTE")}});
    const bool doAgente = r.rowCount() && r.value(0, 1).toBool(), doCliente = r.rowCount() && r.value(0, 2).toBool();
    // Mode 0 asks for the agent's link, 1 for the customer's, and 2 and 3 accept either. A
    // category linked only to the customer is therefore refused in mode 0 and accepted in mode 2.
    // Above 3 there is no restriction. A category that does not exist has neither link, so modes 0
    // to 3 refuse it.
    const bool valida = vFiltroCategoriaVenda == 0   ? doAgente
                        : vFiltroCategoriaVenda == 1 ? doCliente
                        : vFiltroCategoriaVenda <= 3 ? doAgente || doCliente
                                                     : true;
    if (!valida) {
        platform::Messages::padrao(QStringLiteral("Essa Categoria não pertence a este Cliente ou Representante!"), QMessageBox::Warning);
        if (isVisible()) DBEdit_Categoria->setFocus();
        platform::abortSilently();
    }
    // A row can be lacking only in the unrestricted modes, and the description is then cleared.
    define("DESCRICAO_CATEGORIA", r.rowCount() ? r.value(0, 0) : QVariant());
}

// Accepts a table only when it is linked to the header's agent and, with tables kept per company,
// belongs to the header's company. A refusal aborts without writing the description.
void TF_DevolucaoDigitacaoPedido::TabelaExit()
{
    const QVariant numero = valor("NUMERO_TABELA");
    if (!informado(numero) || !cabecalhoAlterado()) return;
    const platform::Result r = banco().exec(R"(/* 5122 */ SELECT t.descricao FROM tulva_ven.tabela_preco t
                                                 JOIN tulva_ven.tabela_preco_representante k ON k.sequencial_tabela_preco = t.sequencial_tabela_preco
                                                WHERE t.numero_tabela = CAST(:numero AS numeric) AND k.codigo_representante = CAST(:rep AS numeric)
                                                  AND (NOT :descentralizada OR t.codigo_empresa = CAST(:empresa AS numeric)))",
                                            {{"numero", numero}, {"rep", valor("CODIGO_REPRESENTANTE")},
                                             {"descentralizada", tabela_preco_descentralizada == 1}, {"empresa", valor("CODIGO_EMPRESA")}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), QMessageBox::Critical);
        platform::abortSilently();
    }
    define("DESCRICAO_TABELA_PRECO", r.value(0, 0));
}

// Checks at every exit, changed or not, that the customer's situation authorises the condition.
// The customer is matched by the entity code as typed, not by the internal code. An empty
// condition is let through.
void TF_DevolucaoDigitacaoPedido::CondicaoExit()
{
    const QVariant codigo = valor("CODIGO_CONDICAO_PAGAMENTO");
    if (!informado(codigo)) return;
    const platform::Result r = banco().exec(R"(/* 5122 */ SELECT cp.descricao FROM tulva_ven.condicao_pagamento cp
                                                 JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento
                                                 JOIN tulva_fin.cliente c ON c.sequencial_situacao_cliente = cs.sequencial_situacao_cliente
                                                WHERE cp.codigo_condicao_pagamento = CAST(:codigo AS numeric)
                                                  AND c.codigo_entidade = CAST(:cliente AS numeric))",
                                            {{"codigo", codigo}, {"cliente", valor("CODIGO_ENTIDADE_CLIENTE")}});
    if (r.rowCount() == 0) {
        platform::Messages::padrao(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), QMessageBox::Critical);
        platform::abortSilently();
    }
    define("DESCRICAO_CONDICAO_PAGAMENTO", r.value(0, 0));
}

// Checks the kind of payment against the customer's list or the agent's, whichever ClienteExit
// settled on, and then fills in the description.
void TF_DevolucaoDigitacaoPedido::EspecieExit()
{
    const QVariant especie = valor("ID_ESPECIE_COBRANCA");
    if (!informado(especie) || !cabecalhoAlterado()) return;
    const bool porCliente = especie_pagamento_cliente == 1;
    bool ok = false;
    if (porCliente) {
        // The customer is matched by the typed entity code, whereas the agent in the other branch
        // is matched by its internal code.
        const platform::Params p{{"e", especie}, {"ent", valor("CODIGO_ENTIDADE_CLIENTE")}};
        ok = banco().exec(R"(/* 5122 */ SELECT 1 FROM tulva_fin.especie_cobranca_cliente k JOIN tulva_fin.cliente c ON c.codigo_cliente = k.codigo_cliente
                              WHERE k.id_especie_cobranca = CAST(:e AS numeric) AND c.codigo_entidade = CAST(:ent AS numeric))", p).rowCount() > 0;
    } else {
        const platform::Params p{{"e", especie}, {"rep", valor("CODIGO_REPRESENTANTE")}};
        ok = banco().exec(R"(/* 5122 */ SELECT 1 FROM tulva_fin.especie_cobranca_repres k
                              WHERE k.id_especie_cobranca = CAST(:e AS numeric) AND k.codigo_representante = CAST(:rep AS numeric))", p).rowCount() > 0;
    }
    if (!ok) {
        QString texto = QStringLiteral("Essa Espécie de Pagamento não é desse Representante!");
        if (porCliente) texto = QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!");
        platform::Messages::padrao(texto, QMessageBox::Critical);
        platform::abortSilently();
    }
    define("DESCRICAO_ESPECIE_COBRANCA",
           frame::BuscaValor(banco(), "TULVA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", especie));
}

// Any code but null is looked up here, zero included. A section that is not the customer's changes
// nothing in the header and gives no message.
void TF_DevolucaoDigitacaoPedido::SecaoExit()
{
    const QVariant secao = valor("ID_SECAO_COMERCIAL");
    if (platform::isNull(secao) || !cabecalhoAlterado()) return;
    // The customer's section brings the price table it sells at; a section without one leaves the
    // header's table as it is.
    const platform::Result r = banco().exec(R"(/* 5122 */ SELECT s.descricao, t.numero_tabela, t.descricao
                                                 FROM tulva_ven.secao_comercial s
                                                 JOIN tulva_ven.secao_comercial_cliente k ON k.id_secao_comercial = s.id_secao_comercial
                                                 LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = k.tabela_preco
                                                WHERE k.codigo_cliente = CAST(:cliente AS numeric) AND s.id_secao_comercial = CAST(:secao AS numeric))",
                                            {{"cliente", valor("CODIGO_CLIENTE")}, {"secao", secao}});
    if (r.rowCount() == 0) return;
    // The description is written before the table is tested, so a section without a price table
    // still gets its name.
    define("DESCRICAO_SECAO_COMERCIAL", r.value(0, 0));
    if (platform::isNull(r.value(0, 1))) return;
    define("NUMERO_TABELA", r.value(0, 1));
    define("DESCRICAO_TABELA_PRECO", r.value(0, 2));
}

// Fills in the team's name and id. The code is compared as text, so it may contain letters and "0"
// is looked up like any other, which is why informado is not used. A team the user does not belong
// to clears both fields instead of aborting.
void TF_DevolucaoDigitacaoPedido::EquipeExit()
{
    const QVariant codigo = valor("CODIGO_EQUIPE_VENDA");
    if (platform::isNull(codigo) || codigo.toString().isEmpty() || !cabecalhoAlterado()) return;
    const platform::Result r = banco().exec(R"(/* 5122 */ SELECT e.descricao, e.id_equipe_venda FROM tulva_ven.equipe_venda e
                                                 JOIN tulva_ven.equipe_venda_usuario u ON u.id_equipe_venda = e.id_equipe_venda
                                                WHERE CAST(e.codigo_equipe_venda AS varchar) = CAST(:codigo AS varchar)
                                                  AND upper(u.username) = upper(session_user))",
                                            {{"codigo", codigo}});
    define("DESCRICAO_EQUIPE_VENDA", r.rowCount() ? r.value(0, 0) : QVariant());
    define("ID_EQUIPE_VENDA", r.rowCount() ? r.value(0, 1) : QVariant());
}

void TF_DevolucaoDigitacaoPedido::Grava()
{
    // Puts an open header in edit even when nothing was typed, so that the base class finds a
    // record in edit or insert and not a browsed one.
    if (MainTable && MainTable->active() && !editando(*MainTable)) MainTable->edit();
    TF_DetailGrid2::Grava();
}

void TF_DevolucaoDigitacaoPedido::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
    // A new order has no items yet, while the button may still be disabled from the previous
    // order.
    B_AdicionaItens->setEnabled(true);
}

// Saves and closes. ExecutaOnExit comes first so that the exit checks run before the save, also
// for a field the user has not left yet.
void TF_DevolucaoDigitacaoPedido::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    // Only a saved order is confirmed: a refused save leaves no romaneio to make on closing.
    efetivado = true;
    // Called after efetivado is set, because FechaRegistro reads that flag to decide whether a
    // romaneio is made.
    close();
}

// Brings the return's items into the order. They are written directly to the database under the
// order's number, so a header still in edit is saved first and then put back in edit for the user
// to go on.
void TF_DevolucaoDigitacaoPedido::B_AdicionaItensClick()
{
    // Covers a direct call. A click, including the one made by Enter in keyPressEvent, is already
    // ignored by a disabled button.
    if (!B_AdicionaItens->isEnabled()) return;
    if (editando(cabecalho())) {
        Grava();
        cabecalho().edit();
    }
    AdicionaItensDevolucao(banco(), c, valor("SEQUENCIAL_PEDIDO").toDouble());
    AbreItens();
    // The first item is opened for editing so that quantity and price can be typed at once.
    if (!Q_Item_Pedido->isEmpty()) Q_Item_Pedido->edit();
    if (isVisible()) DBGrid_Itens->setFocus();
    // Pressed twice, it would bring in the same return again. A removed item or a new order
    // enables it once more.
    B_AdicionaItens->setEnabled(false);
    B_Composicao->setEnabled(true);
}

// Replaces the current item, when its product is a composed one, by one item for each component. A
// product without a composition is only reported and stays in the order.
void TF_DevolucaoDigitacaoPedido::B_ComposicaoClick()
{
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty() || Q_Item_Pedido->state() == DatasetState::Insert) return;
    // A pending edit is dropped, not posted: the item is about to be removed, and posting would
    // run the checks of beforePost on it.
    if (editando(*Q_Item_Pedido)) Q_Item_Pedido->cancel();
    if (editando(cabecalho())) {
        Grava();
        cabecalho().edit();
    }
    // Read before the removal below, as the row is gone afterwards and the insert still needs the
    // product.
    const QVariant produto = Q_Item_Pedido->field(QStringLiteral("SEQUENCIAL_PRODUTO")).value();
    if (banco().exec("/* 5122 */ SELECT 1 FROM tulva_ven.composicao WHERE sequencial_produto = :p LIMIT 1", {{"p", produto}}).rowCount() == 0) {
        platform::Messages::padrao(QStringLiteral("Este produto não possui composição!"), QMessageBox::Information);
        return;
    }
    // The components take the unit type of the current returned item (the composed item's own
    // when the return has none current).
    QString unidade = Q_Item_Pedido->field(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == QLatin1String("UN") ? QStringLiteral("U")
                                                                                                                   : QStringLiteral("P");
    // itemAtual can be outside the list, for instance negative, so both ends are tested before
    // indexing. The comparison is made as int, since against an unsigned size a negative index
    // would turn into a huge number.
    if (c.itemAtual >= 0 && c.itemAtual < int(c.itens.size())) unidade = c.itens[size_t(c.itemAtual)].TIPO_UNIDADE_MEDIDA;
    platform::Transaction passo(banco());
    // The removal and the insertion share one transaction, so the order cannot end up without the
    // composed item and without its components too.
    Q_Item_Pedido->remove(); // applied at once, as every delete
    // The components start with quantity and price zero, to be filled in by the user. One left
    // without a price makes FechaRegistro ask whether the whole order is to be dropped.
    banco().execute(R"(/* 5122 */ INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,
                              quantidade, valor_unitario, tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia)
                       SELECT nextval('tulva_ven.sq_item_pedido'), :pedido, k.sequencial_produto_filho, 0, 0, :unidade, 'B',
                              pr.permite_carregar_producao_dia
                         FROM tulva_ven.composicao k LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = k.sequencial_produto_filho
                        WHERE k.sequencial_produto = :produto
                        ORDER BY k.sequencial_produto_filho)",
                    {{"pedido", valor("SEQUENCIAL_PEDIDO")}, {"unidade", unidade}, {"produto", produto}});
    passo.commit();
    AbreItens();
    if (!Q_Item_Pedido->isEmpty()) Q_Item_Pedido->edit();
    if (isVisible()) DBGrid_Itens->setFocus();
}

// Removes the current item without asking, and afterDelete stores the removal immediately. A
// pending edit is cancelled first so that its checks cannot get in the way.
void TF_DevolucaoDigitacaoPedido::B_ExcluiItemClick()
{
    if (!Q_Item_Pedido->active() || Q_Item_Pedido->isEmpty()) return;
    if (editando(*Q_Item_Pedido)) Q_Item_Pedido->cancel();
    Q_Item_Pedido->remove();
}

// Settles the order when the window closes; false means that it must stay open. An order without
// items is deleted silently, one with an unpriced item is deleted after a question, and any other
// is kept. After a confirmed save, the romaneio is then created for the listed orders that still
// exist.
bool TF_DevolucaoDigitacaoPedido::FechaRegistro()
{
    // The wizard's order, never the dataset's current row (after a discarded header that is the
    // returned order).
    const double pedido = p.pedido;
    // The link is deleted by order and return together, so a link of the same order to another
    // return is not touched.
    const platform::Params chave{{"pedido", pedido}, {"id", c.idDevolucaoPedido}};
    if (banco().scalar("/* 5122 */ SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :pedido", {{"pedido", pedido}}).toInt() == 0) {
        platform::Transaction passo(banco());
        // The link refers to the order, so it goes first, and both deletes are committed together.
        banco().execute("/* 5122 */ DELETE FROM tulva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = :pedido AND id_devolucao_pedido = :id",
                        chave);
        banco().execute("/* 5122 */ DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = :pedido", {{"pedido", pedido}});
        passo.commit();
    } else if (banco().scalar("/* 5122 */ SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :pedido AND coalesce(valor_unitario, 0) <= 0",
                              {{"pedido", pedido}}).toInt() > 0) {
        // One item without a price is enough: with prices 12.00, 8.50 and 0, Yes deletes all three
        // items and the order, while No changes nothing and keeps the window open. A null price
        // counts as zero.
        if (platform::Messages::padrao(
                QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será excluído. Deseja continuar?"),
                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes)
            return false;
        // The return's link to the order goes with it, as for an order left without items.
        platform::Transaction passo(banco());
        // The rows that depend on the order go first and the order itself last, in one
        // transaction, so a failure cannot leave half of it behind.
        banco().execute("/* 5122 */ DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = :pedido", {{"pedido", pedido}});
        banco().execute("/* 5122 */ DELETE FROM tulva_ven.devolucao_pedido_refaturado WHERE sequencial_pedido = :pedido AND id_devolucao_pedido = :id",
                        chave);
        banco().execute("/* 5122 */ DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = :pedido", {{"pedido", pedido}});
        passo.commit();
    }
    // Without a confirmed save there is nothing to load, and closing ends here.
    if (!efetivado) return true;
    // A romaneio only for orders that are still there: the one just deleted leaves none to load.
    if (banco().scalar("/* 5122 */ SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0)")
            .toInt() == 0)
        return true;
    // The new romaneio and the orders that point to it are committed together, so neither an empty
    // romaneio nor an order pointing to a missing one is left.
    platform::Transaction romaneio(banco());
    const double sequencial = frame::ProximoSequencial(banco(), QStringLiteral("TULVA_VEN.SQ_Romaneio"));
    // The departure takes the order's issue date, while the romaneio's own date is the current
    // time. A carrier number of zero means none and is stored as null, since zero would be taken
    // for a carrier's key.
    banco().execute(R"(/* 5122 */ INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, sequencial_regiao_venda,
                              usuario_visto, observacoes, placa_veiculo, numero_lacre, sequencial_transportadora, liberado)
                       VALUES (:romaneio, :empresa, localtimestamp(0), :saida, :regiao, :usuario, :obs, :placa, :lacre, :transportadora, 1))",
                    {{"romaneio", sequencial}, {"empresa", valor("CODIGO_EMPRESA")}, {"saida", valor("DATA_EMISSAO")},
                     {"regiao", valor("SEQUENCIAL_REGIAO_VENDA")}, {"usuario", frame::UsuarioBanco(banco())},
                     {"obs", Memo_Romaneio->toPlainText()}, {"placa", c.placaVeiculo}, {"lacre", c.numeroLacre},
                     {"transportadora", c.sequencialTransportadora == 0 ? QVariant() : QVariant(c.sequencialTransportadora)}});
    // Covers all the orders listed under key 0, not only the one entered here, so one romaneio
    // carries the whole group.
    banco().execute(R"(/* 5122 */ UPDATE tulva_ven.pedido SET ordem_carregamento = 0, sequencial_romaneio = :romaneio
                        WHERE sequencial_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0))",
                    {{"romaneio", sequencial}});
    romaneio.commit();
    return true;
}

void TF_DevolucaoDigitacaoPedido::closeEvent(QCloseEvent* event)
{
    // An item being edited is saved when it holds a change (its checks may keep the window open).
    if (editando(*Q_Item_Pedido) && !platform::Guarded([this] { Q_Item_Pedido->checkBrowseMode(); })) {
        // A refused item stops the close before the base class sees the event, so the window stays
        // open with the item still in edit.
        event->ignore();
        return;
    }
    TF_DetailGrid2::closeEvent(event);
}

// Takes over the typing in the unit column, where only two values make sense. Other objects,
// events and columns go on to the base class.
bool TF_DevolucaoDigitacaoPedido::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != DBGrid_Itens || evento->type() != QEvent::KeyPress
        || DBGrid_Itens->currentIndex().column() != DBGrid_Itens->columnOfField(QStringLiteral("TIPO_UNIDADE_MEDIDA")))
        return TF_DetailGrid2::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Capitals make "k" and "K" equivalent.
    const QString texto = tecla->text().toUpper();
    // Arrows have no text, and Enter, Tab and Ctrl combinations give control characters at most,
    // so navigation still reaches the grid.
    if (texto.isEmpty() || !texto.at(0).isPrint()) return TF_DetailGrid2::eventFilter(objeto, evento); // moving on
    // In the unit column, while the item is in edit, a letter chooses the unit; other keys are ignored.
    if (editando(*Q_Item_Pedido)) {
        // G, K and P choose KG, N and U choose UN: "p" gives KG and "u" gives UN. The values are
        // those the query shows, not the U and P that the table stores.
        if (texto == QLatin1String("G") || texto == QLatin1String("K") || texto == QLatin1String("P"))
            Q_Item_Pedido->field(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("KG"));
        else if (texto == QLatin1String("N") || texto == QLatin1String("U"))
            Q_Item_Pedido->field(QStringLiteral("TIPO_UNIDADE_MEDIDA")).setValue(QStringLiteral("UN"));
    }
    // A printable key stops here even when it chose nothing or the item is not in edit, so it
    // never reaches the grid in this column.
    return true;
}

// Adds three shortcuts for entering the header by keyboard: F3 opens the lookup of the focused
// field, Escape steps back from the customer to the agent, and Enter on the kind of payment brings
// in the items.
void TF_DevolucaoDigitacaoPedido::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        const std::pair<QWidget*, QPushButton*> pares[] = {
            {DBEdit_Empresa, B_Empresa}, {DBEdit_Agente, B_Agente}, {DBEdit_Cliente, B_Cliente}, {dbEquipeVenda, B_EquipeVenda},
            {DBEdit_Regiao, B_Regiao}, {DBEdit_Secao, B_Secao}, {DBEdit_Categoria, B_Categoria}, {DBEdit_Tabela, B_TabelaPreco},
            {DBEdit_Condicao, B_Condicao}, {DBEdit_Especie, B_Especie}};
        for (const auto& [edit, botao] : pares)
            if (edit->hasFocus() && botao->isEnabled()) {
                // Clicking the button keeps F3 and the mouse on one path. With the button disabled
                // nothing matches, and the key goes on to the base class, so F3 cannot get round a
                // locked field.
                botao->click();
                return event->accept();
            }
    }
    // Accepted here so that Escape in the customer field does not reach the base class.
    if (event->key() == Qt::Key_Escape && DBEdit_Cliente->hasFocus()) {
        DBEdit_Agente->setFocus();
        return event->accept();
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && DBEdit_Especie->hasFocus()) {
        // The kind of payment is the last code of the header, so Enter moves on to the items. If
        // they were already added, the disabled button ignores the click, but the key is still
        // consumed.
        B_AdicionaItens->click();
        return event->accept();
    }
    TF_DetailGrid2::keyPressEvent(event);
}

} // namespace tulva::receivables::devolucoes
