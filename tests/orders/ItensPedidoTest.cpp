// The order's items grid headless on real rows (seed `pedidos`): the computed columns of
// Q_Item_Pedido over shipped and unshipped, unit and kilo items, a cancelled and a fully cut
// item and one of its own price table; the order's sums, its weight, the footer and the colours.
#include "ItensJanelaSupport.h"
#include "PedidosSupport.h"

#include "platform/Abort.h"
#include "support/Retrato.h"
#include "orders/TF_DigitacaoPedidoDetalheProduto.h"
#include "platform/DBControls.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"
#include "frame/Sessao.h"
#include "support/TestDatabase.h"
#include <QPushButton>
#include <QPlainTextEdit>

#include <QAbstractItemModel>
#include <QLabel>

#include <cmath>
#include <map>
#include <QTest>
#include <atomic>
#include <thread>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::Pedidos;
using tulva::test::ItensJanela;
using tulva::test::naJanelaItem;
using tulva::test::digitaProduto;
using tulva::test::digitaQuantidadePreco;

namespace {

// Order 8601 gets, beside its two items (units of a KG box product, kilos of ground meat), a
// shipped box item weighed, a shipped pack item counted, a cancelled item, a fully cut item, a
// kilo item lighter than one unit, and an item of its own table (a factor of 12).
void semeiaItens(Pedidos&, const std::function<void(const char*)>& executa)
{
    executa("UPDATE tulva_ven.produto SET quantidade_embalagem = 2 WHERE sequencial_produto = 8603");
    executa("INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa,"
            " variacao_unidade_vendida, tipo_preco) VALUES (862, 87, 'TABELA 87', 1, 0, 'UN')");
    executa("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela, fator)"
            " VALUES (862, 8603, 5, 6, 12)");
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido, quantidade_expedido, quantidade_peso, rotulo,"
            " quantidade_corte, sequencial_tabela_preco) VALUES"
            " (860103, 8601, 8601, 'U', 4, 4, 30, 1, 4, 10.4, NULL, NULL, NULL),"
            " (860104, 8601, 8603, 'U', 20, 20, 6, 1, 18, NULL, NULL, NULL, NULL),"
            " (860105, 8601, 8602, 'P', 5, 5, 10, 0, NULL, NULL, 'CANCELADO', NULL, NULL),"
            " (860106, 8601, 8602, 'P', 0, 5, 12, 0, NULL, NULL, NULL, 5, NULL),"
            " (860107, 8601, 8601, 'P', 1.2, 1.2, 20, 0, NULL, NULL, NULL, NULL, NULL),"
            " (860108, 8601, 8603, 'U', 1, 1, 10.125, 0, NULL, NULL, NULL, NULL, 862)");
    executa("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES"
            " (8601031, 860103, 5.2), (8601032, 860103, 5.2)");
}

struct Esperado {
    double valorTotal, peso, quantidadeItem, fator;
    int lotes;
    const char* tabela;
};

TEST_F(Pedidos, ItemsGridComputesValueWeightQuantitiesAndSumsOverItsItems)
{
    semeiaItens(*this, [this](const char* sql) { executa(sql); });
    // Worked by hand from the rows above (product 8601 weighs 2.5 kg net and is weighed in KG,
    // 8602 is sold in KG, 8603 is a pack of two of 0.5 kg).
    const std::map<int, Esperado> esperados = {
        {860101, {750.00, 25, 10, 10, 0, "TABELA 86"}},   // 10 boxes × 2.5 kg × 30
        {860102, {300.00, 20, 20, 20, 0, "TABELA 86"}},   // 20 kg × 15
        {860103, {312.00, 10.4, 4, 4, 2, "TABELA 86"}},   // shipped: its 10.4 kg weighed × 30
        {860104, {108.00, 10, 18, 18, 0, "TABELA 86"}},   // shipped: 18 packs counted × 6
        {860105, {50.00, 5, 5, 5, 0, "TABELA 86"}},       // cancelled: its own value, 0 in the sums
        {860106, {0.00, 0, 1, 0, 0, "TABELA 86"}},        // fully cut: never below 1 unit
        {860107, {24.00, 1.2, 1, 0.48, 0, "TABELA 86"}},  // 1.2 kg of a 2.5 kg box: 1 unit
        {860108, {10.12, 0.5, 1, 12, 0, "TABELA 87"}},    // 10.125 to even; its own table's factor
    };
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& itens = *w.Q_Item_Pedido;
        ASSERT_EQ(itens.recordCount(), static_cast<int>(esperados.size()));
        double geral = 0, fatores = 0, colunaTotal = 0;
        for (itens.first(); !itens.eof(); itens.next()) {
            const int chave = itens.field("SEQUENCIAL_ITEM_PEDIDO").asInteger();
            const Esperado& e = esperados.at(chave);
            EXPECT_NEAR(itens.field("VALOR_TOTAL").asFloat(), e.valorTotal, 1e-9) << chave;
            EXPECT_NEAR(itens.field("PESO_ITEM").asFloat(), e.peso, 1e-9) << chave;
            EXPECT_NEAR(itens.field("QUANTIDADE_ITEM").asFloat(), e.quantidadeItem, 1e-9) << chave;
            EXPECT_NEAR(itens.field("QUANTIDADE_ITEM_FATOR").asFloat(), e.fator, 1e-9) << chave;
            EXPECT_EQ(itens.field("EXPEDIDO").asInteger(), e.lotes) << chave;
            EXPECT_EQ(itens.field("DESCRICAO_TABELA").asString().toStdString(), e.tabela) << chave;
            colunaTotal += e.valorTotal;
            if (itens.field("ROTULO").asString() != "CANCELADO") {
                geral += e.valorTotal;
                fatores += e.fator;
            }
        }
        itens.first();
        EXPECT_NEAR(itens.field("VALOR_TOTAL_GERAL_PEDIDO").asFloat(), geral, 1e-9);
        EXPECT_NEAR(itens.field("TOTAL_QUANTIDADE_ITEM").asFloat(), fatores, 1e-9);
        EXPECT_EQ(itens.field("TIPO_UNIDADE_MEDIDA").asString(), "UN");
        EXPECT_EQ(itens.field("DESC_UNIDADE").asString(), "UNIDADE");
        // The order's weight: every item but the cancelled one, kilos as they are, units by the
        // unit's weight (the net weight of a KG product, else over the units per package).
        EXPECT_NEAR(w.Q_Peso->field("PESO_BRUTO").asFloat(), 25 + 20 + 10 + 20 * 0.25 + 0 + 1.2 + 0.25, 1e-9);

        // The footer sums what the grid shows; the cancelled item is a row like the others there.
        platform::DBGrid& grade = *w.DBGrid_Itens;
        ASSERT_TRUE(grade.footer());
        int colTotal = -1;
        const QList<platform::GridColumn> colunas = grade.columns();
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].fieldName == "VALOR_TOTAL") colTotal = i;
        ASSERT_GE(colTotal, 0);
        EXPECT_EQ(grade.footerText(colTotal), platform::formatNumber(",0.00", colunaTotal));

        // Colours: the cancelled row red, the fully cut row green, another black; the current
        // row (the first) white.
        QAbstractItemModel* modelo = grade.model();
        const auto cor = [&](int linha) { return modelo->index(linha, 0).data(Qt::ForegroundRole).value<QColor>(); };
        EXPECT_EQ(cor(0), QColor(Qt::white));
        EXPECT_EQ(cor(1), QColor(Qt::black));
        EXPECT_EQ(cor(4), QColor(Qt::red));
        EXPECT_EQ(cor(5), QColor(Qt::darkGreen));
        w.resize(w.width(), 1000); // room for every row and the footer
        test::SalvaRetrato(w, "itens-pedido.png");
        // The "Nº Itens" cells carry the column's hint.
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].fieldName == "QUANTIDADE_ITEM_FATOR") {
                EXPECT_EQ(modelo->index(1, i).data(Qt::ToolTipRole).toString(), "Base de calculo para variação de preços por unidade vendida");
            }
    });
}

