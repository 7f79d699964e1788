// "Detalhe Itens": one item of the order, over the order detail's items.
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"

#include "orders/TF_DigitacaoPedido.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/RegrasCabecalhoPedido.h"
#include "orders/prices/RegrasPrecoItem.h"
#include "orders/shipping/PaginasExpedicaoItem.h"
#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace tulva::orders {

using namespace Qt::StringLiterals;

// Edits one item of an order through a tabbed window bound to the order detail's item row, which
// it reads with item and writes with poe. FormShow settles price table, locks, rights and stock
// boxes for the row. Leaving the product, quantity, campaign or price box then checks the entry
// and fills in price, commission and total. vSequencialTabelaPreco, sequencial_produto, xPeso and
// the Old_ values carry results between these steps, so their order matters. Saving runs with
// gravando_ set, which keeps the exit handlers from starting another save.
TF_DigitacaoPedidoDetalheProduto::TF_DigitacaoPedidoDetalheProduto(TF_DigitacaoPedidoDetalhe& p)
    : TF_DetailGrid5(&p), pedido(p)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_DigitacaoPedidoDetalheProduto"_s);
    setWindowTitle(u"Detalhe Itens"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // The item controls share the order detail's data source instead of opening an item query
    // here. The window is a child of pedido and also keeps a reference to it, so it cannot be used
    // without its order detail.
    platform::DataSource* itens = pedido.DSQ_Item_Pedido;
    const auto f = [itens](const char* nome) { return platform::Bound{itens, QString::fromLatin1(nome)}; };
    const auto texto = [itens](platform::Area& a, const QString& nome, const char* campo, const QString& legenda) {
        auto* t = a.make<platform::DBText>(nome, legenda);
        t->setDataSource(itens);
        t->setDataField(QString::fromLatin1(campo));
        t->setFrameShape(QFrame::StyledPanel);
        return t;
    };

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());
    {
        platform::Area geral = corpo.page(PageControl1, u"TabSheet1"_s, u"Geral"_s, Arrange::Column);
        TabSheet1 = geral.widget();
        platform::Area tabelaPreco = geral.panel(u"pnlTabelaPreco"_s, Arrange::Row);
        pnlTabelaPreco = tabelaPreco.widget();
        // Created without a statement: ConfiguraTabelaPrecoItem composes the SQL at each opening,
        // because the tables offered depend on the order's data.
        Q_TabelaPreco = ui.query(u"Q_TabelaPreco"_s);
        dsTabelaPreco = ui.source(u"dsTabelaPreco"_s, Q_TabelaPreco);
        cmbTabelaPreco = tabelaPreco.make<platform::DBLookupComboBox>(u"cmbTabelaPreco"_s, u"Tabela de Preço"_s);
        cmbTabelaPreco->setDataSource(itens);
        cmbTabelaPreco->setDataField(u"SEQUENCIAL_TABELA_PRECO"_s);
        cmbTabelaPreco->keyField = u"SEQUENCIAL_TABELA_PRECO"_s;
        cmbTabelaPreco->listField = u"DESCRICAO"_s;
        cmbTabelaPreco->setListSource(dsTabelaPreco);
        cmbTabelaPreco->setMinimumWidth(260);
        tabelaPreco.stretch();
        pnlTabelaPreco->setVisible(false);
        platform::Area produto = geral.panel(u"pnlProduto"_s, Arrange::Row);
        Codigo_Produto = produto.edit(u"Codigo_Produto"_s, f("CODIGO_PRODUTO"), u"Produto"_s);
        Codigo_Produto->setMaximumWidth(110);
        B_Produto = produto.button(u"B_Produto"_s, u"..."_s);
        B_Produto->setFixedWidth(26);
        DBText_Nome = texto(produto, u"DBText_Nome"_s, "NOME", {});
        produto.stretch();
        platform::Area campanha = geral.panel(u"PnlItemPedidoCampanhaFIFO"_s, Arrange::Row);
        PnlItemPedidoCampanhaFIFO = campanha.widget();
        edtI_CamanhaFIFO = campanha.numEdit(u"edtI_CamanhaFIFO"_s, f("ID_CAMPANHA_FIFO"), u"Campanha FIFO"_s);
        edtI_CamanhaFIFO->Decimals = 0; // a campaign's id, a whole number
        B_Campanha = campanha.button(u"B_Campanha"_s, u"..."_s);
        B_Campanha->setFixedWidth(26);
        texto(campanha, u"DBText_DescricaoCampanha"_s, "DESCRICAO_CAMPANHA", {});
        campanha.stretch();
        PnlItemPedidoCampanhaFIFO->setVisible(false);
        platform::Area cliente = geral.panel(u"pnlProdutoCliente"_s, Arrange::Row);
        pnlProdutoCliente = cliente.widget();
        edtItemPedidoCliente = cliente.edit(u"edtItemPedidoCliente"_s, f("CODIGO_ITEM_PEDIDO_CLIENTE"), u"Item Cliente"_s);
        edtCodigoProdutoCliente = cliente.edit(u"edtCodigoProdutoCliente"_s, f("CODIGO_PRODUTO_CLIENTE"), u"Produto Cliente"_s);
        cliente.stretch();
        pnlProdutoCliente->setVisible(false);
        platform::Area unidade = geral.panel(u"pnlItemPedidoUnidade"_s, Arrange::Row);
        dbRgTipoUnidadeMedida = unidade.radioGroup(u"dbRgTipoUnidadeMedida"_s, f("TIPO_UNIDADE_MEDIDA"), u"Unidade"_s,
                                                   {u"Unidade"_s, u"Quilos"_s});
        // The second list holds the values that go to the field: 'U' for the first caption and 'P'
        // for the second. The group has no entry for 'UN' or 'KG', which is why FormShow rewrites
        // those two in a stored item.
        dbRgTipoUnidadeMedida->setItems({u"Unidade"_s, u"Quilos"_s}, {u"U"_s, u"P"_s});
        AdrockDBRadioGroup2 = unidade.radioGroup(u"AdrockDBRadioGroup2"_s, f("MODO_EMBARQUE"), u"Forma Expedição"_s,
                                                 {u"Leitor"_s, u"Manual"_s});
        // The first choice is 'L' and the second 'B'. AdrockDBRadioGroup2Click tests the position
        // and not the value, so changing the order of the captions would also change which choice
        // shows the auxiliary quantity.
        AdrockDBRadioGroup2->setItems({u"Leitor"_s, u"Manual"_s}, {u"L"_s, u"B"_s});
        DBEdit2 = unidade.numEdit(u"DBEdit2"_s, f("QUANTIDADE"), u"Quantidade"_s);
        DBEdit2->Decimals = 3;
        DBEdit2->setMinimumWidth(110);
        texto(unidade, u"DBText_Unidade"_s, "DESC_UNIDADE", {});
        // Must run before LigaEntradaProduto at the end of the constructor, which attaches
        // handlers to the two refresh buttons created in here.
        CriaCaixasEstoque(ui, unidade);
        platform::Area refaturamento = unidade.panel(u"pnlRefaturamento"_s, Arrange::Row);
        pnlRefaturamento = refaturamento.widget();
        edtQtdeExpedido = refaturamento.numEdit(u"edtQtdeExpedido"_s, f("QUANTIDADE_EXPEDIDO"), u"Unidades"_s);
        edtQtdeExpedido->Decimals = 3;
        edtQtdeExpedido->setMinimumWidth(90);
        pnlRefaturamento->setVisible(false);
        unidade.stretch();
        platform::Area auxiliar = geral.panel(u"pnlItemPedidoQtdeAuxiliar"_s, Arrange::Row);
        pnlItemPedidoQtdeAuxiliar = auxiliar.widget();
        DBEdit10 = auxiliar.numEdit(u"DBEdit10"_s, f("QUANTIDADE_AUXILIAR"), u"Qtde. Auxiliar"_s);
        DBEdit10->Decimals = 3;
        texto(auxiliar, u"DBText_UnidadeProduto"_s, "DESC_UNIDADE_PRODUTO", {});
        auxiliar.stretch();
        pnlItemPedidoQtdeAuxiliar->setVisible(false);
        // The price with its description on one line, the average and the totals on the next: the
        // description's longest text leaves no room beside it for them.
        platform::Area valores = geral.panel(u"pnlItemPedidoValores"_s, Arrange::Column);
        platform::Area preco = valores.nested(Arrange::Row);
        DBEdit3 = preco.numEdit(u"DBEdit3"_s, f("VALOR_UNITARIO"), u"Unitário"_s);
        DBEdit3->Decimals = 4;
        DBEdit3->setMinimumWidth(110);
        lb_descricao_preco = preco.label(u"lb_descricao_preco"_s, u"-"_s);
        Label9 = preco.label(u"Label9"_s, u"Comissão"_s);
        DBEdit1 = preco.numEdit(u"DBEdit1"_s, f("COMISSAO"));
        DBEdit1->Decimals = 2;
        Label12 = preco.label(u"Label12"_s, u"%"_s);
        preco.stretch();
        platform::Area totais = valores.nested(Arrange::Row);
        lbDescMedia = totais.label(u"lbDescMedia"_s, u"Peso Médio :"_s);
        lbMedia = totais.label(u"lbMedia"_s, {});
        DBText_Total = texto(totais, u"DBText_Total"_s, "VALOR_TOTAL", u"Total Item"_s);
        DBText_Total->setMinimumWidth(110);
        DBText_TotalPedido = texto(totais, u"DBText_TotalPedido"_s, "VALOR_TOTAL_GERAL_PEDIDO", u"Total Pedido"_s);
        DBText_TotalPedido->setMinimumWidth(110);
        totais.stretch();
        geral.stretch();
    }
    {
        platform::Area fat = corpo.page(PageControl1, u"TabSheet3"_s, u"Critério Faturamento"_s, Arrange::Form);
        TabSheet3 = fat.widget();
        DBEdit4 = fat.edit(u"DBEdit4"_s, f("CODIGO_PRODUTO_FATURAMENTO"), u"Produto"_s);
        b_DescFaturamento = fat.button(u"b_DescFaturamento"_s, u"..."_s);
        texto(fat, u"DBText_NomeFaturamento"_s, "NOME_PRODUTO_FATURAMENTO", u"Descrição"_s);
        DBEdit6 = fat.edit(u"DBEdit6"_s, f("UNIDADE_MEDIDA_FATURAMENTO"), u"Unidade"_s);
        btnUnidade = fat.button(u"btnUnidade"_s, u"..."_s);
        texto(fat, u"DBText_UnidadeFaturamento"_s, "DESC_UNIDADE_MEDIDA_FAT", {});
        DBEdit7 = fat.numEdit(u"DBEdit7"_s, f("QUANTIDADE_FATURAMENTO"), u"Quantidade"_s);
        DBEdit7->Decimals = 3;
        DBEdit8 = fat.numEdit(u"DBEdit8"_s, f("VALOR_UNITARIO_FATURAMENTO"), u"Valor Unitário"_s);
        DBEdit8->Decimals = 4;
        DBText8 = texto(fat, u"DBText8"_s, "VALOR_TOTAL_FATURAMENTO", u"Valor Total"_s);
    }
    {
        platform::Area obs = corpo.page(PageControl1, u"tabObs"_s, u"Observação"_s, Arrange::Column);
        tabObs = obs.widget();
        DBMemo_Obs = obs.memo(u"DBMemo_Obs"_s, f("OBSERVACAO"));
    }
    expedicao = new shipping::PaginasExpedicaoItem(*this, ui, corpo);
    // Hidden from the start; ComissaoAbertura or ComissaoProduto shows them once the company's
    // setting and the user's right both allow it. DBEdit3Exit also uses this visibility to decide
    // whether leaving the price ends the item.
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->setVisible(false);
    FirstTabField = Codigo_Produto;

    // Handlers are attached only after all pages are built, so nothing typed or set during
    // construction can reach a method that uses a control not yet created.
    Codigo_Produto->onExit = [this](QWidget&) { Codigo_ProdutoExit(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    edtI_CamanhaFIFO->onExit = [this](QWidget&) { edtI_CamanhaFIFOExit(); };
    // The choice is stored first: the close-up reads the table the combo now holds.
    cmbTabelaPreco->onChange = [this](QWidget&) {
        cmbTabelaPreco->updateRecord();
        cmbTabelaPrecoTroca(true);
    };
    // Leaving the combo goes through the same method as a choice in the list, but without running
    // the product's exit. When the choice was already taken by onChange, the table number is equal
    // by now and the call does nothing.
    cmbTabelaPreco->onExit = [this](QWidget&) { cmbTabelaPrecoTroca(false); };
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEdit7->onExit = [this](QWidget&) { CalculaValorFaturamento(); };
    DBEdit8->onExit = [this](QWidget&) { CalculaValorFaturamento(); };
    // Comes last because it dereferences buttons and boxes from several pages, the stock boxes
    // included.
    LigaEntradaProduto(ui);
}

// The item query's state is what tells a new item from a stored one throughout the window. It can
// change in the middle of a save, so Grava reads it once before posting and again after a failure.
bool TF_DigitacaoPedidoDetalheProduto::inserindo() const
{
    return pedido.Q_Item_Pedido->state() == platform::DatasetState::Insert;
}

bool TF_DigitacaoPedidoDetalheProduto::editando() const
{
    return pedido.Q_Item_Pedido->state() == platform::DatasetState::Edit;
}

QVariant TF_DigitacaoPedidoDetalheProduto::item(const char* campo) const
{
    return pedido.Q_Item_Pedido->field(QLatin1String(campo)).value();
}

// Writes one field of the current item. A dataset that is only browsing is put into edit first;
// one already inserting or editing is left in its state, so a new row stays a new row however many
// values are proposed to it.
void TF_DigitacaoPedidoDetalheProduto::poe(const char* campo, const QVariant& valor)
{
    platform::Query& q = *pedido.Q_Item_Pedido;
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(QLatin1String(campo)).setValue(valor);
}

void TF_DigitacaoPedidoDetalheProduto::FormShow()
{
    // The opening's steps in their order: a later step may open again what an earlier one closed
    // (the expedition mode of a stored item, by the user's right, at the end).
    platform::Connection& banco = pedido.banco();
    const QVariant empresa = pedido.valor("CODIGO_EMPRESA");
    // The company's default warehouse, when it is one of the company's.
    Codigo_Almoxarifado = banco.scalar(uR"(
        SELECT p.almoxarifado_padrao FROM tulva_ven.parametros p
         WHERE p.codigo_empresa = :empresa
           AND EXISTS (SELECT 1 FROM tulva_mat.v_almoxarifado a
                        WHERE a.codigo_almoxarifado = p.almoxarifado_padrao AND a.codigo_empresa = p.codigo_empresa))"_s,
                                     {{u"empresa"_s, empresa}}).toDouble();
    // Sets vSequencialTabelaPreco, which PermiteAlterarPreco uses further down and which later
    // product checks and price searches rely on, so it has to come before them.
    ConfiguraTabelaPrecoItem();
    Old_produto = item("CODIGO_PRODUTO").toString();
    sequencial_produto = item("SEQUENCIAL_PRODUTO").toDouble(); // the quota below is the item's product's
    pedido.old_sequencial_produto = sequencial_produto;
    Q_Disponibilidade->close();
    // A new item has no product yet, so its quota stays closed until Codigo_ProdutoExit knows one.
    // For a stored item the quota needs sequencial_produto, set just above.
    if (!inserindo()) AbreDisponibilidade();
    PageControl1->setCurrentWidget(TabSheet1);
    if (Codigo_Produto->isEnabled()) Codigo_Produto->setFocus(Qt::OtherFocusReason);
    // Brings the long unit codes to the two the radio group and the calculations use: a row stored
    // with 'UN' becomes 'U' and one with 'KG' becomes 'P'. This comes before CalculaMedia and
    // before the locking rules, which test for 'P'.
    if (editando()) {
        const QString tipo = item("TIPO_UNIDADE_MEDIDA").toString();
        if (tipo == u"UN") poe("TIPO_UNIDADE_MEDIDA", u"U"_s);
        else if (tipo == u"KG") poe("TIPO_UNIDADE_MEDIDA", u"P"_s);
    }
    // Needs the warehouse, sequencial_produto and the rewritten unit code from the steps above,
    // since all three enter the average.
    CalculaMedia();

    // Locking by the order's state: closed or derived, re-invoicing, or open.
    EntradaAbertura a;
    a.fechado = pedido.valor("FECHADO").toInt();
    a.derivado = !platform::isNull(pedido.valor("SEQUENCIAL_PEDIDO_ORIGEM"));
    // An order opened from the 'BO' origin counts as re-invoicing at once, and the || then skips
    // the query. For other origins the order must appear among the re-invoiced orders of a return;
    // isValid is true only when such a row was found.
    a.refaturamento = pedido.lista.origem == u"BO"
                      || banco.scalar(uR"(SELECT 1 FROM tulva_ven.devolucao_pedido d
                                           JOIN tulva_ven.devolucao_pedido_refaturado r ON r.id_devolucao_pedido = d.id_devolucao_pedido
                                          WHERE r.sequencial_pedido = :pedido LIMIT 1)"_s,
                                      {{u"pedido"_s, pedido.valor("SEQUENCIAL_PEDIDO")}}).isValid();
    a.quilos = item("TIPO_UNIDADE_MEDIDA").toString() == u"P";
    a.travaQuantidade = item("TRAVA_QTDE_ITEM_REFATURADO").toInt();
    a.simplificada = pedido.lista.ProcessoSimplificadoExpedicaoManual != 0;
    const BloqueioAbertura b = AberturaItem(a);
    Codigo_Produto->setEnabled(b.produto);
    B_Produto->setEnabled(b.produto);
    dbRgTipoUnidadeMedida->setEnabled(b.unidade);
    AdrockDBRadioGroup2->setEnabled(b.modo);
    DBEdit2->setEnabled(b.quantidade);
    edtQtdeExpedido->setEnabled(b.quantidade);
    // The rule may give no answer for the price. An empty optional leaves the box as it was, which
    // is different from an answer of false, which locks it.
    if (b.preco) DBEdit3->setEnabled(*b.preco);
    pnlRefaturamento->setVisible(b.painelRefaturamento);

    if (editando()) Quantidade = item("QUANTIDADE").toDouble();
    ComissaoAbertura();
    vVisualizaCriterioFat = banco.scalar(u"SELECT habilita_criterio_faturamento FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                         {{u"empresa"_s, empresa}}).toInt();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), vVisualizaCriterioFat == 1);
    lb_descricao_preco->setText(u"-"_s);
    // Kept for the whole opening: the product and quantity exits hand it to the rules that decide
    // whether a price may be proposed. It is read for the table that ConfiguraTabelaPrecoItem
    // settled on.
    AlteraPreco = PermiteAlterarPreco(vSequencialTabelaPreco);
    PnlItemPedidoCampanhaFIFO->setVisible(item("ID_CAMPANHA_FIFO").toDouble() > 0);
    // The || binds tighter than the ?:, so a new item is 'UN' whatever its unit field holds. A
    // stored one is 'UN' only for 'U' and 'KG' for the rest.
    vUnidadeMedida = inserindo() || item("TIPO_UNIDADE_MEDIDA").toString() == u"U" ? u"UN"_s : u"KG"_s;
    // Must come before Estoque_Vendas: that method returns at once while the commercial stock box
    // is hidden, and this call decides whether it is.
    MostraCaixasEstoque();
    if (inserindo()) {
        Q_Estoque_venda->close();
    } else {
        Estoque_Vendas(item("CODIGO_PRODUTO").toString());
        pedido.Q_Item_Pedido->field(u"QUANTIDADE"_s).displayFormat = u"###,###,##0.000"_s;
    }
    // An item already stored keeps its product and unit kind.
    const bool simplificada = pedido.lista.ProcessoSimplificadoExpedicaoManual != 0;
    // For the product box, its button and the two groups, this step overrides what AberturaItem
    // answered above. Moving it earlier would let that answer win, and a stored item could then
    // have its product or unit changed.
    if (editando()) {
        for (QWidget* w : std::initializer_list<QWidget*>{dbRgTipoUnidadeMedida, AdrockDBRadioGroup2, Codigo_Produto, B_Produto})
            w->setEnabled(false);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{dbRgTipoUnidadeMedida, Codigo_Produto, B_Produto}) w->setEnabled(true);
        AdrockDBRadioGroup2->setEnabled(!simplificada);
    }
    // Opens the window for saving again. B_GravaClick does nothing while Gravou is true, so
    // without this reset the next item shown in the same window could not be saved.
    Gravou = false;
    pnlProdutoCliente->setVisible(pedido.vExigeInfPedidoCompraXML == 1);
    pnlItemPedidoQtdeAuxiliar->setVisible(pedido.vExigeInfQtdeAuxiliar == 1 && item("MODO_EMBARQUE").toString() == u"B");
    // Runs after the general locking because it works from the order's situation and origin and
    // can close whole pages. The campaign locks below come later still, so they hold over what it
    // enables.
    HabilitaAlteracaoItem();
    // An item of a FIFO campaign keeps the campaign's price, and a closed order its quantity.
    if (item("ID_CAMPANHA_FIFO").toDouble() > 0) {
        DBEdit3->setEnabled(false);
        edtI_CamanhaFIFO->setEnabled(false);
        B_Campanha->setEnabled(false);
        if (a.fechado == 1) DBEdit2->setEnabled(false);
    }
    // Settles the expedition mode by the user's right, replacing what the steps above left in the
    // group. The expedition pages are opened after it and so find the final state of these
    // controls.
    HabilitaFormaExpedicao();
    expedicao->Abertura();
    // For a stored item the product box is locked, so typing starts at the quantity, unless one of
    // the steps above has locked that as well.
    if (editando() && DBEdit2->isEnabled()) DBEdit2->setFocus(Qt::OtherFocusReason);
}

