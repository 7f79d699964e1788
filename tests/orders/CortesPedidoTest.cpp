// The cuts against the stored rows: a cut re-read and checked under its lock, the discard, the
// rescue's remainders limited by the stock into the order's first item of the product or a new
// one, a refused credit leaving everything, and two sessions on one item and one cut.
#include "PedidosSupport.h"

#include "orders/CortesPedido.h"
#include "orders/TF_DigitacaoPedidoCorteProduto.h"
#include "orders/TF_DigitacaoPedidoListaCortesProdutos.h"

#include "platform/DBControls.h"

#include "support/Retrato.h"
#include "support/SegundaSessao.h"

#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>


namespace tulva::test {
namespace {

using orders::CortaItem;
using orders::DescartaCortes;
using orders::ResgataCortes;

// Order 8601 (customer 8611) holds 860101 (8601 PICANHA CX by units, 10 at 30) and 860102 (8602
// CARNE MOIDA by weight, 20 kg at 15); 8603 holds 860301 (8602 by weight, 12.5 kg at 18) and
// 8602 holds 860201 (8603 LINGUICA PCT by units, 40 at 5.5). Each product its own material.
class Cortes : public Pedidos {
protected:
    // With its own material, a product's stock can be set without moving that of the others. The
    // average weight of 10.2 turns kilos into boxes, rounding up: 21.42 / 10.2 is 2.1, which
    // counts as 3 boxes.
    void SetUp() override
    {
        Pedidos::SetUp();
        executa("UPDATE tulva_ven.produto SET codigo_material = sequencial_produto WHERE sequencial_produto IN (8601, 8602, 8603)");
        executa("UPDATE tulva_ven.item_pedido SET peso_medio = 10.2 WHERE sequencial_item_pedido IN (860102, 860301)");
    }
    // A column name cannot be a bound parameter, so it is written into the SQL; the item's key is
    // bound.
    QVariant coluna(int item, const char* c)
    {
        return valor(QString("SELECT %1 FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :i").arg(c), {{"i", item}});
    }
    // A NULL column reads as 0 here. Where NULL matters, as in the discard columns, the tests use
    // coluna and isNull.
    double numero(int item, const char* c) { return coluna(item, c).toDouble(); }
    // The material's stock set so that the company has `caixas` boxes and `kilos` kg available
    // beside what open orders hold, read back through the stock function.
    void disponivel(int material, double caixas, double kilos)
    {
        // The material's stock goes away first, so the function below answers with what the open
        // orders take by themselves, usually a negative figure.
        executa(QString("DELETE FROM tulva_mat.estoque_producao WHERE codigo_material = %1").arg(material));
        const auto r = banco().exec("SELECT qtde_disponivel_producao, peso_disponivel_producao"
                                    " FROM tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(1, 0, :m, current_date, NULL)",
                                    {{"m", material}});
        // The row makes up the difference to the wanted figure. If the function answered -32.5 kg
        // and 5 are wanted, 37.5 kg go in, and the rescue then finds exactly 5 available.
        banco().execute("INSERT INTO tulva_mat.estoque_producao (codigo_empresa, codigo_almoxarifado, codigo_material, data_producao,"
                        " quantidade, peso) VALUES (1, 0, :m, current_date - 1, :q, :p)",
                        {{"m", material}, {"q", caixas - r.value(0, 0).toDouble()}, {"p", kilos - r.value(0, 1).toDouble()}});
    }
    // A pending cut stored on the item.
    void cortado(int item, double corte, double resgatada = 0)
    {
        // Writes the cut columns straight into the row. Unlike CortaItem it does not lower the
        // quantity, so a test that needs the lowered figure sets it itself, and it leaves the
        // discard columns alone.
        banco().execute("UPDATE tulva_ven.item_pedido SET quantidade_corte = :c, quantidade_resgatada = :r, data_corte = now(),"
                        " usuario_corte = 'VENDEDOR_86', justificativa_corte = 'falta' WHERE sequencial_item_pedido = :i",
                        {{"i", item}, {"c", corte}, {"r", resgatada}});
    }
};

TEST_F(Cortes, CutLowersTheQuantityAndRecordsTheCutCheckedAgainstTheStoredFigures)
{
    // Something already rescued is put there first, so that the return to 0 after the new cut can
    // be seen.
    executa("UPDATE tulva_ven.item_pedido SET quantidade_resgatada = 3 WHERE sequencial_item_pedido = 860102");
    // CortaItem gives back nothing when the cut is made and a refusal otherwise, hence
    // EXPECT_FALSE for success. 20 - 5.5 leaves 14.5.
    EXPECT_FALSE(CortaItem(banco(), 860102, 5.5, "sem estoque"));
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 14.5);
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade_corte"), 5.5);
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade_resgatada"), 0) << "a new cut makes the whole cut pending again";
    EXPECT_EQ(coluna(860102, "justificativa_corte").toString(), "sem estoque");
    EXPECT_EQ(coluna(860102, "usuario_corte").toString(), valor("SELECT tulva.usuario_banco()").toString());
    // The minute allows for the time between the cut and this reading.
    EXPECT_TRUE(valor("SELECT data_corte >= localtimestamp(0) - interval '1 minute' FROM tulva_ven.item_pedido"
                      " WHERE sequencial_item_pedido = 860102").toBool());
    // Only an item cut down to 0 is marked as shipped; this one still has 14.5.
    EXPECT_EQ(numero(860102, "expedido"), 0);

