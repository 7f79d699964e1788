// The item prices through the order detail and the item window on real rows (seed `pedidos`):
// the post's price rules, the grid's minimum prices, "&Calcular" with the mix example and an
// error half-way, the discounts tab and the commission tab's net footer.
#include "ItensJanelaSupport.h"

#include "platform/Numbers.h"

#include <QPushButton>
#include <QTabWidget>

namespace {

using namespace tulva;
using namespace tulva::test;
using orders::TF_DigitacaoPedidoDetalhe;

void digitaItem(TF_DigitacaoPedidoDetalheProduto& j, const char* produto, double quantidade, double preco)
{
    digitaProduto(j, QString::fromLatin1(produto));
    digitaQuantidadePreco(j, quantidade, preco);
}

bool abaVisivel(QTabWidget* abas, QWidget* aba) { return abas->isTabVisible(abas->indexOf(aba)); }

// A new item of 8603 (table 861: minimum 5, table price 6) on order 8601 with the company on
// price tables; each case's cause, its price, then "&Grava": the refusal's message and focus with
// nothing stored, or the stored values.
TEST_F(ItensJanela, ThePostsPriceRulesThroughTheItemWindow)
{
    executa("UPDATE tulva.config_tulva SET utiliza_tabela_preco = 1");
    executa("UPDATE tulva_ven.item_preco SET preco_maximo = 9 WHERE sequencial_tabela_preco = 861 AND sequencial_produto = 8603");
    const struct {
        const char* caso;
        const char* banco; // statements before the order opens
        double preco;
        const char* recusa; // empty: stored
        const char* foco;
        double tabela, minimo; // VALOR_UNITARIO_TABELA, VALOR_UNITARIO_MINIMO stored
    } casos[] = {
        {"abaixo do mínimo", "", 4.9999, "Valor unitário não pode ser menor que 5,0000 !", "DBEdit3", 0, 0},
        {"no mínimo", "", 4.99996, "", "", 5, 5},
        {"venda não liberada", "UPDATE tulva_ven.item_preco SET venda_liberada = 0 WHERE sequencial_produto = 8603",
         6, "Este produto não está liberado na tabela de preço ! ", "Codigo_Produto", 0, 0},
        {"liberado", "INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
                     " sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento)"
                     " VALUES (8610, 1, 8611, 861, 861, 8603, 4.5, '2026-01-05')",
         4.5, "", "", 5, 4.5},
        {"abaixo da tabela permitido", "UPDATE tulva_ven.parametros SET item_pedido_abaixo_tabela = 1 WHERE codigo_empresa = 1",
         1, "", "", 5, 0},
        {"acima do máximo", "", 9.5, "O valor máximo permitido é de R$ 9,0000", "", 0, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        executa("SAVEPOINT caso");
        if (*k.banco) executa(k.banco);
        lista_.reset(); // the list reads the company's parameters again
        const int antes = itensGravados();
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                digitaItem(j, "8603", 10, k.preco);
                const auto mensagens = ui.messages().size();
                j.B_Grava->click();
                if (*k.recusa) {
                    ASSERT_GT(ui.messages().size(), mensagens) << "no refusal";
                    EXPECT_TRUE(ui.messages().last().text.startsWith(QString::fromUtf8(k.recusa))) << ultima();
                    EXPECT_TRUE(j.isVisible());
                    if (*k.foco) {
                        ASSERT_NE(j.focusWidget(), nullptr);
                        EXPECT_EQ(j.focusWidget()->objectName(), k.foco);
                    }
                    EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total);
                } else {
                    EXPECT_FALSE(j.isVisible()) << ultima();
                }
            });
            w.btnIncluiItem->click();
        });
        if (*k.recusa) {
            EXPECT_EQ(itensGravados(), antes) << "nothing stored";
        } else {
            const platform::Result r = banco().exec(QStringLiteral(
                "SELECT valor_unitario_tabela, valor_unitario_minimo FROM tulva_ven.item_pedido"
                " WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603"));
            ASSERT_EQ(r.rowCount(), 1) << ultima();
            EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), k.tabela);
            EXPECT_DOUBLE_EQ(platform::valueOrZero(r.value(0, 1)), k.minimo);
        }
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// A campaign item below its campaign price: the warning, its quantity and price cleared, nothing
// stored; at the campaign price it is stored below every other floor.
TEST_F(ItensJanela, ACampaignItemIsBoundByItsCampaignPriceOnly)
{
    executa("UPDATE tulva.config_tulva SET utiliza_tabela_preco = 1");
    executa("INSERT INTO tulva_ven.campanha_fifo_item (id_campanha_fifo, sequencial_produto, preco) VALUES (861, 8603, 4)");
    const int antes = itensGravados();
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
            digitaItem(j, "8603", 10, 3.99);
            j.MainTable->field("ID_CAMPANHA_FIFO").setValue(861);
            j.B_Grava->click();
            EXPECT_EQ(ultima(), "Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 4,0000 ) !");
            EXPECT_TRUE(j.MainTable->field("QUANTIDADE").isNull());
            EXPECT_TRUE(j.MainTable->field("VALOR_UNITARIO").isNull());
            digitaQuantidadePreco(j, 10, 4);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << ultima();
        });
        w.btnIncluiItem->click();
    });
    EXPECT_EQ(itensGravados(), antes + 1);
    EXPECT_DOUBLE_EQ(valor("SELECT valor_unitario FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603")
                         .toDouble(),
                     4);
}

