// The order detail's tab "Distribuição Rede" over order 8620 of seed `pedidos_rede` (items 862001,
// 10 boxes, and 862002, 20 kg; stores 8622 and 8623, network of head office 8621): the grid's store
// columns and captions after choosing the stores, a typed quantity refused in its cell and a row
// refused on its post (nothing stored), the stores carried to a later item but not on a cancelled
// order, the box hiding and showing the tab, and a weight item without an average weight.
#include "PedidosSupport.h"

#include "orders/DistribuicaoRede.h"
#include "orders/TF_DigitacaoPedidoDetalhesRedeLojas.h"
#include "platform/Abort.h"

#include "support/Retrato.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace tulva::test {
namespace {

using namespace orders;

const std::string kRecusa =
    "Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique.";

// The cell editor open in a grid (shown in its viewport), or null.
QWidget* editorAberto(QAbstractItemView& g)
{
    for (QWidget* w : g.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisible()) return w;
    return nullptr;
}

class DistribuicaoGrade : public Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        Semeia(banco(), "pedidos_rede");
    }

    void naDistribuicao(const CorpoDetalhe& corpo)
    {
        pesquisa(QDate(2026, 2, 1), QDate(2026, 2, 28));
        alteraPedido(8620, corpo, false);
    }

    // The tab made current, as a user clicks it (the grid is read again).
    static void abreAba(TF_DigitacaoPedidoDetalhe& w)
    {
        w.PageControl1->setCurrentWidget(w.PageControl1->widget(0));
        w.PageControl1->setCurrentWidget(w.Tab_DistribuicaoRede);
    }

    // The captions of the grid's columns shown, in order, after the item's six.
    static QStringList lojasVisiveis(TF_DigitacaoPedidoDetalhe& w)
    {
        QStringList out;
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        for (int c = 6; c < g.model()->columnCount(); ++c)
            if (!g.isColumnHidden(c)) out << g.model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        return out;
    }

    // "item:store@column=quantity" of the order's stored rows, by item and column.
    std::string linhasBanco()
    {
        return valor("SELECT string_agg(d.sequencial_item_pedido || ':' || d.codigo_cliente || '@' || coalesce(d.coluna::text, '-')"
                     " || coalesce('=' || (d.quantidade::numeric(12,3))::text, ''), ' '"
                     " ORDER BY d.sequencial_item_pedido, d.coluna, d.codigo_cliente)"
                     " FROM tulva_ven.pedido_distribuicao_rede d JOIN tulva_ven.item_pedido i"
                     " ON i.sequencial_item_pedido = d.sequencial_item_pedido WHERE i.sequencial_pedido = 8620")
            .toString()
            .toStdString();
    }

    // The grid column of a store column n (1 to 50).
    static int colunaGrade(TF_DigitacaoPedidoDetalhe& w, int n)
    {
        return w.cxGridDistribuicaoRede->columnOfField(QStringLiteral("QUANTIDADE_%1").arg(n));
    }

    // Opens the editor of a cell and types a value into it; the editor, or null when none opened.
    static QWidget* digita(TF_DigitacaoPedidoDetalhe& w, int linha, int n, const QString& texto)
    {
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        const QModelIndex cell = g.model()->index(linha, colunaGrade(w, n));
        g.setFocus();
        g.setCurrentIndex(cell);
        g.edit(cell);
        QWidget* editor = editorAberto(g);
        if (!editor) return nullptr;
        editor->metaObject()->userProperty().write(editor, texto);
        return editor;
    }
};