    // Another writer lowered what is left to cut: the check reads the stored cut, not the window's.
    executa("UPDATE tulva_ven.item_pedido SET quantidade_corte = 18 WHERE sequencial_item_pedido = 860102");
    // The limit is the original quantity less the cuts so far: 20 - 18 leaves 2, so 2.001 is one
    // thousandth too much. The item's present 14.5 is not what it is measured against.
    const auto recusa = CortaItem(banco(), 860102, 2.001, "sem estoque");
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->texto.toStdString(),
              "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!");
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 14.5) << "a refused cut leaves the item";
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade_corte"), 18);
    ASSERT_TRUE(CortaItem(banco(), 860102, 1, "")) << "an empty justification";
    ASSERT_TRUE(CortaItem(banco(), 860102, 0, "falta")) << "nothing to cut";

    // Exactly what is left, more than the lowered quantity: the item is left at 0 and shipped.
    EXPECT_FALSE(CortaItem(banco(), 860102, 2, "fim"));
    // 14.5 - 2. With this the cuts add up to the original 20, while the quantity does not reach 0,
    // because the stored cut was raised by hand above.
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 12.5);
    // The original quantity stays 10 with no cut so far, so a cut of 4 is allowed although only 1
    // is left on the item. The quantity stops at 0 instead of going to -3, and the full 4 is
    // recorded.
    executa("UPDATE tulva_ven.item_pedido SET quantidade = 1 WHERE sequencial_item_pedido = 860101");
    EXPECT_FALSE(CortaItem(banco(), 860101, 4, "fim"));
    EXPECT_DOUBLE_EQ(numero(860101, "quantidade"), 0);
    EXPECT_EQ(numero(860101, "expedido"), 1);
    EXPECT_DOUBLE_EQ(numero(860101, "quantidade_corte"), 4);
}

TEST_F(Cortes, DiscardStampsOnlyTheChosenItemsAndALaterCutKeepsIt)
{
    cortado(860102, 5);
    cortado(860301, 2);
    // The result is the number of items stamped. The other pending cut, 860301, is there to show
    // that it is left alone.
    EXPECT_EQ(DescartaCortes(banco(), {860102}), 1);
    EXPECT_FALSE(coluna(860102, "data_descarte").isNull());
    EXPECT_EQ(coluna(860102, "usuario_descarte").toString(), valor("SELECT tulva.usuario_banco()").toString());
    EXPECT_TRUE(coluna(860301, "data_descarte").isNull());
    // A discard does not bar further cuts of the item.
    EXPECT_FALSE(CortaItem(banco(), 860102, 1, "de novo"));
    EXPECT_FALSE(coluna(860102, "usuario_descarte").isNull()) << "a discarded item stays out after a later cut";
    // A discarded cut gives nothing to a rescue.
    disponivel(8602, 100, 1000);
    // There is stock for the whole cut, so the 0 can come only from the discard.
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860102}, [](double) {}).itens, 0);
}

// Three rescues of one cut of 8 kg: 5 while the stock allows no more, none while there is no
// stock, then the last 3. The amount rescued is kept on the source item, and the next rescue
// starts from it.
TEST_F(Cortes, RescueTakesTheRemainderLimitedByTheStockIntoTheFirstItemOfTheProduct)
{
    // A second item of 8602 in the order, of a later key: only the first grows.
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido) VALUES (860109, 8601, 8602, 'P', 3, 3, 15, 0)");
    cortado(860301, 8);
    // The item is sold by weight, so the 5 kg set the limit and the 50 boxes do not.
    disponivel(8602, 50, 5);
    // No rescue is worth a negative sum, so a -1 still there afterwards means that the credit
    // check was not called.
    double credito = -1;
    const auto r = ResgataCortes(banco(), 8601, {860301}, [&](double v) { credito = v; });
    EXPECT_EQ(r.itens, 1);
    // The price is the source item's 18 and not the 15 of the item that receives the kilos.
    EXPECT_DOUBLE_EQ(credito, 90) << "5 kg at 18 checked against the credit";
    // 20 + 5. The target keeps its own row and price; only its quantity grows.
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 25);
    EXPECT_DOUBLE_EQ(numero(860109, "quantidade"), 3);
    EXPECT_DOUBLE_EQ(numero(860301, "quantidade_resgatada"), 5);
    EXPECT_DOUBLE_EQ(numero(860301, "quantidade"), 12.5) << "the source's own quantity stays";

    // The 5 kg now held by the order left no stock: nothing more is taken, silently.
    credito = -1;
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860301}, [&](double v) { credito = v; }).itens, 0);
    EXPECT_DOUBLE_EQ(credito, -1) << "an empty rescue asks no credit";
    // Stock again: the second rescue takes the remainder 3, and the cut is no longer pending.
    disponivel(8602, 50, 100);
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860301}, [&](double v) { credito = v; }).itens, 1);
    EXPECT_DOUBLE_EQ(credito, 54);
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 28);
    // 5 from the first rescue and 3 from this one, which is the whole cut of 8.
    EXPECT_DOUBLE_EQ(numero(860301, "quantidade_resgatada"), 8);
    // Asked of the database's own function, which takes the cut, what was rescued and the discard
    // together.
    EXPECT_EQ(valor("SELECT tulva_ven.pendente_corte(quantidade_corte, quantidade_resgatada, data_descarte, usuario_descarte)"
                    " FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860301").toDouble(), 0);
    // There is still stock, so it is the used-up cut that gives nothing.
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860301}, [](double) {}).itens, 0);
}

