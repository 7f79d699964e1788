// "Exportação de Produtos Expedidos": the window that moves shipped boxes between two orders.
#include "receivables/devolucoes/TF_ExportacaoProdutosExpedidos.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace tulva::receivables::devolucoes {

namespace {

// Moves shipped boxes between an origin and a destination order, each with its own order edit,
// item edit and box grid. Leaving an order edit finds the order, in the local database first and
// then through NoMaster, and remembers which one answered; leaving an item edit resolves the item
// and opens that side's boxes. The four move buttons end in TransferirCaixas, which builds a
// request from the chosen rows, hands it to TransfereCaixas and reopens both grids. The same steps
// also run from code for an invoice cancellation, through SetarPedidoOrigemDestino and
// DesfazerTransferenciaPedidoOrigemDestino, and closing then records whether the origin was
// emptied.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// The order and its customer's legal name; the status rule is the caller's.
const QString kPedidoOrigem = QStringLiteral(R"(
SELECT c.razao_social FROM tulva_ven.pedido p
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_pedido = :pedido
   AND (CAST(:cancelamento AS integer) = 1 OR coalesce(p.situacao, ' ') <> 'F'))");
// Stricter than the origin's rule: status C is refused as well as F, and a cancellation lifts
// neither. The coalesce lets an order with a null status through, since NULL NOT IN (...) is not
// true and would drop the row.
const QString kPedidoDestino = QStringLiteral(R"(
SELECT c.razao_social FROM tulva_ven.pedido p
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_pedido = :pedido
   AND coalesce(p.situacao, ' ') NOT IN ('F', 'C'))");
// An item of the order by its product code (0: any); the destination's outer join finds an order
// without items.
const QString kItemOrigem = QStringLiteral(R"(
SELECT pr.descricao, i.sequencial_item_pedido FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido AND (CAST(:codigo AS numeric) = 0 OR pr.codigo_produto = :codigo)
 ORDER BY i.sequencial_item_pedido LIMIT 1)");
// With code 0 an order without items still gives one row, with null description and sequence. With
// a code, the comparison against null is not true, so a product missing from the order gives no
// row. When a product is in two items, say 501 and 507, the order and limit pick 501.
const QString kItemDestino = QStringLiteral(R"(
SELECT pr.descricao, i.sequencial_item_pedido FROM tulva_ven.pedido p
  LEFT JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
  LEFT JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE p.sequencial_pedido = :pedido AND (CAST(:codigo AS numeric) = 0 OR pr.codigo_produto = :codigo)
 ORDER BY i.sequencial_item_pedido LIMIT 1)");

// Only shows the message and returns, so a caller can still give back a result; recusa is the
// variant that also stops the action.
void erro(const QString& texto) { platform::Messages::padrao(texto, QMessageBox::Critical); }

} // namespace

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    setWindowTitle(QStringLiteral("Exportação de Produtos Expedidos"));
    setWindowState(Qt::WindowMaximized);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Row);

    const QList<platform::GridColumn> colunas = {
        {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("Número Caixa"), 95},
        {QStringLiteral("PRODUTO"), QStringLiteral("Produto"), 200},
        {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("Data Produção"), 100},
        {QStringLiteral("PESO"), QStringLiteral("Peso"), 60},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde"), 45},
        {QStringLiteral("CODIGO_SIF"), QStringLiteral("SIF"), 40},
        {QStringLiteral("ID_ITEM_PEDIDO_LOTE"), QStringLiteral("Seq Item Lote"), 95},
    };

    // "Origem".
    platform::Area ladoOrigem = corpo.group(QStringLiteral("gbOrigem"), QStringLiteral("Origem"), Arrange::Column, grow());
    platform::Area cabOrigem = ladoOrigem.panel(QStringLiteral("pnlOrigem"), Arrange::Grid);
    pnlOrigem = cabOrigem.widget();
    edtPedidoOrigem = cabOrigem.numEdit(QStringLiteral("edtPedidoOrigem"), {}, QStringLiteral("Pedido"), at(0, 1));
    btnPesquisaPedidoOrigem = cabOrigem.button(QStringLiteral("btnPesquisaPedidoOrigem"), QStringLiteral("..."), at(0, 2));
    lblClienteOrigem = cabOrigem.label(QStringLiteral("lblClienteOrigem"), QStringLiteral("-"), at(0, 3));
    edtItemOrigem = cabOrigem.numEdit(QStringLiteral("edtItemOrigem"), {}, QStringLiteral("Item"), at(1, 1));
    btnPesquisaItemOrigem = cabOrigem.button(QStringLiteral("btnPesquisaItemOrigem"), QStringLiteral("..."), at(1, 2));
    lblProdutoOrigem = cabOrigem.label(QStringLiteral("lblProdutoOrigem"), {}, at(1, 3));
    cabOrigem.stretchColumn(3);
    // Created without SQL: the text depends on where the order was found, so abreCaixas sets it
    // before each open.
    Q_Origem = ui.query(QStringLiteral("Q_Origem"));
    DS_Origem = ui.source(QStringLiteral("DS_Origem"), Q_Origem);
    DBGridOrigem = ladoOrigem.grid(QStringLiteral("DBGridOrigem"), DS_Origem, colunas, grow(), platform::GridMode::Rows);

    // The move buttons.
    platform::Area meio = corpo.panel(QStringLiteral("pnlTransferencia"), Arrange::Column);
    pnlTransferencia = meio.widget();
    meio.stretch();
    btnInsere = meio.button(QStringLiteral("btnInsere"), QStringLiteral(">"), {}, QStringLiteral("Insere o registro selecionado"));
    btnInsereTodos = meio.button(QStringLiteral("btnInsereTodos"), QStringLiteral(">>"), {}, QStringLiteral("Insere todos registros"));
    btnRetorna = meio.button(QStringLiteral("btnRetorna"), QStringLiteral("<"), {}, QStringLiteral("Retorna o registro selecionado"));
    btnRetornaTodos = meio.button(QStringLiteral("btnRetornaTodos"), QStringLiteral("<<"), {}, QStringLiteral("Retorna todos registros"));
    meio.stretch();

    // "Destino".
    platform::Area ladoDestino = corpo.group(QStringLiteral("gbDestino"), QStringLiteral("Destino"), Arrange::Column, grow());
    platform::Area cabDestino = ladoDestino.panel(QStringLiteral("pnlDestino"), Arrange::Grid);
    pnlDestino = cabDestino.widget();
    edtPedidoDestino = cabDestino.numEdit(QStringLiteral("edtPedidoDestino"), {}, QStringLiteral("Pedido"), at(0, 1));
    btnPesquisaPedidoDestino = cabDestino.button(QStringLiteral("btnPesquisaPedidoDestino"), QStringLiteral("..."), at(0, 2));
    lblClienteDestino = cabDestino.label(QStringLiteral("lblClienteDestino"), QStringLiteral("-"), at(0, 3));
    edtItemDestino = cabDestino.numEdit(QStringLiteral("edtItemDestino"), {}, QStringLiteral("Item"), at(1, 1));
    btnPesquisaItemDestino = cabDestino.button(QStringLiteral("btnPesquisaItemDestino"), QStringLiteral("..."), at(1, 2));
    lblProdutoDestino = cabDestino.label(QStringLiteral("lblProdutoDestino"), {}, at(1, 3));
    cabDestino.stretchColumn(3);
    Q_Destino = ui.query(QStringLiteral("Q_Destino"));
    DS_Destino = ui.source(QStringLiteral("DS_Destino"), Q_Destino);
    DBGridDestino = ladoDestino.grid(QStringLiteral("DBGridDestino"), DS_Destino, colunas, grow(), platform::GridMode::Rows);

    for (platform::TNumEdit* e : {edtPedidoOrigem, edtItemOrigem, edtPedidoDestino, edtItemDestino}) e->Decimals = 0;
    for (platform::DBGrid* g : {DBGridOrigem, DBGridDestino}) {
        g->setMultiSelect(true);
        g->setFitColumnsToWidth(true);
    }
    for (QPushButton* b : {btnPesquisaPedidoOrigem, btnPesquisaItemOrigem, btnPesquisaPedidoDestino, btnPesquisaItemDestino})
        b->setFixedWidth(28);
    resize(1280, 720);
    // Both queries refresh the buttons, because each button depends on the state of the two sides
    // together. PESO is looked up with findField, which allows for a result without that column.
    for (platform::Query* q : {Q_Origem, Q_Destino}) {
        q->afterOpen = [this](platform::Dataset& d) {
            if (platform::Field* f = d.findField(QStringLiteral("PESO"))) f->displayFormat = QStringLiteral("##,###,##0.0");
            HabilitarBotoesTransferencia();
        };
        q->afterScroll = [this](platform::Dataset&) { HabilitarBotoesTransferencia(); };
    }

    // editingFinished can come twice for one entry, on Enter and again when the focus leaves, so
    // these exits have to stand being run again for the same number.
    ui.on(edtPedidoOrigem, &QLineEdit::editingFinished, [this] { edtPedidoOrigemExit(); });
    ui.on(edtPedidoDestino, &QLineEdit::editingFinished, [this] { edtPedidoDestinoExit(); });
    ui.on(edtItemOrigem, &QLineEdit::editingFinished, [this] { edtItemOrigemExit(); });
    ui.on(edtItemDestino, &QLineEdit::editingFinished, [this] { edtItemDestinoExit(); });
    ui.on(btnPesquisaPedidoOrigem, [this] { pesquisaPedido(true); });
    ui.on(btnPesquisaPedidoDestino, [this] { pesquisaPedido(false); });
    ui.on(btnPesquisaItemOrigem, [this] { pesquisaItem(true); });
    ui.on(btnPesquisaItemDestino, [this] { pesquisaItem(false); });
    ui.on(btnInsere, [this] { btnInsereClick(); });
    ui.on(btnInsereTodos, [this] { btnInsereTodosClick(); });
    ui.on(btnRetorna, [this] { btnRetornaClick(); });
    ui.on(btnRetornaTodos, [this] { btnRetornaTodosClick(); });
    // F3 in an edit presses its lookup button.
    ui.on(ui.item(nullptr, QStringLiteral("F3PedidoOrigem"), {}, QKeySequence(Qt::Key_F3)), [this] {
        if (edtPedidoOrigem->hasFocus()) btnPesquisaPedidoOrigem->click();
        else if (edtItemOrigem->hasFocus()) btnPesquisaItemOrigem->click();
        else if (edtPedidoDestino->hasFocus()) btnPesquisaPedidoDestino->click();
        else if (edtItemDestino->hasFocus()) btnPesquisaItemDestino->click();
    });
}