// An item on a table of its own is saved only when that table passes the item window's checks:
// table 8695 belongs to nobody of order 8601 (refused, nothing stored), 8696 to its agent and
// holding the product at 861's prices (stored).
TEST_F(ItensJanela, ThePostChecksTheItemsOwnTable)
{
    executa("INSERT INTO tulva_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (8696, 861)"
            " ON CONFLICT DO NOTHING");
    executa("INSERT INTO tulva_ven.item_preco SELECT (jsonb_populate_record(NULL::tulva_ven.item_preco,"
            " to_jsonb(i) || '{\"sequencial_tabela_preco\": 8696}')).* FROM tulva_ven.item_preco i"
            " WHERE sequencial_tabela_preco = 861 AND sequencial_produto = 8603");
    const struct {
        double tabela;
        const char* recusa; // empty: stored
    } casos[] = {{8695, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"}, {8696, ""}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tabela);
        const int antes = itensGravados();
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            naJanelaItem(ui, [&](TF_DigitacaoPedidoDetalheProduto& j) {
                digitaItem(j, "8603", 10, 6);
                j.MainTable->field("SEQUENCIAL_TABELA_PRECO").setValue(k.tabela);
                const auto mensagens = ui.messages().size();
                j.B_Grava->click();
                if (*k.recusa) {
                    ASSERT_GT(ui.messages().size(), mensagens) << "no refusal";
                    EXPECT_EQ(ultima(), k.recusa);
                    EXPECT_TRUE(j.isVisible());
                    j.B_Sair->click();
                } else {
                    EXPECT_FALSE(j.isVisible()) << ultima();
                }
            });
            w.btnIncluiItem->click();
        });
        if (*k.recusa) {
            EXPECT_EQ(itensGravados(), antes) << "nothing stored";
        } else {
            EXPECT_EQ(itensGravados(), antes + 1);
            EXPECT_DOUBLE_EQ(valor("SELECT sequencial_tabela_preco FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601"
                                   " AND sequencial_produto = 8603").toDouble(),
                             8696);
        }
    }
}

// The grid's "Preço Mínimo" per row: each row's own table, the legend of a row below it; a
// closed order computes nothing.
TEST_F(Pedidos, TheGridsMinimumPricesComeFromEachRowsLine)
{
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido, sequencial_tabela_preco)"
            " VALUES (860103, 8601, 8603, 'U', 2, 2, 5, 0, 8695)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& itens = *w.Q_Item_Pedido;
        const std::map<int, double> minimos = {{860101, 25}, {860102, 12}, {860103, 5.5}};
        for (itens.first(); !itens.eof(); itens.next())
            EXPECT_DOUBLE_EQ(itens.field("PRECO_MINIMO").asFloat(), minimos.at(itens.field("SEQUENCIAL_ITEM_PEDIDO").asInteger()));
        // 860103 at 5,00 stands below its own table's 5,50: red, the legend shown.
        ASSERT_TRUE(itens.locate("SEQUENCIAL_ITEM_PEDIDO", 860103));
        const int linha = itens.recNo() - 1;
        itens.first();
        QAbstractItemModel* modelo = w.DBGrid_Itens->model();
        EXPECT_EQ(modelo->index(linha, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.pnlMensagemGrid->isVisible());
        // A release for the customer on the order's day brings the minimum down on the next read.
        executa("INSERT INTO tulva_ven.liberacao_preco (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante,"
                " sequencial_tabela_preco, sequencial_produto, preco_liberado, data_vencimento)"
                " VALUES (8611, 1, 8611, 861, 861, 8602, 11, '2026-01-05')");
        w.CalculaPrecoMinimoItens();
        ASSERT_TRUE(itens.locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        EXPECT_DOUBLE_EQ(itens.field("PRECO_MINIMO").asFloat(), 11);
    });
    alteraPedido(8603, [&](TF_DigitacaoPedidoDetalhe& w) {
        EXPECT_DOUBLE_EQ(w.Q_Item_Pedido->field("PRECO_MINIMO").asFloat(), 0) << "a closed order";
    });
}