// Order 8601 has no item of product 8603, so there is nothing to add to and a new item has to be
// made.
TEST_F(Cortes, RescueOfAProductTheOrderLacksAddsAnItemLikeTheSourceInBoxes)
{
    // 12 units are pending and 7 boxes are in stock. An item sold by units is limited by the
    // boxes, so 7 are taken and the 100 kg play no part.
    cortado(860201, 12);
    // Gives the source a shipping mode and a table price, so that the test can see both carried
    // over to the new item.
    executa("UPDATE tulva_ven.item_pedido SET modo_embarque = 'C', valor_unitario_tabela = 6 WHERE sequencial_item_pedido = 860201");
    disponivel(8603, 7, 100);
    double credito = -1;
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860201}, [&](double v) { credito = v; }).itens, 1);
    EXPECT_DOUBLE_EQ(credito, 38.5) << "7 units at 5.5";
    const auto novo = banco().exec("SELECT quantidade, quantidade_original, valor_unitario, valor_unitario_tabela, modo_embarque,"
                                   " tipo_unidade_medida, expedido FROM tulva_ven.item_pedido"
                                   " WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603");
    ASSERT_EQ(novo.rowCount(), 1);
    EXPECT_DOUBLE_EQ(novo.value(0, "quantidade").toDouble(), 7);
    // The new item's original quantity is what was rescued, 7, and not the 40 of the source.
    EXPECT_DOUBLE_EQ(novo.value(0, "quantidade_original").toDouble(), 7);
    EXPECT_DOUBLE_EQ(novo.value(0, "valor_unitario").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(novo.value(0, "valor_unitario_tabela").toDouble(), 6);
    EXPECT_EQ(novo.value(0, "modo_embarque").toString(), "C");
    EXPECT_EQ(novo.value(0, "tipo_unidade_medida").toString(), "U");
    // The new item starts as not shipped.
    EXPECT_EQ(novo.value(0, "expedido").toInt(), 0);
    // 5 of the 12 units stay pending on the source for a later rescue.
    EXPECT_DOUBLE_EQ(numero(860201, "quantidade_resgatada"), 7);
}

TEST_F(Cortes, RescueIntoTheSameOrderAndAWeightItemIntoABoxItem)
{
    // "Todos": the order's own pending cut comes back into the same item.
    cortado(860102, 4);
    // 20 - 4, the quantity a real cut would have left; cortado does not lower it.
    executa("UPDATE tulva_ven.item_pedido SET quantidade = 16 WHERE sequencial_item_pedido = 860102");
    disponivel(8602, 50, 100);
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860102}, [](double) {}).itens, 1);
    // 16 + 4. Source and target are the same row here, so both the quantity and the rescued amount
    // have to reach it without one undoing the other.
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 20);
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade_resgatada"), 4);
    // A weight cut of 21.42 kg (3 boxes at 10.2) into an item of the product sold by units: 3 boxes.
    executa("UPDATE tulva_ven.item_pedido SET tipo_unidade_medida = 'U', quantidade = 10 WHERE sequencial_item_pedido = 860102");
    // The two sides count in different units: 21.42 kg at 10.2 a box make 2.1, taken as 3 boxes.
    // The target goes from 10 to 13, while the source records what was rescued in its own kilos.
    cortado(860301, 21.42);
    EXPECT_EQ(ResgataCortes(banco(), 8601, {860301}, [](double) {}).itens, 1);
    EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 13);
    EXPECT_DOUBLE_EQ(numero(860301, "quantidade_resgatada"), 21.42);
}