// A company of country 5860 whose order table is in its foreign currency (MOEDA_ESTRANGEIRA1)
// shows totals with three decimals; the value itself is still to cents.
TEST_F(Pedidos, ItemsOfAForeignCurrencyTableShowThreeDecimals)
{
    executa("UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860, moeda_estrangeira1 = 7");
    executa("INSERT INTO tulva_fin.indice (codigo_indice, descricao) VALUES (7, 'DOLAR 86') ON CONFLICT DO NOTHING");
    executa("UPDATE tulva_ven.tabela_preco SET codigo_indice = 7 WHERE sequencial_tabela_preco = 861");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& itens = *w.Q_Item_Pedido;
        ASSERT_FALSE(itens.isEmpty());
        EXPECT_EQ(itens.field("VALOR_TOTAL").displayText().toStdString(), "750,000");
    });
    executa("UPDATE tulva.config_tulva SET codigo_pais_empresa = 1058");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_EQ(w.Q_Item_Pedido->field("VALOR_TOTAL").displayText().toStdString(), "750,00");
    });
}

} // namespace

namespace {

// The item's modify statements: the default keeps QUANTIDADE_ORIGINAL and the commission; the
// commission variant (altera_comissao_item_pedido) writes the commission and restarts the
// original quantity. Both store the unit kind the grid delivers as "UN" back as 'U'.
TEST_F(Pedidos, ItemModifyStatementsByTheCommissionParameter)
{
    for (const int comissao : {0, 1}) {
        SCOPED_TRACE(comissao);
        executa(QString("UPDATE tulva_ven.parametros SET altera_comissao_item_pedido = %1 WHERE codigo_empresa = 1").arg(comissao));
        // The list reads the company's parameters once, when it opens.
        lista().Q_Parametros->close();
        lista().Q_Parametros->open();
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            platform::Query& itens = *w.Q_Item_Pedido;
            ASSERT_TRUE(itens.locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
            itens.edit();
            itens.field("QUANTIDADE").setValue(12);
            itens.field("COMISSAO").setValue(2.5);
            itens.post();
            if (itens.cachedUpdates()) {
                itens.applyUpdates();
                itens.commitUpdates();
            }
        });
        const platform::Result r = banco().exec("SELECT quantidade, quantidade_original, comissao, tipo_unidade_medida"
                                                " FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101");
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 12);
        EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), comissao ? 12 : 10);
        EXPECT_EQ(r.isNull(0, 2), comissao == 0);
        if (comissao) { EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 2.5); }
        EXPECT_EQ(r.value(0, 3).toString(), "U");
        executa("UPDATE tulva_ven.item_pedido SET quantidade = 10, quantidade_original = 10, comissao = NULL"
                " WHERE sequencial_item_pedido = 860101");
    }
}

} // namespace

namespace {

// A new item: refused for a customer blocked at SEFAZ and for a mix order without its planned
// quantity (error boxes, nothing inserted); else its defaults, the key drawn at once, so an
// abandoned row has used its value.
TEST_F(Pedidos, NewItemIsRefusedForABlockedCustomerOrAMixOrderWithoutPlanAndTakesItsDefaults)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& itens = *w.Q_Item_Pedido;
        const int antes = itens.recordCount();
        const double chave = valor("SELECT nextval('tulva_ven.sq_item_pedido')").toDouble();
        itens.append();
        EXPECT_DOUBLE_EQ(itens.field("SEQUENCIAL_ITEM_PEDIDO").asFloat(), chave + 1);
        EXPECT_EQ(itens.field("SEQUENCIAL_PEDIDO").asInteger(), 8601);
        EXPECT_EQ(itens.field("TIPO_UNIDADE_MEDIDA").asString(), "U");
        EXPECT_EQ(itens.field("MODO_EMBARQUE").asString(), "L");
        EXPECT_DOUBLE_EQ(itens.field("DESCONTO").asFloat(), 0);
        itens.cancel();
        EXPECT_EQ(itens.recordCount(), antes);
        EXPECT_DOUBLE_EQ(valor("SELECT last_value FROM tulva_ven.sq_item_pedido").toDouble(), chave + 1);

        struct Caso {
            const char* nome;
            const char* sintegra;
            bool mix;
            const char* mensagem;
        } const casos[] = {
            {"SEFAZ bloqueado", "B", false, "Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz"},
            {"mix sem quantidade prevista", "H", true,
             "Operação não permitida, foi utilizado Tabela de Preço que possui Quantidade Negociada por Pedido (Mix de Produtos) e "
             "não foi informado a Quantidade Prevista!"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            w.MainTable->field("SITUACAO_SINTEGRA").setValue(QString(c.sintegra));
            w.MainTable->field("QUANTIDADE_PREVISTA").setValue(0);
            w.lista.vExibirQtdeNegociadaMixProduto = c.mix;
            EXPECT_THROW(itens.append(), platform::Abort);
            EXPECT_EQ(ultima(), c.mensagem);
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
            EXPECT_EQ(itens.state(), platform::DatasetState::Browse);
            EXPECT_EQ(itens.recordCount(), antes);
        }
        w.lista.vExibirQtdeNegociadaMixProduto = false;
    });
}

// A deleted item takes its value off the order's total and its export notes and store-network
// row with it.
TEST_F(Pedidos, DeletedItemTakesItsValueExportAndNetworkRows)
{
    executa("INSERT INTO tulva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_nota_entrada,"
            " codigo_material, quantidade_exportada) VALUES (86011, 860102, 0, 8602, 5)");
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente,"
            " quantidade) VALUES (86011, 860102, 8611, 5)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& itens = *w.Q_Item_Pedido;
        ASSERT_TRUE(itens.locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        itens.remove();
        if (itens.cachedUpdates()) {
            itens.applyUpdates();
            itens.commitUpdates();
        }
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total - 300);
        EXPECT_DOUBLE_EQ(w.old_sequencial_produto, 8602);
    });
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860102").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 860102").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 860102").toInt(), 0);
}

} // namespace