// Works out the average weight of a unit, or the units of a kilo item, from what has been shipped
// and from the product's weights. It gathers the inputs, leaves the arithmetic to
// orders::CalculaMedia and keeps the result in xPeso, MediaQuantidade and MediaPeso. Valor_Total
// and BuscaPrecoItem read these, so a change of product, unit or quantity needs this call before
// them.
void TF_DigitacaoPedidoDetalheProduto::CalculaMedia()
{
    platform::Connection& banco = pedido.banco();
    // The sums have no GROUP BY, so the statement returns exactly one row even when the item is
    // not stored yet, with 0 in both columns. That is why row 0 is read without checking rowCount.
    const platform::Result r = banco.exec(uR"(
        SELECT coalesce(sum(coalesce(quantidade_peso, 0)), 0), coalesce(sum(coalesce(quantidade_expedido, 0)), 0)
          FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :item)"_s,
                                          {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}});
    EntradaMedia e;
    e.pesoExpedido = r.value(0, 0).toDouble();
    e.unidadesExpedidas = r.value(0, 1).toDouble();
    e.expedido = item("EXPEDIDO_ITEM").toInt() == 1;
    // Accepts both spellings of the unit kind, since a row may still hold 'UN' when FormShow has
    // not rewritten it, which it does only in the edit state.
    e.unidade = item("TIPO_UNIDADE_MEDIDA").toString() == u"U" || item("TIPO_UNIDADE_MEDIDA").toString() == u"UN";
    e.codigoUnidadeMedida = item("CODIGO_UNIDADE_MEDIDA").toString();
    e.quantidade = item("QUANTIDADE").toDouble();
    // Looked up by sequencial_produto, the member, and not by the item's field. The member is
    // refreshed by FormShow and by Codigo_ProdutoExit; with no matching product the scalar gives
    // no value and the weight becomes 0.
    e.pesoLiquido = banco.scalar(u"SELECT peso_liquido FROM tulva_ven.produto WHERE sequencial_produto = :produto"_s,
                                 {{u"produto"_s, sequencial_produto}}).toDouble();
    // A company selling from reserved stock weighs a unit by its boxes' average in the warehouse.
    platform::Query* parametros = pedido.lista.Q_Parametros;
    // The parameter is optional three times over: there may be no parameter query, it may be
    // closed, or it may lack the column. Each of these counts as not selling from reserved stock.
    const platform::Field* reservado = parametros && parametros->active() ? parametros->findField(u"UTILIZA_ESTOQUE_RESERVADO"_s) : nullptr;
    e.estoqueReservado = reservado && reservado->asInteger() == 1;
    if (e.estoqueReservado) {
        const QVariant medio = banco.scalar(uR"(SELECT tulva_ven_pkg_item_pedido.peso_medio(CAST(:produto AS numeric),
                                                   CAST(:empresa AS numeric), CAST(localtimestamp AS timestamp), CAST(:almoxarifado AS numeric)))"_s,
                                            {{u"produto"_s, sequencial_produto}, {u"empresa"_s, pedido.valor("CODIGO_EMPRESA")},
                                             {u"almoxarifado"_s, Codigo_Almoxarifado}});
        // A null average leaves pesoMedio at its initial value, so the calculation can tell that
        // the warehouse gave no average instead of receiving a 0 read from null.
        if (!platform::isNull(medio)) e.pesoMedio = medio.toDouble();
    }
    // The orders:: prefix is needed: inside this class the plain name finds this member function
    // first and hides the free function of the same name. Valor_Total, VerificaExpedicao and other
    // methods here use it for the same reason.
    const Media m = orders::CalculaMedia(e);
    xPeso = m.xPeso;
    MediaQuantidade = m.mediaQuantidade;
    MediaPeso = m.mediaPeso;
    lbDescMedia->setText(m.descricao);
    lbMedia->setText(m.texto);
}