// The two sources take both ways into the order: 860301 would raise the existing item of 8602, and
// 860201 would add a new item of 8603. The refusal has to leave both undone.
TEST_F(Cortes, RefusedCreditLeavesEveryRowAsItWas)
{
    cortado(860301, 8);
    cortado(860201, 12);
    disponivel(8602, 50, 100);
    disponivel(8603, 50, 100);
    // A picture of all the items as one text, in key order so that two readings can be compared.
    // The coalesce matters: a NULL would make the whole entry NULL, and string_agg would leave
    // that item out.
    const auto antes = valor("SELECT string_agg(sequencial_item_pedido || ':' || quantidade || ':' || coalesce(quantidade_resgatada, 0), ','"
                             " ORDER BY sequencial_item_pedido) FROM tulva_ven.item_pedido").toString();
    double credito = -1;
    EXPECT_THROW(ResgataCortes(banco(), 8601, {860301, 860201},
                               [&](double v) {
                                   // The value is kept before the refusal is raised, as nothing
                                   // after the throw would run.
                                   credito = v;
                                   frame::LevantaRecusa({"Valor do Pedido Ultrapassou o limite de Crédito do Cliente !"});
                               }),
                 frame::RecusaLevantada);
    // 144 + 66 = 210. A check made source by source would have been refused at the first and left
    // a smaller figure here.
    EXPECT_DOUBLE_EQ(credito, 8 * 18 + 12 * 5.5) << "both sources' value checked at once";
    EXPECT_EQ(valor("SELECT string_agg(sequencial_item_pedido || ':' || quantidade || ':' || coalesce(quantidade_resgatada, 0), ','"
                    " ORDER BY sequencial_item_pedido) FROM tulva_ven.item_pedido").toString(),
              antes);
    // The two items of the seed, with none added for 8603.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 2);
}

// The windows through the order detail of 8601, with the cut buttons of automatic cuts shown.
class CortesJanela : public Cortes {
protected:
    // The limit of 100000 keeps the credit check out of the way; the test about a refusal lowers
    // it again.
    void SetUp() override
    {
        Cortes::SetUp();
        executa("UPDATE tulva_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1");
        executa("UPDATE tulva_fin.cliente SET limite_credito = 100000 WHERE codigo_cliente = 8611");
    }
    // Sets what is to be done in the next modal window, which must be of type J. It has to be
    // called before the click that opens the window, because that click returns only once the
    // window has closed.
    template <typename J> void naJanela(std::function<void(J&)> corpo)
    {
        // The handler runs after this function has returned, so it holds the body and the flag by
        // value; a reference to a local would be gone by then.
        auto abriu = std::make_shared<bool>(false);
        ui.onModal([corpo, abriu](QDialog& d) {
            *abriu = true;
            // A window of another type fails the test and is closed without running the body, so
            // the test does not hang on it.
            auto* j = qobject_cast<J*>(&d);
            EXPECT_NE(j, nullptr) << "another window opened: " << d.metaObject()->className();
            if (j) corpo(*j);
            return int(QDialog::Rejected);
        });
        abriu_ = abriu;
    }
    // Belongs to the latest naJanela call, so a window opened earlier does not count for the next
    // one. It is null until the first call, and the tests read it only after one.
    std::shared_ptr<bool> abriu_;
};

TEST_F(CortesJanela, CutWindowRefusesThenCutsTheCurrentItemAndTheItemsAreReadAgain)
{
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        // The cut button works on the current item, so the test first moves to the one sold by
        // weight.
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        ASSERT_TRUE(w.btnCortarProdutoPedido->isVisible());
        naJanela<orders::TF_DigitacaoPedidoCorteProduto>([&](orders::TF_DigitacaoPedidoCorteProduto& j) {
            EXPECT_EQ(j.windowTitle(), "Cortar Produto do Pedido");
            EXPECT_EQ(j.nedtQtdeCortar->Decimals, 3) << "an item sold by weight";
            EXPECT_EQ(j.nedtQtdeCortar->text(), "") << "the box opens empty";
            EXPECT_EQ(j.lblQuantidadeOriginal->text(), "20,000");
            // The window's checks are met one by one: first the quantity, then the justification,
            // then the limit. After each refusal it stays open with what was typed.
            j.btnCortarProduto->click();
            EXPECT_EQ(ultima(), "A quantidade à cortar deve ser maior que zero!");
            j.nedtQtdeCortar->setValue(2.5);
            j.btnCortarProduto->click();
            EXPECT_EQ(ultima(), "A Justificativa deve ser preenchida!");
            // 120 characters are given and the box keeps 100.
            j.mmJustificativa->setPlainText(QString(120, QChar('x')));
            EXPECT_EQ(j.mmJustificativa->toPlainText().size(), 100);
            // The item's original quantity is 20 with no earlier cut, so 20.5 is refused by the
            // check against the stored figures.
            j.nedtQtdeCortar->setValue(20.5);
            j.btnCortarProduto->click();
            EXPECT_EQ(ultima(), "Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!");
            EXPECT_TRUE(j.isVisible());
            EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 20) << "a refusal leaves the item";
            EXPECT_EQ(j.nedtQtdeCortar->text(), "20,500") << "shown as the item's figures beside it";
            // Typed as a user types it, with the decimal comma.
            j.nedtQtdeCortar->clear();
            j.nedtQtdeCortar->setFocus();
            QTest::keyClicks(j.nedtQtdeCortar, "2,5");
            EXPECT_EQ(j.nedtQtdeCortar->text(), "2,5");
            j.mmJustificativa->setPlainText("Falta de estoque na câmara");
            SalvaRetrato(j, "corte-produto.png");
            j.btnCortarProduto->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnCortarProdutoPedido->click();
        // Without this the test would pass when no window opened at all, since the checks inside
        // the body would never have run.
        EXPECT_TRUE(*abriu_) << "the cut window did not open";
        EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 17.5);
        EXPECT_DOUBLE_EQ(numero(860102, "quantidade_corte"), 2.5);
        EXPECT_EQ(coluna(860102, "justificativa_corte").toString(), "Falta de estoque na câmara");
        // Reading the items again can leave another one current, so the item is looked up before
        // its figure is compared.
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        EXPECT_DOUBLE_EQ(w.Q_Item_Pedido->field("QUANTIDADE").asFloat(), 17.5) << "the items are read again";
    });
}

