// The item window's pages "Critério Expedição" and "Exportação".
#include "orders/shipping/PaginasExpedicaoItem.h"

#include "orders/shipping/ExportacaoItemPedido.h"
#include "orders/shipping/RegrasExpedicaoItem.h"
#include "orders/shipping/ReservasItemPedido.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheReservaCaixa.h"
#include "orders/shipping/TF_DigitacaoPedidoDetalheReservaPallet.h"
#include "orders/ColunaLeitura.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>

namespace tulva::orders::shipping {

using namespace Qt::StringLiterals;

namespace {

// Q_CriterioExpedicao and its update statements (Upd_CriterioExpedicao); AUTOMATICO is read only.
const char* const kSqlCriterioExpedicao = R"(/*PRG# 270*/
SELECT c.id_criterio_expedicao, c.sequencial_item_pedido, c.data_inicial, c.data_final, c.quantidade, c.usuario_criacao,
       coalesce(c.automatico, 0) AS automatico, c.numero_lote, c.criterio
  FROM tulva_ven.criterio_expedicao c
 WHERE c.sequencial_item_pedido = :sequencial_item_pedido
 ORDER BY c.id_criterio_expedicao)";
// AUTOMATICO is not among the inserted columns: the 0 that afterInsert puts in the dataset stays
// on screen, and the table's own value is what the select reads back, null as 0.
const char* const kIncluiCriterio = "INSERT /*PRG# 270*/ INTO tulva_ven.criterio_expedicao (id_criterio_expedicao,"
    " sequencial_item_pedido, data_inicial, data_final, quantidade, usuario_criacao, numero_lote, criterio)"
    " VALUES (:ID_CRITERIO_EXPEDICAO, :SEQUENCIAL_ITEM_PEDIDO, :DATA_INICIAL, :DATA_FINAL, :QUANTIDADE, :USUARIO_CRIACAO,"
    " :NUMERO_LOTE, :CRITERIO)";
// Neither the key nor SEQUENCIAL_ITEM_PEDIDO is in the SET list, so altering a criterion cannot
// move it to another item.
const char* const kAlteraCriterio = "UPDATE /*PRG# 270*/ tulva_ven.criterio_expedicao SET data_inicial = :DATA_INICIAL,"
    " data_final = :DATA_FINAL, quantidade = :QUANTIDADE, usuario_criacao = :USUARIO_CRIACAO, numero_lote = :NUMERO_LOTE,"
    " criterio = :CRITERIO WHERE id_criterio_expedicao = :OLD_ID_CRITERIO_EXPEDICAO";
const char* const kExcluiCriterio =
    "DELETE /*PRG# 270*/ FROM tulva_ven.criterio_expedicao WHERE id_criterio_expedicao = :OLD_ID_CRITERIO_EXPEDICAO";

// The sum of the item's saved criteria, counted only for an item sold by unit.
const char* const kSqlSomaCriterios = R"(/*PRG# 270*/
SELECT coalesce(sum(c.quantidade), 0)
  FROM tulva_ven.criterio_expedicao c
  JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = c.sequencial_item_pedido AND i.tipo_unidade_medida = 'U'
 WHERE c.sequencial_item_pedido = :item)";

// Q_Peso: the item's quantity by unit and its product's composition rows.
const char* const kSqlPesoItem = R"(/*PRG# 270*/
SELECT i.quantidade, i.tipo_unidade_medida, c.quantidade AS quantidade_composicao
  FROM tulva_ven.item_pedido i
  LEFT JOIN tulva_ven.composicao c ON c.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_item_pedido = :item)";

// NVL(PESO_MEDIO_ESTOQUE of the item, PESO_LIQUIDO of the product).
const char* const kSqlPesoBanco = R"(/*PRG# 270*/
SELECT coalesce(i.peso_medio, p.peso_liquido)
  FROM tulva_ven.item_pedido i JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_item_pedido = :item)";

} // namespace