TEST_F(DistribuicaoGrade, TheStoresColumnsAndCaptionsFollowTheStoresChosen)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.Tab_DistribuicaoRede)));
        abreAba(w);
        platform::Query& q = *w.Q_ItemDistribuicaoRede;
        ASSERT_TRUE(q.active());
        ASSERT_EQ(q.recordCount(), 2);
        // The seed's rows had no column: the prepared rows take the lowest free ones.
        EXPECT_EQ(linhasBanco(), "862001:8622@1=6.000 862001:8623@2=4.000 862002:8622@1=12.000 862002:8623@2=8.000");
        EXPECT_EQ(lojasVisiveis(w), (QStringList{"8622\nREDE 86 LOJ", "8623\nREDE 86 LOJ"}));
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        EXPECT_EQ(g.bands().size(), 2);
        EXPECT_EQ(g.bands()[1].caption, "Distribuição");
        EXPECT_FALSE(g.bandRect(1).isEmpty());
        const auto celula = [&](int linha, const char* campo) {
            return g.model()->index(linha, g.columnOfField(QString::fromLatin1(campo))).data().toString().toStdString();
        };
        EXPECT_EQ(celula(0, "QUANTIDADE_1"), "6,000");
        EXPECT_EQ(celula(1, "QUANTIDADE_2"), "8,000");
        EXPECT_EQ(celula(0, "TOTAL_DISTRIBUIDO"), "10,000");
        EXPECT_EQ(celula(0, "TIPO_UNIDADE_MEDIDA"), "UN");
        EXPECT_EQ(celula(1, "TIPO_UNIDADE_MEDIDA"), "KG");
        EXPECT_EQ(celula(0, "PESO_ITEM"), "25,000") << "10 boxes of 2,5 kg";
        EXPECT_TRUE(g.model()->flags(g.model()->index(0, colunaGrade(w, 1))) & Qt::ItemIsEditable);
        EXPECT_FALSE(g.model()->flags(g.model()->index(0, g.columnOfField("TOTAL_DISTRIBUIDO"))) & Qt::ItemIsEditable);

        // "Destinos": 8622 out, the head office 8621 in (the freed column 1), then the grid again.
        ui.onModal([&](QDialog& d) {
            auto* j = qobject_cast<TF_DigitacaoPedidoDetalhesRedeLojas*>(&d);
            EXPECT_NE(j, nullptr);
            if (!j) return int(QDialog::Rejected);
            platform::Query& lojas = *j->Q_RedesLojas;
            for (const auto& [loja, marca] : {std::pair{8622, 0}, std::pair{8621, 1}}) {
                EXPECT_TRUE(lojas.locate("CODIGO_CLIENTE", loja));
                lojas.edit();
                lojas.field("SELECIONADO").setValue(marca);
                lojas.post();
            }
            j->B_Adicionar->click();
            return int(QDialog::Accepted);
        });
        w.btnDestinosClick();
        EXPECT_EQ(linhasBanco(), "862001:8621@1 862001:8623@2=4.000 862002:8621@1 862002:8623@2=8.000")
            << "the new store starts without the removed one's quantities";
        EXPECT_EQ(lojasVisiveis(w), (QStringList{"8621\nREDE 86", "8623\nREDE 86 LOJ"})) << "a short trade name whole";
        EXPECT_EQ(celula(0, "QUANTIDADE_1"), "");
        EXPECT_EQ(celula(0, "TOTAL_DISTRIBUIDO"), "4,000");
        // The picture with the first item's total current, in the frozen columns.
        g.setFocus();
        g.setCurrentIndex(g.model()->index(0, g.columnOfField("TOTAL_DISTRIBUIDO")));
        SalvaRetrato(w, "distribuicao-rede.png");

        // No store left: no store column, the band gone.
        ui.onModal([&](QDialog& d) {
            auto* j = qobject_cast<TF_DigitacaoPedidoDetalhesRedeLojas*>(&d);
            if (!j) return int(QDialog::Rejected);
            platform::Query& lojas = *j->Q_RedesLojas;
            for (int loja : {8621, 8623}) {
                EXPECT_TRUE(lojas.locate("CODIGO_CLIENTE", loja));
                lojas.edit();
                lojas.field("SELECIONADO").setValue(0);
                lojas.post();
            }
            j->B_Adicionar->click();
            return int(QDialog::Accepted);
        });
        w.btnDestinosClick();
        EXPECT_EQ(linhasBanco(), "");
        EXPECT_TRUE(lojasVisiveis(w).isEmpty());
        EXPECT_TRUE(g.bandRect(1).isEmpty());
    });
}