// An item with an expedition batch is not cut: the message names its product and nothing opens;
// the other item of the order (no batch) still opens the window. A disabled button's menu entry
// opens nothing either.
TEST_F(CortesJanela, CutOfAnItemInExpeditionIsRefusedAndOpensNothing)
{
    executa("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa) "
            "VALUES (86010101, 860101, 2.6, 1)");
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        // Enabled by hand so that the click reaches the expedition check, whatever state the form
        // had given the button.
        w.btnCortarProdutoPedido->setEnabled(true);
        // A window that does not open leaves no trace, so the count of modal runs is compared
        // before and after.
        const int janelas = ui.modalRuns();
        w.btnCortarProdutoPedido->click();
        EXPECT_EQ(ultima(), "ATENÇÃO: O produto 8601 - PICANHA CX encontra-se em expedição! Não será possível realizar o corte de "
                            "produtos.");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
        EXPECT_EQ(ui.modalRuns(), janelas) << "no cut window";
        // In spite of its name, the function answers true when the item may be cut, that is, when
        // it has no batch. An item not found in the database has none either.
        EXPECT_TRUE(w.VerificaItemEmExpedicao(860102));
        EXPECT_TRUE(w.VerificaItemEmExpedicao(869999)) << "an item not stored yet";

        w.btnCortarProdutoPedido->setEnabled(false);
        // The menu entry has to stay silent as well, so the messages are counted along with the
        // windows.
        const qsizetype mensagens = ui.texts().size();
        w.CortarProduto1->trigger();
        EXPECT_EQ(ui.texts().size(), mensagens);
        EXPECT_EQ(ui.modalRuns(), janelas);

        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        w.btnCortarProdutoPedido->setEnabled(true);
        // An empty body is enough: the flag tells that the window opened, and it is closed again
        // without a cut.
        naJanela<orders::TF_DigitacaoPedidoCorteProduto>([](orders::TF_DigitacaoPedidoCorteProduto&) {});
        w.btnCortarProdutoPedido->click();
        EXPECT_TRUE(*abriu_) << "an item without batches opens the cut window";
    });
    // Read from the database after the detail has closed, to show that the refusal left the item
    // at 10.
    EXPECT_DOUBLE_EQ(numero(860101, "quantidade"), 10);
}