// Builds both pages in dependency order: datasets with their events, then sources, grids and
// buttons, and the click handlers last. No list is opened here; Abertura does that once the item
// window has a current item. The window is passed as QObject parent, so it owns this object, and
// the reference `janela` stays valid for as long as this object lives.
PaginasExpedicaoItem::PaginasExpedicaoItem(TF_DigitacaoPedidoDetalheProduto& j, platform::FormBuilder& ui, platform::Area& corpo)
    : QObject(&j), janela(j)
{
    using platform::Arrange, platform::grow;
    platform::DataSource* itens = janela.pedido.DSQ_Item_Pedido;
    // Binds a control to the item window's own source, so the edits and checks of both pages
    // change the same current item row as the rest of that window and are saved with it.
    const auto f = [itens](const char* nome) { return platform::Bound{itens, QString::fromLatin1(nome)}; };
    // Makes a framed text showing one field of the current item. The pointer is returned for the
    // texts kept as members; the export page's product name does not keep it.
    const auto texto = [itens](platform::Area& a, const QString& nome, const char* campo) {
        auto* t = a.make<platform::DBText>(nome);
        t->setDataSource(itens);
        t->setDataField(QString::fromLatin1(campo));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(200);
        return t;
    };
    const auto ro = [](const char* campo, const char* titulo, int largura) { return ColunaLeitura(campo, titulo, largura); };

    Q_CriterioExpedicao = ui.query(u"Q_CriterioExpedicao"_s, QString::fromUtf8(kSqlCriterioExpedicao));
    // Parented to this object, so Qt deletes it here; the dataset just holds the pointer.
    auto* upd = new platform::UpdateSql(this);
    upd->setObjectName(u"Upd_CriterioExpedicao"_s);
    upd->insertSql = QString::fromUtf8(kIncluiCriterio);
    upd->modifySql = QString::fromUtf8(kAlteraCriterio);
    upd->deleteSql = QString::fromUtf8(kExcluiCriterio);
    // With cached updates a post first stays in the dataset, and the three statements of `upd` run
    // when the cache is applied. The sum read in Q_CriterioExpedicaoBeforePost therefore covers
    // what is already in the table, not the row being posted.
    Q_CriterioExpedicao->setCachedUpdates(true);
    Q_CriterioExpedicao->setUpdateObject(upd);
    // Fills a new criterion before the user sees it. The key is taken from the sequence at once,
    // so a cancelled insert leaves a gap in the numbering. Both dates start as today at the
    // workstation's clock, a range of one day: on 5 March it runs from 5 March 00:00 to 5 March
    // 00:00. BeforePost empties them again for a batch criterion.
    Q_CriterioExpedicao->afterInsert = [this](platform::Dataset& d) {
        d.field(u"ID_CRITERIO_EXPEDICAO"_s).setValue(frame::ProximoSequencial(banco(), u"tulva_ven.sq_criterio_expedicao"_s));
        d.field(u"SEQUENCIAL_ITEM_PEDIDO"_s).setValue(item("SEQUENCIAL_ITEM_PEDIDO"));
        d.field(u"AUTOMATICO"_s).setValue(0);
        const QDate hoje = QDate::currentDate();
        d.field(u"DATA_INICIAL"_s).setValue(hoje.startOfDay());
        d.field(u"DATA_FINAL"_s).setValue(hoje.startOfDay());
    };
    Q_CriterioExpedicao->beforePost = [this](platform::Dataset&) { Q_CriterioExpedicaoBeforePost(); };
    // The first criterion of an item decides the state of the two radios, so a post or a deletion
    // has to derive them again; otherwise they would still describe the list as it was before.
    Q_CriterioExpedicao->afterPost = [this](platform::Dataset&) { AtualizaCriterioSelecionado(); };
    Q_CriterioExpedicao->afterDelete = [this](platform::Dataset&) { AtualizaCriterioSelecionado(); };
    DS_CriterioExpedicao = ui.source(u"DS_CriterioExpedicao"_s, Q_CriterioExpedicao);
    Q_ReservaPallet = ui.query(u"Q_ReservaPallet"_s, QString::fromUtf8(kSqlReservaPallet));
    Q_ReservaCaixa = ui.query(u"Q_ReservaCaixa"_s, QString::fromUtf8(kSqlReservaCaixa));
    Q_ItemPedidoExportacao = ui.query(u"Q_ItemPedidoExportacao"_s, QString::fromUtf8(kSqlItemPedidoExportacao));
    DS_ItemPedidoExportacao = ui.source(u"DS_ItemPedidoExportacao"_s, Q_ItemPedidoExportacao);
    // The display format is set at each open, when the fields exist. findField is used so that a
    // column absent from the result is skipped.
    Q_ItemPedidoExportacao->afterOpen = [](platform::Dataset& d) {
        for (const char* campo : {"QUANTIDADE", "QUANTIDADE_EXPORTADA"}) {
            if (platform::Field* c = d.findField(QLatin1String(campo))) c->displayFormat = u"###,###0.000"_s;
        }
    };

    // "Critério Expedição"
    QTabWidget* paginas = janela.PageControl1;
    platform::Area pagina = corpo.page(paginas, u"TabSheet2"_s, u"Critério Expedição"_s, Arrange::Column);
    TabSheet2 = pagina.widget();
    chkPermiteCarregarProducaoDia = pagina.checkBox(u"chkPermiteCarregarProducaoDia"_s, f("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                                    u"Permite Carregar Produção Dia"_s);
    platform::Area validacao = pagina.panel(u"pnlDesativarValidacaoOrdemVenda"_s, Arrange::Row);
    pnlDesativarValidacaoOrdemVenda = validacao.widget();
    chkDesativarValidacaoOrdemVenda = validacao.checkBox(u"chkDesativarValidacaoOrdemVenda"_s, f("DESATIVAR_CONTRATO"),
                                                         u"Desativar Validação da Ordem de Venda"_s);
    // Both flags are numeric 0/1 columns.
    for (platform::DBCheckBox* c : {chkPermiteCarregarProducaoDia, chkDesativarValidacaoOrdemVenda}) {
        c->valueChecked = 1;
        c->valueUnchecked = 0;
    }
    validacao.stretch();
    platform::Area ordem = pagina.panel(u"pnlOrdemVenda"_s, Arrange::Row);
    lblOrdemVenda = ordem.label(u"lblOrdemVenda"_s, u"Ordem de Venda"_s);
    DBEdit9 = ordem.numEdit(u"DBEdit9"_s, f("ID_ORDEM_VENDA"));
    DBEdit9->Decimals = 0;
    DBEdit9->setMaximumWidth(110);
    b_OrdemVenda = ordem.button(u"b_OrdemVenda"_s, u"..."_s);
    b_OrdemVenda->setFixedWidth(26);
    DBTextOrdemVenda = texto(ordem, u"DBTextOrdemVenda"_s, "DESC_ORDEM_VENDA");
    ordem.stretch();
    platform::Area destino = pagina.panel(u"pnlDestinoAbate"_s, Arrange::Row);
    pnlDestinoAbate = destino.widget();
    lblDestinoAbate = destino.label(u"lblDestinoAbate"_s, u"Mercado Destino"_s);
    edtDestinoAbate = destino.numEdit(u"edtDestinoAbate"_s, f("ID_DESTINO_ABATE"));
    edtDestinoAbate->Decimals = 0;
    edtDestinoAbate->setMaximumWidth(110);
    btnDestinoAbate = destino.button(u"btnDestinoAbate"_s, u"..."_s);
    btnDestinoAbate->setFixedWidth(26);
    DBTextDestinoAbate = texto(destino, u"DBTextDestinoAbate"_s, "DESCRICAO_DESTINO_ABATE");
    destino.stretch();

    platform::Area linha = pagina.nested(Arrange::Row, grow());
    // The radios of this group are not bound to a field. They decide which columns the grid shows
    // and which half of a criterion BeforePost keeps.
    platform::Area fifo = linha.group(u"gbFifoFefo"_s, u" FIFO / FEFO "_s, Arrange::Column, grow());
    platform::Area radios = fifo.nested(Arrange::Row);
    RBDataProducao = radios.radio(u"RBDataProducao"_s, u"Data de Produção"_s);
    RbDataValidade = radios.radio(u"RbDataValidade"_s, u"Data de Validade"_s);
    RBDataProducao->setAutoExclusive(false); // both off is the batch criterion
    RbDataValidade->setAutoExclusive(false);
    RBDataProducao->setChecked(true);
    radios.stretch();
    // The column order of this grid matters: AtualizaColunasCriterio hides columns by position, 0
    // and 1 for the dates and 2 for the quantity. A column added or moved here needs the same
    // change there.
    platform::GridColumn quantidade = ro("QUANTIDADE", "Quantidade", 90);
    DBGrid1 = fifo.grid(u"DBGrid1"_s, DS_CriterioExpedicao,
                        {ro("DATA_INICIAL", "Data Inicial", 100), ro("DATA_FINAL", "Data Final", 100), quantidade}, grow());
    platform::Area botoes = fifo.nested(Arrange::Row);
    B_Adiciona = botoes.button(u"B_Adiciona"_s, u"Adiciona"_s);
    B_Altera = botoes.button(u"B_Altera"_s, u"Altera"_s);
    B_Exclui = botoes.button(u"B_Exclui"_s, u"Exclui"_s);
    botoes.stretch();

    platform::Area reservas = linha.group(u"gbReservas"_s, u"Reservas"_s, Arrange::Column, grow());
    gbReservas = reservas.as<QGroupBox>();
    grdReservaPallet = reservas.grid(u"grdReservaPallet"_s, ui.source(u"DS_ReservaPallet"_s, Q_ReservaPallet),
                                     {ro("ID_PALLET", "Pallet", 70), ro("CAMARA_DESCRICAO", "Câmara", 110),
                                      ro("ENDERECO_DESCRICAO", "Endereço", 110), ro("QUANTIDADE", "Qtde.", 60),
                                      ro("QUANTIDADE_RESERVADA", "Reserva", 60)},
                                     grow());
    platform::Area bp = reservas.nested(Arrange::Row);
    btnReservaPallet = bp.button(u"btnReservaPallet"_s, u"Reservar Pallet"_s);
    btnExcluiReservaPallet = bp.button(u"btnExcluiReservaPallet"_s, u"Excluir Pallet"_s);
    bp.stretch();
    grdReservaCaixa = reservas.grid(u"grdReservaCaixa"_s, ui.source(u"DS_ReservaCaixa"_s, Q_ReservaCaixa),
                                    {ro("ID_LOTE_ENTRADA", "Número Caixa", 90), ro("ID_PALLET", "Pallet", 70),
                                     ro("CAMARA_DESCRICAO", "Câmara", 110), ro("ENDERECO_DESCRICAO", "Endereço", 110)},
                                    grow());
    platform::Area bc = reservas.nested(Arrange::Row);
    btnReservaCaixa = bc.button(u"btnReservaCaixa"_s, u"Reservar Caixa"_s);
    btnExcluiReservaCaixa = bc.button(u"btnExcluiReservaCaixa"_s, u"Excluir Caixa"_s);
    bc.stretch();
    platform::Area totais = reservas.nested(Arrange::Row);
    totais.label(u"lblTotalDoItem"_s, u"Total do Ítem:"_s);
    // Placeholder text until AtualizaDadosReserva writes the item's total here and what is still
    // missing in lblFaltamValor.
    lblTotalDoITemValor = totais.label(u"lblTotalDoITemValor"_s, u"00"_s);
    totais.label(u"lblFaltam"_s, u"Faltam:"_s);
    lblFaltamValor = totais.label(u"lblFaltamValor"_s, u"00"_s);
    totais.stretch();

    // "Exportação"
    platform::Area exp = corpo.page(paginas, u"TabSheetExport"_s, u"Exportação"_s, Arrange::Column);
    TabSheetExport = exp.widget();
    platform::Area produto = exp.nested(Arrange::Row);
    texto(produto, u"DBTextProdutoExportacao"_s, "NOME");
    lblpesoexpr = produto.label(u"lblpesoexpr"_s, u"Quilos"_s);
    lblQuantExpt = produto.label(u"lblQuantExpt"_s, {});
    produto.stretch();
    platform::Area drawback = exp.nested(Arrange::Row);
    edtDrawback = drawback.edit(u"edtDrawback"_s, f("NUMERO_DRAWNBACK"), u"Drawback"_s);
    drawback.stretch();
    platform::Area grupo = exp.group(u"GroupBoxExp"_s, u"Nota Entrada Referenciada (Exportação Indireta)"_s, Arrange::Column, grow());
    GroupBoxExp = grupo.as<QGroupBox>();
    platform::GridColumn exportada = ro("QUANTIDADE_EXPORTADA", "Quantidade Exportada", 110);
    exportada.footerSum = true;
    exportada.footerFormat = u",0.000"_s;
    grdExportacao = grupo.grid(u"grdExportacao"_s, DS_ItemPedidoExportacao,
                               {ro("NUMERO_RE", "Número R.E.", 100), ro("SEQUENCIAL_NOTA_ENTRADA", "Chave", 70),
                                ro("NOTA_ENTRADA", "Nota de Entrada", 90), ro("SERIE", "Série", 50),
                                ro("DATA_ENTRADA", "Data de Entrada", 90), ro("FORNECEDOR", "Fornecedor", 200),
                                ro("QUANTIDADE", "Quantidade", 90), exportada},
                               grow());
    // Turns on the footer row in which the sum of QUANTIDADE_EXPORTADA, set up on its column
    // above, is shown.
    grdExportacao->setFooter(true);
    platform::Area bn = grupo.nested(Arrange::Row);
    btnIncluiNota = bn.button(u"btnIncluiNota"_s, u"Inclui Nota Referenciada"_s);
    btnAlteraNota = bn.button(u"btnAlteraNota"_s, u"Altera Nota Relacionada de exportação"_s);
    btnExcluiNota = bn.button(u"btnExcluiNota"_s, u"Exclui Nota Relacionada de Exportação"_s);
    bn.stretch();
    // Hidden until ConfiguraExportacao has read the configuration and the order's category.
    paginas->setTabVisible(paginas->indexOf(TabSheetExport), false);

    // One dialog is kept and reused for including, altering and deleting notes, unlike the
    // criterion dialog, which is made anew for each click.
    F_Exportacao = new TF_DigitacaoPedidoDetalheProdutoExportacao(*this, &janela);

    // The handlers are attached after every control exists and has its initial state, so adding
    // the pages or checking the first radio above calls none of them.
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Altera, [this] { B_AlteraClick(); });
    ui.on(B_Exclui, [this] { B_ExcluiClick(); });
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] { B_AlteraClick(); });
    ui.on(RBDataProducao, [this] { AtualizaColunasCriterio(); });
    ui.on(RbDataValidade, [this] { AtualizaColunasCriterio(); });
    ui.on(chkDesativarValidacaoOrdemVenda, [this] { chkDesativarValidacaoClick(); });
    ui.on(b_OrdemVenda, [this] { b_OrdemVendaClick(); });
    // Leaving the edit refreshes the description beside it, so a typed number gets the same
    // follow-up as one picked in the search.
    DBEdit9->onExit = [this](QWidget&) { DBEdit9Exit(); };
    ui.on(btnDestinoAbate, [this] { btnDestinoAbateClick(); });
    edtDestinoAbate->onExit = [this](QWidget&) { edtDestinoAbateExit(); };
    // The two number edits send their key presses through eventFilter, which turns F3 into a click
    // on the search button beside them.
    DBEdit9->installEventFilter(this);
    edtDestinoAbate->installEventFilter(this);
    ui.on(btnReservaPallet, [this] { btnReservaPalletClick(); });
    ui.on(btnReservaCaixa, [this] { btnReservaCaixaClick(); });
    ui.on(btnExcluiReservaPallet, [this] { btnExcluiReservaPalletClick(); });
    ui.on(btnExcluiReservaCaixa, [this] { btnExcluiReservaCaixaClick(); });
    ui.on(btnIncluiNota, [this] { btnIncluiNotaClick(); });
    ui.on(btnAlteraNota, [this] { btnAlteraNotaClick(); });
    ui.on(btnExcluiNota, [this] { btnExcluiNotaClick(); });
    // The quantity label of the export page is recomputed at each page change, because the
    // quantity and the unit may have been altered on another page in between.
    ui.on(paginas, &QTabWidget::currentChanged, [this] { AtualizaQuantidadeExportacao(); });
}