// Recalculates the item's total from price, quantity, unit kind, discount and average weight, and
// stores it in VALOR_TOTAL. The average is refreshed first because xPeso goes into the
// calculation; with the order reversed, the total would be based on the weight from before the
// last change.
void TF_DigitacaoPedidoDetalheProduto::Valor_Total()
{
    CalculaMedia();
    EntradaValorTotal e;
    e.valorUnitario = item("VALOR_UNITARIO").toDouble();
    e.quantidade = item("QUANTIDADE").toDouble();
    e.quilos = item("TIPO_UNIDADE_MEDIDA").toString() == u"P";
    e.codigoUnidadeMedida = item("CODIGO_UNIDADE_MEDIDA").toString();
    e.xPeso = xPeso;
    e.desconto = item("DESCONTO").toDouble();
    // True only when both settings match: the company's country setting equals 5860 and the first
    // foreign currency equals IndiceDolarTabela. The second setting is not read when the first
    // already fails.
    e.moedaEstrangeira = frame::LeConfig(pedido.banco(), u"codigo_pais_empresa"_s).toDouble() == 5860
                         && frame::LeConfig(pedido.banco(), u"moeda_estrangeira1"_s).toDouble() == TF_DigitacaoPedidoDetalhe::IndiceDolarTabela;
    poe("VALOR_TOTAL", orders::Valor_Total(e));
}

// Compares the new quantity with what was already shipped of this item, in the item's own measure:
// shipped units for 'U', shipped weight for other kinds. An item without a stored row sums to 0.
// If the rule objects, its text is thrown as platform::Error, so the caller's remaining steps,
// such as a new price, do not run.
void TF_DigitacaoPedidoDetalheProduto::VerificaExpedicao()
{
    const bool unidade = item("TIPO_UNIDADE_MEDIDA").toString() == u"U";
    const QVariant expedida = pedido.banco().scalar(
        unidade ? u"SELECT coalesce(sum(coalesce(quantidade_expedido, 0)), 0) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :item"_s
                : u"SELECT coalesce(sum(coalesce(quantidade_peso, 0)), 0) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :item"_s,
        {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}});
    if (const auto erro = orders::VerificaExpedicao(expedida.toDouble(), item("QUANTIDADE").toDouble(), pedido.lista.origem))
        throw platform::Error(*erro);
}

// Combines three facts: whether the company restricts the expedition mode, whether the database
// user is on the company's list, and the block value carried by the order. The list is queried
// only when the restriction is 1; otherwise listado is simply false. User names are compared in
// upper case on both sides.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarFormaExpedicao()
{
    platform::Connection& banco = pedido.banco();
    const QVariant empresa = pedido.valor("CODIGO_EMPRESA");
    const int bloqueia = banco.scalar(u"SELECT bloqueia_forma_expedicao FROM tulva_ven.parametros WHERE codigo_empresa = :empresa"_s,
                                      {{u"empresa"_s, empresa}}).toInt();
    const bool listado = bloqueia == 1
                         && banco.scalar(uR"(SELECT 1 FROM tulva_ven.usuario_forma_expedicao
                                              WHERE codigo_empresa = :empresa AND upper(usuario) = upper(tulva.usuario_banco()))"_s,
                                         {{u"empresa"_s, empresa}}).isValid();
    return orders::PermiteAlterarFormaExpedicao(bloqueia, listado, pedido.valor("BLOQUEIA_FORMA_EXPEDICAO").toDouble());
}

// The simplified process closes the group without asking about rights, because the && stops before
// the queries. Codigo_ProdutoExit calls this on its normal way out and for an empty code, so the
// group's state follows the user's right again once the product step is over.
void TF_DigitacaoPedidoDetalheProduto::HabilitaFormaExpedicao()
{
    const bool simplificada = pedido.lista.ProcessoSimplificadoExpedicaoManual != 0;
    AdrockDBRadioGroup2->setEnabled(!simplificada && PermiteAlterarFormaExpedicao());
}

// Applies the rule for orders that may no longer be changed freely. Each part of the answer is
// optional, and an empty part leaves its controls as the earlier steps of FormShow set them. The
// general page is not among the pages switched here; its controls are locked one by one elsewhere.
void TF_DigitacaoPedidoDetalheProduto::HabilitaAlteracaoItem()
{
    EntradaAlteracaoItem e;
    e.origem = pedido.lista.origem;
    e.situacaoPed = platform::textOf(pedido.valor("SITUACAO_PED"));
    e.alterarPedido = pedido.alterarPedido();
    // Uses isHidden and not isVisible because a widget whose window is not on screen is never
    // visible, while isHidden only tells whether the panel itself was hidden.
    e.notaDevolucao = pedido.pnlNotaDevolucao && !pedido.pnlNotaDevolucao->isHidden();
    const AlteracaoItem r = orders::HabilitaAlteracaoItem(e);
    if (r.novo) B_Novo->setEnabled(*r.novo);
    if (r.grava) B_Grava->setEnabled(*r.grava);
    if (r.paginas)
        for (QWidget* w : std::initializer_list<QWidget*>{TabSheet3, tabObs, Panel_ToolBar}) frame::HabilitaControles(w, *r.paginas);
    // Stays after the loop so that the window can still be left when the rule locks the tool bar.
    B_Sair->setEnabled(true);
    if (r.modoBloqueado) AdrockDBRadioGroup2->setEnabled(false);
}

// Picks the box to return to before a message: the product for a new item, the quantity for a
// stored one, and none in another state. A box that is locked or not on screen is left alone.
void TF_DigitacaoPedidoDetalheProduto::FocaEditAposMensagem()
{
    QWidget* alvo = inserindo() ? static_cast<QWidget*>(Codigo_Produto) : editando() ? static_cast<QWidget*>(DBEdit2) : nullptr;
    if (alvo && alvo->isEnabled() && alvo->isVisible()) alvo->setFocus(Qt::OtherFocusReason);
}

// Turns a typed product code into a complete proposal. It looks the product up in the current
// price table, checks the agent's line and the material's block, publishes the product's numbers,
// then reopens quota and campaign, proposes price and commission and refreshes the stock. The
// refusing checks come before sequencial_produto changes, so a refused code does not reach the
// quota or the price search.
void TF_DigitacaoPedidoDetalheProduto::Codigo_ProdutoExit()
{
    Q_Disponibilidade->close();
    const QString codigo = Codigo_Produto->text().trimmed();
    // An empty box proposes no commission: a product's missing commission would refuse leaving it.
    // Without a product no campaign applies.
    if (codigo.isEmpty()) {
        DisponibilidadeCampanha(codigo);
        HabilitaFormaExpedicao();
        return;
    }
    platform::Connection& banco = pedido.banco();
    New_produto = item("CODIGO_PRODUTO").toString();
    const double tabela = vSequencialTabelaPreco;
    // Only a table by condition ('CO') compares the payment condition. In other cases the flag is
    // false and the NOT in the statement makes that test pass for every price row.
    const bool porCondicao = pedido.valor("TIPO_PRECO").toString() == u"CO";
    // The product must be priced in the item's table (of the order's condition for a table by
    // condition; among the return note's materials for an order with one).
    const platform::Result p = banco.exec(uR"(
        SELECT pr.sequencial_produto, pr.descricao, pr.sequencial_linha, pr.tipo_unidade_expedicao, pr.forma_expedicao_padrao,
               coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) AS codigo_unidade_medida, um.descricao AS desc_unidade_produto,
               m.tipo_material, pr.codigo_material, pr.permite_carregar_producao_dia, pr.tipo_classificacao
          FROM tulva_ven.produto pr
          JOIN tulva_ven.item_preco ip ON ip.sequencial_produto = pr.sequencial_produto AND ip.sequencial_tabela_preco = :tabela
          LEFT JOIN tulva_mat.unidade_medida um ON um.codigo_unidade_medida = pr.codigo_unidade_medida
          LEFT JOIN tulva_mat.material m ON m.codigo_material = pr.codigo_material
         WHERE pr.codigo_produto = CAST(:codigo AS numeric)
           AND (NOT :por_condicao OR ip.sequencial_condicao_pagamento = :condicao)
           AND (coalesce(CAST(:nota AS numeric), 0) = 0
                OR pr.codigo_material IN (SELECT e.codigo_material FROM tulva_mat.item_entrada e
                                           WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric)))
         LIMIT 1)"_s,
                                          {{u"tabela"_s, tabela}, {u"codigo"_s, codigo}, {u"por_condicao"_s, porCondicao},
                                           {u"condicao"_s, pedido.valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                           {u"nota"_s, pedido.valor("NOTA_DEVOLUCAO")}});
    // Nothing returns after the message, yet the lines below read row 0 of the result. They depend
    // on MostraRecusa leaving the method; AvisaRecusa, used further down, comes back and is
    // followed by an explicit return.
    if (p.rowCount() == 0) {
        poe("CODIGO_PRODUTO", QVariant());
        poe("NOME", QVariant());
        Codigo_Produto->setFocus(Qt::OtherFocusReason);
        frame::MostraRecusa(this, {u"Este produto não pertence à tabela de preço selecionada ! "_s, {}, u"Codigo_Produto"_s,
                                   QMessageBox::Warning, {}});
    }
    // A null note reads as 0, so an order without a return note passes here. With a note, the item
    // keeps its own expedition mode and unit and does not take the product's defaults.
    const bool semNota = pedido.valor("NOTA_DEVOLUCAO").toDouble() <= 0;
    // The defaults are taken only for a new item whose code really changed. Tabbing again through
    // the same code, with Old_produto equal to codigo, keeps a mode or unit the user has chosen in
    // the meantime.
    if (inserindo() && codigo != Old_produto && semNota) {
        const ModoEmbarqueProduto modo =
            ModoEmbarqueNovoProduto(p.value(0, u"tipo_material"_s).toString(), pedido.lista.ProcessoSimplificadoExpedicaoManual != 0,
                                    false, p.value(0, u"forma_expedicao_padrao"_s).toString());
        if (modo.grupoBloqueado) AdrockDBRadioGroup2->setEnabled(false);
        poe("MODO_EMBARQUE", modo.modo);
        poe("DESC_UNIDADE_PRODUTO", p.value(0, u"desc_unidade_produto"_s));
        const QString tipo = p.value(0, u"tipo_unidade_expedicao"_s).toString();
        // A product without an expedition unit is sold by unit: an empty value becomes 'U', while
        // a 'P' is taken as it is.
        poe("TIPO_UNIDADE_MEDIDA", tipo.isEmpty() ? u"U"_s : tipo);
        poe("CODIGO_UNIDADE_MEDIDA", p.value(0, u"codigo_unidade_medida"_s));
    }
    // The product's line must be released to the order's agent.
    const bool linhaLiberada = banco.scalar(uR"(SELECT 1 FROM tulva_ven.linha_representante
                                                 WHERE sequencial_linha = :linha AND codigo_representante = :agente)"_s,
                                            {{u"linha"_s, p.value(0, u"sequencial_linha"_s)},
                                             {u"agente"_s, pedido.valor("CODIGO_REPRESENTANTE")}})
                                   .isValid();
    if (!linhaLiberada) {
        frame::AvisaRecusa(this, {u"Este produto pertence a uma linha que não está liberada para o agente.\rVerifique as preferências "
                                  u"do cadastro do agente."_s,
                                  {}, u"Codigo_Produto"_s, QMessageBox::Warning, {}});
        poe("CODIGO_PRODUTO", QVariant());
        return;
    }
    // Unlike the defaults above, this also applies with a return note: whenever the code differs
    // from Old_produto, the same-day production flag is taken from the new product.
    if (Old_produto != codigo) {
        poe("PERMITE_CARREGAR_PRODUCAO_DIA", p.value(0, u"permite_carregar_producao_dia"_s));
        // Only a 'CCO' product has a destination market: another product drops the one chosen.
        if (p.value(0, u"tipo_classificacao"_s).toString() != u"CCO") {
            poe("ID_DESTINO_ABATE", QVariant());
            poe("DESCRICAO_DESTINO_ABATE", QVariant());
        }
    }
    poe("NOME", p.value(0, u"descricao"_s));
    // A material whose newest block row is 'B' cannot be sold.
    const QString bloqueio = banco.scalar(uR"(SELECT tipo FROM tulva_mat.historico_bloqueio_material
                                                WHERE codigo_material = :material ORDER BY data DESC LIMIT 1)"_s,
                                          {{u"material"_s, p.value(0, u"codigo_material"_s)}})
                                 .toString();
    if (bloqueio == u"B")
        frame::MostraRecusa(this, {u"Não é possível realizar esta operação com um material bloqueado"_s, {}, u"Codigo_Produto"_s,
                                   QMessageBox::Warning, u"Material bloqueado"_s});
    // These numbers are set before the proposal because BuscaPrecoItem passes both to the price
    // search and ignores its code argument. If they came after it, the price would be that of the
    // previous product.
    pedido.sequencial_linha = p.value(0, u"sequencial_linha"_s).toDouble();
    sequencial_produto = p.value(0, u"sequencial_produto"_s).toDouble();
    poe("SEQUENCIAL_PRODUTO", sequencial_produto);
    AbreDisponibilidade();
    // Has to precede the price: when no campaign fits the new product it clears ID_CAMPANHA_FIFO,
    // and BuscaPrecoItem would otherwise still offer the old campaign's price.
    DisponibilidadeCampanha(codigo);
    // Collects what decides whether the price is replaced: new or stored item, the table's
    // permission, the order's discount condition, the old and new codes and whether the price is
    // still empty. PropoePrecoNoProduto takes the decision, so a price already typed is
    // overwritten only when that rule says so.
    MomentoProposta m;
    m.qtdeNegociadaPorItem = pedido.lista.vQtdeNegociadaPorItem;
    m.novo = inserindo();
    m.alteraPreco = AlteraPreco;
    m.condicaoDescontoAcrescer = platform::valueOrZero(pedido.valor("CONDICAO_DESCONTO_ACRESCER"));
    m.codigoGravado = Old_produto;
    m.codigoAtual = codigo;
    m.valorVazio = platform::valueOrZero(item("VALOR_UNITARIO")) == 0;
    if (PropoePrecoNoProduto(m)) poe("VALOR_UNITARIO", BuscaPrecoItem(codigo));
    ComissaoProduto();
    Estoque_Vendas(codigo);
    CodigoProdutoClienteAnterior();
    HabilitaFormaExpedicao();
}