// Bundles one side's widgets and query so that the exits, lookups and transfer are written once
// and run for either side. The state that differs by side but is not a widget (link, last order,
// item sequence) is picked separately by the same flag.
TF_ExportacaoProdutosExpedidos::Lado TF_ExportacaoProdutosExpedidos::origem() const
{
    return {edtPedidoOrigem, edtItemOrigem, lblClienteOrigem, lblProdutoOrigem, Q_Origem, DBGridOrigem};
}

TF_ExportacaoProdutosExpedidos::Lado TF_ExportacaoProdutosExpedidos::destino() const
{
    return {edtPedidoDestino, edtItemDestino, lblClienteDestino, lblProdutoDestino, Q_Destino, DBGridDestino};
}

// Guards the setFocus calls, because the exits also run while the window is not on screen, as in
// DesfazerTransferenciaPedidoOrigemDestino.
bool TF_ExportacaoProdutosExpedidos::mostrando() const { return isVisible(); }

// Does not return to its caller: abortSilently leaves by an exception after the message has been
// shown. Callers count on this and read result rows right after a refusal without a return of
// their own.
void TF_ExportacaoProdutosExpedidos::recusa(const QString& texto, QWidget* foco)
{
    erro(texto);
    if (foco && mostrando()) foco->setFocus();
    platform::abortSilently();
}