PaginasExpedicaoItem::~PaginasExpedicaoItem() = default;

// Every statement here runs on the shared connection of DataModule_Library, which must exist
// before any method that reads or writes is called.
platform::Connection& PaginasExpedicaoItem::banco() const { return frame::DataModule_Library->Data_Base.connection(); }

// A field of the order's header, or an invalid QVariant when the header is absent, closed or lacks
// the field. Callers rely on that: a missing FECHADO becomes 0 through toInt and counts as not
// closed, and a missing category matches no row.
QVariant PaginasExpedicaoItem::valorPedido(const char* campo) const
{
    const platform::Query* q = janela.pedido.MainTable;
    const platform::Field* f = q && q->active() ? q->findField(QLatin1String(campo)) : nullptr;
    return f ? f->value() : QVariant();
}

// The value in the current item row, including changes not saved yet. Unlike valorPedido it tests
// nothing first, so the item dataset must be open and have the field.
QVariant PaginasExpedicaoItem::item(const char* campo) const
{
    return janela.pedido.Q_Item_Pedido->field(QLatin1String(campo)).value();
}

// Saves a pending item before dependent rows are written or its saved values are read.
// UnidadesItem and pesoBanco query tulva_ven.item_pedido, so without this step they would miss
// what the user has just typed. An item that is merely being browsed is left as it is.
void PaginasExpedicaoItem::GravaItemAntes()
{
    platform::Query& itens = *janela.pedido.Q_Item_Pedido;
    const auto estado = itens.state();
    if (estado != platform::DatasetState::Edit && estado != platform::DatasetState::Insert) return;
    janela.Grava();
    // Saving can end the edit; it is resumed so that the user goes on in the same state and the
    // bound fields can still be assigned. A dataset left in another state by the save is not
    // touched.
    if (itens.state() == platform::DatasetState::Browse) itens.edit();
}