// The mix example over table 8696 (by unit sold): 1000 planned, the items total 800 kg. The grid
// prices every row at 1000 (15,30 under condition 861); "&Calcular" answered Yes brings the
// planned quantity to 800, stores 16,32 on each item and the order's total follows; the grid
// then prices at 800.
TEST_F(Pedidos, CalcularStoresTheMinimumOfThePricedQuantityAndTheTotal)
{
    executa("UPDATE tulva_ven.pedido SET sequencial_tabela_preco = 8696, quantidade_prevista = 1000 WHERE sequencial_pedido = 8601");
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101");
    executa("UPDATE tulva_ven.item_pedido SET quantidade = 500, quantidade_original = 500, valor_unitario = 20"
            " WHERE sequencial_item_pedido = 860102");
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido) VALUES (860103, 8601, 8602, 'P', 300, 300, 15, 0)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.lista.vExibirQtdeNegociadaMixProduto = true;
        w.edtQuantidadePrevistaExit();
        platform::Query& itens = *w.Q_Item_Pedido;
        ASSERT_EQ(itens.recordCount(), 2);
        for (itens.first(); !itens.eof(); itens.next()) EXPECT_DOUBLE_EQ(itens.field("PRECO_MINIMO").asFloat(), 15.30);
        EXPECT_DOUBLE_EQ(w.MainTable->field("RESTANTE_MIX_PRODUTO").asFloat(), 200);
        w.btnCalcular->setEnabled(true);
        ui.answer(QMessageBox::Yes);
        w.btnCalcularClick();
        EXPECT_TRUE(ui.texts().last().startsWith("ATENÇÃO! A Quantidade Prevista Negociada não foi atingida."));
        EXPECT_DOUBLE_EQ(w.MainTable->field("QUANTIDADE_PREVISTA").asFloat(), 800);
        const platform::Result r = banco().exec(QStringLiteral(
            "SELECT valor_unitario, valor_unitario_minimo, valor_unitario_tabela FROM tulva_ven.item_pedido"
            " WHERE sequencial_pedido = 8601 ORDER BY sequencial_item_pedido"));
        ASSERT_EQ(r.rowCount(), 2);
        for (int i = 0; i < 2; ++i)
            for (int c = 0; c < 3; ++c) EXPECT_DOUBLE_EQ(r.value(i, c).toDouble(), 16.32) << i << " " << c;
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), 800 * 16.32);
        for (itens.first(); !itens.eof(); itens.next()) {
            EXPECT_DOUBLE_EQ(itens.field("PRECO_MINIMO").asFloat(), 16.32);
            EXPECT_DOUBLE_EQ(itens.field("VALOR_UNITARIO").asFloat(), 16.32);
        }
        w.lista.vExibirQtdeNegociadaMixProduto = false;
    });
}

// An error half-way through "&Calcular" (the second item's table value overflows its column)
// leaves the first item's price, every stored value and the order's total as they were.
TEST_F(Pedidos, AnErrorInCalcularChangesNothing)
{
    executa("UPDATE tulva_ven.pedido SET sequencial_tabela_preco = 8696, quantidade_prevista = 25 WHERE sequencial_pedido = 8601");
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101");
    executa("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela)"
            " VALUES (8696, 8603, 0, 99999999999)");
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, quantidade_original, valor_unitario, expedido) VALUES (860103, 8601, 8603, 'U', 5, 5, 7, 0)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.lista.vExibirQtdeNegociadaMixProduto = true;
        w.edtQuantidadePrevistaExit();
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        w.btnCalcular->setEnabled(true);
        EXPECT_THROW(w.btnCalcularClick(), platform::DatabaseError);
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total);
        w.lista.vExibirQtdeNegociadaMixProduto = false;
    });
    const platform::Result r = banco().exec(QStringLiteral(
        "SELECT valor_unitario, valor_unitario_tabela FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 ORDER BY 1"));
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 7);
    EXPECT_DOUBLE_EQ(r.value(1, 0).toDouble(), 15) << "the first item's update undone";
    EXPECT_TRUE(r.isNull(1, 1));
}