void TF_ExportacaoProdutosExpedidos::edtPedidoOrigemExit() { saidaPedido(true); }
void TF_ExportacaoProdutosExpedidos::edtPedidoDestinoExit() { saidaPedido(false); }
void TF_ExportacaoProdutosExpedidos::edtItemOrigemExit() { saidaItem(true); }
void TF_ExportacaoProdutosExpedidos::edtItemDestinoExit() { saidaItem(false); }

// Resolves a typed order number. A new non-zero number closes that side's boxes, forgets its link
// and searches again, so boxes of the former order never stay under the new number; an unchanged
// number skips the search and keeps the link already found. Zero only resets the customer label to
// "-".
void TF_ExportacaoProdutosExpedidos::saidaPedido(bool ehOrigem)
{
    const Lado lado = ehOrigem ? origem() : destino();
    double& antigo = ehOrigem ? pedidoOrigemAntigo_ : pedidoDestinoAntigo_;
    Link& link = ehOrigem ? linkOrigem_ : linkDestino_;
    const double numero = lado.pedido->Value();
    if (numero != 0 && numero != antigo) {
        lado.caixas->close();
        link = Link::Nenhum;
        const QString sql = ehOrigem ? kPedidoOrigem : kPedidoDestino;
        // Only the origin's SQL uses "cancelamento": with 1 it accepts an order that is already
        // invoiced.
        const platform::Params p{{"pedido", numero}, {"cancelamento", executandoCancelamentoNFe ? 1 : 0}};
        platform::Result r = banco().exec(sql, p);
        if (r.rowCount() > 0) {
            link = Link::Local;
        } else {
            // The second search runs only when the local one found nothing. The link set here
            // later decides which form of the SQL is used for the order's status, items and boxes.
            r = banco().exec(NoMaster(sql), p);
            if (r.rowCount() > 0) link = Link::Remoto;
        }
        // The refusal leaves the method, so the row read below is known to exist, and "antigo"
        // keeps its former value.
        if (link == Link::Nenhum) {
            lado.cliente->clear();
            recusa(ehOrigem ? QStringLiteral("Pedido Inexistente ou já Faturado!")
                            : QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"),
                   lado.pedido);
        }
        lado.cliente->setText(r.value(0, 0).toString());
    } else if (numero == 0) {
        lado.cliente->setText(QStringLiteral("-"));
    }
    // Placed outside the changed-number branch so that it runs on every exit of the destination
    // edit: the origin may have changed since the destination was typed.
    if (!ehOrigem && edtPedidoOrigem->Value() == numero)
        recusa(QStringLiteral("Pedido de Origem e Destino iguais, verifique!"), lado.pedido);
    // Stored only after every check has passed. A refused number therefore still differs from the
    // stored one, and leaving the edit again repeats the search instead of letting the number
    // through.
    antigo = numero;
}