// Brings both pages in line with the current item. The criteria are opened before the radios are
// derived from them, and the export setup comes last because it may put the item into edit to
// force MODO_EMBARQUE.
void PaginasExpedicaoItem::Abertura()
{
    platform::Connection& banco = this->banco();
    // The user's rights, read by the item window's opening just before.
    QTabWidget* paginas = janela.PageControl1;
    paginas->setTabVisible(paginas->indexOf(TabSheet2), janela.VisualizaCriterioExpedicao == 1);
    pnlDesativarValidacaoOrdemVenda->setVisible(janela.PermiteDesativarValidacao == 1);
    AtualizaCriteriosExpedicao();
    AtualizaCriterioSelecionado();
    // Nothing shipped yet leaves the controls usable: EXPEDIDO null or 0 gives true, while 12.5
    // gives false and locks the criteria and both search fields. The reservations are not part of
    // this lock.
    const bool livre = item("EXPEDIDO").toDouble() <= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{chkPermiteCarregarProducaoDia, lblOrdemVenda, DBEdit9, b_OrdemVenda,
                                                      DBTextOrdemVenda, lblDestinoAbate, edtDestinoAbate, btnDestinoAbate,
                                                      DBTextDestinoAbate, B_Adiciona, B_Altera, B_Exclui})
        w->setEnabled(livre);
    const QVariant classificacao = banco.scalar(u"SELECT tipo_classificacao FROM tulva_ven.produto WHERE sequencial_produto = :p"_s,
                                                {{u"p"_s, item("SEQUENCIAL_PRODUTO")}});
    // The destination panel is for products classified CCO. The value is trimmed because a
    // fixed-length column comes back padded with blanks, and a null one becomes an empty text,
    // which hides the panel.
    pnlDestinoAbate->setVisible(classificacao.toString().trimmed() == u"CCO");
    AtualizaDadosReserva();
    ConfiguraExportacao();
}

// Closing first makes the open run again with the current item's number. The rows are read afresh
// from the table, so a position held in the old list is lost.
void PaginasExpedicaoItem::AtualizaCriteriosExpedicao()
{
    Q_CriterioExpedicao->close();
    Q_CriterioExpedicao->bind(u"sequencial_item_pedido"_s, item("SEQUENCIAL_ITEM_PEDIDO")).open();
}