namespace {

// Leaving "Quantidade Prevista" of a mix order: what is still to place is the plan less the
// items' priced quantity (10 + 20 here), never negative.
TEST_F(Pedidos, MixOrderRestFollowsThePlannedQuantityOnExit)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.lista.vExibirQtdeNegociadaMixProduto = true;
        for (const auto& [prevista, restante] : {std::pair{100.0, 70.0}, std::pair{25.0, 0.0}}) {
            w.MainTable->field("QUANTIDADE_PREVISTA").setValue(prevista);
            w.edtQuantidadePrevistaExit();
            EXPECT_DOUBLE_EQ(w.MainTable->field("RESTANTE_MIX_PRODUTO").asFloat(), restante) << prevista;
            EXPECT_TRUE(w.QuantidadePrevista_OK);
        }
        w.MainTable->field("QUANTIDADE_PREVISTA").setValue(0);
        w.edtQuantidadePrevistaExit();
        EXPECT_FALSE(w.QuantidadePrevista_OK);
        w.lista.vExibirQtdeNegociadaMixProduto = false;
    });
}

} // namespace

namespace {

using tulva::orders::TF_DigitacaoPedidoDetalheProduto;
using tulva::test::digitaQuantidadePreco;

// Adding, changing and deleting an item through the item window: the product typed, its name,
// unit kind and mode; the total; the stored row; a second click while the window is open opens
// nothing; the change stores the new quantity; the delete asks and removes the row.
TEST_F(ItensJanela, AddChangeAndDeleteThroughTheItemWindow)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert);
            EXPECT_EQ(j.windowTitle(), "Detalhe Itens");
            const int abertas = ui.modalRuns();
            w.btnIncluiItem->click(); // a second click while the window is open
            EXPECT_EQ(ui.modalRuns(), abertas) << "one item window at a time";
            digitaProduto(j, "8603");
            EXPECT_EQ(j.MainTable->field("NOME").asString(), "LINGUICA PCT");
            EXPECT_EQ(j.MainTable->field("TIPO_UNIDADE_MEDIDA").asString(), "U");
            EXPECT_EQ(j.MainTable->field("MODO_EMBARQUE").asString(), "B") << "no default mode: manual";
            digitaQuantidadePreco(j, 10, 6);
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_TOTAL").asFloat(), 60);
            test::SalvaRetrato(j, "item-pedido-geral.png");
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        w.btnIncluiItem->click();
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total + 60) << "the order's total follows the item";
        platform::Result r = item("sequencial_produto = 8603");
        ASSERT_EQ(r.rowCount(), 1) << ultima();
        EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), 10);
        EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 6);
        EXPECT_EQ(r.value(0, 3).toString(), "U");
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 3) << "the items read again";

        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_PRODUTO", 8603));
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Edit);
            EXPECT_EQ(j.MainTable->field("TIPO_UNIDADE_MEDIDA").asString(), "U") << "UN read back as U";
            EXPECT_FALSE(j.Codigo_Produto->isEnabled()) << "a stored item keeps its product";
            digitaQuantidadePreco(j, 12, 6);
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_TOTAL").asFloat(), 72);
            j.B_Grava->click();
        });
        w.btnAlteraItem->click();
        EXPECT_DOUBLE_EQ(item("sequencial_produto = 8603").value(0, 1).toDouble(), 12);
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total + 72);

        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_PRODUTO", 8603));
        ui.answer(QMessageBox::Yes);
        w.btnExcluiItem->click();
        EXPECT_EQ(item("sequencial_produto = 8603").rowCount(), 0) << ultima();
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total) << "and goes back when it is deleted";
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 2);
    });
}

// The product's exit: a product outside the item's table is cleared and refused; a line not
// released to the agent warns and clears the product without refusing; a material whose newest
// block row is 'B' is refused, an older 'B' under a newer release is not.
TEST_F(ItensJanela, ProductEntryRefusesOutsideTheTableAnUnreleasedLineAndABlockedMaterial)
{
    executa("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, peso_liquido)"
            " VALUES (8609, 8609, 'FORA DA TABELA', 86, 1), (8608, 8608, 'OUTRA LINHA', 87, 1)");
    executa("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela)"
            " VALUES (861, 8608, 1, 1)");
    executa("INSERT INTO tulva_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, data, tipo) VALUES"
            " (1, 8602, '2026-01-01', 'B'), (2, 8602, '2026-01-05', 'L'), (3, 8603, '2026-01-01', 'L'), (4, 8603, '2026-01-05', 'B')");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_THROW(digitaProduto(j, "8609"), platform::Abort);
            EXPECT_EQ(ultima(), "Este produto não pertence à tabela de preço selecionada ! ");
            EXPECT_TRUE(j.MainTable->field("CODIGO_PRODUTO").isNull());

            EXPECT_NO_THROW(digitaProduto(j, "8608"));
            EXPECT_EQ(ultima(), "Este produto pertence a uma linha que não está liberada para o agente.\r"
                                "Verifique as preferências do cadastro do agente.");
            EXPECT_TRUE(j.MainTable->field("CODIGO_PRODUTO").isNull());

            EXPECT_THROW(digitaProduto(j, "8603"), platform::Abort);
            EXPECT_EQ(ultima(), "Não é possível realizar esta operação com um material bloqueado");
            EXPECT_EQ(ui.messages().last().caption, "Material bloqueado");

            const auto antes = ui.messages().size();
            EXPECT_NO_THROW(digitaProduto(j, "8602")) << ultima();
            EXPECT_EQ(ui.messages().size(), antes);
            EXPECT_EQ(j.MainTable->field("NOME").asString(), "CARNE MOIDA");
            EXPECT_DOUBLE_EQ(j.sequencial_produto, 8602);
        });
        w.btnIncluiItem->click();
    });
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 2) << "nothing saved";
}

// Lowering a shipped item below what was shipped raises the error; re-invoicing ("BO") may.
TEST_F(ItensJanela, AShippedItemRefusesLessThanItsShippedUnits)
{
    executa("UPDATE tulva_ven.item_pedido SET quantidade_expedido = 8 WHERE sequencial_item_pedido = 860101");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            j.MainTable->field("QUANTIDADE").setValue(5);
            j.DBEdit2->reload();
            try {
                j.DBEdit2Exit();
                ADD_FAILURE() << "no error";
            } catch (const platform::Error& e) {
                EXPECT_STREQ(e.what(), "Este Item está Expedido. Somente quantidades maiores do que a expedida (8,000) serão aceitas.");
            }
            j.MainTable->field("QUANTIDADE").setValue(9);
            EXPECT_NO_THROW(j.DBEdit2Exit());
        });
        w.btnAlteraItem->click();
    });
}

} // namespace