// Resolves the item typed for a side and opens its boxes. Product code 0 stands for all items and
// leaves the item sequence at 0; another code stores the sequence of the matching item, which
// TransferirCaixas passes on when this side receives boxes. Without an order there is nothing to
// look in, so it returns quietly.
void TF_ExportacaoProdutosExpedidos::saidaItem(bool ehOrigem)
{
    const Lado lado = ehOrigem ? origem() : destino();
    const double pedido = lado.pedido->Value();
    if (pedido == 0) return;
    const double codigo = lado.item->Value();
    double& nSeq = ehOrigem ? nSeqItemPedidoOrigem_ : nSeqItemPedidoDestino_;
    const QString sql = ehOrigem ? kItemOrigem : kItemDestino;
    const platform::Params p{{"pedido", pedido}, {"codigo", codigo}};
    // The link comes from the item search itself, not from the one the order exit stored, and it
    // selects the SQL of the boxes opened at the end.
    Link onde = Link::Local;
    platform::Result r = banco().exec(sql, p);
    if (r.rowCount() == 0) {
        onde = Link::Remoto;
        r = banco().exec(NoMaster(sql), p);
        // Code 0 can also end here: an origin order without items has no row to return, while the
        // destination's outer join still yields one.
        if (r.rowCount() == 0) recusa(QStringLiteral("Item Pedido inexistente!"), lado.item);
    }
    if (codigo != 0) {
        lado.produto->setText(r.value(0, 0).toString());
        nSeq = r.value(0, 1).toDouble();
    } else {
        // Only the origin is tested. An order with composed or similar products must be moved item
        // by item, so "all items" is refused before the boxes are opened; with a product code
        // typed these tests are not reached.
        if (ehOrigem) {
            if (PedidoTemComposto(banco(), onde, pedido)) {
                lado.produto->clear();
                recusa(QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"),
                       lado.item);
            }
            if (PedidoTemSimilar(banco(), onde, pedido)) {
                lado.produto->clear();
                recusa(QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"),
                       lado.item);
            }
        }
        lado.produto->setText(QStringLiteral("<Todos>"));
        nSeq = 0;
    }
    abreCaixas(lado, onde, codigo);
    // The usual path goes on from the origin item to the destination order; run from code with the
    // window hidden, the focus is left alone.
    if (ehOrigem && mostrando()) edtPedidoDestino->setFocus();
}