// Serves the quantity, the auxiliary quantity and the shipped units alike. The shipped amount is
// checked on each exit, but price and total are worked out again only when the quantity differs
// from the one noted on entry. Going from 10 to 12 reprices; entering at 10 and leaving at 10 does
// not, so a price typed by hand survives.
void TF_DigitacaoPedidoDetalheProduto::DBEdit2Exit()
{
    VerificaExpedicao();
    New_quantidade = item("QUANTIDADE").toDouble();
    if ((editando() || inserindo()) && Old_quantidade != New_quantidade) {
        MomentoProposta m;
        m.qtdeNegociadaPorItem = pedido.lista.vQtdeNegociadaPorItem;
        m.novo = inserindo();
        m.alteraPreco = AlteraPreco;
        m.condicaoDescontoAcrescer = platform::valueOrZero(pedido.valor("CONDICAO_DESCONTO_ACRESCER"));
        // A missing price and a price of 0 are treated alike as empty, because valueOrZero turns
        // null into 0.
        m.valorVazio = platform::valueOrZero(item("VALOR_UNITARIO")) == 0;
        m.exigeInfQtdeAuxiliar = pedido.vExigeInfQtdeAuxiliar;
        const QString codigo = item("CODIGO_PRODUTO").toString();
        if (PropoePrecoNaQuantidade(m)) poe("VALOR_UNITARIO", BuscaPrecoItem(codigo));
        // A campaign item is priced again: the campaign's price wins.
        if (item("ID_CAMPANHA_FIFO").toDouble() != 0) poe("VALOR_UNITARIO", BuscaPrecoItem(codigo));
        // Comes after both proposals so that the total uses the price that finally stands.
        Valor_Total();
    }
    // Moves the reference forward, so a second call for the same change, for instance while
    // saving, finds equal quantities and does not price the item again.
    Old_quantidade = New_quantidade;
}

// Decides which price table the item uses. Without the multi-table setting it is the order's table
// and the combo stays hidden. With it, the combo lists the tables open to the order: a new item
// starts on one of them and a stored item keeps its own. The result is left in
// vSequencialTabelaPreco, which product check, search window and price search share.
void TF_DigitacaoPedidoDetalheProduto::ConfiguraTabelaPrecoItem()
{
    vMultiTabelaAppPedido = frame::LeConfig(pedido.banco(), u"multi_tabela_app_pedido"_s).toInt() == 1;
    pnlTabelaPreco->setVisible(vMultiTabelaAppPedido);
    Q_TabelaPreco->close();
    const double tabelaPedido = platform::valueOrZero(pedido.valor("SEQUENCIAL_TABELA_PRECO"));
    // Set before the early return, so that the order's table also applies when the setting is off
    // or when the list turns out to be empty.
    vSequencialTabelaPreco = tabelaPedido;
    if (!vMultiTabelaAppPedido) return;
    // The tables the order may take (the customer's, else the agent's), of the order's unit
    // variation and, on a table by unit sold, of its kind of negotiated quantity.
    const TF_DigitacaoPedidoDetalhe::SqlTabelaPreco tabelas = pedido.alimentaSqlTabelaPreco(u"P"_s);
    const bool porUnidadeVendida = platform::valueOrZero(pedido.valor("VARIACAO_UNIDADE_VENDIDA")) == 1;
    // The order detail's statement is wrapped as a subquery, so the filters can name its result
    // columns whatever joins it contains. Its own parameters are bound again below together with
    // the added ones, because clearParams has dropped the earlier set.
    QString sql = u"SELECT TMP.* FROM ("_s + tabelas.sql + u") TMP WHERE TMP.VARIACAO_UNIDADE_VENDIDA = :VARIACAO_UNIDADE_VENDIDA"_s;
    if (porUnidadeVendida) sql += u" AND TMP.TIPO_QTDE_NEGOCIADA = :TIPO_QTDE_NEGOCIADA"_s;
    Q_TabelaPreco->setSql(sql);
    Q_TabelaPreco->clearParams();
    for (const platform::Param& p : tabelas.parametros.items()) Q_TabelaPreco->bind(p.name, p.value);
    Q_TabelaPreco->bind(u"VARIACAO_UNIDADE_VENDIDA"_s, pedido.valor("VARIACAO_UNIDADE_VENDIDA"));
    if (porUnidadeVendida) Q_TabelaPreco->bind(u"TIPO_QTDE_NEGOCIADA"_s, pedido.valor("TIPO_QTDE_NEGOCIADA"));
    Q_TabelaPreco->open();
    // Only a new item may choose its table; a stored item shows its table but cannot change it.
    cmbTabelaPreco->setEnabled(inserindo());
    if (inserindo()) {
        // A new item starts on the order's table, or the first listed when the order's is not.
        if (Q_TabelaPreco->isEmpty()) return;
        // Example: with tables 3, 5 and 8 listed and the order on 5, the item starts on 5. If the
        // order is on 9, the cursor goes to the first row and the item starts on 3. The number
        // taken is also written to the item, so the row and the member agree.
        if (!Q_TabelaPreco->locate(u"SEQUENCIAL_TABELA_PRECO"_s, tabelaPedido)) Q_TabelaPreco->first();
        vSequencialTabelaPreco = Q_TabelaPreco->field(u"SEQUENCIAL_TABELA_PRECO"_s).asFloat();
        poe("SEQUENCIAL_TABELA_PRECO", vSequencialTabelaPreco);
    } else {
        // A stored item keeps the table it was priced in (the item query gives the order's when
        // it has none), also when that table is no longer listed.
        const double propria = platform::valueOrZero(item("SEQUENCIAL_TABELA_PRECO"));
        if (propria != 0) vSequencialTabelaPreco = propria;
        cmbTabelaPreco->reload();
    }
}

// Takes a newly chosen table, both from the list and on leaving the combo. Choosing 8 while 5 is
// in use makes 8 current and clears the product; when the combo is left afterwards, 8 equals 8 and
// the method returns. An empty choice changes nothing.
void TF_DigitacaoPedidoDetalheProduto::cmbTabelaPrecoTroca(bool fechouLista)
{
    const QVariant escolhida = cmbTabelaPreco->keyValue();
    if (platform::isNull(escolhida) || escolhida.toDouble() == vSequencialTabelaPreco) return;
    vSequencialTabelaPreco = escolhida.toDouble();
    // The product was checked against the table left behind: it is keyed again.
    poe("CODIGO_PRODUTO", QVariant());
    poe("NOME", QVariant());
    if (fechouLista) Codigo_ProdutoExit();
    // The refusal has already been shown by validaTabelaPrecoItem, so Abort only stops the caller
    // and carries no text of its own.
    if (!validaTabelaPrecoItem(vSequencialTabelaPreco)) throw platform::Abort();
}

// Finds the price to propose from the table's line for product, weight, expected quantity and
// campaign. It returns the price but does not store it; the callers write VALOR_UNITARIO. As side
// effects it sets v_preco_tabela and the description beside the price, and may refresh the
// average.
double TF_DigitacaoPedidoDetalheProduto::BuscaPrecoItem(const QString& codigoProduto)
{
    Q_UNUSED(codigoProduto); // the product is the one the form keyed (sequencial_produto)
    lb_descricao_preco->clear();
    const bool quilos = item("TIPO_UNIDADE_MEDIDA").toString() == u"P" || item("TIPO_UNIDADE_MEDIDA").toString() == u"KG";
    // The average's number as the label shows it: the units of a kilo item, else the unit's weight.
    const auto media = [&] { return quilos ? static_cast<double>(MediaQuantidade) : xPeso; };
    if (media() <= 0) CalculaMedia();
    // The total of all items is read only from an open query with rows; otherwise 0 is passed. The
    // unit kind is reduced to 'P' or 'U' here, so 'KG' is treated as kilos and the rule sees just
    // two values.
    const QuantidadesPreco q = QuantidadesBuscaPreco(
        pedido.lista.vExibirQtdeNegociadaMixProduto,
        pedido.Q_Item_Pedido->active() && !pedido.Q_Item_Pedido->isEmpty() ? pedido.Q_Item_Pedido->field(u"TOTAL_QUANTIDADE_ITEM"_s).asFloat() : 0,
        platform::valueOrZero(pedido.valor("QUANTIDADE_PREVISTA")), quilos ? u"P"_s : u"U"_s, platform::valueOrZero(item("QUANTIDADE")),
        media());
    const std::optional<LinhaPreco> l = pedido.BuscaPrecoTabela(pedido.ParametrosLinhaPreco(
        vSequencialTabelaPreco, sequencial_produto, pedido.lista.Q_Empresa->field(u"CODIGO_EMPRESA"_s).value(), pedido.sequencial_linha,
        q.peso, q.quantidadePrevista, item("SEQUENCIAL_ITEM_PEDIDO"), item("ID_CAMPANHA_FIFO")));
    // When the search finds no line, an empty LinhaPreco goes through the same choice, so the
    // label and v_preco_tabela are still reset and do not keep the last product's values.
    const PrecoProposto p = EscolhePrecoItem(l.value_or(LinhaPreco{}));
    v_preco_tabela = p.precoTabela;
    lb_descricao_preco->setText(p.rotulo);
    // A campaign item is proposed its campaign's price.
    if (l && item("ID_CAMPANHA_FIFO").toDouble() > 0 && l->PRECO_FIFO > 0) return Arredonda4(l->PRECO_FIFO);
    return p.preco;
}

// Tells whether prices from this table may be changed by hand. A table without a type, or whose
// type leaves the setting null, counts as 1 through the coalesce, and an unknown table is allowed
// as well. Only a stored value other than 1, such as 0, forbids the change.
bool TF_DigitacaoPedidoDetalheProduto::PermiteAlterarPreco(double tabela)
{
    const platform::Result r = pedido.banco().exec(
        uR"(SELECT coalesce(tt.permitir_alterar_preco, 1) FROM tulva_ven.tabela_preco t
              LEFT JOIN tulva_ven.tipo_tabela tt ON tt.id_tipo_tabela = t.id_tipo_tabela
             WHERE t.sequencial_tabela_preco = :tabela)"_s,
        {{u"tabela"_s, tabela}});
    return r.rowCount() == 0 || r.value(0, 0).toInt() == 1;
}