namespace {

// An item typed into order 8601's item window: product, quantity and price, then saved.
void digitaItem(TF_DigitacaoPedidoDetalheProduto& j, const char* produto, double quantidade, double preco)
{
    digitaProduto(j, produto);
    digitaQuantidadePreco(j, quantidade, preco);
}


// One case per refusing step of an item's post over the seed, through the item window: a new
// item of 10 packs of 8603 at 6,00 on order 8601 (or a change of its item 860101), the step's
// cause put in place, then "&Grava". Every refusal shows its message, keeps the window open with
// the row in edit, focuses its control, stores nothing and leaves the order's total as it was.
TEST_F(ItensJanela, EachPostingRefusalKeepsTheItemAndTheOrderAsTheyWere)
{
    struct Caso {
        const char* passo;
        bool altera;                                     // the stored item 860101, else a new one
        const char* banco;                               // statements before the order opens
        // before the save, with the test's statements at hand
        std::function<void(const std::function<void(const char*)>&, TF_DigitacaoPedidoDetalhe&,
                           TF_DigitacaoPedidoDetalheProduto&)> janela;
        QString mensagem;                                // its beginning
        const char* foco;                                // the control focused, "" for none asked
    };
    const auto nada = [](auto&, auto&, auto&) {};
    const std::vector<Caso> casos = {
        {"LimiteItens", false, "UPDATE tulva.config_tulva SET limite_itens_pedido = 2", nada,
         "Quantidade de itens maior que a quantidade permitida.", "Codigo_Produto"},
        {"Quantidade", false, {}, [](auto&, auto&, auto& j) { digitaQuantidadePreco(j, 0, 6); },
         "Valor inválido para o campo quantidade.\nValor informado: 0", "Codigo_Produto"},
        {"LinhaDoAgente", false, {}, [](auto& x, auto&, auto&) { x("DELETE FROM tulva_ven.linha_representante"); },
         "Este produto pertence a uma linha que não está liberada para o agente.\nVerifique", "Codigo_Produto"},
        {"ProdutoPorCodigo", false, {}, [](auto& x, auto&, auto&) {
             x("UPDATE tulva_ven.produto SET peso_liquido = 0 WHERE sequencial_produto = 8603"); },
         "Produto sem Peso Líquido Cadastrado!", "Codigo_Produto"},
        {"Credito", false,
         "UPDATE tulva_fin.cliente SET limite_credito = 1, bloqueio_limite = 1 WHERE codigo_cliente = 8611;"
             "UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861",
         nada, "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !", "Codigo_Produto"},
        {"PrecoNaTabela", false, {}, [](auto& x, auto&, auto&) {
             x("DELETE FROM tulva_ven.item_preco WHERE sequencial_produto = 8603"); },
         "Este produto não pertence à esta tabela! ", "Codigo_Produto"},
        {"PrecoZerado", false, {}, [](auto&, auto&, auto& j) { digitaQuantidadePreco(j, 10, 0.00004); },
         "O item está com o valor unitário zerado. Verifique!", "DBEdit3"},
        {"UnidadeFaturamento", false, {}, [](auto&, auto&, auto& j) { j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").setValue("CX"); },
         "Unidade de Medida não permitida!", "Codigo_Produto"},
        {"UnidadeCriterio", false,
         "INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'UNIDADE')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao) VALUES (8603, 'UN')",
         [](auto&, auto&, auto& j) {
             j.vVisualizaCriterioFat = 1;
             j.vUnidadeMedida = "UN";
             j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").setValue("UN");
         },
         "A unidade de medida do critério de faturamento tem que ser diferente", "DBEdit6"},
        {"Agrupamento", true,
         "UPDATE tulva.config_tulva SET utiliza_pedido_plataforma = '1';"
             "INSERT INTO tulva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (861, 8601)",
         [](auto&, auto&, auto& j) { digitaQuantidadePreco(j, 12, 30); },
         "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos.", "DBEdit2"},
        {"Comissao", true, "UPDATE tulva_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 1",
         [](auto&, auto&, auto& j) {
             // A user who sees the commission and may only raise it, lowering it under the proposal.
             j.PermiteVisualizarComissao = 1;
             j.ModoAlteracaoComissao = 0;
             j.OldComissao = 5;
             j.MainTable->field("COMISSAO").setValue(2.0);
         },
         "Usuário não possui permissão para reduzir o percentual de comissão!", ""},
        {"PedidoFaturado", false, {}, [](auto& x, auto&, auto&) {
             x("UPDATE tulva_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 8601"); },
         "Alteração não permitida! O Pedido já foi faturado!", "Codigo_Produto"},
        {"ItensPorNota", false, {}, [](auto&, auto& w, auto&) {
             w.v_codigo_pais_empresa = 5860;
             w.v_total_itens_nota = 2; },
         "Este pedido excedeu o total de 2 itens! Por favor, gere um novo pedido! ", "Codigo_Produto"},
        {"PedidoCompraCliente", false, {}, [](auto&, auto& w, auto&) { w.vExigeInfPedidoCompraXML = 1; },
         "ATENÇÃO! É obrigatório informar o Item Pedido Cliente.", ""},
        {"QuantidadeAuxiliar", false, {}, [](auto&, auto& w, auto&) { w.vExigeInfQtdeAuxiliar = 1; },
         "ATENÇÃO! É obrigatório informar a Quantidade Auxiliar.", ""},
        // With its box shown (the customer asks for its purchase-order data, the auxiliary quantity
        // of a manual item): the focus goes to the box the step names.
        {"PedidoCompraCliente", false, "UPDATE tulva_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 8611",
         [](auto&, auto&, auto& j) {
             ASSERT_TRUE(j.pnlProdutoCliente->isVisible());
             ASSERT_TRUE(j.MainTable->field("CODIGO_ITEM_PEDIDO_CLIENTE").isNull());
         },
         "ATENÇÃO! É obrigatório informar o Item Pedido Cliente. Por favor verifique!", "edtItemPedidoCliente"},
        {"PedidoCompraCliente", false, "UPDATE tulva_fin.cliente SET exige_inf_pedido_compra_xml = 1 WHERE codigo_cliente = 8611",
         [](auto&, auto&, auto& j) {
             ASSERT_TRUE(j.pnlProdutoCliente->isVisible());
             j.MainTable->field("CODIGO_ITEM_PEDIDO_CLIENTE").setValue(3);
         },
         "ATENÇÃO! É obrigatório informar o Código Produto Cliente. Por favor verifique!", "edtCodigoProdutoCliente"},
        {"QuantidadeAuxiliar", false, {}, [](auto&, auto& w, auto& j) {
             w.vExigeInfQtdeAuxiliar = 1;
             j.AdrockDBRadioGroup2Click(); // "Manual" chosen: its box shows
             ASSERT_TRUE(j.pnlItemPedidoQtdeAuxiliar->isVisible());
         },
         "ATENÇÃO! É obrigatório informar a Quantidade Auxiliar. Por favor verifique!", "DBEdit10"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        executa("SAVEPOINT caso");
        if (c.banco)
            for (const QString& linha : QString::fromUtf8(c.banco).split(';', Qt::SkipEmptyParts)) executa(linha);
        const auto x = [this](const char* sql) { executa(sql); };
        const int antes = itensGravados();
        const QVariant gravado = valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101");
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
            if (c.altera) { ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101)); }
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                if (!c.altera) digitaItem(j, "8603", 10, 6);
                c.janela(x, w, j);
                const auto mensagens = ui.messages().size();
                j.B_Grava->click();
                ASSERT_GT(ui.messages().size(), mensagens) << "no refusal";
                EXPECT_TRUE(ui.messages().last().text.startsWith(c.mensagem)) << ultima();
                EXPECT_TRUE(j.isVisible()) << "the window stays open";
                EXPECT_EQ(j.MainTable->state(), c.altera ? platform::DatasetState::Edit : platform::DatasetState::Insert);
                if (*c.foco) {
                    ASSERT_NE(j.focusWidget(), nullptr);
                    EXPECT_EQ(j.focusWidget()->objectName(), c.foco);
                }
                EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total) << "the order's total as it was";
            });
            if (c.altera) w.btnAlteraItem->click();
            else w.btnIncluiItem->click();
            EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total);
        });
        EXPECT_EQ(itensGravados(), antes) << "nothing stored";
        EXPECT_EQ(valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101"), gravado);
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// The two raised errors of a post (the expedition mode of an item with batches, a quantity
// below what was shipped) leave the row in edit and nothing stored.
TEST_F(ItensJanela, TheExpeditionModeGuardAndTheShippedQuantityAreErrors)
{
    executa("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES (8601011, 860101, 2.5)");
    const QVariant modoGravado = valor("SELECT modo_embarque FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        const QVariant modo = w.Q_Item_Pedido->field("MODO_EMBARQUE").value();
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            j.MainTable->field("MODO_EMBARQUE").setValue(modo.toString() == "B" ? "L" : "B");
            j.DBEdit3->setFocus();
            try {
                j.Grava();
                ADD_FAILURE() << "no error";
            } catch (const platform::Error& e) {
                EXPECT_STREQ(e.what(), "Existe Expedição efetuada para este item!\nFaça o estorno para poder alterar a \"Forma de "
                                       "Expedição\"!");
            }
            ASSERT_NE(j.focusWidget(), nullptr);
            EXPECT_EQ(j.focusWidget(), j.DBEdit2) << "the focus back on the stored item's quantity";
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Edit);
            j.MainTable->field("MODO_EMBARQUE").setValue(modo);
            executa("UPDATE tulva_ven.item_pedido SET quantidade_expedido = 8 WHERE sequencial_item_pedido = 860101");
            j.MainTable->field("QUANTIDADE").setValue(5);
            EXPECT_THROW(j.Grava(), platform::Error);
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Edit);
        });
        w.btnAlteraItem->click();
    });
    EXPECT_DOUBLE_EQ(valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toDouble(), 10);
    EXPECT_EQ(valor("SELECT modo_embarque FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101"), modoGravado);
}