// The query is closed first because its SQL text may change with the link. Product 0 asks for the
// boxes of all items. Opening fires afterOpen, which also refreshes the move buttons.
void TF_ExportacaoProdutosExpedidos::abreCaixas(const Lado& lado, Link link, double produto)
{
    lado.caixas->close();
    lado.caixas->setSql(SqlCaixas(link));
    lado.caixas->bind(QStringLiteral("pedido"), lado.pedido->Value());
    lado.caixas->bind(QStringLiteral("produto"), produto);
    lado.caixas->open();
}

// A direction needs boxes on the giving side, but only an open query on the receiving one, which
// may be empty. With 5 boxes in the origin and an open destination without boxes, ">" and ">>" are
// enabled while "<" and "<<" are not.
void TF_ExportacaoProdutosExpedidos::HabilitarBotoesTransferencia()
{
    const bool origemAberta = Q_Origem->active();
    const bool destinoAberto = Q_Destino->active();
    const bool origemCom = origemAberta && !Q_Origem->isEmpty();
    const bool destinoCom = destinoAberto && !Q_Destino->isEmpty();
    btnInsere->setEnabled(origemCom && destinoAberto);
    btnInsereTodos->setEnabled(origemCom && destinoAberto);
    btnRetorna->setEnabled(destinoCom && origemAberta);
    btnRetornaTodos->setEnabled(destinoCom && origemAberta);
}

