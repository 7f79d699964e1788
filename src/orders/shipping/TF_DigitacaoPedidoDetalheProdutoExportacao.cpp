// "Detalhe Itens Exportação": one entry note an order item exports from.
#include "orders/shipping/TF_DigitacaoPedidoDetalheProdutoExportacao.h"

#include "orders/shipping/ExportacaoItemPedido.h"
#include "orders/shipping/PaginasExpedicaoItem.h"
#include "orders/shipping/RegrasExpedicaoItem.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QPushButton>

namespace tulva::orders::shipping {

using namespace Qt::StringLiterals;

namespace {

// Edits the entry notes an order item exports from, over the page's Q_ItemPedidoExportacao with
// cached updates written by the three statements below. The constructor hangs the row's life cycle
// on that query: keys and material at insert, the field check before post, the balance check at
// commit. A note is typed or picked with the search button or F3, and both paths end in
// edtNotaEntradaExit, which fills the note's descriptive fields. Those fields are for display and
// appear in none of the statements.
const char* const kIncluiExportacao = "INSERT /*PRG# 270*/ INTO tulva_ven.item_pedido_exportacao (id_item_pedido_exportacao,"
    " sequencial_item_pedido, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re)"
    " VALUES (:ID_ITEM_PEDIDO_EXPORTACAO, :SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,"
    " :QUANTIDADE_EXPORTADA, :NUMERO_RE)";
// The row is found by the key's old value, and SEQUENCIAL_ITEM_PEDIDO is not in the SET list, so
// an edit never moves a row to another order item.
const char* const kAlteraExportacao = "UPDATE /*PRG# 270*/ tulva_ven.item_pedido_exportacao SET"
    " sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, codigo_material = :CODIGO_MATERIAL,"
    " quantidade_exportada = :QUANTIDADE_EXPORTADA, numero_re = :NUMERO_RE"
    " WHERE id_item_pedido_exportacao = :OLD_ID_ITEM_PEDIDO_EXPORTACAO";
const char* const kExcluiExportacao =
    "DELETE /*PRG# 270*/ FROM tulva_ven.item_pedido_exportacao WHERE id_item_pedido_exportacao = :OLD_ID_ITEM_PEDIDO_EXPORTACAO";

} // namespace

// Sets up the query's update object and handlers before building the controls bound to it.
TF_DigitacaoPedidoDetalheProdutoExportacao::TF_DigitacaoPedidoDetalheProdutoExportacao(PaginasExpedicaoItem& p, QWidget* parent)
    : TF_DetailGrid5(parent), paginas(p)
{
    using platform::Arrange;
    setObjectName(u"F_DigitacaoPedidoDetalheProdutoExportacao"_s);
    setWindowTitle(u"Detalhe Itens Exportação"_s);
    EscondeBotao(B_Novo);
    platform::Query& q = *paginas.Q_ItemPedidoExportacao;
    auto* upd = new platform::UpdateSql(this);
    upd->setObjectName(u"Upd_ItemPedidoExportacao"_s);
    upd->insertSql = QString::fromUtf8(kIncluiExportacao);
    upd->modifySql = QString::fromUtf8(kAlteraExportacao);
    upd->deleteSql = QString::fromUtf8(kExcluiExportacao);
    q.setCachedUpdates(true);
    q.setUpdateObject(upd);
    // A new row gets its key from the sequence and its owner from the order item current in
    // Q_Item_Pedido, so that query must stand on the right item when the insert starts.
    q.afterInsert = [this](platform::Dataset& d) {
        platform::Connection& banco = paginas.banco();
        d.field(u"ID_ITEM_PEDIDO_EXPORTACAO"_s).setValue(frame::ProximoSequencial(banco, u"tulva_ven.sq_item_pedido_exportacao"_s));
        d.field(u"SEQUENCIAL_ITEM_PEDIDO"_s).setValue(paginas.janela.pedido.Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value());
        // The material comes from the item's product and is not offered for editing here; the
        // balance check at commit reads it back from the row.
        d.field(u"CODIGO_MATERIAL"_s).setValue(banco.scalar(u"SELECT codigo_material FROM tulva_ven.produto WHERE codigo_produto = :p"_s,
                                                              {{u"p"_s, paginas.janela.pedido.Q_Item_Pedido->field(u"CODIGO_PRODUTO"_s).value()}}));
    };
    q.beforePost = [this](platform::Dataset& d) {
        if (const auto recusa = ChecaExportacao(d.field(u"NUMERO_RE"_s).value(), d.field(u"QUANTIDADE_EXPORTADA"_s).value().toDouble()))
            frame::LevantaRecusa({recusa->texto, {}, recusa->campo == u"NUMERO_RE" ? u"edtNumeroRe"_s : u"edtQuantidadeExportada"_s,
                                  QMessageBox::Critical, {}});
    };
    // The balance is read again inside the save's unit, after the row is applied.
    OnCommit = [this](int operacao) {
        // Only operation 0 goes on to the balance check; any other code leaves at once.
        if (operacao != 0) return;
        platform::Query& e = *paginas.Q_ItemPedidoExportacao;
        // The balance is asked for by entry note and material; the order item is not passed.
        ChecaSaldoExportacaoPedido(paginas.banco(), e.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value(),
                                   e.field(u"CODIGO_MATERIAL"_s).value());
    };

    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    platform::DataSource* fonte = paginas.DS_ItemPedidoExportacao;
    const auto f = [fonte](const char* nome) { return platform::Bound{fonte, QString::fromLatin1(nome)}; };
    // Builds a framed, display-only text for one field of the row, used for the four note details
    // the user cannot type.
    const auto texto = [fonte](platform::Area& a, const QString& nome, const char* campo, const QString& legenda) {
        auto* t = a.make<platform::DBText>(nome, legenda);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(campo));
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(160);
        return t;
    };
    platform::Area corpo = ui.area(Corpo, Arrange::Form);
    edtNumeroRe = corpo.edit(u"edtNumeroRe"_s, f("NUMERO_RE"), u"Número R.E."_s);
    edtNotaEntrada = corpo.numEdit(u"edtNotaEntrada"_s, f("SEQUENCIAL_NOTA_ENTRADA"), u"Chave Nota de Entrada"_s);
    // The field holds the note's key, a whole number, unlike the exported quantity with its three
    // decimals.
    edtNotaEntrada->Decimals = 0;
    btnNE = corpo.button(u"btnNE"_s, u"..."_s);
    btnNE->setFixedWidth(26);
    texto(corpo, u"DBTextNotaEntrada"_s, "NOTA_ENTRADA", u"Nota de Entrada"_s);
    texto(corpo, u"DBTextSerie"_s, "SERIE", u"Série"_s);
    texto(corpo, u"DBTextDataEntrada"_s, "DATA_ENTRADA", u"Data de Entrada"_s);
    texto(corpo, u"DBTextFornecedor"_s, "FORNECEDOR", u"Fornecedor"_s);
    edtQuantidadeExportada = corpo.numEdit(u"edtQuantidadeExportada"_s, f("QUANTIDADE_EXPORTADA"), u"Quantidade Exportada"_s);
    edtQuantidadeExportada->Decimals = 3;
    FirstTabField = edtNumeroRe;
    ui.on(btnNE, [this] { btnNEClick(); });
    // Leaving the field looks the note up, so a typed key gets the same details as one picked in
    // the search.
    edtNotaEntrada->onExit = [this](QWidget&) { edtNotaEntradaExit(); };
    edtNotaEntrada->installEventFilter(this);
    resize(460, 300);
}