// What a passing post completes on the stored row: an item of the order's own table follows the
// order's table (Null), the price truncated to four places, the manual mode marked shipped, the
// units and weight of the item; the order's total grows by the item's value once.
TEST_F(ItensJanela, APassingPostStoresTheCompletedValuesAndTheTotalFollowsOnce)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            digitaItem(j, "8603", 10, 6.123456);
            j.MainTable->field("SEQUENCIAL_TABELA_PRECO").setValue(861);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnIncluiItem->click();
        const platform::Result r = banco().exec("SELECT valor_unitario, sequencial_tabela_preco, expedido, modo_embarque"
                                                " FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603");
        ASSERT_EQ(r.rowCount(), 1) << ultima();
        EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 6.1234);
        EXPECT_TRUE(r.isNull(0, 1)) << "the order's own table is not kept on the item";
        EXPECT_EQ(r.value(0, 2).toInt(), 1) << "manual mode: shipped";
        EXPECT_EQ(r.value(0, 3).toString(), "B");
        // 10 × 6,123456 = 61,23 as the window computed it, added once.
        EXPECT_NEAR(w.MainTable->field("VALOR_TOTAL").asFloat(), total + 61.23, 1e-9);
        // The product kept for the item's post: none was kept when its window opened, so the one posted.
        EXPECT_DOUBLE_EQ(w.old_sequencial_produto, 8603);
    });
}

// The item's save is one unit: a failing store-network row (its key taken) undoes the
// stored item too, the window keeps the row and the order's total is unchanged. Without the
// failure the new item of a distributing order copies the stores of another item of the order.
TEST_F(ItensJanela, TheItemsUnitStoresItsNetworkRowOrNothing)
{
    executa("UPDATE tulva_ven.pedido SET distribuicao_rede = 1 WHERE sequencial_pedido = 8601");
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente,"
            " quantidade) VALUES (-1, 860102, 8612, 5), (-2, 860102, 8613, 15)");
    // The network row's next key is taken already (by an item of another order): its insert fails once.
    executa("INSERT INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido, codigo_cliente)"
            " SELECT nextval('tulva_ven.sq_pedido_distribuicao_rede') + 1, 860401, 8611");
    const auto lojas = [&] {
        return valor("SELECT string_agg(CAST(d.codigo_cliente AS text), ',' ORDER BY d.codigo_cliente)"
                     "  FROM tulva_ven.pedido_distribuicao_rede d JOIN tulva_ven.item_pedido i"
                     "    ON i.sequencial_item_pedido = d.sequencial_item_pedido"
                     " WHERE i.sequencial_pedido = 8601 AND i.sequencial_produto = 8603").toString();
    };
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            digitaItem(j, "8603", 10, 6);
            EXPECT_THROW(j.Grava(), platform::DatabaseError);
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert) << "the row back to the user";
            EXPECT_EQ(itensGravados(), 2) << "the item went with its network row";
            EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnIncluiItem->click();
        EXPECT_EQ(itensGravados(), 3);
        EXPECT_EQ(lojas(), "8612,8613") << "the stores of item 860102";
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total + 60);
    });
}