TEST_F(CortesJanela, ListShowsRemaindersFiltersDiscardsAndRescuesIntoTheOrder)
{
    cortado(860301, 21.42, 0);  // order 8603: 3 boxes at 10.2
    cortado(860201, 12, 5);     // order 8602: 7 units left
    cortado(860101, 2);         // the edited order's own cut, discarded
    executa("UPDATE tulva_ven.item_pedido SET data_descarte = now(), usuario_descarte = 'VENDEDOR_86' WHERE sequencial_item_pedido = 860101");
    disponivel(8602, 50, 100);
    disponivel(8603, 50, 100);
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        naJanela<orders::TF_DigitacaoPedidoListaCortesProdutos>([&](orders::TF_DigitacaoPedidoListaCortesProdutos& j) {
            // The list fills the same query again after each filter, discard and rescue, so this
            // reference stays good for the whole body.
            platform::Query& p = *j.Q_Pendentes;
            ASSERT_EQ(p.recordCount(), 2);
            ASSERT_TRUE(p.locate("SEQUENCIAL_ITEM_PEDIDO", 860301));
            // 21.42 / 10.2 is 2.1, shown as 3 boxes; the weight column keeps the exact kilos, and
            // those are what the item's value is worked out from.
            EXPECT_DOUBLE_EQ(p.field("QTDE_CORTE").asFloat(), 3);
            EXPECT_DOUBLE_EQ(p.field("PESO_CORTE").asFloat(), 21.42);
            EXPECT_EQ(p.field("CODIGO_UNIDADE_MEDIDO").asString(), "KG");
            EXPECT_DOUBLE_EQ(p.field("VALOR_TOTAL_ITEM").asFloat(), 385.56) << "21.42 kg at 18, the product in KG";
            ASSERT_TRUE(p.locate("SEQUENCIAL_ITEM_PEDIDO", 860201));
            EXPECT_DOUBLE_EQ(p.field("QTDE_CORTE").asFloat(), 7) << "the remainder, not the whole cut";
            // 12 cut less 5 rescued leaves 7, at 5.5 each.
            EXPECT_DOUBLE_EQ(p.field("VALOR_TOTAL_ITEM").asFloat(), 38.5);
            ASSERT_EQ(j.Q_Descartados->recordCount(), 1);
            EXPECT_EQ(j.Q_Descartados->field("SEQUENCIAL_ITEM_PEDIDO").asInteger(), 860101);
            SalvaRetrato(j, "lista-cortes-produtos.png");
            // "Meu Pedido": the edited order has no pending cut, the buttons go off.
            j.rbMeuPedido->click();
            // Order 8601 has one cut, 860101, and it is discarded, so nothing pending remains
            // under this filter.
            EXPECT_EQ(p.recordCount(), 0);
            EXPECT_FALSE(j.btnRecuperar->isEnabled());
            EXPECT_FALSE(j.btnSelecionarTodos->isEnabled());
            // The discarded item is of order 8601 itself, so it belongs in the list under this
            // filter too.
            EXPECT_EQ(j.Q_Descartados->recordCount(), 1);
            j.rbTodos->click();
            ASSERT_EQ(p.recordCount(), 2);
            // No row is marked yet, so both buttons answer with a message and change nothing.
            j.btnDescartar->click();
            EXPECT_EQ(ultima(), "Não há itens selecionados para realizar o descarte!");
            j.btnRecuperar->click();
            EXPECT_EQ(ultima(), "Não há itens selecionados para recuperar!");
            // Discard 860201 after the question; No first leaves it.
            j.btnSelecionarTodos->click();
            ASSERT_TRUE(p.locate("SEQUENCIAL_ITEM_PEDIDO", 860301));
            // Everything was selected, and now the mark is taken off 860301, which leaves 860201
            // as the one to discard. FLAG is the column the selection is kept in.
            p.edit();
            p.field("FLAG").setValue(0);
            p.post();
            // The answer is set before the click, as the question appears and is answered inside
            // it.
            ui.answer(QMessageBox::No);
            j.btnDescartar->click();
            EXPECT_TRUE(coluna(860201, "data_descarte").isNull());
            ui.answer(QMessageBox::Yes);
            j.btnDescartar->click();
            EXPECT_FALSE(coluna(860201, "data_descarte").isNull());
            // The lists are read again after the discard: 860201 has moved over to join 860101,
            // and 860301 is left pending.
            EXPECT_EQ(p.recordCount(), 1);
            EXPECT_EQ(j.Q_Descartados->recordCount(), 2);
            // Rescue 860301 into 8601's 860102.
            j.btnInverterSelecao->click();
            // 860301 was the unmarked row, so inverting the selection marks it, and it alone is
            // rescued.
            j.btnRecuperar->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnListaCortesProdutos->click();
        EXPECT_TRUE(*abriu_) << "the list did not open";
        // 20 + 21.42: both items are sold by weight, so the kilos are added as they are.
        EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 41.42);
        EXPECT_DOUBLE_EQ(numero(860301, "quantidade_resgatada"), 21.42);
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        EXPECT_DOUBLE_EQ(w.Q_Item_Pedido->field("QUANTIDADE").asFloat(), 41.42);
    });
}

TEST_F(CortesJanela, RescueRefusedByTheCreditLeavesTheRowsAndTheListOpen)
{
    cortado(860301, 8);
    disponivel(8602, 50, 100);
    // No limit at all, in place of the 100000 from SetUp, and the customer and the order category
    // are both set to block on it.
    executa("UPDATE tulva_fin.cliente SET limite_credito = 0, bloqueio_limite = 1 WHERE codigo_cliente = 8611");
    executa("UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861");
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        naJanela<orders::TF_DigitacaoPedidoListaCortesProdutos>([&](orders::TF_DigitacaoPedidoListaCortesProdutos& j) {
            j.btnSelecionarTodos->click();
            j.btnRecuperar->click();
            EXPECT_EQ(ultima(), "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
            // The list stays open after a refusal, so the user can choose again; after a rescue it
            // closes.
            EXPECT_TRUE(j.isVisible());
            EXPECT_DOUBLE_EQ(numero(860301, "quantidade_resgatada"), 0);
            EXPECT_DOUBLE_EQ(numero(860102, "quantidade"), 20);
        });
        w.btnListaCortesProdutos->click();
        EXPECT_TRUE(*abriu_);
    });
}