// Derives the radios from the first criterion in the list, the one with the lowest id, read by row
// index so that the grid's cursor does not move. An empty list gives an empty text and `ha` false.
void PaginasExpedicaoItem::AtualizaCriterioSelecionado()
{
    const bool ha = Q_CriterioExpedicao->active() && Q_CriterioExpedicao->recordCount() > 0;
    const QString primeiro = ha ? Q_CriterioExpedicao->valueAt(0, Q_CriterioExpedicao->field(u"CRITERIO"_s)).toString() : QString();
    // The namespace is needed: this method has the same name and would hide the free function that
    // holds the rule. The same goes for the other `shipping::` calls below.
    const EstadoRadiosCriterio e = shipping::AtualizaCriterioSelecionado(ha, primeiro);
    RBDataProducao->setEnabled(e.habilitados);
    RbDataValidade->setEnabled(e.habilitados);
    // A state without a value means the radio keeps what the user chose; it is not the same as
    // false.
    if (e.producao) RBDataProducao->setChecked(*e.producao);
    if (e.validade) RbDataValidade->setChecked(*e.validade);
    AtualizaColunasCriterio();
}

// Shows the half of a criterion that the radios stand for: with either one checked the two dates
// are visible and the quantity hidden, with both off the quantity alone is visible.
void PaginasExpedicaoItem::AtualizaColunasCriterio()
{
    const bool datas = RBDataProducao->isChecked() || RbDataValidade->isChecked();
    DBGrid1->setColumnHidden(0, !datas);
    DBGrid1->setColumnHidden(1, !datas);
    DBGrid1->setColumnHidden(2, datas);
}

// Units of the item as saved in the table, 0 when the item has no saved row yet. The left join
// repeats the item on each composition row, so quantity and unit are taken from row 0 alone: an
// item of 10 with compositions 2 and 3 arrives as two rows and is passed on as 10 with {2, 3}, not
// as 20. A product without composition gives one row with a null, which is skipped, leaving the
// list empty.
double PaginasExpedicaoItem::UnidadesItem()
{
    const platform::Result r = banco().exec(QString::fromUtf8(kSqlPesoItem), {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}});
    if (r.rowCount() == 0) return 0;
    std::vector<double> composicao;
    for (int i = 0; i < r.rowCount(); ++i)
        if (!r.isNull(i, 2)) composicao.push_back(r.value(i, 2).toDouble());
    return shipping::UnidadesItem(r.value(0, 0).toDouble(), r.value(0, 1).toString(), composicao);
}

// Last step before a criterion enters the dataset. It stamps the database user, keeps the half of
// the row that matches the radios, records the kind of criterion, and then checks the quantity of
// an item sold by unit. It depends on situacao_alteracao, peso_anterior and quantidade_pedido,
// which the button handlers set before they open the dialog.
void PaginasExpedicaoItem::Q_CriterioExpedicaoBeforePost()
{
    platform::Query& q = *Q_CriterioExpedicao;
    q.field(u"USUARIO_CRIACAO"_s).setValue(frame::UsuarioBanco(banco()));
    const bool datas = RBDataProducao->isChecked() || RbDataValidade->isChecked();
    if (datas) {
        q.field(u"NUMERO_LOTE"_s).setValue(QVariant());
    } else {
        // A batch criterion must not carry dates, and a new row already has today's from
        // afterInsert, so they are emptied here.
        q.field(u"DATA_INICIAL"_s).setValue(QVariant());
        q.field(u"DATA_FINAL"_s).setValue(QVariant());
    }
    q.field(u"CRITERIO"_s).setValue(TipoCriterio(RBDataProducao->isChecked(), RbDataValidade->isChecked()));
    const QString tipo = item("TIPO_UNIDADE_MEDIDA").toString();
    EntradaCriterio e;
    e.unidade = tipo == u"U" || tipo == u"UN";
    // Items not sold by unit have no quantity limit to check, so their criteria are accepted
    // without reading the sum.
    if (!e.unidade) return;
    // The sum includes the old quantity of a row being altered, which is why the previous value
    // goes along with it. With 6 and 4 saved and the 4 changed to 5, the rule receives the sum 10,
    // the previous 4 and the new 5: enough to see a total of 11 instead of 15.
    e.somaGravados = banco().scalar(QString::fromUtf8(kSqlSomaCriterios), {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}}).toDouble();
    e.alterando = situacao_alteracao == 1;
    e.anterior = peso_anterior;
    e.nova = q.field(u"QUANTIDADE"_s).value().toDouble();
    e.quantidadePedido = quantidade_pedido;
    if (const auto recusa = RecusaQuantidadeCriterio(e))
        frame::LevantaRecusa({*recusa, {}, u"edtQuantidade"_s, QMessageBox::Warning, {}});
}