// Shows the refusal, if there is one, and returns false, leaving it to the caller to stop.
// RecusaTabelaPrecoItem gives the same verdict without a message.
bool TF_DigitacaoPedidoDetalheProduto::validaTabelaPrecoItem(double tabela)
{
    if (const auto recusa = RecusaTabelaPrecoItem(tabela)) {
        frame::AvisaRecusa(this, *recusa);
        return false;
    }
    return true;
}

// Reads all facts about the table at once and returns the refusal, or nothing when the order may
// use the table. The result is read by position, 0 to 6, so a column added or moved in the SELECT
// must be followed in the reads below. Ownership is settled first by TabelaPertencePedido and then
// judged together with condition and situation.
std::optional<frame::Recusa> TF_DigitacaoPedidoDetalheProduto::RecusaTabelaPrecoItem(double tabela)
{
    // The order's condition admitted by the table's number, the newest occurrence of the
    // table, and whose table it is (the customer's; the agent's while the customer has none;
    // with decentralised tables only the order's company's), in one statement.
    const platform::Result r = pedido.banco().exec(uR"(/*PRG# 270*/
SELECT tulva_ven.condicao_valida_tabela(t.numero_tabela, CAST(:condicao AS numeric)) AS condicao_valida,
       (SELECT o.situacao FROM tulva_ven.ocorrencia_tabela_preco o WHERE o.sequencial_tabela_preco = t.sequencial_tabela_preco
         ORDER BY o.data DESC LIMIT 1) AS situacao,
       EXISTS (SELECT 1 FROM tulva_ven.tabela_preco_representante tr
                WHERE tr.sequencial_tabela_preco = t.sequencial_tabela_preco AND tr.codigo_representante = :agente) AS do_agente,
       EXISTS (SELECT 1 FROM tulva_fin.cliente_tabela_preco ct WHERE ct.codigo_cliente = :cliente) AS cliente_tem_tabelas,
       EXISTS (SELECT 1 FROM tulva_fin.cliente_tabela_preco ct
                WHERE ct.codigo_cliente = :cliente AND ct.sequencial_tabela_preco = t.sequencial_tabela_preco) AS do_cliente,
       coalesce(pa.tabela_preco_descentralizada, 0) = 1 AS descentralizada,
       t.codigo_empresa IS NOT DISTINCT FROM CAST(:empresa AS numeric) AS da_empresa
  FROM tulva_ven.tabela_preco t
  LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = :empresa
 WHERE t.sequencial_tabela_preco = :tabela)"_s,
                                                   {{u"tabela"_s, tabela},
                                                    {u"condicao"_s, pedido.valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                                    {u"agente"_s, pedido.valor("CODIGO_REPRESENTANTE")},
                                                    {u"cliente"_s, pedido.valor("CODIGO_CLIENTE")},
                                                    {u"empresa"_s, pedido.valor("CODIGO_EMPRESA")}});
    LeituraTabelaItem l;
    // An unknown table leaves the reading at its initial values, and ValidaTabelaPrecoItem decides
    // on those; there is no separate message here.
    if (r.rowCount() > 0) {
        l.condicaoValida = r.value(0, 0).toBool();
        l.situacao = platform::textOf(r.value(0, 1));
        DonoTabelaPreco d;
        d.doRepresentante = r.value(0, 2).toBool();
        d.clienteTemTabelas = r.value(0, 3).toBool();
        d.doCliente = r.value(0, 4).toBool();
        d.descentralizada = r.value(0, 5).toBool();
        d.daEmpresa = r.value(0, 6).toBool();
        l.pertence = TabelaPertencePedido(d);
    }
    return ValidaTabelaPrecoItem(l);
}

// True when the item's campaign belongs to the order's company, contains the product and covers
// the issue date. BETWEEN includes both ends and the cast drops the time, so an order issued late
// on the campaign's last day still counts. An empty code is bound as null, matches no product and
// gives false.
bool TF_DigitacaoPedidoDetalheProduto::CampanhaVigente(const QString& codigoProduto)
{
    return pedido.banco().scalar(uR"(/*PRG# 270*/
SELECT 1 FROM tulva_ven.campanha_fifo c
  JOIN tulva_ven.campanha_fifo_item ci ON ci.id_campanha_fifo = c.id_campanha_fifo
  JOIN tulva_ven.produto p ON p.sequencial_produto = ci.sequencial_produto AND p.codigo_produto = CAST(:codigo AS numeric)
 WHERE c.id_campanha_fifo = :campanha AND c.codigo_empresa = :empresa
   AND CAST(:emissao AS date) BETWEEN c.data_vigencia_inicial AND c.data_vigencia_final
 LIMIT 1)"_s,
                                 {{u"campanha"_s, item("ID_CAMPANHA_FIFO")}, {u"empresa"_s, pedido.valor("CODIGO_EMPRESA")},
                                  {u"codigo"_s, codigoProduto.trimmed().isEmpty() ? QVariant() : QVariant(codigoProduto.trimmed())},
                                  {u"emissao"_s, pedido.valor("DATA_EMISSAO")}})
        .isValid();
}

// Asks whether any current campaign fits the order's company, agent and table number together with
// this product, and shows the campaign row accordingly. It does not look at the campaign already
// typed; CampanhaVigente checks that one. An empty code only hides the row and skips the query.
void TF_DigitacaoPedidoDetalheProduto::DisponibilidadeCampanha(const QString& codigoProduto)
{
    if (codigoProduto.trimmed().isEmpty()) {
        PnlItemPedidoCampanhaFIFO->setVisible(false);
        return;
    }
    const bool existe = pedido.banco().scalar(uR"(/*PRG# 270*/
SELECT 1 FROM tulva_ven.campanha_fifo c
 WHERE c.codigo_empresa = :empresa AND CAST(:emissao AS date) BETWEEN c.data_vigencia_inicial AND c.data_vigencia_final
   AND EXISTS (SELECT 1 FROM tulva_ven.campanha_fifo_representante cr
                 JOIN tulva_fin.representante r ON r.codigo_representante = cr.codigo_representante
                 JOIN tulva_ven.entidade e ON e.id_entidade = r.id_entidade
                WHERE cr.id_campanha_fifo = c.id_campanha_fifo AND e.codigo_entidade = :entidade_agente)
   AND EXISTS (SELECT 1 FROM tulva_ven.campanha_fifo_tabela_preco ct
                 JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = ct.sequencial_tabela_preco
                WHERE ct.id_campanha_fifo = c.id_campanha_fifo AND t.numero_tabela = :numero_tabela)
   AND EXISTS (SELECT 1 FROM tulva_ven.campanha_fifo_item ci
                 JOIN tulva_ven.produto p ON p.sequencial_produto = ci.sequencial_produto
                WHERE ci.id_campanha_fifo = c.id_campanha_fifo AND p.codigo_produto = CAST(:codigo AS numeric))
 LIMIT 1)"_s,
                                              {{u"empresa"_s, pedido.valor("CODIGO_EMPRESA")},
                                               {u"emissao"_s, pedido.valor("DATA_EMISSAO")},
                                               {u"entidade_agente"_s, pedido.valor("CODIGO_ENTIDADE_REPRESENTANTE")},
                                               {u"numero_tabela"_s, pedido.valor("NUMERO_TABELA")},
                                               {u"codigo"_s, codigoProduto.trimmed()}})
                             .isValid();
    PnlItemPedidoCampanhaFIFO->setVisible(existe);
    if (existe) {
        // With a campaign on offer, the focus goes to its box, so the user meets it before the
        // quantity.
        if (edtI_CamanhaFIFO->isEnabled()) edtI_CamanhaFIFO->setFocus(Qt::OtherFocusReason);
    } else {
        // Without a fitting campaign the number is cleared, since the row is now hidden and a
        // campaign left from another product would go on influencing price and quota unseen.
        poe("ID_CAMPANHA_FIFO", QVariant());
    }
}

// Checks the campaign typed or picked. An empty one clears the description; a known and valid one
// fills in the description and proposes its price; a known one outside its dates or without this
// product is refused. An unknown number is refused only while the box can be used, because a
// hidden or locked box gives the user nowhere to correct it.
void TF_DigitacaoPedidoDetalheProduto::edtI_CamanhaFIFOExit()
{
    const double campanha = platform::valueOrZero(item("ID_CAMPANHA_FIFO"));
    const QString codigo = item("CODIGO_PRODUTO").toString();
    if (campanha != 0) {
        const QVariant descricao =
            frame::BuscaValor(pedido.banco(), u"TULVA_VEN.CAMPANHA_FIFO"_s, u"DESCRICAO"_s, u"ID_CAMPANHA_FIFO"_s, campanha);
        if (!platform::isNull(descricao)) {
            if (!CampanhaVigente(codigo))
                frame::MostraRecusa(this, {u"Data de vigência da campanha "_s + platform::textOf(item("ID_CAMPANHA_FIFO"))
                                               + u" está fora da data de emissão deste pedido!"_s,
                                           {}, u"edtI_CamanhaFIFO"_s, QMessageBox::Warning, {}});
            poe("DESCRICAO_CAMPANHA", descricao);
            poe("VALOR_UNITARIO", BuscaPrecoItem(codigo));
        } else if (edtI_CamanhaFIFO->isVisible() && edtI_CamanhaFIFO->isEnabled()) {
            poe("DESCRICAO_CAMPANHA", QVariant());
            frame::MostraRecusa(this, {u"Não foi localizado Campanha. Por favor verifique."_s, {}, u"edtI_CamanhaFIFO"_s,
                                       QMessageBox::Warning, {}});
        }
    } else {
        poe("DESCRICAO_CAMPANHA", u""_s);
    }
    // The quota query takes the campaign as a parameter, so its figures would be those of the
    // previous campaign without this reopening. It is skipped until a product is known.
    if (sequencial_produto > 0 && !codigo.trimmed().isEmpty()) AbreDisponibilidade();
}

// Lists the company's campaigns that contain the product and cover the issue date. Agent and price
// table are not tested here: DisponibilidadeCampanha already did so when it decided to show this
// row.
void TF_DigitacaoPedidoDetalheProduto::B_CampanhaClick()
{
    if (!B_Campanha->isEnabled() || !frame::F_PesquisaGlobal5) return;
    edtI_CamanhaFIFO->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal5& pesquisa = *frame::F_PesquisaGlobal5;
    pesquisa.setWindowTitle(u"Pesquisa Campanha FIFO"_s);
    // The search window is shared by the whole program. The guard gives it back its general title
    // on each way out, including a cancelled search and an exception.
    const auto titulo = qScopeGuard([&pesquisa] { pesquisa.setWindowTitle(u"Pesquisa"_s); });
    const QString codigo = item("CODIGO_PRODUTO").toString().trimmed();
    QVariant escolha;
    pesquisa.Open(uR"(/*PRG# 270*/
SELECT c.id_campanha_fifo AS "Código", c.descricao AS "Descrição", c.data_vigencia_inicial AS "Vigência Inicial",
       c.data_vigencia_final AS "Vigência Final"
  FROM tulva_ven.campanha_fifo c
 WHERE c.codigo_empresa = :empresa
   AND CAST(:emissao AS date) BETWEEN c.data_vigencia_inicial AND c.data_vigencia_final
   AND EXISTS (SELECT 1 FROM tulva_ven.campanha_fifo_item ci
                 JOIN tulva_ven.produto p ON p.sequencial_produto = ci.sequencial_produto
                WHERE ci.id_campanha_fifo = c.id_campanha_fifo AND p.codigo_produto = CAST(:codigo AS numeric))
 ORDER BY c.data_vigencia_inicial DESC, c.id_campanha_fifo DESC)"_s,
                  {{u"empresa"_s, pedido.valor("CODIGO_EMPRESA")},
                   {u"emissao"_s, pedido.valor("DATA_EMISSAO")},
                   {u"codigo"_s, codigo.isEmpty() ? QVariant() : QVariant(codigo)}},
                  1, escolha, QString(), frame::pgWordSearch, 3, 2);
    if (platform::isNull(escolha)) return;
    poe("ID_CAMPANHA_FIFO", escolha);
    edtI_CamanhaFIFO->reload();
    // A picked campaign takes the same path as a typed one. The box is reloaded first so that it
    // shows the number now in the row.
    edtI_CamanhaFIFOExit();
}

// Leaving the price ends the entry of an item when the commission box is not shown. Price and
// quantity must both be above 0: with a price of 8.50 and no quantity, only the total is refreshed
// and the window waits. DBEdit1Exit takes over this role when the commission is shown.
void TF_DigitacaoPedidoDetalheProduto::DBEdit3Exit()
{
    Valor_Total();
    // Typing goes on in the commission box when it shows; a re-invoicing entry saves by hand.
    if (pedido.lista.origem == u"BO" || !DBEdit1->isHidden()) return;
    if (item("VALOR_UNITARIO").toDouble() <= 0 || item("QUANTIDADE").toDouble() <= 0) return;
    // GravaENovo does nothing while the product box is locked, so the box first takes the state of
    // its search button. If that is locked too, no new item is started.
    if (!Codigo_Produto->isEnabled()) Codigo_Produto->setEnabled(B_Produto->isEnabled());
    // A complete item is saved as the price is left: a stored one closes the window, a new one
    // starts the next.
    if (gravando_) return;
    if (editando()) B_Grava->click();
    else GravaENovo(true);
}