// The discounts tab on opening: the agent's financial permission shows the tab; the agreement's
// values fill an order of customer 8612 (not invoiced), its bounds kept; Suframa.
TEST_F(Pedidos, TheDiscountsTabByPermissionsAgreementAndSuframa)
{
    alteraPedido(8611, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(abaVisivel(w.PageControl1, w.Tab_Descontos));
        EXPECT_DOUBLE_EQ(w.MainTable->field("DESCONTO_DUPLICATA").asFloat(), 3) << "the agreement's financial discount";
        EXPECT_FALSE(w.DBEdit_DescontoFinanceiro->isEnabled());
        EXPECT_DOUBLE_EQ(w.MainTable->field("DESCONTO_PROMOCIONAL").asFloat(), 2) << "the agreement's promotional value";
        EXPECT_FALSE(w.DBEdit_DescontoPromocional->isEnabled());
        EXPECT_DOUBLE_EQ(w.MainTable->field("DESCONTO_ESPECIAL").asFloat(), 1.5) << "the agreement's special value, shown fixed";
        EXPECT_FALSE(w.DBEdit_DescontoEspecial->isEnabled());
        EXPECT_DOUBLE_EQ(w.promocional_ate, 5);
        EXPECT_DOUBLE_EQ(w.especial_ate, 4);
        EXPECT_DOUBLE_EQ(w.financeiro_ate, 6);
    });
    // Without the permission and values the tab hides; a valid Suframa registration shows it
    // with the ICMS group's rate, its edit disabled and the legend.
    executa("UPDATE tulva_fin.representante SET desconto_concedido = 0 WHERE codigo_representante = 861");
    executa("INSERT INTO tulva_mat.estado (uf, codigo_regiao_uf) VALUES ('MS', 86) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 86");
    executa("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, desconto_suframa)"
            " VALUES (861, 86, 86, 7)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) { EXPECT_FALSE(abaVisivel(w.PageControl1, w.Tab_Descontos)); });
    executa("UPDATE tulva_fin.cliente SET suframa = '123456789', data_validade_suframa = '2026-01-31' WHERE codigo_cliente = 8611");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(abaVisivel(w.PageControl1, w.Tab_Descontos));
        EXPECT_DOUBLE_EQ(w.MainTable->field("DESCONTO_PROMOCIONAL").asFloat(), 7);
        EXPECT_FALSE(w.DBEdit_DescontoPromocional->isEnabled());
        EXPECT_TRUE(w.Label34->isVisibleTo(w.Tab_Descontos));
        w.PageControl1->setCurrentWidget(w.Tab_Descontos);
        w.resize(900, 600);
        SalvaRetrato(w, "detalhe-pedido-descontos.png");
    });
}

// The commission tab: the order's entries, the net commission (credits less debits) in the footer.
TEST_F(Pedidos, TheCommissionTabShowsTheNetCommission)
{
    executa("INSERT INTO tulva_fin.especie_comissao (id_especie_comissao, descricao, operacao) VALUES (861, 'COMISSAO 86', 'C'),"
            " (862, 'ESTORNO 86', 'D')");
    executa("INSERT INTO tulva_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, codigo_representante,"
            " id_especie_comissao, documento, valor_base, aliquota, valor) VALUES"
            " (8601, 8601, 861, 861, 'NF 1', 1050, 3, 31.5), (8602, 8601, 861, 862, 'DEV 1', 100, 3, 3),"
            " (8603, 8602, 861, 861, 'NF 2', 220, 3, 6.6)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.PageControl1->setCurrentWidget(w.Tab_Comissao);
        ASSERT_EQ(w.Q_ItemComissao->recordCount(), 2);
        int coluna = -1;
        const auto colunas = w.dbgComissao->columns();
        for (int i = 0; i < colunas.size(); ++i)
            if (colunas[i].fieldName == "VALOR_COMISSAO") coluna = i;
        ASSERT_GE(coluna, 0);
        EXPECT_EQ(w.dbgComissao->footerText(coluna), "28,50");
        ASSERT_TRUE(w.Q_ItemComissao->locate("DOCUMENTO", "NF 1"));
        EXPECT_EQ(w.Q_ItemComissao->field("VALOR_BASE").displayText(), "1.050,00");
    });
}

} // namespace