TEST_F(DistribuicaoGrade, AQuantityPassingTheItemIsRefusedInItsCellAndOnItsRowNothingStored)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        platform::Query& q = *w.Q_ItemDistribuicaoRede;
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        const std::string antes = linhasBanco();
        // Item 862001 (10 boxes): 4 in column 2, so 7 in column 1 makes 11.
        QWidget* editor = digita(w, 0, 1, "7");
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ultima() == kRecusa; }));
        QCoreApplication::processEvents();
        EXPECT_NE(editorAberto(g), nullptr) << "the editor stays open";
        EXPECT_EQ(g.currentIndex().column(), colunaGrade(w, 1));
        EXPECT_DOUBLE_EQ(q.field("QUANTIDADE_1").asFloat(), 6) << "the refused value is not in the row";
        EXPECT_EQ(linhasBanco(), antes);

        // Equal to the item's quantity passes, and leaving the row writes it.
        editor->metaObject()->userProperty().write(editor, QStringLiteral("6,000"));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(g) == nullptr; }));
        editor = digita(w, 0, 2, "");
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(g) == nullptr; }));
        EXPECT_TRUE(q.field("QUANTIDADE_2").isNull()) << "an emptied cell";
        w.cxGridDistribuicaoRedeExit();
        EXPECT_EQ(linhasBanco(), "862001:8622@1=6.000 862001:8623@2 862002:8622@1=12.000 862002:8623@2=8.000");
        EXPECT_DOUBLE_EQ(q.field("TOTAL_DISTRIBUIDO").asFloat(), 6);

        // A row whose sum passes the item (set past the cell check) is refused on its post.
        ASSERT_TRUE(q.locate("SEQUENCIAL_ITEM_PEDIDO", 862002));
        q.edit();
        q.field("QUANTIDADE_1").setValue(13);
        const std::string guardadas = linhasBanco();
        EXPECT_THROW(w.cxGridDistribuicaoRedeExit(), platform::Abort);
        EXPECT_EQ(ultima(), kRecusa);
        EXPECT_EQ(q.state(), platform::DatasetState::Edit) << "the row stays in edit";
        EXPECT_EQ(linhasBanco(), guardadas);
        q.cancel();
    });
}

// A store cell typed and left in its editor when "&Grava" or the close button is pressed (the
// focus never leaves the grid): the save writes the typed quantity, and the close hands it to
// the store's child order.
TEST_F(DistribuicaoGrade, ACellStillBeingTypedIsStoredByTheSaveAndReachesTheChildrenOnTheClose)
{
    const auto digitaSemSair = [](TF_DigitacaoPedidoDetalhe& w, int n, const char* texto) {
        QWidget* editor = digita(w, 0, n, "");
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, texto);
        ASSERT_EQ(editorAberto(*w.cxGridDistribuicaoRede), editor);
    };
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        // Past the item (9 beside store 8623's 4 of 10 boxes): refused, nothing saved, the editor kept.
        const std::string antes = linhasBanco();
        digitaSemSair(w, 1, "9");
        w.B_Grava->click();
        EXPECT_EQ(ultima(), kRecusa);
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(editorAberto(*w.cxGridDistribuicaoRede), nullptr);
        EXPECT_EQ(linhasBanco(), antes);
        digitaSemSair(w, 1, "5"); // item 862001, store 8622: 6 before
        ui.answer(QMessageBox::No); // "Fechar o pedido?"
        w.B_Grava->click();
        EXPECT_FALSE(w.isVisible()) << ultima();
    });
    EXPECT_EQ(linhasBanco(), "862001:8622@1=5.000 862001:8623@2=4.000 862002:8622@1=12.000 862002:8623@2=8.000");

    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        digitaSemSair(w, 2, "3"); // item 862001, store 8623: 4 before
        w.B_FecharPedido->click();
        EXPECT_EQ(ultima(), "Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado.");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(linhasBanco(), "862001:8622@1=5.000 862001:8623@2=3.000 862002:8622@1=12.000 862002:8623@2=8.000");
    EXPECT_EQ(valor("SELECT string_agg(f.codigo_cliente || '=' || i.quantidade::numeric(12,3), ' ' ORDER BY f.codigo_cliente)"
                    "  FROM tulva_ven.pedido f JOIN tulva_ven.item_pedido i ON i.sequencial_pedido = f.sequencial_pedido"
                    " WHERE f.sequencial_pedido_origem = 8620 AND i.sequencial_produto = 8601")
                  .toString(),
              "8622=5.000 8623=3.000");
}