void PaginasExpedicaoItem::B_AdicionaClick()
{
    // An item in a FIFO campaign gets its criteria automatically, so a manual one is refused
    // before anything is saved.
    if (item("ID_CAMPANHA_FIFO").toDouble() != 0) {
        platform::Messages::padrao(u"Para a campanha FIFO o critério de Expedição será incluido automaticamente!"_s, QMessageBox::Warning,
                                   QMessageBox::Yes);
        return;
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(*this, &janela);
    GravaItemAntes();
    situacao_alteracao = 0;
    // Must follow GravaItemAntes: the units are computed from the saved item, and BeforePost
    // compares the new criterion with this figure while the dialog is posting.
    quantidade_pedido = UnidadesItem();
    dialogo->NovoRegistro(*Q_CriterioExpedicao);
    AtualizaCriteriosExpedicao();
    AtualizaCriterioSelecionado();
}

void PaginasExpedicaoItem::B_AlteraClick()
{
    // A double click on the grid also lands here and does not pass through the button, so the
    // button's enabled state is tested again to keep a shipped item from being altered.
    if (!B_Altera->isEnabled() || Q_CriterioExpedicao->isEmpty()) return;
    if (Q_CriterioExpedicao->field(u"AUTOMATICO"_s).value().toInt() == 1) {
        platform::Messages::padrao(u"Critério de Expedição incluido automaticamente, não será possível Alterar !"_s, QMessageBox::Warning,
                                   QMessageBox::Yes);
        return;
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(*this, &janela);
    // The key is remembered because saving the item may re-read or move the list. If the row is no
    // longer there afterwards, nothing is opened, rather than altering whichever row is now
    // current.
    const QVariant id = Q_CriterioExpedicao->field(u"ID_CRITERIO_EXPEDICAO"_s).value();
    GravaItemAntes();
    if (!Q_CriterioExpedicao->locate(u"ID_CRITERIO_EXPEDICAO"_s, id)) return;
    // The old quantity has to be taken before the dialog changes the field; afterwards it could no
    // longer be subtracted from the saved sum.
    peso_anterior = InteiroPar(Q_CriterioExpedicao->field(u"QUANTIDADE"_s).value().toDouble());
    situacao_alteracao = 1;
    quantidade_pedido = UnidadesItem();
    dialogo->AlteraRegistro(*Q_CriterioExpedicao);
}

void PaginasExpedicaoItem::B_ExcluiClick()
{
    if (Q_CriterioExpedicao->isEmpty()) return;
    // The query turns a null AUTOMATICO into 0, so just the rows explicitly marked 1 are
    // protected.
    if (Q_CriterioExpedicao->field(u"AUTOMATICO"_s).value().toInt() == 1) {
        platform::Messages::padrao(u"Critério de Expedição incluido automaticamente, não será possível Excluir !"_s, QMessageBox::Warning,
                                   QMessageBox::Yes);
        return;
    }
    auto dialogo = std::make_unique<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao>(*this, &janela);
    // The refresh runs however the method ends, also when the deletion throws, so the grid shows
    // what the table really holds. Being declared after the dialog, the guard is destroyed first
    // and the dialog still exists during the refresh.
    const auto refresca = qScopeGuard([this] {
        AtualizaCriteriosExpedicao();
        AtualizaCriterioSelecionado();
    });
    dialogo->ExcluiRegistro(*Q_CriterioExpedicao);
}

// Switching the validation off makes the sales order meaningless for the item, so its fields are
// locked and emptied. Switching it on again unlocks them but does not bring the former order back.
void PaginasExpedicaoItem::chkDesativarValidacaoClick()
{
    if (item("EXPEDIDO").toDouble() != 0) return;
    chkDesativarValidacaoOrdemVenda->updateRecord();
    const bool desativada = chkDesativarValidacaoOrdemVenda->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit9, DBTextOrdemVenda, b_OrdemVenda}) w->setEnabled(!desativada);
    // The edit's background is set by hand to the button colour, so that it looks locked like the
    // disabled controls around it, and back to the normal base colour when it is usable.
    QPalette p = DBEdit9->palette();
    p.setColor(QPalette::Base, desativada ? janela.palette().color(QPalette::Button) : janela.palette().color(QPalette::Base));
    DBEdit9->setPalette(p);
    platform::Query& itens = *janela.pedido.Q_Item_Pedido;
    // Fields are assigned while the item is being edited or inserted; in browse state the order
    // number stays as it is.
    if (desativada && itens.editing()) {
        itens.field(u"ID_ORDEM_VENDA"_s).setValue(QVariant());
        itens.field(u"DESC_ORDEM_VENDA"_s).setValue(QVariant());
    }
}

// F3 on one of the two number edits acts as a click on its search button. The key is consumed even
// when that button is disabled, so it triggers nothing else; other keys and other widgets go on to
// the default handling.
bool PaginasExpedicaoItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        QPushButton* botao = watched == DBEdit9 ? b_OrdemVenda : watched == edtDestinoAbate ? btnDestinoAbate : nullptr;
        if (botao) {
            if (botao->isEnabled()) botao->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PaginasExpedicaoItem::b_OrdemVendaClick()
{
    if (!b_OrdemVenda->isEnabled() || !frame::F_PesquisaGlobal5) return;
    DBEdit9->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    // Offers the sales orders that have at least one line with this product, so an order that
    // could not serve the item is not listed.
    frame::F_PesquisaGlobal5->Open(uR"(/*PRG# 270*/
SELECT o.id_ordem_venda AS "Código", o.descricao AS "Descrição"
  FROM tulva_ven.ordem_venda o
 WHERE EXISTS (SELECT 1 FROM tulva_ven.ordem_venda_item i
                WHERE i.id_ordem_venda = o.id_ordem_venda AND i.sequencial_produto = :produto))"_s,
                                   {{u"produto"_s, janela.sequencial_produto}}, 1, escolha, QString(), frame::pgWordSearch, 3, 2);
    // No choice was made: the item keeps the order it had.
    if (platform::isNull(escolha)) return;
    janela.pedido.Q_Item_Pedido->field(u"ID_ORDEM_VENDA"_s).setValue(escolha);
    // The field was set directly in the dataset, so the edit is told to show it, and the exit
    // routine is called by hand to fetch the description without waiting for the focus to leave.
    DBEdit9->reload();
    DBEdit9Exit();
}

// Fetches the description of the order number in the row. The number itself is neither refused nor
// cleared here, unlike the destination in edtDestinoAbateExit. Outside an edit it does nothing, so
// merely passing through the field does not touch the item.
void PaginasExpedicaoItem::DBEdit9Exit()
{
    platform::Query& itens = *janela.pedido.Q_Item_Pedido;
    if (!itens.editing()) return;
    itens.field(u"DESC_ORDEM_VENDA"_s)
        .setValue(frame::BuscaValor(banco(), u"TULVA_VEN.ORDEM_VENDA"_s, u"DESCRICAO"_s, u"ID_ORDEM_VENDA"_s,
                                    itens.field(u"ID_ORDEM_VENDA"_s).value()));
}

void PaginasExpedicaoItem::btnDestinoAbateClick()
{
    if (!btnDestinoAbate->isEnabled() || !frame::F_PesquisaGlobal5) return;
    edtDestinoAbate->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    // Lists active destinations, a null ATIVO counting as active. edtDestinoAbateExit looks up
    // with the same condition, so a row picked here is accepted there; change both together.
    frame::F_PesquisaGlobal5->Open(uR"(/*PRG# 270*/
SELECT d.id_destino_abate AS "Código", d.descricao AS "Descrição", d.sigla AS "Sigla"
  FROM tulva_pec.destino_abate d WHERE coalesce(d.ativo, 1) = 1)"_s,
                                   platform::Params{}, 1, escolha, QString(), frame::pgWordSearch, 3, 2);
    if (platform::isNull(escolha)) return;
    janela.pedido.Q_Item_Pedido->field(u"ID_DESTINO_ABATE"_s).setValue(escolha);
    edtDestinoAbate->reload();
    edtDestinoAbateExit();
}