// After the item's unit: the order's weight read again, the available credit stored on the item
// and the credit box refreshed, and with automatic cuts the short-stock notice for a reader-mode
// item of 100 against 60 in the window's commercial stock, the item stored with all of its 100;
// 50 raises no notice.
TEST_F(ItensJanela, AfterThePostTheWeightCreditAndShortStockNotice)
{
    executa("UPDATE tulva_ven.parametros SET corte_automatico_pedido = 1 WHERE codigo_empresa = 1");
    executa("UPDATE tulva_ven.produto SET forma_expedicao_padrao = 'L', quantidade_embalagem = 1 WHERE sequencial_produto = 8603");
    executa("UPDATE tulva_fin.cliente SET limite_credito = 100000 WHERE codigo_cliente = 8611");
    // 120 packs of 8603 in the company's default warehouse, of which the seed's open orders hold
    // 60 (8602's 40 and 8605's 20, none shipped by its flag): 60 are available. A stock of 60
    // alone reads 0, since the box counts what open orders hold.
    executa("INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (861, 'CAMARA 86', 1)");
    executa("UPDATE tulva_ven.parametros SET almoxarifado_padrao = 861 WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_mat.estoque_producao (codigo_empresa, codigo_almoxarifado, codigo_material, data_producao, quantidade, peso)"
            " VALUES (1, 861, 8603, DATE '2000-01-01', 120, 60)");
    const QString aviso = "Estoque disponível insuficiente, a quantidade remanescente será incluída no corte de pedidos!";
    for (const auto& [quantidade, avisa] : {std::pair{100.0, true}, std::pair{50.0, false}}) {
        SCOPED_TRACE(quantidade);
        executa("SAVEPOINT caso");
        lista().Q_Parametros->close();
        lista().Q_Parametros->open();
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            const double peso = w.Q_Peso->field("PESO_BRUTO").asFloat();
            const auto avisos = ui.texts().count(aviso);
            const double disponivelAntes = w.Q_Credito_Cliente->field("VALOR_DISPONIVEL").asFloat();
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                digitaItem(j, "8603", quantidade, 6);
                ASSERT_TRUE(j.Q_Estoque_venda->active());
                EXPECT_DOUBLE_EQ(j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").asFloat(), 60) << "the box reads the stock rows";
                EXPECT_EQ(j.MainTable->field("MODO_EMBARQUE").asString(), "L");
                j.B_Grava->click();
                EXPECT_FALSE(j.isVisible()) << ultima();
            });
            w.btnIncluiItem->click();
            EXPECT_EQ(ui.texts().count(aviso) - avisos, avisa ? 1 : 0);
            // 8603 is one pack of 0,5 kg.
            EXPECT_NEAR(w.Q_Peso->field("PESO_BRUTO").asFloat(), peso + quantidade * 0.5, 1e-9);
            const platform::Result r = banco().exec("SELECT quantidade, limite_credito_cliente FROM tulva_ven.item_pedido"
                                                    " WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603");
            ASSERT_EQ(r.rowCount(), 1);
            EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), quantidade) << "stored with its whole quantity";
            EXPECT_DOUBLE_EQ(r.value(0, 1).toDouble(), disponivelAntes) << "the available credit before the item";
            EXPECT_NEAR(w.Q_Credito_Cliente->field("VALOR_DISPONIVEL").asFloat(), disponivelAntes - quantidade * 6, 1e-6)
                << "the credit box counts the stored item";
            EXPECT_FALSE(w.vExecutouAtualizacaoLimiteCredCliente);
        });
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

namespace {

// Two sessions adding the last allowed item (limit 3) to one order with two stored items: the
// other session holds the order's row (as its own item's save does), stores the third item and
// commits only once this session's save waits on that row; this session's save then counts three
// stored items and is refused, storing nothing. Alone, the same item passes. The order is 98701, a
// committed copy of 8601 with its items, so both sessions see it.
TEST_F(ItensJanela, TwoSessionsCannotBothAddTheLastAllowedItem)
{
    const QString pedido = valor("SELECT CAST(jsonb_set(jsonb_set(to_jsonb(p), '{sequencial_pedido}', '98701'), '{numero_pedido}', '98701')"
                                 " AS text) FROM tulva_ven.pedido p WHERE sequencial_pedido = 8601").toString();
    const QString itens = valor("SELECT CAST(jsonb_agg(jsonb_set(jsonb_set(to_jsonb(i), '{sequencial_item_pedido}',"
                                " to_jsonb(i.sequencial_item_pedido + 90000000)), '{sequencial_pedido}', '98701')) AS text)"
                                " FROM tulva_ven.item_pedido i WHERE sequencial_pedido = 8601").toString();
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 1);
    outra->execute("INSERT INTO tulva_ven.pedido SELECT (jsonb_populate_record(NULL::tulva_ven.pedido, CAST(:p AS jsonb))).*",
                   {{"p", pedido}});
    outra->execute("INSERT INTO tulva_ven.item_pedido SELECT * FROM jsonb_populate_recordset(NULL::tulva_ven.item_pedido, CAST(:i AS jsonb))",
                   {{"i", itens}});
    // Taken away again however the test ends, so no other test lists order 98701.
    struct Remove {
        platform::Connection& c;
        ~Remove()
        {
            try {
                c.execute("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 98701");
                c.execute("DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = 98701");
            } catch (...) {
            }
        }
    } remove{*outra};
    executa("UPDATE tulva.config_tulva SET limite_itens_pedido = 3");
    const int pid = valor("SELECT pg_backend_pid()").toInt();
    const auto gravados = [&] { return valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 98701").toInt(); };
    for (const bool comOutra : {true, false}) {
        SCOPED_TRACE(comOutra ? "beside the other session" : "alone");
        executa("SAVEPOINT caso");
        std::thread fio;
        std::atomic<bool> travou{false}, esperou{false};
        std::string falhou;
        alteraPedido(98701, [&](TF_DigitacaoPedidoDetalhe& w) {
            // The order as stored (nothing of it saved before the item, so this session holds no
            // lock on its row), back in edit once the item window is open.
            w.MainTable->cancel();
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                w.MainTable->edit();
                digitaItem(j, "8603", 10, 6);
                if (comOutra) {
                    fio = std::thread([&] {
                        try {
                            outra->execute("BEGIN");
                            // NOWAIT: the row is free while the window is open, so it is this session's item
                            // save that waits.
                            outra->execute("SELECT 1 FROM tulva_ven.pedido WHERE sequencial_pedido = 98701 FOR UPDATE NOWAIT");
                            outra->execute("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                                           " tipo_unidade_medida, quantidade, valor_unitario, expedido) VALUES (98701009, 98701, 8602, 'P', 1, 15, 0)");
                            travou = true;
                            auto vigia = test::TestDatabase::instance().connect();
                            esperou = QTest::qWaitFor([&] {
                                return vigia->scalar("SELECT count(*) FROM pg_stat_activity WHERE pid = :p AND wait_event_type = 'Lock'",
                                                     {{"p", pid}}).toInt() > 0;
                            }, 30000);
                            outra->execute("COMMIT");
                        } catch (const std::exception& e) {
                            falhou = e.what();
                            travou = true;
                        }
                    });
                    ASSERT_TRUE(QTest::qWaitFor([&] { return travou.load(); }, 30000));
                }
                j.B_Grava->click();
                if (comOutra) {
                    EXPECT_TRUE(j.isVisible());
                    EXPECT_EQ(ultima(), "Quantidade de itens maior que a quantidade permitida.");
                } else {
                    EXPECT_FALSE(j.isVisible()) << ultima();
                }
            });
            w.btnIncluiItem->click();
        });
        if (fio.joinable()) fio.join();
        EXPECT_EQ(falhou, "");
        if (comOutra) { EXPECT_TRUE(esperou) << "this session's save never waited on the order's row"; }
        EXPECT_EQ(gravados(), 3) << "the other session's item, or this one alone";
        executa("ROLLBACK TO SAVEPOINT caso");
        outra->execute("DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 98701009");
    }
}

} // namespace