void TF_ExportacaoProdutosExpedidos::btnInsereClick()
{
    nTodos_ = 0;
    if (!platform::Messages::confirmacao(QStringLiteral(
            "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransferirCaixas(true, false);
}

void TF_ExportacaoProdutosExpedidos::btnInsereTodosClick()
{
    nTodos_ = 1;
    // A cancellation runs this from ShowPasso and must not stop at a question; by hand, moving all
    // boxes asks first.
    if (!executandoCancelamentoNFe
        && !platform::Messages::confirmacao(QStringLiteral(
            "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransferirCaixas(true, true);
}

void TF_ExportacaoProdutosExpedidos::btnRetornaClick()
{
    nTodos_ = 0;
    if (!platform::Messages::confirmacao(QStringLiteral(
            "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransferirCaixas(false, false);
}

void TF_ExportacaoProdutosExpedidos::btnRetornaTodosClick()
{
    nTodos_ = 2;
    // Undoing a transfer calls this from code with the cancellation flag set, so no question is
    // asked there either.
    if (!executandoCancelamentoNFe
        && !platform::Messages::confirmacao(QStringLiteral(
            "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")))
        return;
    TransferirCaixas(false, true);
}

void TF_ExportacaoProdutosExpedidos::TransferirCaixas(bool daOrigem, bool todos)
{
    const Lado fonte = daOrigem ? origem() : destino();
    const Lado alvo = daOrigem ? destino() : origem();
    platform::Query& caixas = *fonte.caixas;
    if (!caixas.active() || caixas.isEmpty()) {
        // While undoing a transfer, a side without boxes is a normal outcome and not an error:
        // nothing is left to bring back.
        if (vDesfazerTransferenciaPedido_) return;
        recusa(QStringLiteral("Nenhum Registro encontrado para transferir !"));
    }
    // Boxes of one chosen item need a chosen item to go to: origin item 120 with destination item
    // 0 is refused, while 0 and 0 means all items and passes.
    if (edtItemOrigem->Value() != 0 && edtItemDestino->Value() == 0) recusa(QStringLiteral("Selecione o item de destino!"));
    // The rows are collected as bookmarks first, so the loop that reads them later can move the
    // cursor freely and handles all rows and selected rows alike.
    QList<platform::Bookmark> linhas;
    if (todos) {
        for (int i = 0; i < caixas.recordCount(); ++i) linhas << caixas.bookmarkAt(i);
    } else {
        linhas = fonte.grade->selectedBookmarks();
    }
    if (linhas.isEmpty())
        recusa(QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"));
    PedidoTransferencia pedido;
    pedido.origem = {fonte.pedido->Value(), daOrigem ? linkOrigem_ : linkDestino_, 0};
    pedido.destino = {alvo.pedido->Value(), daOrigem ? linkDestino_ : linkOrigem_,
                      daOrigem ? nSeqItemPedidoDestino_ : nSeqItemPedidoOrigem_};
    if (pedido.origem.pedido == 0) recusa(QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !"));
    if (pedido.destino.pedido == 0)
        recusa(QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !"));
    // The status is read again at the moment of the move, since the order may have been invoiced
    // after it was typed. Returns and invoice cancellations work on invoiced orders, so they skip
    // this test.
    if (!executandoDevolucao && !executandoCancelamentoNFe) {
        const QString sql = QStringLiteral("SELECT situacao FROM tulva_ven.pedido WHERE sequencial_pedido = :pedido");
        const QVariant situacao =
            banco().scalar(pedido.origem.link == Link::Remoto ? NoMaster(sql) : sql, {{"pedido", pedido.origem.pedido}});
        if (situacao.toString() == QLatin1String("F"))
            recusa(QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!"));
    }
    // Asks for the giving order to be recalculated only in an ordinary move; a return or a
    // cancellation passes false.
    pedido.recalculaOrigem = !executandoDevolucao && !executandoCancelamentoNFe;
    // Copies the values out of the grid's query, so the transfer works on its own list and does
    // not depend on the cursor or on the query staying open.
    for (platform::Bookmark b : linhas) {
        caixas.gotoBookmark(b);
        CaixaTransferencia c;
        c.id = caixas.field(QStringLiteral("ID_ITEM_PEDIDO_LOTE")).value().toDouble();
        c.sequencialItemPedido = caixas.field(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value().toDouble();
        c.numeroCaixa = caixas.field(QStringLiteral("NUMERO_CAIXA")).value().toDouble();
        c.produtoExpedido = caixas.field(QStringLiteral("PRODUTO_EXPEDIDO")).value().toDouble();
        c.produto = caixas.field(QStringLiteral("PRODUTO")).value().toString();
        pedido.caixas.push_back(c);
    }

    // Keeps the grid from following the query during the transfer. Both ways out below must call
    // enableControls, or the grid would stay frozen.
    caixas.disableControls();
    ResultadoTransferencia resultado;
    try {
        resultado = TransfereCaixas(banco(), pedido);
    } catch (...) {
        caixas.enableControls();
        // After a failure both sides are read again as well, so the grids show what the database
        // holds; the exception then goes on to the caller.
        for (platform::Query* q : {Q_Origem, Q_Destino}) if (q->active()) { q->close(); q->open(); }
        throw;
    }
    caixas.enableControls();
    // Boxes left one side and arrived on the other, so both are reread. A side that was not open
    // is left closed, as it may not have its SQL yet.
    for (platform::Query* q : {Q_Origem, Q_Destino}) if (q->active()) { q->close(); q->open(); }
    // The move can be partial: products without an item in the receiving order are listed for the
    // user after the other boxes have gone through.
    if (!resultado.naoMovidos.isEmpty())
        platform::Messages::informacao(
            QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.\r")
            + resultado.naoMovidos.join(QLatin1Char('\r')));
}

void TF_ExportacaoProdutosExpedidos::FormShow() { ShowPasso(); }

// Prepares the window for the orders already filled in. An order set beforehand is resolved
// through its exit, which also sets the link, and then locked. An ordinary opening ends there, and
// so does an undo, whose caller carries on by itself; a cancellation goes on to move the boxes.
void TF_ExportacaoProdutosExpedidos::ShowPasso()
{
    // Comes first because the exits below may open queries, whose handlers enable the buttons
    // again as the data allows.
    for (QPushButton* b : {btnInsere, btnInsereTodos, btnRetorna, btnRetornaTodos}) b->setEnabled(false);
    if (edtPedidoOrigem->Value() != 0) {
        edtPedidoOrigemExit();
        edtPedidoOrigem->setEnabled(false);
    }
    if (edtPedidoDestino->Value() != 0) {
        edtPedidoDestinoExit();
        edtPedidoDestino->setEnabled(false);
    }
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido_) return;
    // The automatic path: open all origin boxes, move them if there are any, then open the
    // destination. In this order the destination grid is first read after the move and already
    // shows the boxes received.
    if (!vSimilarComposicao_) {
        edtItemOrigem->setEnabled(true);
        edtItemOrigemExit();
        btnInsereTodos->setEnabled(true);
        if (Q_Origem->active() && !Q_Origem->isEmpty()) btnInsereTodosClick();
        edtItemDestino->setEnabled(true);
        edtItemDestinoExit();
    }
    // Composed or similar origins are moved item by item, by hand.
    for (QWidget* w : std::initializer_list<QWidget*>{edtPedidoOrigem, edtItemOrigem, edtPedidoDestino, edtItemDestino,
                                                       pnlOrigem, pnlDestino, pnlTransferencia, btnRetornaTodos,
                                                       btnRetorna, btnInsereTodos, btnPesquisaItemOrigem,
                                                       btnPesquisaItemDestino})
        w->setEnabled(vSimilarComposicao_);
    // The orders belong to the cancellation, so their lookups stay closed even when the items are
    // moved by hand.
    btnPesquisaPedidoOrigem->setEnabled(false);
    btnPesquisaPedidoDestino->setEnabled(false);
}

// Records for the caller whether a cancellation left the origin without boxes. The result starts
// as false and the check runs inside Guarded, so a failure while reading leaves it false and the
// window still closes. Outside a cancellation, or without an origin order, it also stays false.
void TF_ExportacaoProdutosExpedidos::closeEvent(QCloseEvent* event)
{
    vFinalizadaTransferencia = false;
    platform::Guarded([this] {
        const double pedido = edtPedidoOrigem->Value();
        if (!executandoCancelamentoNFe || pedido == 0) return;
        if (vSimilarComposicao_) {
            const QString sql = QStringLiteral(R"(
SELECT pr.codigo_produto FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido ORDER BY pr.codigo_produto)");
            const platform::Result produtos = banco().exec(linkOrigem_ == Link::Remoto ? NoMaster(sql) : sql, {{"pedido", pedido}});
            // An origin without items counts as not finished. The loop stops at the first product
            // that still has boxes: with three products and boxes left in the second, the third is
            // not read and the result is false.
            bool vazio = produtos.rowCount() > 0;
            for (int i = 0; i < produtos.rowCount() && vazio; ++i) {
                abreCaixas(origem(), linkOrigem_, produtos.value(i, 0).toDouble());
                vazio = Q_Origem->isEmpty();
            }
            vFinalizadaTransferencia = vazio;
        } else {
            abreCaixas(origem(), linkOrigem_, 0);
            vFinalizadaTransferencia = Q_Origem->isEmpty();
        }
    });
    TF_Single_Form::closeEvent(event);
}

// Entry point for an invoice cancellation; a zero order makes it return without doing anything. It
// fills in both orders with item 0, meaning all items, and finds out whether the origin holds
// composed or similar products, which ShowPasso needs to choose between the automatic and the
// manual move.
void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0) return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao_ = false;
    edtPedidoOrigem->setValue(AOrigem);
    edtPedidoDestino->setValue(ADestino);
    edtItemOrigem->setValue(0);
    edtItemDestino->setValue(0);
    // Only tests whether the order exists locally; when it does not, the other link is taken
    // without a second search. The order exits make their own search later.
    const bool local = banco().exec(QStringLiteral("SELECT 1 FROM tulva_ven.pedido WHERE sequencial_pedido = :pedido"),
                                    {{"pedido", AOrigem}})
                           .rowCount()
        > 0;
    const Link onde = local ? Link::Local : Link::Remoto;
    vSimilarComposicao_ = PedidoTemComposto(banco(), onde, AOrigem) || PedidoTemSimilar(banco(), onde, AOrigem);
    // During an undo only the preparation above is wanted, and the window is not opened.
    if (!vDesfazerTransferenciaPedido_) platform::Dialogs::exec(*this);
}

// Brings the boxes of the destination back to the origin without opening the window. True means
// the cancellation may go on, and that includes a zero order, which has nothing to undo; false
// means boxes remain that have to be moved by hand.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0) return true;
    // Must be set before SetarPedidoOrigemDestino and ShowPasso: it keeps the first from opening
    // the dialog and makes the second stop before it moves boxes from origin to destination.
    vDesfazerTransferenciaPedido_ = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao_ = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    for (platform::TNumEdit* e : {edtPedidoOrigem, edtItemOrigem, edtPedidoDestino, edtItemDestino}) e->setEnabled(true);
    edtPedidoOrigem->setValue(AOrigem);
    edtItemOrigem->setValue(0);
    edtPedidoDestino->setValue(ADestino);
    edtItemDestino->setValue(0);
    // Called for the order exits, which set both links; the count below and the transfer itself
    // depend on them.
    ShowPasso();
    if (vSimilarComposicao_) {
        const QString sql = QStringLiteral(R"(
SELECT count(*) FROM tulva_ven.item_pedido_lote l
  JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
 WHERE i.sequencial_pedido = :pedido)");
        // Composed or similar products are not moved back automatically. One box still linked to
        // the destination is enough to refuse; with none left the undo is already complete.
        if (banco().scalar(linkDestino_ == Link::Remoto ? NoMaster(sql) : sql, {{"pedido", ADestino}}).toInt() > 0) {
            erro(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                                "transferidos para o Pedido de Destino! Por favor, clique novamente em "
                                "\"Transferência Expedição\" de todos os Pedidos de Destino"));
            return false;
        }
        return true;
    }
    edtItemOrigemExit();
    edtItemDestinoExit();
    btnRetornaTodos->setEnabled(true);
    btnRetornaTodosClick();
    return true;
}

// A chosen order goes through saidaPedido, so it meets the same checks as a typed one. For
// example, the destination list leaves out only invoiced orders, and choosing a cancelled one is
// refused there.
void TF_ExportacaoProdutosExpedidos::pesquisaPedido(bool ehOrigem)
{
    const Lado lado = ehOrigem ? origem() : destino();
    if (mostrando()) lado.pedido->setFocus();
    QVariant escolha;
    if (ehOrigem)
        frame::F_PesquisaGlobal2->Open(QStringLiteral(R"(
SELECT p.sequencial_pedido AS "Pedido", p.numero_pedido AS "Nr. Pedido", p.data_emissao AS "Data Emissão",
       c.razao_social AS "Cliente"
  FROM tulva_ven.pedido p LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE CAST(:cancelamento AS integer) = 1 OR coalesce(p.situacao, ' ') <> 'F')"),
                                       {{"cancelamento", executandoCancelamentoNFe ? 1 : 0}}, 1, escolha);
    else
        frame::F_PesquisaGlobal2->Open(QStringLiteral(R"(
SELECT p.sequencial_pedido AS "Pedido", p.data_emissao AS "Data Emissão", c.razao_social AS "Cliente"
  FROM tulva_ven.pedido p LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE coalesce(p.situacao, ' ') <> 'F')"),
                                       1, escolha);
    if (escolha.isNull() || !escolha.isValid()) return;
    lado.pedido->setValue(escolha.toDouble());
    saidaPedido(ehOrigem);
}

// Lists the items from the database where the order exit found the order, so the order must have
// been resolved first. The product chosen is then handled by saidaItem like a typed code, which
// also opens the boxes.
void TF_ExportacaoProdutosExpedidos::pesquisaItem(bool ehOrigem)
{
    const Lado lado = ehOrigem ? origem() : destino();
    if (mostrando()) lado.item->setFocus();
    const Link link = ehOrigem ? linkOrigem_ : linkDestino_;
    const QString sql = QStringLiteral(R"(
SELECT pr.codigo_produto AS "Produto", pr.descricao AS "Descrição"
  FROM tulva_ven.item_pedido i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido)");
    QVariant escolha;
    frame::F_PesquisaGlobal2->Open(link == Link::Remoto ? NoMaster(sql) : sql, {{"pedido", lado.pedido->Value()}}, 1, escolha);
    if (escolha.isNull() || !escolha.isValid()) return;
    lado.item->setValue(escolha.toDouble());
    saidaItem(ehOrigem);
}

} // namespace tulva::receivables::devolucoes