// F3 in the note field does the same as the "..." button. The event type is tested before the
// cast, which is valid only for a key event, and returning true keeps the key from reaching the
// edit.
bool TF_DigitacaoPedidoDetalheProdutoExportacao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtNotaEntrada && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        btnNEClick();
        return true;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

// Offers the entry notes for the item's material and puts the chosen key into the row.
void TF_DigitacaoPedidoDetalheProdutoExportacao::btnNEClick()
{
    // The search window is a shared global pointer; while it is null the button does nothing.
    if (!frame::F_PesquisaGlobal5) return;
    edtNotaEntrada->setFocus(Qt::OtherFocusReason);
    platform::Connection& banco = paginas.banco();
    // The product code is trimmed text here and cast to numeric in the statement, so it has to
    // hold a number.
    const QString produto = paginas.janela.pedido.Q_Item_Pedido->field(u"CODIGO_PRODUTO"_s).value().toString().trimmed();
    const QVariant material = banco.scalar(u"SELECT codigo_material FROM tulva_ven.produto WHERE codigo_produto = CAST(:p AS numeric)"_s,
                                           {{u"p"_s, produto}});
    QVariant escolha;
    frame::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlPesquisaNotaEntradaPedido),
                                   {{u"material"_s, material},
                                    {u"item"_s, paginas.janela.pedido.Q_Item_Pedido->field(u"SEQUENCIAL_ITEM_PEDIDO"_s).value()}},
                                   1, escolha, QString(), frame::pgSingle);
    // A Null choice means no note was picked: the row keeps its note and is not put into edit.
    if (platform::isNull(escolha)) return;
    platform::Query& q = *paginas.Q_ItemPedidoExportacao;
    // Only a browsed row needs edit(); one already being inserted or edited keeps its state.
    if (q.state() == platform::DatasetState::Browse) q.edit();
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(escolha);
    // The value was set on the field by code, so the control is told to read it again.
    edtNotaEntrada->reload();
    // Called directly so that the details follow the choice at once, without waiting for the user
    // to leave the field.
    edtNotaEntradaExit();
}

// Looks up the row's current note key and copies the note's number, date, series and supplier into
// the display fields.
void TF_DigitacaoPedidoDetalheProdutoExportacao::edtNotaEntradaExit()
{
    platform::Query& q = *paginas.Q_ItemPedidoExportacao;
    const QVariant nota = q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    // An empty note is not an error at this point: the user may pass through the field without a
    // message.
    if (platform::isNull(nota)) return;
    const platform::Result r = paginas.banco().exec(QString::fromUtf8(kSqlSaidaNotaEntradaPedido), {{u"nota_entrada"_s, nota}});
    if (r.rowCount() == 0) frame::MostraRecusa(this, {MensagemNotaExportacao(), {}, u"edtNotaEntrada"_s, QMessageBox::Warning, {}});
    if (q.state() == platform::DatasetState::Browse) q.edit();
    // The columns are taken by position: 0 note, 1 date, 2 series, 3 supplier. A change to the
    // select order of kSqlSaidaNotaEntradaPedido has to be matched here, or a date would land in
    // the series.
    q.field(u"NOTA_ENTRADA"_s).setValue(r.value(0, 0));
    q.field(u"DATA_ENTRADA"_s).setValue(r.value(0, 1));
    q.field(u"SERIE"_s).setValue(r.value(0, 2));
    q.field(u"FORNECEDOR"_s).setValue(r.value(0, 3));
}

} // namespace tulva::orders::shipping