namespace {

// The item buttons around the window: the order is stored before its item window opens (here
// its changed purchase-order number); deleting its items one by one unlocks the agent and the
// customer when the last goes, the first new item locks them again; "&Novo" of the item window
// stores the item and opens the next one; a mix order whose "Quantidade Prevista" is " 0 " and
// an order blocked at SEFAZ open no window.
TEST_F(ItensJanela, TheItemButtonsStoreTheOrderFirstLockTheHeaderAndSaveAndNext)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        const auto cabecalhoLivre = [&] { return w.DBEdit1->isEnabled() && w.DBEdit2->isEnabled() && w.B_Cliente->isEnabled(); };
        EXPECT_FALSE(cabecalhoLivre()) << "an order with items";
        w.MainTable->field("PEDIDO_CLIENTE").setValue("ANTES DO ITEM");
        for (int i = 0; i < 2; ++i) {
            w.Q_Item_Pedido->first();
            ui.answer(QMessageBox::Yes);
            w.btnExcluiItem->click();
            EXPECT_EQ(cabecalhoLivre(), i == 1) << "unlocked when the last item goes";
        }
        EXPECT_EQ(itensGravados(), 0) << ultima();
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        EXPECT_DOUBLE_EQ(total, 0);

        const int abertas = ui.modalRuns();
        w.lista.vExibirQtdeNegociadaMixProduto = true;
        w.edtQuantidadePrevista->setText(" 0 ");
        w.btnIncluiItem->click();
        EXPECT_EQ(ultima(), "Por favor Informe a Quantidade Prevista, não pode ser 0");
        w.lista.vExibirQtdeNegociadaMixProduto = false;
        w.MainTable->field("SITUACAO_SINTEGRA").setValue("B");
        w.btnIncluiItem->click();
        EXPECT_EQ(ultima(), "Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz");
        EXPECT_EQ(ui.modalRuns(), abertas) << "no item window opened";
        EXPECT_EQ(itensGravados(), 0);
        w.MainTable->field("SITUACAO_SINTEGRA").setValue("H");

        w.MainTable->field("PEDIDO_CLIENTE").setValue("COM O ITEM");
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_EQ(valor("SELECT pedido_cliente FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toString(), "COM O ITEM")
                << "the order stored before its item";
            digitaItem(j, "8603", 10, 6);
            j.B_Novo->click();
            EXPECT_TRUE(j.isVisible()) << ultima();
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert) << "the next item";
            EXPECT_EQ(itensGravados(), 1);
            digitaItem(j, "8602", 2, 15);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnIncluiItem->click();
        EXPECT_EQ(itensGravados(), 2);
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), 60 + 30);
        EXPECT_FALSE(cabecalhoLivre()) << "locked again by the first item";
    });
}

// "&Novo" with no product only takes the focus; a save refused through "&Novo" or "&Grava" keeps
// the new item open and its stock box shows the stock as it is now (30 more packs arrived
// meanwhile), not what it read when the product was typed.
TEST_F(ItensJanela, AFailedSaveRefreshesTheStockBoxAndAnEmptyNewOnlyFocuses)
{
    executa("INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (861, 'CAMARA 86', 1)");
    executa("UPDATE tulva_ven.parametros SET almoxarifado_padrao = 861 WHERE codigo_empresa = 1");
    // 120 packs, of which the seed's open orders hold 60.
    executa("INSERT INTO tulva_mat.estoque_producao (codigo_empresa, codigo_almoxarifado, codigo_material, data_producao, quantidade, peso)"
            " VALUES (1, 861, 8603, DATE '2000-01-01', 120, 60)");
    // Order 8601 holds two items: a third is refused.
    executa("UPDATE tulva.config_tulva SET limite_itens_pedido = 2");
    for (const bool novo : {true, false}) {
        SCOPED_TRACE(novo ? "B_Novo" : "B_Grava");
        executa("SAVEPOINT caso");
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                const auto mensagens = ui.messages().size();
                j.B_Novo->click();
                EXPECT_EQ(ui.messages().size(), mensagens) << "an empty product only takes the focus";
                EXPECT_TRUE(j.isVisible());
                EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert);

                digitaItem(j, "8603", 10, 6);
                EXPECT_DOUBLE_EQ(j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").asFloat(), 60);
                executa("UPDATE tulva_mat.estoque_producao SET quantidade = quantidade + 30 WHERE codigo_material = 8603");
                (novo ? j.B_Novo : j.B_Grava)->click();
                ASSERT_GT(ui.messages().size(), mensagens);
                EXPECT_EQ(ui.messages().last().text, "Quantidade de itens maior que a quantidade permitida.");
                EXPECT_TRUE(j.isVisible()) << "the item stays open";
                EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert);
                EXPECT_EQ(j.Codigo_Produto->text().trimmed(), "8603") << "what was typed stays";
                ASSERT_TRUE(j.Q_Estoque_venda->active());
                EXPECT_DOUBLE_EQ(j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").asFloat(), 90) << "the box read again";
                EXPECT_FALSE(j.Gravou);
                j.B_Sair->click();
            });
            w.btnIncluiItem->click();
        });
        EXPECT_EQ(itensGravados(), 2) << "nothing stored";
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

