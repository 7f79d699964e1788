// The order detail's tab "Distribuição Rede": the quantity of each item for each store of the
// order, one column per store in the band "Distribuição", the stores chosen in "Redes Lojas".
#include "orders/ColunaLeitura.h"
#include "orders/DistribuicaoRede.h"
#include "orders/RegrasDistribuicaoRede.h"
#include "orders/TF_DigitacaoPedidoDetalhe.h"
#include "orders/TF_DigitacaoPedidoDetalhesRedeLojas.h"
#include "frame/Biblioteca.h"
#include "frame/TDataModule_Library.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// One row per item of the order with its quantity for the store of each grid column (the
// stored rows are one per item and store, the store's column in COLUNA). A weight item whose
// average weight is missing or 0 counts one box (tulva_ven.quantidade_item_pedido).
QString sqlItemDistribuicaoRede()
{
    QString colunas;
    for (int n = 1; n <= kColunasDistribuicao; ++n) {
        colunas += QStringLiteral(",\n       max(d.codigo_cliente) FILTER (WHERE d.coluna = %1) AS codigo_cliente_%1,"
                                  " max(d.quantidade) FILTER (WHERE d.coluna = %1) AS quantidade_%1,"
                                  " max(c.nome_fantazia) FILTER (WHERE d.coluna = %1) AS nome_fantasia_%1")
                       .arg(n);
        if (n <= 15) colunas += QStringLiteral(", max(c.razao_social) FILTER (WHERE d.coluna = %1) AS razao_social_%1").arg(n);
    }
    return uR"(/*PRG# 270*/
SELECT i.sequencial_item_pedido, pr.codigo_produto, pr.descricao, i.quantidade,
       tulva_ven.quantidade_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_expedido,
                                        coalesce(i.peso_medio, pr.peso_liquido)) AS quantidade_item,
       tulva_ven.peso_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_peso, i.peso_medio,
                                  pr.peso_liquido) AS peso_item,
       CAST(CASE i.tipo_unidade_medida WHEN 'U' THEN 'UN' WHEN 'P' THEN 'KG' ELSE i.tipo_unidade_medida END AS varchar(2))
         AS tipo_unidade_medida,
       coalesce(sum(d.quantidade) FILTER (WHERE d.coluna BETWEEN 1 AND 50), 0) AS total_distribuido)"_s
           + colunas + uR"(
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN tulva_ven.pedido_distribuicao_rede d ON d.sequencial_item_pedido = i.sequencial_item_pedido
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = d.codigo_cliente
 WHERE i.sequencial_pedido = :SEQUENCIAL_PEDIDO AND i.sequencial_item_pedido > 0
 GROUP BY i.sequencial_item_pedido, pr.sequencial_produto
 ORDER BY i.sequencial_item_pedido)"_s;
}

// The row's quantities, one statement: each store's row of the item takes its column's value.
QString sqlAlteraDistribuicaoRede()
{
    QStringList valores;
    for (int n = 1; n <= kColunasDistribuicao; ++n) valores << QStringLiteral("(%1, CAST(:QUANTIDADE_%1 AS numeric))").arg(n);
    return uR"(/*PRG# 270*/
UPDATE tulva_ven.pedido_distribuicao_rede d SET quantidade = v.quantidade
  FROM (VALUES )"_s
           + valores.join(u", "_s) + uR"() AS v(coluna, quantidade)
 WHERE d.sequencial_item_pedido = :OLD_SEQUENCIAL_ITEM_PEDIDO AND d.coluna = v.coluna)"_s;
}

QString campoQuantidade(int n) { return u"QUANTIDADE_"_s + QString::number(n); }

// The store column's number (1 to 50) of a grid column's field; 0 for the other columns.
int numeroColuna(const QString& campo)
{
    if (!campo.startsWith(u"QUANTIDADE_"_s, Qt::CaseInsensitive)) return 0;
    bool ok = false;
    const int n = campo.mid(11).toInt(&ok);
    return ok && n >= 1 && n <= kColunasDistribuicao ? n : 0;
}

// The item's band: its six columns, frozen at the left.
constexpr int kColunasItem = 6;
// The item's first five columns take no focus: the total is the first cell a user reaches.
constexpr int kPrimeiraFocavel = 5;
constexpr int kLarguraMinimaLoja = 100;
constexpr int kAlturaTitulos = 32; // the stores' captions on two lines

// The next cell of the current row a user may reach, in the columns shown; the current one at
// the row's last cell.
QModelIndex proximaCelula(const platform::DBGrid& g, const QModelIndex& atual)
{
    for (int c = atual.column() + 1; c < g.model()->columnCount(); ++c)
        if (c >= kPrimeiraFocavel && !g.isColumnHidden(c)) return g.model()->index(atual.row(), c);
    return atual;
}