// The credit box after each cut window, against the figures as stored: a cut lowers what the
// customer's open orders are worth, a rescue into the order raises it, and a list closed without
// doing anything still reads the customer again.
TEST_F(CortesJanela, CreditFiguresAreReadAgainAfterEachCutWindowCloses)
{
    cortado(860301, 8); // order 8603: 8 kg at 18, rescued into 8601's 860102 at 15
    disponivel(8602, 50, 100);
    // Asks the database anew at each call, which gives the tests a figure to hold the box against
    // that does not come from the box.
    const auto pendentes = [&] { return valor("SELECT tulva_fin_pkg_cliente.pedidos_pendentes(8611, 0, 0)").toDouble(); };
    alteraPedido(8601, [&](orders::TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& credito = *w.Q_Credito_Cliente;
        const auto figura = [&](const char* c) { return credito.field(c).asFloat(); };
        ASSERT_TRUE(credito.active());
        // Taken before the first cut. Both later balances are worked out from this pair, so an
        // error in the first step would not be hidden by the second.
        const double antes = pendentes(), saldoAntes = figura("VALOR_DISPONIVEL");
        EXPECT_DOUBLE_EQ(figura("VALOR_DEBITO_PED_EXIBICAO"), antes);

        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        naJanela<orders::TF_DigitacaoPedidoCorteProduto>([](orders::TF_DigitacaoPedidoCorteProduto& j) {
            j.nedtQtdeCortar->setValue(2.5);
            j.mmJustificativa->setPlainText("falta");
            j.btnCortarProduto->click();
        });
        w.btnCortarProdutoPedido->click();
        ASSERT_TRUE(*abriu_);
        ASSERT_DOUBLE_EQ(numero(860102, "quantidade"), 17.5);
        const double cortado = pendentes();
        // The exact drop is left to the stored function; what matters here is that it fell and
        // that the box shows the same figure.
        EXPECT_LT(cortado, antes);
        EXPECT_DOUBLE_EQ(figura("VALOR_DEBITO_PED_EXIBICAO"), cortado) << "the box kept the figures from before the cut";
        // The available credit rises by as much as the open orders fall. Half a cent is allowed
        // for the decimals.
        EXPECT_NEAR(figura("VALOR_DISPONIVEL"), saldoAntes + antes - cortado, 0.005);

        naJanela<orders::TF_DigitacaoPedidoListaCortesProdutos>([&](orders::TF_DigitacaoPedidoListaCortesProdutos& j) {
            platform::Query& p = *j.Q_Pendentes;
            // The cut made above left 2.5 kg of 860102 pending in this list too. Marking 860301
            // alone keeps them out; rescuing both would give 28 instead of the 25.5 expected
            // below.
            ASSERT_TRUE(p.locate("SEQUENCIAL_ITEM_PEDIDO", 860301));
            p.edit();
            p.field("FLAG").setValue(1);
            p.post();
            j.btnRecuperar->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnListaCortesProdutos->click();
        ASSERT_TRUE(*abriu_);
        // 17.5 left by the cut and 8 rescued.
        ASSERT_DOUBLE_EQ(numero(860102, "quantidade"), 25.5);
        const double resgatado = pendentes();
        EXPECT_GT(resgatado, cortado);
        EXPECT_DOUBLE_EQ(figura("VALOR_DEBITO_PED_EXIBICAO"), resgatado) << "the box kept the figures the rescue's check read";
        // Still measured from the first figures: the cut took some off and the rescue put some
        // back on.
        EXPECT_NEAR(figura("VALOR_DISPONIVEL"), saldoAntes + antes - resgatado, 0.005);

        // Nothing done in the list: the customer's new limit shows all the same.
        naJanela<orders::TF_DigitacaoPedidoListaCortesProdutos>([&](orders::TF_DigitacaoPedidoListaCortesProdutos&) {
            executa("UPDATE tulva_fin.cliente SET limite_credito = 90000 WHERE codigo_cliente = 8611");
        });
        // The limit changes while the list is open and nothing in the list asks for it, so the
        // 90000 can show only if the customer is read again when it closes.
        w.btnListaCortesProdutos->click();
        ASSERT_TRUE(*abriu_);
        EXPECT_DOUBLE_EQ(figura("VALOR_CREDITO_TOTAL"), 90000);
    });
}

// Two sessions on committed rows of their own (negative keys, taken away at the end): the first
// holds its unit open inside an outer transaction while the second runs into the same rows.
class DuasSessoes : public ::testing::Test {
protected:
    // The rows must be committed for the second session to see them, so no rollback takes them
    // away. They are cleared before they are written, in case an interrupted run left some behind.
    void SetUp() override
    {
        a_ = SessaoPreparada();
        b_ = SessaoPreparada();
        limpa();
        a_->execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_material)"
                    " VALUES (-87, -87, 'CORTE', 'KG', -87)");
        a_->execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao)"
                    " VALUES (-87, -87, 1, 8611, current_date, 'A'), (-88, -88, 1, 8611, current_date, 'A')");
        // Item -87 is whole and is there to be cut. Item -88 has 8 of its 10 cut and pending. Item
        // -89, in the other order, is the one that receives the rescue.
        a_->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
                    " quantidade, quantidade_original, valor_unitario, expedido, peso_medio, quantidade_corte, quantidade_resgatada)"
                    " VALUES (-87, -87, -87, 'P', 10, 10, 2, 0, 1, NULL, NULL), (-88, -87, -87, 'P', 2, 10, 2, 0, 1, 8, 0),"
                    " (-89, -88, -87, 'P', 1, 1, 2, 0, 1, NULL, NULL)");
        // 1000 boxes and 1000 kg, far more than the tests move, so the stock never decides the
        // outcome.
        a_->execute("INSERT INTO tulva_mat.estoque_producao (codigo_empresa, codigo_almoxarifado, codigo_material, data_producao, quantidade, peso)"
                    " VALUES (1, 0, -87, current_date - 1, 1000, 1000)");
    }
    // This runs after a failed ASSERT as well, when the first session may still be inside its
    // BEGIN. The ROLLBACK has to come before the deletes, which would otherwise fail or stay
    // uncommitted in that transaction.
    void TearDown() override
    {
        segunda_.termina();
        a_->execute("ROLLBACK"); // a test that failed inside its first unit; only a notice otherwise
        limpa();
    }
    // The items go first, as they refer to the orders and the product.
    void limpa()
    {
        a_->execute("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido IN (-87, -88)");
        a_->execute("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido IN (-87, -88)");
        a_->execute("DELETE FROM tulva_ven.produto WHERE sequencial_produto = -87");
        a_->execute("DELETE FROM tulva_mat.estoque_producao WHERE codigo_material = -87");
    }
    // Runs `segunda` on the second session in a thread and waits until it waits on a lock.
    void segundaEspera(std::function<void(platform::Connection&)> segunda)
    {
        // The function is copied into the thread's task, which goes on after this call has
        // returned. What it captures by reference must therefore live in the test until termina.
        EXPECT_TRUE(segunda_.inicia([this, segunda] { segunda(*b_); }, "FOR UPDATE"))
            << "the second session did not wait for the first: " << segunda_.falha();
    }
    // To be called after the first session's COMMIT: until then the second waits for the rows and
    // cannot finish. Its results may be read only after this.
    void termina()
    {
        segunda_.termina();
        EXPECT_EQ(segunda_.falha(), "");
    }
    // Read through the first session, which sees the second one's work once that is committed.
    double numero(int item, const char* c)
    {
        return a_->scalar(QString("SELECT %1 FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = :i").arg(c), {{"i", item}}).toDouble();
    }

    // While the thread runs, `b_` belongs to it and the test uses `a_` alone. The thread's object
    // is declared after the connections, so it is destroyed before them.
    std::unique_ptr<platform::Connection> a_, b_;
    test::SegundaSessao segunda_;
};