namespace {

// Above the grid: "Previsão de Embarque" shows the order's DATA_EMBARQUE and a changed date is
// stored with the order; in a mix order "Restante" shows the order's RESTANTE_MIX_PRODUTO as the
// items' opening leaves it (the plan less the items' priced quantity, 10 + 20 here) and again
// after the planned quantity's exit, never below 0.
TEST_F(Pedidos, AboveTheGridTheShippingForecastAndTheMixRest)
{
    executa("UPDATE tulva_ven.pedido SET data_embarque = TIMESTAMP '2026-01-20 00:00:00', quantidade_prevista = 100"
            " WHERE sequencial_pedido = 8601");
    executa("UPDATE tulva_ven.tabela_preco SET tipo_qtde_negociada = 'P', variacao_unidade_vendida = 1"
            " WHERE sequencial_tabela_preco = 861");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_EQ(w.dbPrevisaoEmbarque->date(), QDate(2026, 1, 20));
        ASSERT_TRUE(w.lista.vExibirQtdeNegociadaMixProduto) << "a table negotiated per order";
        EXPECT_TRUE(w.gbQtdeNegociadaMixProduto->isVisibleTo(&w));
        const auto restante = [&]() -> platform::Field& { return w.MainTable->field("RESTANTE_MIX_PRODUTO"); };
        EXPECT_DOUBLE_EQ(restante().asFloat(), 70) << "at the opening";
        EXPECT_FALSE(w.dbRestanteMixProduto->text().isEmpty());
        EXPECT_EQ(w.dbRestanteMixProduto->text(), restante().displayText());
        w.MainTable->field("QUANTIDADE_PREVISTA").setValue(25);
        w.edtQuantidadePrevistaExit();
        EXPECT_DOUBLE_EQ(restante().asFloat(), 0) << "never negative";
        EXPECT_EQ(w.dbRestanteMixProduto->text(), restante().displayText()) << "the display follows the exit";
    });
    executa("UPDATE tulva_ven.tabela_preco SET tipo_qtde_negociada = NULL, variacao_unidade_vendida = 0"
            " WHERE sequencial_tabela_preco = 861");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_FALSE(w.gbQtdeNegociadaMixProduto->isVisibleTo(&w)) << "no mix group outside a mix order";
        w.dbPrevisaoEmbarque->setDate(QDate(2026, 2, 10));
        w.dbPrevisaoEmbarque->updateRecord();
        w.Grava();
    });
    EXPECT_EQ(valor("SELECT CAST(data_embarque AS date) FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toDate(),
              QDate(2026, 2, 10));
}

} // namespace

namespace {

// A delete that does not go through leaves the item, its export note and the order's total as
// they were: the order's save inside the delete's unit refused
// (the customer's link to the agent removed meanwhile, the row browsing, so the button's own save
// did not run first), or the database refusing the item's delete.
TEST_F(ItensJanela, ARefusedOrFailedDeleteLeavesTheItemAndTheOrdersTotal)
{
    // The database's refusal: a trigger the administrator installs outside the test's unit (the
    // seed laid again after it) and removes however the test ends, armed by a setting of the case.
    banco().execute("ROLLBACK");
    const test::GatilhoRecusa recusa(banco(), QStringLiteral("recusa_exclusao_item_teste"), QStringLiteral("DELETE"),
                                     QStringLiteral("tulva_ven.item_pedido"), QStringLiteral("item em carregamento"),
                                     QStringLiteral("tulva.recusa_exclusao_item"));
    banco().execute("BEGIN");
    test::Semeia(banco(), {"empresa", "empresa_permitida", "pedidos"});
    executa("UPDATE tulva_ven.produto SET codigo_material = sequencial_produto WHERE sequencial_produto IN (8601, 8602, 8603)");
    executa("INSERT INTO tulva_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_item_pedido, sequencial_nota_entrada,"
            " codigo_material, quantidade_exportada) VALUES (86011, 860102, 0, 8602, 5)");
    struct Caso {
        const char* nome;
        std::function<void(TF_DigitacaoPedidoDetalhe&)> prepara;
        const char* mensagem; // what the user is told, in part
    };
    const std::vector<Caso> casos = {
        {"the order's save refuses", [&](TF_DigitacaoPedidoDetalhe& w) {
             w.MainTable->cancel();
             executa("DELETE FROM tulva_fin.cliente_representante WHERE codigo_cliente = 8611");
         }, "Esse Cliente não é deste Representante!"},
        {"the database refuses the delete", [&](TF_DigitacaoPedidoDetalhe&) {
             executa("SELECT set_config('tulva.recusa_exclusao_item', '1', true)");
         }, "item em carregamento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
            c.prepara(w);
            ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
            ui.answer(QMessageBox::Yes);
            w.btnExcluiItem->click();
            EXPECT_TRUE(ui.texts().join("\n").contains(c.mensagem)) << ui.texts().join("\n").toStdString();
            EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total) << "the order's row";
            EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 2);
            EXPECT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102)) << "the item back in the grid";
        });
        EXPECT_EQ(itensGravados(), 2) << "the item stays stored";
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido_exportacao WHERE sequencial_item_pedido = 860102").toInt(), 1)
            << "its export note too";
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// A changed item of a platform order grouped by the platform's grouping (a distribution holding
// the order, made into order 8699): refused while the grouping counts exactly one note that is
// not cancelled, a grouping without a note counting once, through the statement over the rows;
// stored otherwise.
TEST_F(ItensJanela, APlatformOrderIsRefusedWhileItsGroupingCountsOneLiveNote)
{
    struct Caso {
        const char* nome;
        std::vector<const char*> notas; // the situations of order 8699's notes
        bool recusa;
    };
    const std::vector<Caso> casos = {
        {"no note", {}, true},
        {"a cancelled note", {"C"}, false},
        {"a live note", {"N"}, true},
        {"a live and a cancelled note", {"N", "C"}, true},
        {"two live notes", {"N", "N"}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        executa("UPDATE tulva.config_tulva SET utiliza_pedido_plataforma = '1'");
        executa("INSERT INTO tulva_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (861, 8699)");
        executa("INSERT INTO tulva_ven.item_distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (861, 8601)");
        int n = 0;
        for (const char* situacao : c.notas)
            executa(QString("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, situacao, sequencial_pedido)"
                            " VALUES (%1, %1, '%2', 8699)").arg(86990 + ++n).arg(situacao));
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                w.MainTable->field("PEDIDO_PLATAFORMA").setValue(1);
                digitaQuantidadePreco(j, 12, 30);
                j.B_Grava->click();
                EXPECT_EQ(j.isVisible(), c.recusa) << ultima();
                if (c.recusa) {
                    EXPECT_EQ(ultima(), "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!");
                }
            });
            w.btnAlteraItem->click();
        });
        EXPECT_DOUBLE_EQ(valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toDouble(),
                         c.recusa ? 10 : 12);
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace

namespace {

// Change and delete with an empty grid do nothing: no item window, no question.
TEST_F(ItensJanela, ChangeAndDeleteOnAnEmptyGridDoNothing)
{
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->isEmpty());
        const int abertas = ui.modalRuns();
        const auto mensagens = ui.messages().size();
        w.btnAlteraItem->click();
        w.btnExcluiItem->click();
        EXPECT_EQ(ui.modalRuns(), abertas) << "no item window";
        EXPECT_EQ(ui.messages().size(), mensagens) << "no question";
    });
}

} // namespace