// Fetches the description for the product named on the billing page. An unknown or empty code is
// not refused; it only clears the description, so one from an earlier code is not left standing.
void TF_DigitacaoPedidoDetalheProduto::DBEdit4Exit()
{
    const QVariant codigo = item("CODIGO_PRODUTO_FATURAMENTO");
    const platform::Result r = pedido.banco().exec(
        u"SELECT sequencial_produto, descricao FROM tulva_ven.produto WHERE codigo_produto = CAST(:codigo AS numeric) LIMIT 1"_s,
        {{u"codigo"_s, platform::isNull(codigo) ? QVariant() : QVariant(codigo.toString())}});
    poe("NOME_PRODUTO_FATURAMENTO", r.rowCount() ? r.value(0, 1) : QVariant());
}

// Runs on leaving either factor, so the order of typing does not matter: 4 units at 12.50 give 50.
// An empty factor reads as 0 and makes the total 0.
void TF_DigitacaoPedidoDetalheProduto::CalculaValorFaturamento()
{
    poe("VALOR_TOTAL_FATURAMENTO", item("VALOR_UNITARIO_FATURAMENTO").toDouble() * item("QUANTIDADE_FATURAMENTO").toDouble());
}

// Saves through the base class and tells the order detail when it worked. What was typed is copied
// beforehand, and only for a new item, because after a failed save the row may have left the
// insert state and its values could no longer be collected as a new row.
void TF_DigitacaoPedidoDetalheProduto::Grava()
{
    const bool novo = inserindo();
    const QVariantMap digitado = novo ? pedido.ValoresItem() : QVariantMap();
    try {
        TF_DetailGrid5::Grava();
    } catch (...) {
        // A new item whose unit failed after its row was posted never reached the database: it
        // is given back as the new row it was, with what was typed.
        if (novo && !inserindo()) pedido.DevolveItemNovo(digitado);
        throw;
    }
    // Reached only after a successful save; a failure has left by the throw above.
    pedido.ItemGravado(*this);
}

// Saves the item once. Gravou blocks a second click until FormShow or a refused save clears it.
// The pending exit steps run first, then the product check, the total and the export notes, so
// that the base class saves values that are already complete.
void TF_DigitacaoPedidoDetalheProduto::B_GravaClick()
{
    if (Gravou) return;
    // Raised before ExecutaOnExit, so that the handlers it runs neither click the save button nor
    // start a new item. The rollback restores the former value on return and on exception alike.
    const QScopedValueRollback<bool> gravando(gravando_, true);
    ExecutaOnExit();
    if (Codigo_Produto->text().trimmed().isEmpty()) {
        FocaEditAposMensagem();
        frame::MostraRecusa(this, {u"Informe os dados antes de gravar !"_s, {}, {}, QMessageBox::Warning, {}});
    }
    Valor_Total();
    expedicao->validaQuantidadeExpIndireta();
    // Set just before the base save and not earlier: the refusals above leave with Gravou still
    // false, so the user can correct the item and click again.
    Gravou = true;
    try {
        TF_DetailGrid5::B_GravaClick();
    } catch (...) {
        // A refused item stays open; its stock box shows what is available now.
        btnAtualizaEstoqueClick();
        Gravou = false;
        throw;
    }
}

// Saves the item and starts the next one. An empty product box takes the focus without a message,
// since there is nothing to save yet. DBEdit3Exit and DBEdit1Exit come here through GravaENovo.
void TF_DigitacaoPedidoDetalheProduto::B_NovoClick()
{
    const QScopedValueRollback<bool> gravando(gravando_, true);
    if (Codigo_Produto->text().trimmed().isEmpty()) {
        if (Codigo_Produto->isEnabled()) Codigo_Produto->setFocus();
        return;
    }
    // The next row takes a product; a stored item refused here keeps its product locked.
    const bool produtoLivre = Codigo_Produto->isEnabled();
    expedicao->validaQuantidadeExpIndireta();
    Codigo_Produto->setEnabled(true);
    Valor_Total();
    try {
        // Save, a new row, the opening again for it (which clears Gravou).
        TF_DetailGrid5::B_NovoClick();
    } catch (...) {
        // The refusing step has shown its message; a failure of its own still reaches the user.
        if (editando()) Codigo_Produto->setEnabled(produtoLivre);
        btnAtualizaEstoqueClick();
        Gravou = false;
        throw;
    }
}

// Closes first and drops the unsaved changes only once the window is really gone. In the reverse
// order, a user who chooses to stay would find the typed values already cancelled.
void TF_DigitacaoPedidoDetalheProduto::B_SairClick()
{
    close();
    if (isVisible()) return; // kept open by the question
    platform::Query& itens = *pedido.Q_Item_Pedido;
    if (itens.active() && itens.updatesPending()) itens.cancelUpdates();
}

// Closing can take the focus from a box and so run its exit handler. With gravando_ set, that
// handler cannot save the item or start another one while the window is going away.
void TF_DigitacaoPedidoDetalheProduto::closeEvent(QCloseEvent* event)
{
    const QScopedValueRollback<bool> gravando(gravando_, true);
    TF_DetailGrid5::closeEvent(event);
}

// Decides whether the window may close and hands the work back to the order detail. Only Abort is
// turned into a no; another error goes on to the caller.
bool TF_DigitacaoPedidoDetalheProduto::FechaRegistro()
{
    // The indirect export's notes must add up to the item: its message keeps the window open.
    try {
        expedicao->validaQuantidadeExpIndireta();
    } catch (const platform::Abort&) {
        return false;
    }
    platform::Query& itens = *pedido.Q_Item_Pedido;
    if (platform::Field* quantidade = itens.active() ? itens.findField(u"QUANTIDADE"_s) : nullptr)
        quantidade->displayFormat = u"###,###,##0.000"_s;
    // Leaves a mark in the order detail that the item window was used. It is set only after the
    // notes check has passed, not when the window stays open.
    pedido.inseriu = true;
    // Back in the detail, typing goes on in the header's first box that takes it. The detail
    // reads its items again once the window is gone, on every way out.
    for (QWidget* w : std::initializer_list<QWidget*>{pedido.DBEdit1, pedido.dbEquipeVenda, pedido.Panel_AgenteCliente,
                                                      pedido.PageControl1})
        if (w && w->isVisible() && w->isEnabled()) {
            // The first of the four that exists and can take the focus gets it, and the loop ends
            // there. Without the break, the last usable one would win.
            w->setFocus(Qt::OtherFocusReason);
            break;
        }
    return true;
}

// ---- Stock boxes ------------------------------------------------------------------------

namespace {

// Q_Estoque_venda by VERSAO_ESTOQUE_COMERCIAL: the company's production stock by the shipping
// date (1) or the warehouse's commercial stock (2), for the product's material, in the product's
// weight unit (else its stock unit).
const char* const kSqlEstoqueVendaProducao = R"(/*PRG# 270*/
SELECT s.qtde_disponivel_producao AS disponivel_caixa, s.peso_disponivel_producao AS disponivel_peso,
       coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) AS unidade_medida
  FROM tulva_ven.produto pr
 CROSS JOIN LATERAL tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(
         CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_ALMOXARIFADO AS numeric), pr.codigo_material,
         CAST(current_date AS date), CAST(:DATA_EMBARQUE AS date)) s
 WHERE pr.codigo_produto = CAST(:CODIGO_PRODUTO AS numeric))";
// Gives the same three column names as the production statement, so the stock box works with
// either one without rebinding its texts.
const char* const kSqlEstoqueVendaComercial = R"(/*PRG# 270*/
SELECT s.quantidade_disponivel AS disponivel_caixa, s.peso_disponivel AS disponivel_peso,
       coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) AS unidade_medida
  FROM tulva_ven.produto pr
 CROSS JOIN LATERAL tulva_mat_pkg_saldo_estoque.ppl_saldo_comercial_disponivel(
         CAST(:CODIGO_ALMOXARIFADO AS numeric), pr.codigo_material, CAST(current_date AS date), CAST(:DATA_EMBARQUE AS date)) s
 WHERE pr.codigo_produto = CAST(:CODIGO_PRODUTO AS numeric))";

// Q_Disponibilidade: the quota of the order's region for the product on the order's day, and its
// weight by the product's net weight.
const char* const kSqlDisponibilidade = R"(/*PRG# 270*/
SELECT d.disponivel, d.disponivel * coalesce(pr.peso_liquido, 0) AS disponivel_peso,
       coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida) AS unidade_medida
  FROM tulva_ven.produto pr
 CROSS JOIN LATERAL (SELECT tulva_ven_pkg_disponibilidade_produto.estoque_disponivel_cota(
         CAST(:p_codigo_empresa AS numeric), pr.sequencial_produto, CAST(:p_sequencial_regiao_venda AS numeric),
         CAST(:p_sequencial_setor_venda AS numeric), CAST(:p_data AS date), CAST(:p_id_campanha_fifo AS numeric)) AS disponivel) d
 WHERE pr.sequencial_produto = CAST(:p_sequencial_produto AS numeric))";

} // namespace

// Creates the two stock queries with their sources and the two boxes that show them. The quota's
// statement is fixed here, while the stock's is chosen at each opening by Estoque_Vendas. Both
// boxes start hidden.
void TF_DigitacaoPedidoDetalheProduto::CriaCaixasEstoque(platform::FormBuilder& ui, platform::Area& painel)
{
    using platform::Arrange;
    Q_Estoque_venda = ui.query(u"Q_Estoque_venda"_s);
    Q_Disponibilidade = ui.query(u"Q_Disponibilidade"_s, QString::fromUtf8(kSqlDisponibilidade));
    DS_Estoque_venda = ui.source(u"DS_Estoque_venda"_s, Q_Estoque_venda);
    DS_Disponibilidade = ui.source(u"DS_Disponibilidade"_s, Q_Disponibilidade);
    // The figures' format exists once the fields do; the boxes show them again with it.
    for (platform::Query* q : {Q_Estoque_venda, Q_Disponibilidade})
        q->afterOpen = [this](platform::Dataset& d) {
            for (const char* campo : {"DISPONIVEL_CAIXA", "DISPONIVEL", "DISPONIVEL_PESO"})
                if (platform::Field* f = d.findField(QString::fromLatin1(campo))) f->displayFormat = u"#,0.000"_s;
            for (platform::DBText* t : findChildren<platform::DBText*>())
                if (t->dataSource() && t->dataSource()->dataset() == &d) t->reload();
        };
    // Builds one box: three texts and a refresh button. The button goes out through the reference
    // parameter and the group is the return value, so one call fills both members.
    const auto caixa = [&](const QString& nome, const QString& titulo, platform::DataSource* fonte, const char* campoCaixas,
                           const QString& botao, QPushButton*& atualiza) {
        platform::Area g = painel.group(nome, titulo, Arrange::Form);
        for (const auto& [campo, legenda] : {std::pair{campoCaixas, u"Caixas"_s}, std::pair{"DISPONIVEL_PESO", u"Peso"_s},
                                             std::pair{"UNIDADE_MEDIDA", u"Unidade"_s}}) {
            // The name joins box and column, for example gbEstoqueVirtual_DISPONIVEL_CAIXA, which
            // keeps the weight and unit texts of the two boxes apart.
            auto* t = g.make<platform::DBText>(nome + u"_"_s + QString::fromLatin1(campo), legenda);
            t->setDataSource(fonte);
            t->setDataField(QString::fromLatin1(campo));
        }
        atualiza = g.button(botao, u"Atualizar"_s);
        return g.as<QGroupBox>();
    };
    gbEstoqueVirtual = caixa(u"gbEstoqueVirtual"_s, u"Estoque Comercial"_s, DS_Estoque_venda, "DISPONIVEL_CAIXA",
                             u"btnAtualizaEstoque"_s, btnAtualizaEstoque);
    gbEstoqueDisponibilidade = caixa(u"gbEstoqueDisponibilidade"_s, u"Estoque Vendas (Cota)"_s, DS_Disponibilidade, "DISPONIVEL",
                                     u"SpeedButton1"_s, SpeedButton1);
    gbEstoqueVirtual->setVisible(false);
    gbEstoqueDisponibilidade->setVisible(false);
}