// Enter goes on to the next cell of the row (with or without an editor, never past the row's
// last), the item's first five columns hand the focus to its total, the stores' band is as wide
// as its columns (none under 100) and the captions' row is 32 high under the bands' row.
TEST_F(DistribuicaoGrade, EnterMovesOnTheItemColumnsTakeNoFocusAndTheStoresBandIsSized)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        const int total = g.columnOfField("TOTAL_DISTRIBUIDO");
        g.setFocus();

        for (const char* campo : {"CODIGO_PRODUTO", "DESCRICAO", "QUANTIDADE_ITEM", "PESO_ITEM", "TIPO_UNIDADE_MEDIDA"}) {
            SCOPED_TRACE(campo);
            g.setCurrentIndex(g.model()->index(1, g.columnOfField(QString::fromLatin1(campo))));
            EXPECT_EQ(g.currentIndex(), g.model()->index(1, total));
        }
        g.setCurrentIndex(g.model()->index(0, total));
        QTest::keyClick(&g, Qt::Key_Left);
        EXPECT_EQ(g.currentIndex().column(), total) << "no way left of the total";

        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(g.currentIndex(), g.model()->index(0, colunaGrade(w, 1))) << "the total to the first store";
        // Accepted in its editor: the next store; refused: the editor kept on its cell.
        QWidget* editor = digita(w, 0, 1, "5");
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return g.currentIndex().column() == colunaGrade(w, 2); }));
        EXPECT_EQ(g.currentIndex().row(), 0);
        EXPECT_DOUBLE_EQ(w.Q_ItemDistribuicaoRede->field("QUANTIDADE_1").asFloat(), 5);
        editor = digita(w, 0, 1, "7");
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ultima() == kRecusa; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(g.currentIndex().column(), colunaGrade(w, 1));
        EXPECT_NE(editorAberto(g), nullptr);
        QTest::keyClick(editorAberto(g), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(g) == nullptr; }));
        g.setCurrentIndex(g.model()->index(0, colunaGrade(w, 2)));
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(g.currentIndex(), g.model()->index(0, colunaGrade(w, 2))) << "the row's last store stays";

        // Two stores: a band of 2 x 100 over their columns, a store column kept at 100.
        EXPECT_FALSE(g.fitColumnsToWidth());
        for (int n : {1, 2}) EXPECT_EQ(g.columnWidth(colunaGrade(w, n)), 100);
        EXPECT_EQ(g.bandRect(1).width(), 200);
        g.setColumnWidth(colunaGrade(w, 1), 60);
        EXPECT_EQ(g.columnWidth(colunaGrade(w, 1)), 100);
        EXPECT_EQ(g.horizontalHeader()->height() - g.bandRect(0).height(), 32);
        w.Q_ItemDistribuicaoRede->cancel();
    });
}