TEST_F(DuasSessoes, CuttingOneItemTheSecondChecksWhatTheFirstLeft)
{
    // The outer transaction keeps the item's lock after CortaItem has returned; without it the
    // second session would find the row free and there would be no wait to test.
    a_->execute("BEGIN");
    ASSERT_FALSE(CortaItem(*a_, -87, 6, "primeira"));
    std::optional<frame::Recusa> recusa;
    // The second cut reads the row once the lock is released: 10 ordered less 6 already cut leaves
    // 4, so its own 6 is refused. With the figures from before the wait it would have passed.
    segundaEspera([&](platform::Connection& b) { recusa = CortaItem(b, -87, 6, "segunda"); });
    a_->execute("COMMIT");
    termina();
    ASSERT_TRUE(recusa) << "both cuts of 6 passed against 10 first ordered";
    // The first cut stands alone: 6 cut and 10 - 6 = 4 left on the item.
    EXPECT_DOUBLE_EQ(numero(-87, "quantidade_corte"), 6);
    EXPECT_DOUBLE_EQ(numero(-87, "quantidade"), 4);
}

// Both sessions want the same 8 kg of item -88 for order -88, where item -89 is the one of that
// product.
TEST_F(DuasSessoes, RescuingOneCutTheSecondTakesOnlyWhatIsLeft)
{
    a_->execute("BEGIN");
    ASSERT_EQ(ResgataCortes(*a_, -88, {-88}, [](double) {}).itens, 1);
    orders::ResgateCortes segunda;
    // After the wait the second finds 8 of 8 rescued, so nothing is pending and it takes no item.
    segundaEspera([&](platform::Connection& b) { segunda = ResgataCortes(b, -88, {-88}, [](double) {}); });
    a_->execute("COMMIT");
    termina();
    EXPECT_EQ(segunda.itens, 0) << "the cut was rescued twice";
    EXPECT_DOUBLE_EQ(numero(-88, "quantidade_resgatada"), 8);
    // 1 + 8. A second rescue of the same cut would have made it 17.
    EXPECT_DOUBLE_EQ(numero(-89, "quantidade"), 9) << "the order gained the cut once";
}

} // namespace
} // namespace tulva::test