// Enter on a cell without an editor moves to the next one.
class EnterProximaCelula : public QObject {
public:
    explicit EnterProximaCelula(platform::DBGrid& g) : QObject(&g), g_(g) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (alvo != &g_ || e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() & ~Qt::KeypadModifier) return false;
        // An editor's Enter reaches the grid too: the editor's own close moves on, once accepted.
        const QModelIndex atual = g_.currentIndex();
        if (!atual.isValid() || g_.indexWidget(atual)) return false;
        g_.setCurrentIndex(proximaCelula(g_, atual));
        return true;
    }

private:
    platform::DBGrid& g_;
};

} // namespace

void TF_DigitacaoPedidoDetalhe::criaAbaDistribuicaoRede(platform::Area& rede)
{
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    Q_ItemDistribuicaoRede = ui.query(u"Q_ItemDistribuicaoRede"_s, sqlItemDistribuicaoRede());
    Q_ItemDistribuicaoRede->setCachedUpdates(true);
    UPD_ItemDistribuicaoRede = new platform::UpdateSql(this);
    UPD_ItemDistribuicaoRede->setObjectName(u"UPD_ItemDistribuicaoRede"_s);
    UPD_ItemDistribuicaoRede->modifySql = sqlAlteraDistribuicaoRede();
    Q_ItemDistribuicaoRede->setUpdateObject(UPD_ItemDistribuicaoRede);
    Q_ItemDistribuicaoRede->afterOpen = [this](platform::Dataset&) { Q_ItemDistribuicaoRedeAfterOpen(); };
    Q_ItemDistribuicaoRede->beforePost = [this](platform::Dataset&) { Q_ItemDistribuicaoRedeBeforePost(); };
    Q_ItemDistribuicaoRede->afterPost = [this](platform::Dataset&) { Q_ItemDistribuicaoRedeAfterPost(); };
    DS_ItemDistribuicaoRede = ui.source(u"DS_ItemDistribuicaoRede"_s, Q_ItemDistribuicaoRede);

    platform::Area barra = rede.panel(u"pnlDistribuicaoRede"_s, platform::Arrange::Row);
    btnDestinos = barra.button(u"btnDestinos"_s, u"Destinos"_s, {}, u"Adicionar Clientes Distribuição"_s);
    barra.stretch();

    // Band 0: the item, read only; band 1: the stores' quantities, shown by carregaDistribuicaoRede.
    QList<platform::GridColumn> colunas{ColunaLeitura("CODIGO_PRODUTO", "Produto", 61), ColunaLeitura("DESCRICAO", "Descrição", 205),
                                        ColunaLeitura("QUANTIDADE_ITEM", "Qtde", 74), ColunaLeitura("PESO_ITEM", "Peso", 78),
                                        ColunaLeitura("TIPO_UNIDADE_MEDIDA", "Und.", 29),
                                        ColunaLeitura("TOTAL_DISTRIBUIDO", "Total   Distribuido", 84)};
    for (int n = 1; n <= kColunasDistribuicao; ++n) {
        platform::GridColumn c;
        c.fieldName = campoQuantidade(n);
        c.width = 100;
        c.alignment = Qt::AlignCenter;
        c.color = QColor(255, 255, 128);
        c.decimals = 3; // shown and typed with three decimals, whatever the item's unit
        c.editable = [this](const platform::GridRow&) { return colunasLojasEditaveis_; };
        colunas << c;
    }
    cxGridDistribuicaoRede = rede.grid(u"cxGridDistribuicaoRede"_s, DS_ItemDistribuicaoRede, colunas, platform::grow(),
                                       platform::GridMode::Editable);
    cxGridDistribuicaoRede->setBands({{QString(), kColunasItem}, {u"Distribuição"_s, kColunasDistribuicao}});
    // The item's band stays at the left while the stores scroll.
    cxGridDistribuicaoRede->setFrozenColumns(kColunasItem);
    cxGridDistribuicaoRede->onValidate = [this](int coluna, const QVariant& valor) {
        return cxGridDistribuicaoRedeValidate(coluna, valor);
    };
    for (int n = 0; n < kColunasDistribuicao; ++n) cxGridDistribuicaoRede->setColumnHidden(kColunasItem + n, true);
    defineTeclasDistribuicaoRede();

    ui.on(chkDistribuicaoRede, &QCheckBox::clicked, [this] { ckbDistribuicaoRedeClick(); });
    ui.on(btnDestinos, [this] { btnDestinosClick(); });
    // Leaving the grid posts the row still in edit.
    ui.on(qApp, &QApplication::focusChanged, [this](QWidget* antes, QWidget* depois) {
        const auto dentro = [this](QWidget* w) { return w && (w == cxGridDistribuicaoRede || cxGridDistribuicaoRede->isAncestorOf(w)); };
        if (dentro(antes) && !dentro(depois)) cxGridDistribuicaoRedeExit();
    });
}