// The item's six columns stay at the left while the stores scroll (the last store clear of
// them, the item's rows and current row theirs too, its current cell drawn as the grid's); a
// store cell shows and takes three decimals, stored as typed.
TEST_F(DistribuicaoGrade, TheItemColumnsStayFrozenAndTheStoreCellsTakeThreeDecimals)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        platform::Query& q = *w.Q_ItemDistribuicaoRede;
        ASSERT_EQ(g.frozenColumns(), 6);
        QTableView* f = g.frozenView();
        ASSERT_NE(f, nullptr);
        int item = 0;
        for (int c = 0; c < 6; ++c) {
            EXPECT_FALSE(f->isColumnHidden(c)) << c;
            item += g.columnWidth(c);
        }
        for (int n : {1, 2}) EXPECT_TRUE(f->isColumnHidden(colunaGrade(w, n))) << n;

        // A grid narrower than the item and its stores: the last store scrolls into view.
        g.setMinimumWidth(0);
        g.setMaximumWidth(item + 150);
        QCoreApplication::processEvents();
        ASSERT_LT(g.viewport()->width(), item + 200);
        g.setFocus();
        g.setCurrentIndex(g.model()->index(0, colunaGrade(w, 2)));
        EXPECT_GT(g.horizontalScrollBar()->value(), 0);
        const QRect loja = g.visualRect(g.currentIndex());
        EXPECT_GE(loja.left(), item);
        EXPECT_LE(loja.right(), g.viewport()->width());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->width(), item);
        EXPECT_FALSE(f->visualRect(f->model()->index(0, g.columnOfField("DESCRICAO"))).isEmpty());
        EXPECT_EQ(f->horizontalHeader()->height(), g.horizontalHeader()->height());
        // A click on the second item's description: its row, its total current.
        QTest::mouseClick(f->viewport(), Qt::LeftButton, {}, f->visualRect(f->model()->index(1, g.columnOfField("DESCRICAO"))).center());
        EXPECT_EQ(q.field("SEQUENCIAL_ITEM_PEDIDO").asInteger(), 862002);
        EXPECT_EQ(f->currentIndex(), g.model()->index(1, g.columnOfField("TOTAL_DISTRIBUIDO")));
        // The frozen total is drawn current as the grid draws it (under the frozen view).
        EXPECT_TRUE(g.hasFocus());
        g.horizontalScrollBar()->setValue(0);
        const QModelIndex total = f->currentIndex();
        EXPECT_TRUE(f->viewport()->grab(f->visualRect(total)).toImage() == g.viewport()->grab(g.visualRect(total)).toImage());
        g.setMaximumWidth(QWIDGETSIZE_MAX);

        // Three decimals, shown and typed: a fourth is not taken.
        EXPECT_EQ(g.columns()[colunaGrade(w, 1)].decimals, 3);
        EXPECT_EQ(g.columns()[g.columnOfField("TOTAL_DISTRIBUIDO")].decimals, -1);
        auto* editor = qobject_cast<QLineEdit*>(digita(w, 0, 1, ""));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "1.2345");
        EXPECT_EQ(editor->text(), "1.234");
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return editorAberto(g) == nullptr; }));
        w.cxGridDistribuicaoRedeExit();
        EXPECT_EQ(linhasBanco(), "862001:8622@1=1.234 862001:8623@2=4.000 862002:8622@1=12.000 862002:8623@2=8.000");
        EXPECT_EQ(g.model()->index(0, colunaGrade(w, 1)).data().toString(), "1,234");
        EXPECT_EQ(g.model()->index(0, g.columnOfField("TOTAL_DISTRIBUIDO")).data().toString(), "5,234");
    });
}

// The stores dialog draws its current row white on dark blue, a blocked store's other rows red.
TEST_F(DistribuicaoGrade, TheStoresDialogDrawsItsSelectedRowWhiteOnBlue)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        ui.onModal([&](QDialog& d) {
            auto* j = qobject_cast<TF_DigitacaoPedidoDetalhesRedeLojas*>(&d);
            EXPECT_NE(j, nullptr);
            if (!j) return int(QDialog::Rejected);
            platform::DBGrid& g = *j->cxGridRedesLojas;
            platform::Query& lojas = *j->Q_RedesLojas;
            EXPECT_GE(lojas.recordCount(), 2);
            const int atual = g.gridModel()->currentRow();
            const int outra = atual == 0 ? 1 : 0;
            for (int c : {0, 1}) {
                EXPECT_EQ(g.model()->index(atual, c).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 36, 106));
                EXPECT_EQ(g.model()->index(atual, c).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
                EXPECT_NE(g.model()->index(outra, c).data(Qt::BackgroundRole).value<QColor>(), QColor(10, 36, 106));
            }
            EXPECT_EQ(g.palette().color(QPalette::Highlight), QColor(10, 36, 106));
            EXPECT_EQ(g.palette().color(QPalette::HighlightedText), QColor(Qt::white));
            return int(QDialog::Rejected);
        });
        w.btnDestinosClick();
    });
}