void TF_DigitacaoPedidoDetalheProduto::MostraCaixasEstoque()
{
    // A stored item shipped by hand shows neither box; otherwise the quota when the category
    // validates it, else the commercial stock.
    const bool nenhuma = editando() && item("MODO_EMBARQUE").toString() != u"L";
    gbEstoqueDisponibilidade->setVisible(!nenhuma && pedido.vValidarCotaEstoqueComercial);
    gbEstoqueVirtual->setVisible(!nenhuma && !pedido.vValidarCotaEstoqueComercial);
}

// Opens the commercial stock of one product. While its box is hidden nothing is queried, so
// MostraCaixasEstoque must have run first. The statement is chosen by the setting: 2 takes the
// commercial stock, and another value, a missing one included, takes the production stock.
void TF_DigitacaoPedidoDetalheProduto::Estoque_Vendas(const QString& codigoProduto)
{
    if (gbEstoqueVirtual->isHidden()) return;
    Q_Estoque_venda->close();
    const int versao = frame::LeConfig(pedido.banco(), u"versao_estoque_comercial"_s).toInt();
    Q_Estoque_venda->setSql(QString::fromUtf8(versao == 2 ? kSqlEstoqueVendaComercial : kSqlEstoqueVendaProducao));
    // The shipping date, else the delivery date, else the server's day.
    QVariant embarque = pedido.valor("DATA_EMBARQUE");
    if (platform::isNull(embarque)) embarque = pedido.valor("DATA_ENTREGA");
    if (platform::isNull(embarque)) embarque = pedido.banco().scalar(u"SELECT CAST(current_date AS timestamp)"_s);
    // The two statements have different parameters. Clearing first keeps the company, bound for
    // one of them, from staying behind when the other is used.
    Q_Estoque_venda->clearParams();
    if (versao != 2) Q_Estoque_venda->bind(u"CODIGO_EMPRESA"_s, pedido.valor("CODIGO_EMPRESA")); // the commercial stock has no company
    // The warehouse is kept as a double, and the 'f' format with no decimals writes it as a plain
    // whole number: 1234567 stays 1234567, where the default format would give 1.23457e+06.
    Q_Estoque_venda->bind(u"CODIGO_ALMOXARIFADO"_s, QString::number(Codigo_Almoxarifado, 'f', 0))
        .bind(u"CODIGO_PRODUTO"_s, codigoProduto)
        .bind(u"DATA_EMBARQUE"_s, embarque.toDateTime().date())
        .open();
}

// Reads the stock again for the code now in the box. The query is closed first, so an empty code
// leaves no figures behind. The save handlers call it too after a refusal.
void TF_DigitacaoPedidoDetalheProduto::btnAtualizaEstoqueClick()
{
    Q_Estoque_venda->close();
    const QString codigo = Codigo_Produto->text().trimmed();
    if (!codigo.isEmpty()) Estoque_Vendas(codigo);
}

// Reopens the region's quota with the current product, issue date and campaign. The product comes
// from the member sequencial_produto, so callers must have set that first; Codigo_ProdutoExit does
// so just before calling.
void TF_DigitacaoPedidoDetalheProduto::AbreDisponibilidade()
{
    Q_Disponibilidade->close();
    Q_Disponibilidade->bind(u"p_codigo_empresa"_s, pedido.valor("CODIGO_EMPRESA"))
        .bind(u"p_sequencial_produto"_s, sequencial_produto)
        .bind(u"p_sequencial_regiao_venda"_s, pedido.valor("SEQUENCIAL_REGIAO_VENDA"))
        .bind(u"p_sequencial_setor_venda"_s, pedido.valor("SEQUENCIAL_SETOR_VENDA"))
        .bind(u"p_data"_s, pedido.valor("DATA_EMISSAO").toDateTime().date())
        .bind(u"p_id_campanha_fifo"_s, item("ID_CAMPANHA_FIFO"))
        .open();
}

// ---- Product entry ----------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::LigaEntradaProduto(platform::FormBuilder& ui)
{
    // Each search button leads to a handler that stores the choice and then calls the matching
    // exit method itself, so a picked value gets the same checks as a typed one.
    ui.on(B_Produto, [this] { B_ProdutoClick(); });
    ui.on(B_Campanha, [this] { B_CampanhaClick(); });
    ui.on(btnAtualizaEstoque, [this] { btnAtualizaEstoqueClick(); });
    ui.on(SpeedButton1, [this] { AbreDisponibilidade(); });
    ui.on(b_DescFaturamento, [this] { b_DescFaturamentoClick(); });
    ui.on(btnUnidade, [this] { btnUnidadeClick(); });
    dbRgTipoUnidadeMedida->onChange = [this](QWidget&) { dbRgTipoUnidadeMedidaClick(); };
    dbRgTipoUnidadeMedida->onExit = [this](QWidget&) { dbRgTipoUnidadeMedidaExit(); };
    AdrockDBRadioGroup2->onChange = [this](QWidget&) { AdrockDBRadioGroup2Click(); };
    // Notes the product on entry, which is what Codigo_ProdutoExit later compares with to see a
    // real change. The price box is opened again here because the former product may have left it
    // locked.
    Codigo_Produto->onEnter = [this](QWidget&) {
        Old_produto = item("CODIGO_PRODUTO").toString();
        DBEdit3->setEnabled(true);
    };
    // Shared by the three quantity boxes. It notes the quantity on entry as the reference for
    // DBEdit2Exit and sends the user back to the product while none is typed, because price and
    // average depend on the product.
    const auto entraQuantidade = [this](QWidget&) {
        vUnidadeMedida = item("TIPO_UNIDADE_MEDIDA").toString() == u"U" ? u"UN"_s : u"KG"_s;
        if (Codigo_Produto->text().trimmed().isEmpty()) Codigo_Produto->setFocus(Qt::OtherFocusReason);
        Old_quantidade = item("QUANTIDADE").toDouble();
    };
    DBEdit2->onEnter = entraQuantidade;
    DBEdit10->onEnter = entraQuantidade;
    DBEdit10->onExit = [this](QWidget&) { DBEdit2Exit(); };
    edtQtdeExpedido->onEnter = entraQuantidade;
    edtQtdeExpedido->onExit = [this](QWidget&) { DBEdit2Exit(); };
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    DBEdit6->onExit = [this](QWidget&) { DBEdit6Exit(); };
    // Limited to the four boxes that have a search button; eventFilter tests for exactly these.
    for (QWidget* w : std::initializer_list<QWidget*>{Codigo_Produto, DBEdit4, DBEdit6, edtI_CamanhaFIFO}) w->installEventFilter(this);
}

// Adds two keys to the boxes: F3 opens the search of the box it is pressed in, and Enter in an
// empty product box leaves the window. Other events go on to the base class.
bool TF_DigitacaoPedidoDetalheProduto::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        QPushButton* botao = nullptr;
        if (tecla == Qt::Key_F3) botao = watched == Codigo_Produto ? B_Produto : watched == DBEdit4 ? b_DescFaturamento
                                                  : watched == DBEdit6 ? btnUnidade : watched == edtI_CamanhaFIFO ? B_Campanha
                                                  : nullptr;
        if (botao) {
            if (botao->isEnabled()) botao->click();
            // The key is consumed even when the search button is locked, so F3 has no other effect
            // in these boxes.
            return true;
        }
        // Enter in an empty product box leaves the window.
        if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && watched == Codigo_Produto
            && Codigo_Produto->text().trimmed().isEmpty()) {
            B_Sair->click();
            return true;
        }
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

// Offers only products that Codigo_ProdutoExit would accept for table, condition, return note and
// agent's line; the material's block is still checked there. A change to the conditions in one
// place has to be made in the other, or the list would offer products that are then refused.
void TF_DigitacaoPedidoDetalheProduto::B_ProdutoClick()
{
    if (!B_Produto->isEnabled() || !frame::F_PesquisaGlobal5) return;
    // Focus moves to the box before the search, so its entry handler notes the old code in
    // Old_produto while the row still holds it. The exit method then sees the picked product as a
    // change.
    Codigo_Produto->setFocus(Qt::OtherFocusReason);
    // The products of the agent's released lines priced in the item's table (of the order's
    // condition for a table by condition; among the return note's materials for an order with one).
    QVariant escolha;
    frame::F_PesquisaGlobal5->Open(uR"(/*PRG# 270*/
SELECT left(p.descricao, 70) AS "Descrição", p.codigo_produto AS "Código"
  FROM tulva_ven.produto p
  JOIN tulva_ven.linha_representante l ON l.sequencial_linha = p.sequencial_linha AND l.codigo_representante = :agente
  JOIN tulva_ven.item_preco ip ON ip.sequencial_produto = p.sequencial_produto AND ip.sequencial_tabela_preco = :tabela
 WHERE (NOT :por_condicao OR ip.sequencial_condicao_pagamento = :condicao)
   AND (coalesce(CAST(:nota AS numeric), 0) <= 0
        OR p.codigo_material IN (SELECT e.codigo_material FROM tulva_mat.item_entrada e
                                  WHERE e.sequencial_nota_entrada = CAST(:nota AS numeric)))
 GROUP BY left(p.descricao, 70), p.codigo_produto
 ORDER BY 1)"_s,
                                   {{u"agente"_s, pedido.valor("CODIGO_REPRESENTANTE")},
                                    {u"tabela"_s, vSequencialTabelaPreco},
                                    {u"por_condicao"_s, pedido.valor("TIPO_PRECO").toString() == u"CO"},
                                    {u"condicao"_s, pedido.valor("SEQUENCIAL_CONDICAO_PAGAMENTO")},
                                    {u"nota"_s, pedido.valor("NOTA_DEVOLUCAO")}},
                                   2, escolha, QString(), frame::pgWordSearch, 3, 1);
    if (platform::isNull(escolha)) return;
    poe("CODIGO_PRODUTO", escolha);
    Codigo_Produto->reload();
    Codigo_ProdutoExit();
}

// A change of unit empties the quantity, because the number does not carry over: 10 units are not
// 10 kilos. The box is reloaded since the value was changed in the row and not typed.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaClick()
{
    poe("QUANTIDADE", QVariant());
    DBEdit2->reload();
}

// Writes the unit's description and refreshes the average for the new kind. Anything other than
// 'U' is described as kilos. The product's name is read again for the code in the box, in whatever
// state the row is.
void TF_DigitacaoPedidoDetalheProduto::dbRgTipoUnidadeMedidaExit()
{
    if (editando() || inserindo()) {
        pedido.Q_Item_Pedido->field(u"QUANTIDADE"_s).displayFormat = u"###,###,##0.000"_s;
        poe("DESC_UNIDADE", item("TIPO_UNIDADE_MEDIDA").toString() != u"U" ? u"QUILOS"_s : u"UNIDADE"_s);
        CalculaMedia();
    }
    const QString codigo = Codigo_Produto->text().trimmed();
    if (!codigo.isEmpty())
        poe("NOME", pedido.banco().scalar(u"SELECT descricao FROM tulva_ven.produto WHERE codigo_produto = CAST(:codigo AS numeric)"_s,
                                          {{u"codigo"_s, codigo}}));
}

void TF_DigitacaoPedidoDetalheProduto::AdrockDBRadioGroup2Click()
{
    // The click runs before the group stores its value: the group's own choice decides.
    if (AdrockDBRadioGroup2->itemIndex() == 0) { // "Leitor"
        pnlItemPedidoQtdeAuxiliar->setVisible(false);
    } else if (pedido.lista.ProcessoSimplificadoExpedicaoManual != 0) {
        AdrockDBRadioGroup2->setEnabled(false);
    } else if (pedido.vExigeInfQtdeAuxiliar == 1) {
        pnlItemPedidoQtdeAuxiliar->setVisible(true);
    }
}

