// What the box and pallet reservation dialogs share.
#include "orders/shipping/ReservaSelecao.h"

#include "orders/shipping/PaginasExpedicaoItem.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tulva::orders::shipping {

using namespace Qt::StringLiterals;

// Builds the selection dialog around one cached query whose SELECIONADO column holds the user's
// marks. Abre lists the stock through Pesquisa and then shows the dialog modally; the two marking
// buttons go through MarcaTodos, and Selecionados hands the marked rows to whoever needs them. A
// new search closes and reopens the query, so marks made before it are not carried over.
ReservaSelecao::ReservaSelecao(PaginasExpedicaoItem& p, QWidget* parent, const QString& sql, const QString& pesquisa,
                               const QList<platform::GridColumn>& colunas)
    : TF_DetailGrid5(parent), paginas(p)
{
    NO_Insert = true;
    EscondeBotao(B_Novo);
    B_Grava->setText(u"&Reservar"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_Selecao = ui.query(u"Q_Selecao"_s, sql);
    Q_Selecao->setCachedUpdates(true); // the marks stay in the list, never written back
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    platform::Area busca = corpo.nested(platform::Arrange::Row);
    edtPesquisa = busca.lineEdit(u"edtPesquisa"_s);
    btnPesquisar = busca.button(u"btnPesquisar"_s, pesquisa);
    btnSelecionarTodos = busca.button(u"btnSelecionarTodos"_s, u"Selecionar Todos"_s);
    btnDesmarcarTodos = busca.button(u"btnDesmarcarTodos"_s, u"Desmarcar Todos"_s);
    busca.stretch();
    platform::GridColumn sel{u"SELECIONADO"_s, u" "_s, 28};
    sel.check = true;
    sel.postAtOnce = true;
    grdSelecao = corpo.grid(u"grdSelecao"_s, ui.source(u"DS_Selecao"_s, Q_Selecao), QList<platform::GridColumn>{sel} + colunas,
                            platform::grow(), platform::GridMode::Editable);
    ui.on(btnPesquisar, [this] { Pesquisa(); });
    ui.on(edtPesquisa, &QLineEdit::returnPressed, [this] { Pesquisa(); });
    ui.on(btnSelecionarTodos, [this] { MarcaTodos(1); });
    ui.on(btnDesmarcarTodos, [this] { MarcaTodos(0); });
    resize(760, 420);
}

// Returning without the base call keeps Enter from reaching a default button. The search box still
// works, because the line edit emits returnPressed itself. Key_Enter is the numeric keypad's key.
void ReservaSelecao::keyPressEvent(QKeyEvent* event)
{
    // Enter runs the search in its box and nothing else anywhere in the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
    TF_DetailGrid5::keyPressEvent(event);
}

void ReservaSelecao::Pesquisa()
{
    const QString texto = edtPesquisa->text().trimmed();
    Q_Selecao->close();
    Q_Selecao->bind(u"sequencial_produto"_s, paginas.janela.pedido.Q_Item_Pedido->field(u"SEQUENCIAL_PRODUTO"_s).value());
    // Null lifts the restriction in the statement (":busca IS NULL" is true for all rows), so
    // blank text must not go in as an empty string. "  12 " is searched as "12".
    Q_Selecao->bind(u"busca"_s, texto.isEmpty() ? QVariant() : QVariant(texto));
    Q_Selecao->open();
}

void ReservaSelecao::Abre()
{
    Pesquisa();
    platform::Dialogs::exec(*this);
}

void ReservaSelecao::MarcaTodos(int v)
{
    platform::Query& q = *Q_Selecao;
    if (!q.active()) return;
    // setRecNo counts from 1, while valueAt in Selecionados counts from 0.
    for (int i = 1; i <= q.recordCount(); ++i) {
        q.setRecNo(i);
        q.edit();
        q.field(u"SELECIONADO"_s).setValue(v);
        q.post();
    }
    // The loop leaves the cursor on the last row; this takes the user back to the top.
    if (q.recordCount() > 0) q.setRecNo(1);
}

QList<QVariant> ReservaSelecao::Selecionados(const QString& campo) const
{
    QList<QVariant> out;
    const platform::Query& q = *Q_Selecao;
    if (!q.active()) return out;
    const platform::Field& sel = q.field(u"SELECIONADO"_s);
    const platform::Field& f = q.field(campo);
    // Reads by row index, so the grid's cursor stays where it is. A Null mark counts as 0, not
    // selected.
    for (int i = 0; i < q.recordCount(); ++i)
        if (platform::valueOrZero(q.valueAt(i, sel)) == 1) out << q.valueAt(i, f);
    return out;
}

} // namespace tulva::orders::shipping