TEST_F(DistribuicaoGrade, ALaterItemTakesTheStoresButACancelledOrderIsLeftAndReadOnly)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
                " quantidade, quantidade_original, valor_unitario, expedido) VALUES (862009, 8620, 8603, 'U', 5, 5, 5.5, 0)");
        abreAba(w);
        EXPECT_EQ(w.Q_ItemDistribuicaoRede->recordCount(), 3);
        EXPECT_EQ(valor("SELECT string_agg(codigo_cliente || '@' || coluna, ' ' ORDER BY coluna) FROM tulva_ven.pedido_distribuicao_rede"
                        " WHERE sequencial_item_pedido = 862009").toString(),
                  "8622@1 8623@2");
    });
    executa("UPDATE tulva_ven.pedido SET situacao = 'C', data_cancelamento = '2026-02-03' WHERE sequencial_pedido = 8620");
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido) VALUES (862010, 8620, 8603, 'U', 2, 2, 5.5, 0)");
    lista_.reset();
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 862010").toInt(), 0)
            << "no store carried on a cancelled order";
        platform::DBGrid& g = *w.cxGridDistribuicaoRede;
        EXPECT_EQ(lojasVisiveis(w).size(), 2);
        EXPECT_FALSE(g.model()->flags(g.model()->index(0, colunaGrade(w, 1))) & Qt::ItemIsEditable) << "read only";
    });
}

TEST_F(DistribuicaoGrade, TheBoxHidesTheTabKeepingTheRowsAndShowsItAgain)
{
    naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
        abreAba(w);
        const std::string antes = linhasBanco();
        const int aba = w.PageControl1->indexOf(w.Tab_DistribuicaoRede);
        ASSERT_TRUE(w.chkDistribuicaoRede->isEnabled());
        if (w.MainTable->state() == platform::DatasetState::Browse) w.MainTable->edit();
        EXPECT_TRUE(w.chkDistribuicaoRede->isChecked()) << "ticked from the order";
        w.chkDistribuicaoRede->click();
        EXPECT_FALSE(w.PageControl1->isTabVisible(aba));
        EXPECT_FALSE(w.Q_ItemDistribuicaoRede->active());
        EXPECT_EQ(w.MainTable->field("DISTRIBUICAO_REDE").asInteger(), 0);
        EXPECT_EQ(linhasBanco(), antes) << "unticking keeps the rows";
        w.chkDistribuicaoRede->click();
        EXPECT_TRUE(w.PageControl1->isTabVisible(aba));
        EXPECT_TRUE(w.Q_ItemDistribuicaoRede->active());
        EXPECT_EQ(w.Q_ItemDistribuicaoRede->recordCount(), 2);
        EXPECT_EQ(w.MainTable->field("DISTRIBUICAO_REDE").asInteger(), 1);
        w.MainTable->cancel();
    });
}

// A weight item counts its quantity over the average weight in boxes, one box when the ratio is
// under 1 or the weight is missing or 0 (the grid still opens).
TEST_F(DistribuicaoGrade, AWeightItemWithoutAnAverageCountsOneBox)
{
    const std::vector<std::tuple<const char*, const char*, double>> casos = {
        {"4", "1", 5}, {"NULL", "4", 5}, {"0", "0", 1}, {"NULL", "NULL", 1}, {"NULL", "0", 1}, {"40", "1", 1}};
    for (const auto& [medio, liquido, caixas] : casos) {
        SCOPED_TRACE(std::string("average ") + medio + ", net " + liquido);
        executa(QStringLiteral("UPDATE tulva_ven.item_pedido SET peso_medio = %1 WHERE sequencial_item_pedido = 862002").arg(medio));
        executa(QStringLiteral("UPDATE tulva_ven.produto SET peso_liquido = %1 WHERE sequencial_produto = 8602").arg(liquido));
        lista_.reset();
        naDistribuicao([&](TF_DigitacaoPedidoDetalhe& w) {
            abreAba(w);
            platform::Query& q = *w.Q_ItemDistribuicaoRede;
            ASSERT_TRUE(q.active());
            ASSERT_TRUE(q.locate("SEQUENCIAL_ITEM_PEDIDO", 862002));
            EXPECT_DOUBLE_EQ(q.field("QUANTIDADE_ITEM").asFloat(), caixas);
            EXPECT_DOUBLE_EQ(q.field("PESO_ITEM").asFloat(), 20);
        });
    }
}

} // namespace
} // namespace tulva::test