// Proposes the code the customer used for this product before. It does so only when the company's
// orders need that information and the box is empty, so a code already typed is never replaced.
void TF_DigitacaoPedidoDetalheProduto::CodigoProdutoClienteAnterior()
{
    if (pedido.vExigeInfPedidoCompraXML != 1 || Codigo_Produto->text().trimmed().isEmpty()
        || !edtCodigoProdutoCliente->text().trimmed().isEmpty())
        return;
    // Q_CodigoProdutoClienteAnterior: the customer's code for the product in its other orders of
    // the company, the newest order first, then its newest item.
    const QVariant anterior = pedido.banco().scalar(uR"(/*PRG# 270*/
        SELECT i.codigo_produto_cliente
          FROM tulva_ven.item_pedido i
          JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
         WHERE i.sequencial_produto = CAST(:produto AS numeric) AND i.codigo_produto_cliente IS NOT NULL
           AND p.codigo_cliente = :cliente AND p.codigo_empresa = :empresa AND p.sequencial_pedido <> :pedido
         ORDER BY p.sequencial_pedido DESC, i.sequencial_item_pedido DESC
         LIMIT 1)"_s,
                                                    {{u"produto"_s, sequencial_produto}, {u"cliente"_s, pedido.valor("CODIGO_CLIENTE")},
                                                     {u"empresa"_s, pedido.valor("CODIGO_EMPRESA")},
                                                     {u"pedido"_s, pedido.valor("SEQUENCIAL_PEDIDO")}});
    // No earlier order with a code leaves the box empty for typing; this is not treated as an
    // error.
    if (platform::isNull(anterior)) return;
    poe("CODIGO_PRODUTO_CLIENTE", anterior);
    edtCodigoProdutoCliente->reload();
}

// ---- Commission -------------------------------------------------------------------------

void TF_DigitacaoPedidoDetalheProduto::ComissaoAbertura()
{
    // Starts from hidden on each opening, because the window is reused and the former item may
    // have shown the commission. The early returns below can then leave without hiding anything.
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->setVisible(false);
    // The user's row, read once a show: the commission rights here, the expedition page's rights
    // for its own opening.
    const platform::Result f = pedido.banco().exec(uR"(
        SELECT coalesce(permite_visualizar_comissao, 0), coalesce(modo_alteracao_comissao, 0),
               coalesce(visualiza_criterio_expedicao, 0), coalesce(permite_desativar_validacao, 0)
          FROM tulva_rh.funcionario WHERE upper(trim(username)) = upper(tulva.usuario_banco()) LIMIT 1)"_s);
    // A user without an employee row gets 0 for all four rights, which keeps the commission box
    // hidden.
    PermiteVisualizarComissao = f.rowCount() ? f.value(0, 0).toInt() : 0;
    ModoAlteracaoComissao = f.rowCount() ? f.value(0, 1).toInt() : 0;
    VisualizaCriterioExpedicao = f.rowCount() ? f.value(0, 2).toInt() : 0;
    PermiteDesativarValidacao = f.rowCount() ? f.value(0, 3).toInt() : 0;
    // A new item has no product to propose a commission for yet; ComissaoProduto does this part
    // when the product box is left.
    if (!editando()) return;
    const platform::Result c = LeComissao();
    const int altera = c.rowCount() ? c.value(0, 3).toInt() : 0;
    if (altera != 1 || PermiteVisualizarComissao != 1) {
        // Hidden, the box cannot change the stored commission: it is its own reference, so the
        // post's permission check passes an item whose commission nobody touched.
        OldComissao = item("COMISSAO").toDouble();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->setVisible(true);
    // A stored item's product is locked, so its exit never proposes: the reference of the user's
    // permission is its product's proposal now (the stored commission without one), not 0, which
    // would refuse every stored commission to a user who may only lower it.
    const QVariant proposta = PropostaComissaoProduto();
    OldComissao = !platform::isNull(proposta) ? proposta.toDouble() : item("COMISSAO").toDouble();
}

// Asks the database for the commission of the item's product in this order and price table. The
// result is null when the product is unknown or no commission is found, and callers test for null
// so as not to confuse it with a commission of 0.
QVariant TF_DigitacaoPedidoDetalheProduto::PropostaComissaoProduto()
{
    return pedido.banco().scalar(uR"(
        SELECT tulva_ven_pkg_pedido.comissao(CAST(:pedido AS numeric), p.sequencial_produto, CAST(:tabela AS numeric))
          FROM tulva_ven.produto p WHERE p.codigo_produto = CAST(:codigo AS numeric) LIMIT 1)"_s,
                                 {{u"pedido"_s, pedido.valor("SEQUENCIAL_PEDIDO")},
                                  {u"tabela"_s, item("SEQUENCIAL_TABELA_PRECO")},
                                  {u"codigo"_s, item("CODIGO_PRODUTO")}});
}

platform::Result TF_DigitacaoPedidoDetalheProduto::LeComissao()
{
    // Q_Comissao: the company's and the agent's commission settings for an order of a known category.
    return pedido.banco().exec(uR"(/*PRG# 270*/
        SELECT c.utiliza_comissao_pedido, r.codigo_tipo_comissao, t.composicao, pa.altera_comissao_item_pedido
          FROM tulva_ven.pedido p
          JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido
          LEFT JOIN tulva_fin.representante r ON r.codigo_representante = p.codigo_representante
          LEFT JOIN tulva_fin.tipo_comissao t ON t.codigo_tipo_comissao = r.codigo_tipo_comissao
          LEFT JOIN tulva_ven.parametros pa ON pa.codigo_empresa = p.codigo_empresa
          CROSS JOIN (SELECT max(utiliza_comissao_pedido) AS utiliza_comissao_pedido FROM tulva.config_tulva) c
         WHERE p.sequencial_pedido = :pedido)"_s,
                               {{u"pedido"_s, pedido.valor("SEQUENCIAL_PEDIDO")}});
}

// Proposes the commission once a product is accepted. It needs the rights read by ComissaoAbertura
// at the opening. The proposal becomes both the item's commission and OldComissao, the reference
// against which a later change is judged, and only then are the controls shown.
void TF_DigitacaoPedidoDetalheProduto::ComissaoProduto()
{
    const platform::Result c = LeComissao();
    EntradaComissao e;
    e.alteraComissaoItem = c.rowCount() ? c.value(0, 3).toInt() : 0;
    e.permiteVisualizar = PermiteVisualizarComissao;
    // Also covers an empty result: without a row the setting is 0 and the method ends here, so the
    // reads of row 0 below always have one.
    if (e.alteraComissaoItem != 1 || e.permiteVisualizar != 1) return;
    e.utilizaComissaoPedido = c.value(0, 0).toInt();
    e.agenteComTipo = !platform::isNull(c.value(0, 1));
    e.composicao = c.value(0, 2).toString();
    const QVariant proposta = PropostaComissaoProduto();
    // Left unset when there is no proposal, so the rule can tell a missing commission from one of
    // 0.
    if (!platform::isNull(proposta)) e.proposta = proposta.toDouble();
    e.inserindo = inserindo();
    if (!platform::isNull(item("COMISSAO"))) e.comissao = item("COMISSAO").toDouble();
    const PropostaComissao p = PropoeComissao(e);
    // A refusal stops here, before the commission and its reference are changed, and points back
    // to the product box.
    if (p.recusa) frame::MostraRecusa(this, {*p.recusa, {}, u"Codigo_Produto"_s, QMessageBox::Warning, {}});
    if (!editando() && !inserindo()) pedido.Q_Item_Pedido->edit();
    if (p.comissao) poe("COMISSAO", *p.comissao);
    OldComissao = p.oldComissao;
    DBEdit1->reload();
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, DBEdit1, Label12}) w->setVisible(true);
}

// When the commission shows, this is the box that ends the entry. The product box is opened
// because GravaENovo asks for it, but that method acts only on a new item, so a stored one just
// has its total refreshed.
void TF_DigitacaoPedidoDetalheProduto::DBEdit1Exit()
{
    Valor_Total();
    if (!Codigo_Produto->isEnabled()) Codigo_Produto->setEnabled(true);
    GravaENovo(true);
}

// Judges a commission by the user's right and change mode against OldComissao, the product's
// proposal or the stored value. It returns true when there is no objection; otherwise the message
// names the commission box and the caller has to stop.
bool TF_DigitacaoPedidoDetalheProduto::ValidaPermissaoUsuario(double novaComissao)
{
    const std::optional<QString> recusa =
        orders::ValidaPermissaoUsuario(PermiteVisualizarComissao, ModoAlteracaoComissao, novaComissao, OldComissao);
    if (recusa) frame::AvisaRecusa(this, {*recusa, {}, u"DBEdit1"_s, QMessageBox::Information, {}});
    return !recusa;
}

// Moves on to the next item only when the current one can be saved: a new row with a price above
// 0, a product and an open product box. While gravando_ is set it does nothing, which ends the
// loop between saving and the exit handlers.
void TF_DigitacaoPedidoDetalheProduto::GravaENovo(bool novo)
{
    if (gravando_) return;
    if (novo && item("VALOR_UNITARIO").toDouble() > 0 && !Codigo_Produto->text().trimmed().isEmpty() && Codigo_Produto->isEnabled()
        && inserindo())
        B_Novo->click();
}

// ---- Billing criterion ------------------------------------------------------------------

QVariant TF_DigitacaoPedidoDetalheProduto::produtoUnidadeFaturamento() const
{
    // The billing product decides which units are allowed; when it is empty or blank, the item's
    // own product does. Button and exit check both use this, so they judge by the same product.
    const QVariant faturamento = item("CODIGO_PRODUTO_FATURAMENTO");
    return platform::isNull(faturamento) || faturamento.toString().trimmed().isEmpty() ? item("CODIGO_PRODUTO") : faturamento;
}

void TF_DigitacaoPedidoDetalheProduto::b_DescFaturamentoClick()
{
    if (!frame::F_PesquisaGlobal5) return;
    DBEdit4->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    frame::F_PesquisaGlobal5->Open(uR"(/*PRG# 270*/
SELECT p.descricao AS "Descrição", p.codigo_produto AS "Cod. Produto" FROM tulva_ven.produto p ORDER BY p.descricao)"_s,
                                   platform::Params{}, 2, escolha, QString(), frame::pgWordSearch, 3, 2);
    // A cancelled search leaves the choice null, and the billing product stays as it was.
    if (platform::isNull(escolha)) return;
    poe("CODIGO_PRODUTO_FATURAMENTO", escolha);
    DBEdit4->reload();
    DBEdit4Exit();
}

namespace {
// The units into which the product's material converts, with their descriptions.
const char* const kSqlUnidadesConversao = R"(/*PRG# 270*/
SELECT u.descricao AS "Descrição", c.unidade_medida_conversao AS "Código"
  FROM tulva_ven.produto p
  JOIN tulva_mat.conversao_unidade c ON c.codigo_material = p.codigo_material
  JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = c.unidade_medida_conversao
 WHERE p.codigo_produto = CAST(:produto AS numeric))";
} // namespace

void TF_DigitacaoPedidoDetalheProduto::btnUnidadeClick()
{
    if (!frame::F_PesquisaGlobal5) return;
    // Taken before the search opens, so the list fits the product now on the page. Its units are
    // those that DBEdit6Exit will accept.
    const QVariant produto = produtoUnidadeFaturamento();
    DBEdit6->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    frame::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlUnidadesConversao), platform::Params{{u"produto"_s, produto.toString()}}, 2,
                                   escolha, QString(), frame::pgSingle);
    if (platform::isNull(escolha)) return;
    poe("UNIDADE_MEDIDA_FATURAMENTO", escolha);
    DBEdit6->reload();
    DBEdit6Exit();
}

// Checks the billing unit against the product's conversions and fills in its description. An empty
// unit is allowed and only clears the description; an unknown one is refused.
void TF_DigitacaoPedidoDetalheProduto::DBEdit6Exit()
{
    const QString unidade = item("UNIDADE_MEDIDA_FATURAMENTO").toString().trimmed().toUpper();
    if (unidade.isEmpty()) {
        poe("DESC_UNIDADE_MEDIDA_FAT", QVariant());
        return;
    }
    // The trimmed, upper-case form is what gets stored: ' kg ' becomes 'KG'. The write is skipped
    // when nothing differs, so just passing through the box does not put a browsing row into edit.
    if (unidade != item("UNIDADE_MEDIDA_FATURAMENTO").toString()) poe("UNIDADE_MEDIDA_FATURAMENTO", unidade);
    // Adds one more condition to the list's statement. This works because that statement ends in
    // its WHERE clause; an ORDER BY added there would break the text joined here.
    const platform::Result r = pedido.banco().exec(QString::fromUtf8(kSqlUnidadesConversao) + u" AND c.unidade_medida_conversao = :unidade"_s,
                                                   {{u"produto"_s, produtoUnidadeFaturamento().toString()}, {u"unidade"_s, unidade}});
    if (r.rowCount() == 0) {
        // The description is cleared before the refusal, so the text of an earlier unit does not
        // stay beside the rejected code.
        poe("DESC_UNIDADE_MEDIDA_FAT", QVariant());
        frame::MostraRecusa(this, {u"Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de "
                                   u"unidade do cadastro de produto."_s,
                                   u"TabSheet3"_s, u"DBEdit6"_s, QMessageBox::Warning, {}});
    }
    poe("DESC_UNIDADE_MEDIDA_FAT", r.value(0, 0));
}

} // namespace tulva::orders