// Checks the destination as well as describing it: a blank number clears the description, a known
// active one fills it, and an unknown or inactive one is removed with a message.
void PaginasExpedicaoItem::edtDestinoAbateExit()
{
    platform::Query& itens = *janela.pedido.Q_Item_Pedido;
    const QVariant id = itens.field(u"ID_DESTINO_ABATE"_s).value();
    if (platform::isNull(id) || id.toString().trimmed().isEmpty()) {
        itens.field(u"DESCRICAO_DESTINO_ABATE"_s).setValue(QVariant());
        return;
    }
    const QVariant descricao = frame::BuscaValor(banco(), u"tulva_pec.destino_abate"_s, u"descricao"_s,
                                                 u"id_destino_abate"_s, id, u"NVL(ATIVO,1) = 1 "_s);
    // There is no return in this branch: after the message the null description is written below,
    // so number and description end up empty together.
    if (platform::isNull(descricao)) {
        itens.field(u"ID_DESTINO_ABATE"_s).setValue(QVariant());
        edtDestinoAbate->reload();
        frame::MostraRecusa(&janela, {u"Destino Abate não cadastrado ou inativo!"_s, {}, u"edtDestinoAbate"_s, QMessageBox::Warning, {}});
    }
    itens.field(u"DESCRICAO_DESTINO_ABATE"_s).setValue(descricao);
}

// Re-reads the pallets, the boxes and the reserved total of the current item, then shows total and
// remainder. The item's side is the QUANTIDADE on screen, the reserved side comes from the
// database, so this has to run after every change to a reservation.
void PaginasExpedicaoItem::AtualizaDadosReserva()
{
    const QVariant chave = item("SEQUENCIAL_ITEM_PEDIDO");
    Q_ReservaPallet->close();
    Q_ReservaPallet->bind(u"sequencial_item_pedido"_s, chave).open();
    Q_ReservaCaixa->close();
    Q_ReservaCaixa->bind(u"sequencial_item_pedido"_s, chave).open();
    TotalReserva = shipping::TotalReserva(banco(), chave);
    const DadosReserva d = shipping::AtualizaDadosReserva(item("QUANTIDADE").toDouble(), TotalReserva);
    lblTotalDoITemValor->setText(d.total);
    lblFaltamValor->setText(d.faltam);
}

void PaginasExpedicaoItem::btnReservaPalletClick()
{
    // The dialog is a local object although the window is its parent: it is destroyed at the end
    // of this call and leaves the parent's child list by itself.
    TF_DigitacaoPedidoDetalheReservaPallet dialogo(*this, &janela);
    dialogo.Abre();
}

void PaginasExpedicaoItem::btnReservaCaixaClick()
{
    TF_DigitacaoPedidoDetalheReservaCaixa dialogo(*this, &janela);
    dialogo.Abre();
}