void TF_DigitacaoPedidoDetalhe::ckbDistribuicaoRedeClick()
{
    if (!chkDistribuicaoRede->isEnabled()) return;
    const bool marcado = chkDistribuicaoRede->isChecked();
    if (emEdicao()) campo("DISTRIBUICAO_REDE")->setValue(marcado ? 1 : 0);
    Q_ItemDistribuicaoRede->close();
    if (const int aba = PageControl1->indexOf(Tab_DistribuicaoRede); aba >= 0) PageControl1->setTabVisible(aba, marcado);
    if (marcado) abreDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::btnDestinosClick()
{
    if (emEdicao()) {
        Grava();
        MainTable->edit();
    }
    try {
        TF_DigitacaoPedidoDetalhesRedeLojas janela(*this, this);
        platform::Dialogs::exec(janela);
    } catch (...) {
        carregaDistribuicaoRede();
        throw;
    }
    carregaDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::carregaDistribuicaoRede()
{
    PreparaLinhasDistribuicao(banco(), valor("SEQUENCIAL_PEDIDO"));
    abreDistribuicaoRede();
}

void TF_DigitacaoPedidoDetalhe::abreDistribuicaoRede()
{
    platform::Query& q = *Q_ItemDistribuicaoRede;
    q.close();
    q.bind(u"SEQUENCIAL_PEDIDO"_s, valor("SEQUENCIAL_PEDIDO")).open();
    platform::DBGrid& g = *cxGridDistribuicaoRede;
    // A column for each store of the order, captioned with its code and, on a second line, the
    // first 11 letters of its trade name; the others hidden.
    QList<platform::GridColumn> colunas = g.columns();
    QList<bool> mostra(colunas.size(), false);
    int lojas = 0;
    for (int c = 0; c < colunas.size(); ++c) {
        const int n = numeroColuna(colunas[c].fieldName);
        if (n == 0) {
            mostra[c] = true;
            continue;
        }
        const QVariant loja = q.isEmpty() ? QVariant() : q.field(u"CODIGO_CLIENTE_"_s + QString::number(n)).value();
        if (platform::isNull(loja)) continue;
        const QString fantasia = q.field(u"NOME_FANTASIA_"_s + QString::number(n)).asString();
        colunas[c].title = platform::textOf(loja) + u'\n' + fantasia.left(11);
        mostra[c] = true;
        ++lojas;
    }
    g.setColumns(colunas);
    for (int c = 0; c < colunas.size(); ++c) g.setColumnHidden(c, !mostra[c]);
    g.setReadOnly(!colunasLojasEditaveis_);
    // The band of the stores as wide as its columns: 80 each, never under a column's 100.
    if (lojas > 0) {
        g.setFitColumnsToWidth(false);
        for (int c = 0; c < colunas.size(); ++c)
            if (mostra[c] && numeroColuna(colunas[c].fieldName) > 0) g.setColumnWidth(c, qMax(80, kLarguraMinimaLoja));
    }
    // The captions' row a fixed two lines high under the bands' row.
    g.horizontalHeader()->setFixedHeight(g.bandRect(0).height() + kAlturaTitulos);
}

void TF_DigitacaoPedidoDetalhe::defineTeclasDistribuicaoRede()
{
    platform::DBGrid& g = *cxGridDistribuicaoRede;
    g.installEventFilter(new EnterProximaCelula(g));
    // Enter in a cell's editor: once the value is accepted (the editor closed), the next cell.
    connect(g.itemDelegate(), &QAbstractItemDelegate::closeEditor, &g, [&g](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
        if (dica != QAbstractItemDelegate::SubmitModelCache) return;
        const QPersistentModelIndex celula = g.currentIndex();
        QTimer::singleShot(0, &g, [&g, celula] {
            if (celula.isValid() && g.currentIndex() == celula && !g.indexWidget(celula)) g.setCurrentIndex(proximaCelula(g, celula));
        });
    });
    // A click or an arrow on the item's first columns lands on its total.
    connect(g.selectionModel(), &QItemSelectionModel::currentChanged, &g, [&g] {
        const QModelIndex atual = g.currentIndex();
        if (atual.isValid() && atual.column() < kPrimeiraFocavel)
            g.setCurrentIndex(g.model()->index(atual.row(), kPrimeiraFocavel));
    });
    // A store column is never narrowed under its minimum.
    connect(g.horizontalHeader(), &QHeaderView::sectionResized, &g, [&g](int c, int, int largura) {
        const QList<platform::GridColumn> colunas = g.columns();
        if (largura > 0 && largura < kLarguraMinimaLoja && c < colunas.size() && numeroColuna(colunas[c].fieldName) > 0)
            g.setColumnWidth(c, kLarguraMinimaLoja);
    });
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterOpen()
{
    platform::Query& q = *Q_ItemDistribuicaoRede;
    q.field(u"TOTAL_DISTRIBUIDO"_s).displayFormat = u"###,###0.000"_s;
    q.field(u"PESO_ITEM"_s).displayFormat = u"###,###0.000"_s;
    q.field(u"QUANTIDADE_ITEM"_s).displayFormat = u"###,##0.#"_s;
}

double TF_DigitacaoPedidoDetalhe::calculaTotalDistribuido(const QVariant& novoValor, int coluna)
{
    platform::Query& q = *Q_ItemDistribuicaoRede;
    if (!q.active() || q.isEmpty()) return 0;
    QVector<double> quantidades(kColunasDistribuicao, 0);
    for (int n = 1; n <= kColunasDistribuicao; ++n) quantidades[n - 1] = platform::valueOrZero(q.field(campoQuantidade(n)).value());
    return CalculaTotalDistribuido(novoValor, coluna, quantidades);
}

QString TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeValidate(int coluna, const QVariant& valor)
{
    const QList<platform::GridColumn> colunas = cxGridDistribuicaoRede->columns();
    const int n = coluna >= 0 && coluna < colunas.size() ? numeroColuna(colunas[coluna].fieldName) : 0;
    if (n == 0) return {};
    // A typed text as users write numbers ("2,5"); an empty cell counts 0; a text that is no
    // number is left to the field, which refuses it.
    QVariant novo = valor;
    if (valor.typeId() == QMetaType::QString && !valor.toString().trimmed().isEmpty())
        if (const std::optional<double> v = platform::parseTypedDecimal(valor.toString())) novo = *v;
    const double total = calculaTotalDistribuido(novo, n);
    const auto recusa = RecusaTotalDistribuido(total, platform::valueOrZero(Q_ItemDistribuicaoRede->field(u"QUANTIDADE"_s).value()));
    return recusa ? *recusa : QString();
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeBeforePost()
{
    platform::Query& q = *Q_ItemDistribuicaoRede;
    const double soma = calculaTotalDistribuido(q.field(u"QUANTIDADE_1"_s).value(), 1);
    if (const auto recusa = RecusaTotalDistribuido(soma, platform::valueOrZero(q.field(u"QUANTIDADE"_s).value()))) {
        platform::Messages::padrao(*recusa, QMessageBox::Critical);
        // The focus back one cell; the row stays in edit.
        const QModelIndex atual = cxGridDistribuicaoRede->currentIndex();
        if (atual.isValid() && atual.column() > 0)
            cxGridDistribuicaoRede->setCurrentIndex(cxGridDistribuicaoRede->model()->index(atual.row(), atual.column() - 1));
        platform::abortSilently();
    }
    q.field(u"TOTAL_DISTRIBUIDO"_s).setValue(soma);
}

void TF_DigitacaoPedidoDetalhe::Q_ItemDistribuicaoRedeAfterPost()
{
    // Each accepted row is written at once, in a unit of its own.
    Q_ItemDistribuicaoRede->applyUpdates();
    Q_ItemDistribuicaoRede->commitUpdates();
}

void TF_DigitacaoPedidoDetalhe::cxGridDistribuicaoRedeExit()
{
    platform::Query& q = *Q_ItemDistribuicaoRede;
    if (q.active() && q.editing()) q.post();
}

void TF_DigitacaoPedidoDetalhe::postaLinhaDistribuicaoRede()
{
    // "&Grava", the close button or a shortcut leave the focus in the cell's editor, so its text
    // is handed to the grid as leaving the cell would.
    platform::DBGrid& g = *cxGridDistribuicaoRede;
    const QModelIndex celula = g.currentIndex();
    if (QWidget* editor = celula.isValid() ? g.indexWidget(celula) : nullptr) {
        emit g.itemDelegate()->commitData(editor);
        emit g.itemDelegate()->closeEditor(editor);
        if (g.indexWidget(celula) == editor) platform::abortSilently(); // refused, its error box shown
    }
    cxGridDistribuicaoRedeExit();
}

} // namespace tulva::orders
