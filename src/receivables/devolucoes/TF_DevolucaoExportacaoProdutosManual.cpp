// "Exportação dos Produtos Expedidos - Manual": the shipped quantities of a return's order typed by hand.
#include "receivables/devolucoes/TF_DevolucaoExportacaoProdutosManual.h"

#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Query.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace tulva::receivables::devolucoes {

namespace {

// Edits by hand the shipped quantity and weight of the items of one order. Showing the window
// picks the lowest order listed under selection key 0, and typing or looking up another number
// goes through the same path, edtPedidoExit, which posts the row in edit, reads the customer and
// reopens the item query for that order. A post is written straight to the database through the
// query's cached updates and Upd_Item, so there is no separate save step. Closing posts the last
// row and is refused when that post fails.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

bool editando(const platform::Dataset& d)
{
    return d.editing();
}

} // namespace

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QWidget* parent) : TF_Single_Form(parent)
{
    using platform::Arrange, platform::grow;
    setObjectName(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    setWindowTitle(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel(QStringLiteral("Panel1"), Arrange::Row);
    edtPedido = cabecalho.numEdit(QStringLiteral("edtPedido"), {}, QStringLiteral("Pedido"));
    edtPedido->Decimals = 0;
    btnPesquisaPedido = cabecalho.button(QStringLiteral("btnPesquisaPedido"), QStringLiteral("..."));
    btnPesquisaPedido->setFixedWidth(28);
    lblCliente = cabecalho.label(QStringLiteral("lblCliente"), QStringLiteral("-"));
    cabecalho.stretch();

    Q_Item_Pedido = ui.query(QStringLiteral("Q_Item_Pedido"), QStringLiteral(R"(
SELECT p.codigo_produto, p.descricao, i.sequencial_item_pedido, i.quantidade_expedido, i.quantidade_peso,
       i.quantidade_faturar
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :sequencial_pedido
 ORDER BY p.codigo_produto)"));
    // Cached updates hold a posted row in memory until applyUpdates runs, and the query joins two
    // tables, so the write goes through the explicit UPDATE below. The afterPost handler does that
    // for each row.
    Q_Item_Pedido->setCachedUpdates(true);
    Upd_Item = new platform::UpdateSql(this);
    Upd_Item->setObjectName(QStringLiteral("Upd_Item"));
    // The same parameter fills the shipped quantity and the quantity to invoice: typing 12 under
    // "Quantidade" stores 12 in both. The OLD_ key takes the item's sequence as it was read.
    Upd_Item->modifySql = QStringLiteral(R"(
UPDATE tulva_ven.item_pedido
   SET quantidade_expedido = :QUANTIDADE_EXPEDIDO, quantidade_peso = :QUANTIDADE_PESO,
       quantidade_faturar = :QUANTIDADE_EXPEDIDO
 WHERE sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO)");
    Q_Item_Pedido->setUpdateObject(Upd_Item);
    DS_Item_Pedido = ui.source(QStringLiteral("DS_Item_Pedido"), Q_Item_Pedido);
    const QColor amarelo(253, 254, 224);
    DBGrid1 = corpo.grid(QStringLiteral("DBGrid1"), DS_Item_Pedido,
                         {
                             {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), 80, {}, true},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), 320, {}, true},
                             {QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade"), 100, {}, false, true, amarelo},
                             {QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso"), 100, {}, false, true, amarelo},
                         },
                         grow(), platform::GridMode::Editable);

    // Set at each open, because edtPedidoExit closes and reopens the query for every order.
    Q_Item_Pedido->afterOpen = [](platform::Dataset& d) {
        for (const char* campo : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            d.field(QLatin1String(campo)).displayFormat = QStringLiteral(",0.00");
    };
    // Items are not added here.
    Q_Item_Pedido->beforeInsert = [](platform::Dataset&) { platform::abortSilently(); };
    // Applies the row just posted and then clears the cache. Without commitUpdates the row would
    // still be pending at the next post.
    Q_Item_Pedido->afterPost = [this](platform::Dataset&) {
        Q_Item_Pedido->applyUpdates();
        Q_Item_Pedido->commitUpdates();
    };
    ui.on(edtPedido, &QLineEdit::editingFinished, [this] { edtPedidoExit(); });
    ui.on(btnPesquisaPedido, [this] { btnPesquisaPedidoClick(); });
    // The query opens on 0, the value edtPedidoExit treats as "no order", so that the grid has its
    // fields before an order is chosen.
    Q_Item_Pedido->bind(QStringLiteral("sequencial_pedido"), 0);
    Q_Item_Pedido->open();
    resize(720, 420);
}

// The insert and post handlers are removed while the members they work with still exist, so that
// nothing run during the teardown of the base class and its children calls back into this window.
TF_DevolucaoExportacaoProdutosManual::~TF_DevolucaoExportacaoProdutosManual()
{
    Q_Item_Pedido->afterPost = nullptr;
    Q_Item_Pedido->beforeInsert = nullptr;
}

// min() over an empty selection still returns one row, holding null, so isNull is the test for "no
// orders". With orders 310 and 305 listed, the window starts on 305.
void TF_DevolucaoExportacaoProdutosManual::FormShow()
{
    const QVariant primeiro = banco().scalar(QStringLiteral(R"(
SELECT min(p.sequencial_pedido) FROM tulva_ven.pedido p
 WHERE p.sequencial_pedido IN (SELECT c.numero FROM tulva.clausula_in c WHERE c.chave = 0))"));
    if (primeiro.isNull()) {
        edtPedido->setValue(0);
        return;
    }
    // Setting the value from code does not raise editingFinished, which Qt sends for Enter or loss
    // of focus, so the exit is called here to load the order.
    edtPedido->setValue(primeiro.toDouble());
    edtPedidoExit();
}

void TF_DevolucaoExportacaoProdutosManual::edtPedidoExit()
{
    // Comes before the zero test and before the query is closed, so a row still in edit is written
    // to the order it belongs to, whatever number was typed next.
    if (editando(*Q_Item_Pedido)) Q_Item_Pedido->post();
    const double pedido = edtPedido->Value();
    if (pedido == 0) return;
    // The outer join separates two cases: an order without a customer gives one row with a null
    // name, which blanks the label and still loads the items, while no row at all means the order
    // does not exist.
    const platform::Result r = banco().exec(QStringLiteral(R"(
SELECT c.razao_social FROM tulva_ven.pedido p
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_pedido = :pedido)"),
                                            {{"pedido", pedido}});
    if (r.rowCount() == 0) return;
    lblCliente->setText(r.value(0, 0).toString());
    Q_Item_Pedido->close();
    Q_Item_Pedido->bind(QStringLiteral("sequencial_pedido"), pedido);
    Q_Item_Pedido->open();
}

void TF_DevolucaoExportacaoProdutosManual::btnPesquisaPedidoClick()
{
    if (isVisible()) edtPedido->setFocus();
    QVariant escolha;
    frame::F_PesquisaGlobal2->Open(QStringLiteral(R"(
SELECT p.sequencial_pedido AS "Pedido", p.data_emissao AS "Data Emissão", c.razao_social AS "Cliente"
  FROM tulva_ven.pedido p LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = p.codigo_cliente
 WHERE p.sequencial_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 0))"),
                                   1, escolha);
    // Leaving the lookup without a choice keeps the current order and its items on screen.
    if (!escolha.isValid() || escolha.isNull()) return;
    edtPedido->setValue(escolha.toDouble());
    edtPedidoExit();
}

void TF_DevolucaoExportacaoProdutosManual::closeEvent(QCloseEvent* event)
{
    // Guarded turns a failed post into false, and ignoring the event then keeps the window open
    // with the row still there to correct.
    if (editando(*Q_Item_Pedido) && !platform::Guarded([this] { Q_Item_Pedido->post(); })) {
        event->ignore();
        return;
    }
    TF_Single_Form::closeEvent(event);
}

} // namespace tulva::receivables::devolucoes