void PaginasExpedicaoItem::btnExcluiReservaPalletClick()
{
    // Tested before the question, so the user is not asked to confirm the deletion of a row that
    // does not exist.
    if (!Q_ReservaPallet->active() || Q_ReservaPallet->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir o Pallet da reserva?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The reservation is deleted directly on the connection, not through the dataset, so the grid
    // and the totals stay outdated until the refresh that follows.
    ExcluiReservaPallet(banco(), Q_ReservaPallet->field(u"ID_ITEM_RESERVA_PALLET"_s).value());
    AtualizaDadosReserva();
}

// Same path as for a pallet, with the box's own key; the refresh covers both lists and the totals.
void PaginasExpedicaoItem::btnExcluiReservaCaixaClick()
{
    if (!Q_ReservaCaixa->active() || Q_ReservaCaixa->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir a Caixa da reserva?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    ExcluiReservaCaixa(banco(), Q_ReservaCaixa->field(u"ID_ITEM_RESERVA_CAIXA"_s).value());
    AtualizaDadosReserva();
}

// Decides how much of the export page the order gets: nothing, the page alone, or the page with
// the referenced notes. It starts by hiding everything and resetting both flags, so nothing from
// an earlier item or category remains when it returns early. AtualizaQuantidadeExportacao and
// validaQuantidadeExpIndireta later go by these flags, not by the widgets.
void PaginasExpedicaoItem::ConfiguraExportacao()
{
    QTabWidget* paginas = janela.PageControl1;
    paginas->setTabVisible(paginas->indexOf(TabSheetExport), false);
    GroupBoxExp->setVisible(false);
    abaExportacao_ = grupoExportacao_ = false;
    platform::Connection& banco = this->banco();
    const QVariant utiliza = frame::LeConfig(banco, u"UTILIZA_EXPORTACAO"_s);
    const platform::Result c = banco.exec(
        u"SELECT venda_exportacao_indireta, sub_operacao FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido = :c"_s,
        {{u"c"_s, valorPedido("SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // An order without a category row passes an empty suboperation and a null flag to the rule, so
    // the result set is never read beyond its rows.
    const VisibilidadeExportacao v =
        shipping::ConfiguraExportacao(utiliza, c.rowCount() ? c.value(0, 1).toString() : QString(), c.rowCount() ? c.value(0, 0) : QVariant());
    abaExportacao_ = v.aba;
    // The notes group needs its page: a rule result with the group but without the page counts as
    // no group.
    grupoExportacao_ = v.aba && v.grupo;
    paginas->setTabVisible(paginas->indexOf(TabSheetExport), v.aba);
    if (!grupoExportacao_) return;
    GroupBoxExp->setVisible(true);
    Q_ItemPedidoExportacao->close();
    Q_ItemPedidoExportacao->bind(u"sequencial_item_pedido"_s, item("SEQUENCIAL_ITEM_PEDIDO")).open();
    platform::Query& itens = *janela.pedido.Q_Item_Pedido;
    // An item with referenced notes must have mode B. An item that already has it is not put into
    // edit, so just opening the window does not mark it as changed.
    if (itens.field(u"MODO_EMBARQUE"_s).value().toString() != u"B") {
        if (itens.state() == platform::DatasetState::Browse) itens.edit();
        itens.field(u"MODO_EMBARQUE"_s).setValue(u"B"_s);
    }
    janela.AdrockDBRadioGroup2->setEnabled(false);
}

// The item's average weight in the table or, when that is null, the product's net weight. An
// average stored as 0 is not null and comes back as 0; so does an item with no saved row.
double PaginasExpedicaoItem::pesoBanco()
{
    return banco().scalar(QString::fromUtf8(kSqlPesoBanco), {{u"item"_s, item("SEQUENCIAL_ITEM_PEDIDO")}}).toDouble();
}

void PaginasExpedicaoItem::AtualizaQuantidadeExportacao()
{
    // The pair lives on the export tab: with the tab hidden a page change saves nothing.
    if (!abaExportacao_) return;
    const QString tipo = item("TIPO_UNIDADE_MEDIDA").toString();
    // An item not sold by unit already has its quantity in kilos, so it is shown without
    // conversion.
    if (tipo != u"U" && tipo != u"UN") {
        lblpesoexpr->setText(u"Quilos"_s);
        lblQuantExpt->setText(NumeroSimples(item("QUANTIDADE").toDouble()));
        return;
    }
    double w = item("PESO_MEDIO").toDouble();
    if (w == 0) {
        // The weight is missing on screen, so it is looked up in the table, which needs the item
        // saved first. This is how a mere page change can save the item.
        GravaItemAntes();
        platform::Query& itens = *janela.pedido.Q_Item_Pedido;
        // Assigned just when the item is not in browse state, where a field cannot be written.
        if (itens.state() != platform::DatasetState::Browse) itens.field(u"TIPO_UNIDADE_MEDIDA"_s).setValue(u"U"_s);
        w = pesoBanco();
    }
    lblpesoexpr->setText(u"Unidade"_s);
    // For an item sold by unit the figure is units times weight: 10 units at 2.5 show 25.
    lblQuantExpt->setText(NumeroSimples(item("QUANTIDADE_ITEM").toDouble() * w));
}

// Stops the operation under way when the item's quantity does not agree with what its export notes
// already cover. It applies while the notes group is active and the order is not closed; otherwise
// it returns before any query.
void PaginasExpedicaoItem::validaQuantidadeExpIndireta()
{
    EntradaExportacaoIndireta e;
    e.ativo = abaExportacao_ && grupoExportacao_;
    e.fechado = valorPedido("FECHADO").toInt();
    if (!e.ativo || e.fechado != 0) return;
    // The unit comes from the radio group, not from the field, so the choice on screen counts;
    // position 0 must remain "Unidade".
    e.unidade = janela.dbRgTipoUnidadeMedida->itemIndex() == 0; // "Unidade"
    e.quantidade = item("QUANTIDADE").toDouble();
    e.quantidadeItem = item("QUANTIDADE_ITEM").toDouble();
    e.pesoMedio = item("PESO_MEDIO").toDouble();
    // The database weight is queried only for an item by unit without an average weight of its
    // own, the one case that has to fall back on it.
    if (e.unidade && e.pesoMedio == 0) e.pesoBanco = pesoBanco();
    e.exportado = TotalExportadoItem(banco(), item("SEQUENCIAL_ITEM_PEDIDO"));
    if (const auto recusa = RecusaQuantidadeExportada(e)) {
        platform::Messages::padrao(*recusa, QMessageBox::Critical);
        janela.FocaEditAposMensagem();
        // The user has already seen the reason, so the exception carries no text; it is there to
        // keep the caller from continuing. The focus is moved first because nothing after the
        // throw would run.
        throw platform::Abort();
    }
}

// The item is saved first so that the note has a saved item to refer to. The list is then reopened
// with the item's number, which also brings in the columns that the query computes or joins.
void PaginasExpedicaoItem::btnIncluiNotaClick()
{
    GravaItemAntes();
    F_Exportacao->NovoRegistro(*Q_ItemPedidoExportacao);
    Q_ItemPedidoExportacao->close();
    Q_ItemPedidoExportacao->bind(u"sequencial_item_pedido"_s, item("SEQUENCIAL_ITEM_PEDIDO")).open();
}

void PaginasExpedicaoItem::btnAlteraNotaClick()
{
    if (!Q_ItemPedidoExportacao->active() || Q_ItemPedidoExportacao->isEmpty()) return;
    const QVariant id = Q_ItemPedidoExportacao->field(u"ID_ITEM_PEDIDO_EXPORTACAO"_s).value();
    GravaItemAntes();
    // Saving the item may have moved the list, so the note is located again by its key. If it has
    // disappeared the dialog is skipped, but the list is still reopened below and stops showing
    // it.
    if (Q_ItemPedidoExportacao->locate(u"ID_ITEM_PEDIDO_EXPORTACAO"_s, id)) F_Exportacao->AlteraRegistro(*Q_ItemPedidoExportacao);
    Q_ItemPedidoExportacao->close();
    Q_ItemPedidoExportacao->bind(u"sequencial_item_pedido"_s, item("SEQUENCIAL_ITEM_PEDIDO")).open();
}

void PaginasExpedicaoItem::btnExcluiNotaClick()
{
    if (!Q_ItemPedidoExportacao->active() || Q_ItemPedidoExportacao->isEmpty()) return;
    const QVariant id = Q_ItemPedidoExportacao->field(u"ID_ITEM_PEDIDO_EXPORTACAO"_s).value();
    // The same order as in altering: key remembered, item saved, note located again. Without the
    // second search the deletion could hit whichever note became current after the save.
    GravaItemAntes();
    if (Q_ItemPedidoExportacao->locate(u"ID_ITEM_PEDIDO_EXPORTACAO"_s, id)) F_Exportacao->ExcluiRegistro(*Q_ItemPedidoExportacao, true);
    Q_ItemPedidoExportacao->close();
    Q_ItemPedidoExportacao->bind(u"sequencial_item_pedido"_s, item("SEQUENCIAL_ITEM_PEDIDO")).open();
}

} // namespace tulva::orders::shipping
