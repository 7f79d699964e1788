// The item window's product entry, stock boxes, commission and billing criterion headless on
// real rows (seed `pedidos`), and the stock, quota, average-weight and commission readers it
// calls, checked against figures the test computes from the rows it put in.
#include "ItensJanelaSupport.h"
#include "PedidosSupport.h"

#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "support/Retrato.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <cmath>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::test::digitaProduto;
using tulva::test::ItensJanela;
using tulva::test::naJanelaItem;

namespace {

struct Lote {
    int empresa;
    const char* data;
    double caixas, peso;
};
// Material 8601 (PICANHA CX) in warehouse 861: company 1 produced on the 1st, 3rd and 10th of
// January, company 2 on the 2nd.
const Lote kLotes[] = {{1, "2026-01-01", 10, 26.0}, {1, "2026-01-03", 5, 12.5}, {1, "2026-01-10", 4, 10.4}, {2, "2026-01-02", 3, 7.5}};

class EstoqueItem : public ItensJanela {
protected:
    void SetUp() override
    {
        ItensJanela::SetUp();
        executa("INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (861, 'CAMARA 86', 1)");
        executa("UPDATE tulva_ven.parametros SET almoxarifado_padrao = 861 WHERE codigo_empresa = 1");
        for (const Lote& l : kLotes)
            banco().execute("INSERT INTO tulva_mat.estoque_producao (codigo_empresa, codigo_almoxarifado, codigo_material, data_producao,"
                            " quantidade, peso) VALUES (:empresa, 861, 8601, CAST(:data AS date), :caixas, :peso)",
                            {{"empresa", l.empresa}, {"data", l.data}, {"caixas", l.caixas}, {"peso", l.peso}});
    }
    // What the stock rows hold (one company's, or all) up to a day.
    static std::pair<double, double> estoque(int empresa, const char* ate)
    {
        double caixas = 0, peso = 0;
        for (const Lote& l : kLotes)
            if ((empresa == 0 || l.empresa == empresa) && QString(l.data) <= QString(ate)) caixas += l.caixas, peso += l.peso;
        return {caixas, peso};
    }
    // What the open orders' items of product 8601 hold (one company's, or all), in boxes and kilos.
    std::pair<double, double> reservado(int empresa)
    {
        const platform::Result r = banco().exec(
            "SELECT i.quantidade, i.tipo_unidade_medida, pr.peso_liquido, p.codigo_empresa,"
            "       p.data_cancelamento IS NULL AND p.data_faturamento IS NULL, coalesce(i.rotulo, ''), coalesce(i.expedido, 0)"
            "  FROM tulva_ven.item_pedido i JOIN tulva_ven.pedido p USING (sequencial_pedido)"
            "  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto WHERE pr.codigo_material = 8601");
        double caixas = 0, peso = 0;
        for (int i = 0; i < r.rowCount(); ++i) {
            if (empresa && r.value(i, 3).toInt() != empresa) continue;
            if (!r.value(i, 4).toBool() || r.value(i, 5).toString() == "CANCELADO" || r.value(i, 6).toInt() != 0) continue;
            const double q = r.value(i, 0).toDouble(), pl = r.value(i, 2).toDouble();
            const bool quilos = r.value(i, 1).toString() == "P";
            caixas += quilos ? q / pl : q;
            peso += quilos ? q : q * pl;
        }
        return {caixas, peso};
    }
};

// The readers on their own: the company's production stock up to the shipping day and the
// warehouse's produced stock of every company, each less the open orders' holdings; the average
// box weight; the region's quota (by its sector without one); the agent's commission by product
// and table.
TEST_F(EstoqueItem, StockQuotaAverageAndCommissionReadersFollowTheRows)
{
    // An open order holding 6 boxes and one invoiced, which holds nothing.
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, valor_unitario, expedido) VALUES (860199, 8601, 8601, 'U', 6, 30, 0)");
    const auto [reservaCaixas1, reservaPeso1] = reservado(1);
    const auto [reservaCaixas, reservaPeso] = reservado(0);
    ASSERT_GT(reservaCaixas1, 6) << "the fixture's own item is held";

    platform::Result r = banco().exec("SELECT qtde_disponivel_producao, peso_disponivel_producao FROM"
                                      " tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(1, 861, 8601, DATE '2026-01-04', DATE '2026-01-05')");
    ASSERT_EQ(r.rowCount(), 1);
    const auto [caixas1, peso1] = estoque(1, "2026-01-05");
    EXPECT_NEAR(r.value(0, 0).toDouble(), caixas1 - reservaCaixas1, 1e-6) << "produced by the 5th, company 1";
    EXPECT_NEAR(r.value(0, 1).toDouble(), peso1 - reservaPeso1, 1e-6);

    r = banco().exec("SELECT quantidade_disponivel, peso_disponivel FROM"
                     " tulva_mat_pkg_saldo_estoque.ppl_saldo_comercial_disponivel(861, 8601, DATE '2026-01-03', DATE '2026-01-20')");
    ASSERT_EQ(r.rowCount(), 1);
    const auto [caixas, peso] = estoque(0, "2026-01-03");
    EXPECT_NEAR(r.value(0, 0).toDouble(), caixas - reservaCaixas, 1e-6) << "produced by the 3rd, every company";
    EXPECT_NEAR(r.value(0, 1).toDouble(), peso - reservaPeso, 1e-6);

    r = banco().exec("SELECT qtde_disponivel_producao FROM tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(1, 861, 9999, current_date, NULL)");
    ASSERT_EQ(r.rowCount(), 1) << "a material without stock still has its row";
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 0);

    EXPECT_NEAR(valor("SELECT tulva_ven_pkg_item_pedido.peso_medio(8601, 1, TIMESTAMP '2026-01-05 10:00', 861)").toDouble(),
                (26.0 + 12.5) / 15, 1e-9);
    EXPECT_TRUE(valor("SELECT tulva_ven_pkg_item_pedido.peso_medio(8602, 1, localtimestamp, 861)").isNull()) << "no boxes";

    executa("INSERT INTO tulva_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES (861, 1, '2026-01-05')");
    executa("INSERT INTO tulva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)"
            " VALUES (861, 861, 8601)");
    executa("INSERT INTO tulva_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto, sequencial_regiao_venda,"
            " quantidade_inicial, quantidade_realocada, vendido) VALUES (861, 861, 861, 50, 10, 25), (862, 861, 862, 20, 0, 5)");
    const char* cota = "SELECT tulva_ven_pkg_disponibilidade_produto.estoque_disponivel_cota(1, 8601, %1, %2, DATE '2026-01-05', 0)";
    EXPECT_DOUBLE_EQ(valor(QString(cota).arg("861", "NULL")).toDouble(), 50 + 10 - 25);
    EXPECT_DOUBLE_EQ(valor(QString(cota).arg("NULL", "862")).toDouble(), 20 - 5) << "the sector's regions";
    EXPECT_TRUE(valor("SELECT tulva_ven_pkg_disponibilidade_produto.estoque_disponivel_cota(1, 8602, 861, 861, DATE '2026-01-05', 0)")
                    .isNull());

    executa("INSERT INTO tulva_ven.comissao_produto (codigo_representante, sequencial_produto, sequencial_tabela_preco, percentual)"
            " VALUES (861, 8601, 861, 3.5), (861, 8601, 862, 4.25)");
    EXPECT_DOUBLE_EQ(valor("SELECT tulva_ven_pkg_pedido.comissao(8601, 8601, NULL)").toDouble(), 3.5) << "the order's table";
    EXPECT_DOUBLE_EQ(valor("SELECT tulva_ven_pkg_pedido.comissao(8601, 8601, 862)").toDouble(), 4.25) << "the item's table";
    EXPECT_TRUE(valor("SELECT tulva_ven_pkg_pedido.comissao(8601, 8602, 861)").isNull()) << "no row: no commission";
}

// The commercial box by VERSAO_ESTOQUE_COMERCIAL on a new item: version 1 the company's
// production up to the order's shipping day, version 2 (the refresh button) the warehouse's
// produced stock of every company; each less what open orders hold. A category validating the
// quota shows the quota box instead, with its weight by the product's net weight.
TEST_F(EstoqueItem, StockBoxesByVersionAndTheQuotaBox)
{
    executa("UPDATE tulva_ven.pedido SET data_embarque = '2026-01-05' WHERE sequencial_pedido = 8601");
    executa("UPDATE tulva.config_tulva SET versao_estoque_comercial = 1");
    const auto [reservaCaixas1, reservaPeso1] = reservado(1);
    const auto [reservaCaixas, reservaPeso] = reservado(0);
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.gbEstoqueVirtual->isHidden());
            EXPECT_TRUE(j.gbEstoqueDisponibilidade->isHidden());
            EXPECT_DOUBLE_EQ(j.Codigo_Almoxarifado, 861);
            digitaProduto(j, "8601");
            ASSERT_TRUE(j.Q_Estoque_venda->active());
            const auto [caixas1, peso1] = estoque(1, "2026-01-05");
            EXPECT_NEAR(j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").asFloat(), caixas1 - reservaCaixas1, 1e-6);
            EXPECT_NEAR(j.Q_Estoque_venda->field("DISPONIVEL_PESO").asFloat(), peso1 - reservaPeso1, 1e-6);
            EXPECT_EQ(j.Q_Estoque_venda->field("UNIDADE_MEDIDA").asString(), "KG") << "the weight unit before the stock unit";
            EXPECT_EQ(j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").displayFormat, "#,0.000");
            const auto* caixasTexto = j.findChild<platform::DBText*>("gbEstoqueVirtual_DISPONIVEL_CAIXA");
            ASSERT_NE(caixasTexto, nullptr);
            EXPECT_EQ(caixasTexto->text(), j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").displayText()) << "the box shows the figure formatted";
            EXPECT_TRUE(caixasTexto->text().contains(QRegularExpression(",\\d{3}$"))) << caixasTexto->text().toStdString();

            executa("UPDATE tulva.config_tulva SET versao_estoque_comercial = 2");
            j.btnAtualizaEstoque->click();
            const auto [caixas, peso] = estoque(0, "2099-12-31");
            EXPECT_NEAR(j.Q_Estoque_venda->field("DISPONIVEL_CAIXA").asFloat(), caixas - reservaCaixas, 1e-6);
            EXPECT_NEAR(j.Q_Estoque_venda->field("DISPONIVEL_PESO").asFloat(), peso - reservaPeso, 1e-6);
        });
        w.btnIncluiItem->click();
    });

    // The quota box of a category that validates it: the region's allocation less what it sold.
    executa("UPDATE tulva_ven.categoria_pedido SET utiliza_cota_estoque = 1 WHERE sequencial_categoria_pedido = 861");
    executa("INSERT INTO tulva_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES (861, 1, '2026-01-05')");
    executa("INSERT INTO tulva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)"
            " VALUES (861, 861, 8601)");
    executa("INSERT INTO tulva_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto, sequencial_regiao_venda,"
            " quantidade_inicial, quantidade_realocada, vendido) VALUES (861, 861, 861, 40, 2, 12)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_TRUE(j.gbEstoqueVirtual->isHidden());
            EXPECT_FALSE(j.gbEstoqueDisponibilidade->isHidden());
            EXPECT_FALSE(j.Q_Disponibilidade->active()) << "a new item has no product yet";
            digitaProduto(j, "8601");
            ASSERT_TRUE(j.Q_Disponibilidade->active());
            EXPECT_DOUBLE_EQ(j.Q_Disponibilidade->field("DISPONIVEL").asFloat(), 30);
            EXPECT_DOUBLE_EQ(j.Q_Disponibilidade->field("DISPONIVEL_PESO").asFloat(), 30 * 2.5);
            EXPECT_FALSE(j.Q_Estoque_venda->active()) << "the commercial box is hidden";
        });
        w.btnIncluiItem->click();
    });

    // A stored item shipped by hand shows neither box.
    executa("UPDATE tulva_ven.item_pedido SET modo_embarque = 'B' WHERE sequencial_item_pedido = 860101");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_TRUE(j.gbEstoqueVirtual->isHidden());
            EXPECT_TRUE(j.gbEstoqueDisponibilidade->isHidden());
        });
        w.btnAlteraItem->click();
    });
}

// A company selling from reserved stock weighs a unit item by its boxes' average in the
// warehouse: 10 boxes of PICANHA CX at 12,50 the kilo are worth 10 × the average × 12,50.
TEST_F(EstoqueItem, ReservedStockWeighsAUnitByTheWarehousesAverage)
{
    executa("UPDATE tulva_ven.parametros SET utiliza_estoque_reservado = 1 WHERE codigo_empresa = 1");
    double media = 0, total = 0;
    for (const Lote& l : kLotes)
        if (l.empresa == 1) media += l.peso, total += l.caixas;
    media /= total;
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            digitaProduto(j, "8601");
            test::digitaQuantidadePreco(j, 10, 12.5);
            EXPECT_NEAR(j.xPeso, media, 1e-9);
            EXPECT_NEAR(j.MainTable->field("VALOR_TOTAL").asFloat(), std::nearbyint(10 * media * 12.5 * 100) / 100, 1e-9);
        });
        w.btnIncluiItem->click();
    });
}

// The product lookup lists the products of the agent's released lines priced in the order's
// table and the choice runs the product's exit; the unit kind's click clears the quantity and its
// exit writes the unit's text; "Manual" shows the auxiliary quantity where the order asks for it;
// a service material is manual.
TEST_F(ItensJanela, ProductLookupUnitsAndExpeditionMode)
{
    executa("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_linha, peso_liquido, codigo_material)"
            " VALUES (8608, 8608, 'OUTRA LINHA', 87, 1, 8608), (8607, 8607, 'FORA DA TABELA', 86, 1, 8607),"
            " (8606, 8606, 'SERVICO DE CORTE', 86, NULL, 8606)");
    executa("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_minimo, preco_tabela)"
            " VALUES (861, 8608, 1, 1), (861, 8606, 1, 1)");
    executa("INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (8606, 'SERVICO'), (8601, 'PICANHA') ON CONFLICT DO NOTHING");
    executa("UPDATE tulva_mat.material SET tipo_material = 'S' WHERE codigo_material = 8606");
    executa("UPDATE tulva_ven.produto SET forma_expedicao_padrao = 'L', tipo_unidade_expedicao = 'U' WHERE sequencial_produto = 8601");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.vExigeInfQtdeAuxiliar = 1; // the order's category asks for the auxiliary quantity
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            QStringList listados;
            ui.onModal([&](QDialog& d) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(d);
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    listados << pesquisa.Query->field("Código").asString() + " " + pesquisa.Query->field("Descrição").asString();
                pesquisa.Query->locate("Código", 8601);
                return int(QDialog::Accepted);
            });
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(j.Codigo_Produto, &f3);
            EXPECT_EQ(listados, QStringList({"8602 CARNE MOIDA", "8603 LINGUICA PCT", "8601 PICANHA CX", "8606 SERVICO DE CORTE"}))
                << "by description; 8608 is of another line, 8607 outside the table";
            EXPECT_EQ(j.MainTable->field("CODIGO_PRODUTO").asString(), "8601");
            EXPECT_EQ(j.MainTable->field("NOME").asString(), "PICANHA CX") << "the choice ran the exit";
            EXPECT_DOUBLE_EQ(w.sequencial_linha, 86) << "the chosen product's line, kept for its price";
            EXPECT_EQ(j.MainTable->field("MODO_EMBARQUE").asString(), "L") << "the product's default mode";
            EXPECT_TRUE(j.AdrockDBRadioGroup2->isEnabled());

            j.MainTable->field("QUANTIDADE").setValue(12);
            j.dbRgTipoUnidadeMedida->setItemIndex(1); // "Quilos"
            EXPECT_TRUE(j.MainTable->field("QUANTIDADE").isNull()) << "the click clears the quantity";
            j.dbRgTipoUnidadeMedidaExit();
            EXPECT_EQ(j.MainTable->field("DESC_UNIDADE").asString(), "QUILOS");
            EXPECT_EQ(j.MainTable->field("QUANTIDADE").displayFormat, "###,###,##0.000");
            j.dbRgTipoUnidadeMedida->setItemIndex(0);
            j.dbRgTipoUnidadeMedidaExit();
            EXPECT_EQ(j.MainTable->field("DESC_UNIDADE").asString(), "UNIDADE");

            EXPECT_TRUE(j.pnlItemPedidoQtdeAuxiliar->isHidden());
            j.AdrockDBRadioGroup2->setItemIndex(1); // "Manual"
            EXPECT_FALSE(j.pnlItemPedidoQtdeAuxiliar->isHidden()) << "the order asks for the auxiliary quantity";
            j.AdrockDBRadioGroup2->setItemIndex(0); // "Leitor"
            EXPECT_TRUE(j.pnlItemPedidoQtdeAuxiliar->isHidden());

            // A service material (without a net weight) is shipped by hand; its own line, also
            // released to the agent, replaces the first product's.
            executa("UPDATE tulva_ven.produto SET sequencial_linha = 88 WHERE sequencial_produto = 8606");
            executa("INSERT INTO tulva_ven.linha_representante (sequencial_linha, codigo_representante) VALUES (88, 861)");
            j.MainTable->field("CODIGO_PRODUTO").setValue(8606);
            j.Codigo_Produto->reload();
            j.Old_produto = "8601";
            j.Codigo_ProdutoExit();
            EXPECT_EQ(j.MainTable->field("MODO_EMBARQUE").asString(), "B");
            EXPECT_DOUBLE_EQ(w.sequencial_linha, 88);
        });
        w.btnIncluiItem->click();
    });
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 2) << "nothing saved";
}

// The commission: hidden unless the company lets items' commission change and the user sees
// it; a new item takes the agent's commission for the product and table; the permission by the
// user's mode against that proposal; leaving the commission saves a new item and starts the next; a stored item shows its commission and keeps the typed one;
// an agent whose commission type is not composed by resale refuses a product without a commission.
TEST_F(ItensJanela, CommissionProposalControlsAndPermission)
{
    executa("INSERT INTO tulva_ven.comissao_produto (codigo_representante, sequencial_produto, sequencial_tabela_preco, percentual)"
            " VALUES (861, 8601, 861, 3.5), (861, 8602, 861, 2)");
    executa("UPDATE tulva_ven.item_pedido SET comissao = 5 WHERE sequencial_item_pedido = 860102");
    const auto abreNovo = [&](const std::function<void(orders::TF_DigitacaoPedidoDetalheProduto&)>& corpo) {
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            naJanelaItem(ui, corpo);
            w.btnIncluiItem->click();
        });
    };
    // Without the company's setting nothing shows and nothing is proposed.
    abreNovo([&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
        digitaProduto(j, "8601");
        EXPECT_TRUE(j.DBEdit1->isHidden());
        EXPECT_TRUE(j.MainTable->field("COMISSAO").isNull());
    });
    executa("UPDATE tulva_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 1");
    executa("UPDATE tulva_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 0"
            " WHERE upper(username) = upper(tulva.usuario_banco())");
    abreNovo([&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
        EXPECT_TRUE(j.DBEdit1->isHidden()) << "a new item shows it once a product proposes it";
        digitaProduto(j, "8601");
        EXPECT_FALSE(j.DBEdit1->isHidden());
        EXPECT_FALSE(j.Label9->isHidden());
        EXPECT_DOUBLE_EQ(j.MainTable->field("COMISSAO").asFloat(), 3.5);
        EXPECT_DOUBLE_EQ(j.OldComissao, 3.5);
        // Mode 0 may raise it, not lower it.
        EXPECT_TRUE(j.ValidaPermissaoUsuario(4));
        EXPECT_FALSE(j.ValidaPermissaoUsuario(3));
        EXPECT_EQ(ultima(), "Usuário não possui permissão para reduzir o percentual de comissão!");
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
        // Leaving the commission of a new, priced item saves it and starts the next one.
        test::digitaQuantidadePreco(j, 2, 30);
        j.MainTable->field("COMISSAO").setValue(4);
        j.DBEdit1->reload();
        j.DBEdit1Exit();
        EXPECT_EQ(valor("SELECT comissao FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND sequencial_produto = 8601"
                        " AND quantidade = 2").toDouble(), 4) << ultima();
        EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert) << "the next item";
        EXPECT_TRUE(j.MainTable->field("CODIGO_PRODUTO").isNull());
    });
    // A stored item shows its commission; the product exit keeps the typed 5 and moves the
    // reference to the proposal (2), which a mode-1 user may not go above.
    executa("UPDATE tulva_rh.funcionario SET modo_alteracao_comissao = 1 WHERE upper(username) = upper(tulva.usuario_banco())");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.DBEdit1->isHidden());
            EXPECT_DOUBLE_EQ(j.OldComissao, 2) << "the reference of a stored item is its product's proposal";
            EXPECT_TRUE(j.ValidaPermissaoUsuario(5 - 3));
            EXPECT_FALSE(j.ValidaPermissaoUsuario(5));
            EXPECT_EQ(ultima(), "Usuário não possui permissão para aumentar o percentual de comissão!");
            j.Codigo_ProdutoExit();
            EXPECT_DOUBLE_EQ(j.MainTable->field("COMISSAO").asFloat(), 5) << "the typed commission kept";
            EXPECT_DOUBLE_EQ(j.OldComissao, 2);
        });
        w.btnAlteraItem->click();
    });
    // An agent paid by a commission type not composed by resale needs a commission for the product.
    executa("INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (861, 'PADRAO', 'P')");
    executa("UPDATE tulva_fin.representante SET codigo_tipo_comissao = 861 WHERE codigo_representante = 861");
    abreNovo([&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
        EXPECT_THROW(digitaProduto(j, "8603"), platform::Abort);
        EXPECT_EQ(ultima(), "Verifique a configuração do Tipo de Comissão do Agente: !");
        EXPECT_NO_THROW(digitaProduto(j, "8602"));
        EXPECT_DOUBLE_EQ(j.MainTable->field("COMISSAO").asFloat(), 2);
    });
    executa("UPDATE tulva_fin.tipo_comissao SET composicao = 'R' WHERE codigo_tipo_comissao = 861");
    abreNovo([&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
        EXPECT_NO_THROW(digitaProduto(j, "8603")) << "a resale agent's missing commission counts 0";
        EXPECT_DOUBLE_EQ(j.MainTable->field("COMISSAO").asFloat(), 0);
    });
}

// The billing criterion: the page by HABILITA_CRITERIO_FATURAMENTO; the billing product's lookup
// over every product, its name by its exit; the unit's lookup over the conversions of the
// billing product's material (else the item's); a unit outside them refused and its
// description cleared, a cleared unit clearing it silently; the billing total unrounded.
TEST_F(ItensJanela, BillingCriterionPageLookupsAndUnitCheck)
{
    executa("UPDATE tulva_ven.parametros SET habilita_criterio_faturamento = 1 WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'CAIXA'), ('PC', 'PACOTE'),"
            " ('KG', 'QUILO') ON CONFLICT (codigo_unidade_medida) DO UPDATE SET descricao = excluded.descricao");
    executa("INSERT INTO tulva_mat.conversao_unidade (codigo_material, unidade_medida_conversao) VALUES (8602, 'CX'), (8602, 'KG'),"
            " (8603, 'PC')");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_TRUE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheet3)));
            digitaProduto(j, "8603");
            QStringList listados;
            const auto escolhe = [&](const char* coluna, const QVariant& escolha) {
                ui.onModal([&listados, coluna, escolha](QDialog& d) {
                    auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(d);
                    listados.clear();
                    for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                        listados << pesquisa.Query->field(coluna).asString();
                    pesquisa.Query->locate(coluna, escolha);
                    return int(QDialog::Accepted);
                });
            };
            // Without a billing product the units are the item's product's.
            escolhe("Código", "PC");
            j.btnUnidade->click();
            EXPECT_EQ(listados, QStringList({"PC"}));
            EXPECT_EQ(j.MainTable->field("DESC_UNIDADE_MEDIDA_FAT").asString(), "PACOTE");

            escolhe("Cod. Produto", 8602);
            j.b_DescFaturamento->click();
            EXPECT_EQ(listados.size(), 3) << "every product";
            EXPECT_EQ(j.MainTable->field("NOME_PRODUTO_FATURAMENTO").asString(), "CARNE MOIDA");

            escolhe("Código", "CX");
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(j.DBEdit6, &f3);
            EXPECT_EQ(listados, QStringList({"CX", "KG"})) << "the billing product's conversions";
            EXPECT_EQ(j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").asString(), "CX");
            EXPECT_EQ(j.MainTable->field("DESC_UNIDADE_MEDIDA_FAT").asString(), "CAIXA");

            j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").setValue("pc");
            EXPECT_THROW(j.DBEdit6Exit(), platform::Abort);
            EXPECT_EQ(ultima(), "Unidade de Medida não permitida! É preciso cadastrar esta unidade de medida nas conversões de unidade "
                                "do cadastro de produto.");
            EXPECT_TRUE(j.MainTable->field("DESC_UNIDADE_MEDIDA_FAT").isNull());

            j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").setValue("kg");
            EXPECT_NO_THROW(j.DBEdit6Exit()) << "typed in lower case";
            EXPECT_EQ(j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").asString(), "KG");
            EXPECT_EQ(j.MainTable->field("DESC_UNIDADE_MEDIDA_FAT").asString(), "QUILO");

            const auto mensagens = ui.messages().size();
            j.MainTable->field("UNIDADE_MEDIDA_FATURAMENTO").setValue(QVariant());
            j.DBEdit6Exit();
            EXPECT_TRUE(j.MainTable->field("DESC_UNIDADE_MEDIDA_FAT").isNull());
            EXPECT_EQ(ui.messages().size(), mensagens) << "a cleared unit says nothing";

            j.MainTable->field("QUANTIDADE_FATURAMENTO").setValue(3);
            j.MainTable->field("VALOR_UNITARIO_FATURAMENTO").setValue(2.5);
            j.CalculaValorFaturamento();
            EXPECT_DOUBLE_EQ(j.MainTable->field("VALOR_TOTAL_FATURAMENTO").asFloat(), 7.5);
        });
        w.btnIncluiItem->click();
    });
    executa("UPDATE tulva_ven.parametros SET habilita_criterio_faturamento = 0 WHERE codigo_empresa = 1");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.PageControl1->isTabVisible(j.PageControl1->indexOf(j.TabSheet3)));
        });
        w.btnIncluiItem->click();
    });
}

// A customer that needs its purchase order's codes shows their panel, and a new item's product
// takes the code the customer gave it in its newest other order of the company; a code typed
// first is kept. Enter in the empty product box leaves the window.
TEST_F(ItensJanela, CustomerProductCodeFromTheNewestOtherOrderAndEnterOnAnEmptyProductLeaves)
{
    executa("UPDATE tulva_ven.item_pedido SET codigo_produto_cliente = 'ANTIGO' WHERE sequencial_item_pedido = 860201");
    executa("UPDATE tulva_ven.item_pedido SET codigo_produto_cliente = 'NOVO' WHERE sequencial_item_pedido = 860501");
    executa("INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, tipo_unidade_medida,"
            " quantidade, valor_unitario, expedido, codigo_produto_cliente) VALUES"
            " (861291, 8612, 8603, 'U', 1, 6, 0, 'OUTRA EMPRESA'), (861191, 8611, 8603, 'U', 1, 6, 0, 'OUTRO CLIENTE'),"
            " (860198, 8601, 8603, 'U', 1, 6, 0, 'ESTE PEDIDO')");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.vExigeInfPedidoCompraXML = 1; // the customer's NF-e needs its purchase order's codes
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_FALSE(j.pnlProdutoCliente->isHidden());
            digitaProduto(j, "8603");
            EXPECT_EQ(j.MainTable->field("CODIGO_PRODUTO_CLIENTE").asString(), "NOVO") << "order 8605 is the newest";
            j.MainTable->field("CODIGO_PRODUTO_CLIENTE").setValue("DIGITADO");
            j.edtCodigoProdutoCliente->reload();
            digitaProduto(j, "8602");
            EXPECT_EQ(j.MainTable->field("CODIGO_PRODUTO_CLIENTE").asString(), "DIGITADO");
        });
        w.btnIncluiItem->click();
        w.vExigeInfPedidoCompraXML = 0;
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            EXPECT_TRUE(j.pnlProdutoCliente->isHidden());
            j.show();
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(j.Codigo_Produto, &enter);
            EXPECT_FALSE(j.isVisible()) << "the window left";
        });
        w.btnIncluiItem->click();
    });
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 3) << "nothing saved";
}

} // namespace

namespace {

using tulva::test::digitaQuantidadePreco;
using tulva::test::saiDoPreco;

// The opening by the order's state, one case per branch, on order 8601's kilo item 860102 (or
// its unit item 860101): an open order leaves quantity and price free and gives a stored item's
// expedition mode by the user's right; a re-invoicing order (its return rows, or the list's
// origin "BO") shows a kilo item's shipped units, locked with the re-invoiced quantity; a closed
// order locks quantity, price, the tool bar but "&Sair" and the pages; a FIFO campaign's item
// keeps its price; the list's origin "BO" saves the item but starts no other.
TEST_F(ItensJanela, OpeningLocksByTheOrderAndShowsTheReinvoicingPanel)
{
    struct Caso {
        const char* nome;
        std::string banco;
        const char* origem;
        int item;
        bool painel, quantidade, preco;
        std::optional<bool> modo;
        bool novo, grava;
    };
    const std::string refaturado =
        "INSERT INTO tulva_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, tipo_devolucao) VALUES (861, 8602, 'R');"
        "INSERT INTO tulva_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)"
        " VALUES (861, 861, 8601)";
    const std::vector<Caso> casos = {
        {"Aberto", "", "CA", 860102, false, true, true, true, true, true},
        {"ModoDoUsuario", "UPDATE tulva_ven.parametros SET bloqueia_forma_expedicao = 1 WHERE codigo_empresa = 1", "CA", 860102, false,
         true, true, false, true, true},
        {"Refaturamento", refaturado, "CA", 860102, true, true, true, {}, true, true},
        {"RefaturamentoTravado",
         refaturado + ";UPDATE tulva_ven.item_pedido SET trava_qtde_item_refaturado = 1 WHERE sequencial_item_pedido = 860102", "CA",
         860102, true, false, true, {}, true, true},
        {"RefaturamentoUnidade", refaturado, "CA", 860101, false, true, true, {}, true, true},
        {"Fechado", "UPDATE tulva_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 8601", "CA", 860102, false, false, false, {},
         false, false},
        {"Campanha", "UPDATE tulva_ven.item_pedido SET id_campanha_fifo = 5 WHERE sequencial_item_pedido = 860102", "CA", 860102, false,
         true, false, true, true, true},
        {"OrigemBO", "", "BO", 860102, true, true, true, {}, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executa("SAVEPOINT caso");
        executa("UPDATE tulva_ven.item_pedido SET quantidade_expedido = 7 WHERE sequencial_item_pedido = 860102");
        for (const QString& sql : QString::fromStdString(c.banco).split(';', Qt::SkipEmptyParts)) executa(sql);
        lista().origem = c.origem;
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", c.item));
            bool abriu = false;
            naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
                abriu = true;
                EXPECT_EQ(!j.pnlRefaturamento->isHidden(), c.painel);
                if (c.painel) {
                    EXPECT_DOUBLE_EQ(j.edtQtdeExpedido->Value(), 7) << "the shipped units";
                    EXPECT_EQ(j.edtQtdeExpedido->isEnabled(), c.quantidade);
                }
                if (QString(c.nome) == "Refaturamento") test::SalvaRetrato(j, "item-pedido-refaturamento.png");
                EXPECT_EQ(j.DBEdit2->isEnabled(), c.quantidade);
                EXPECT_EQ(j.DBEdit3->isEnabled(), c.preco);
                if (c.modo) { EXPECT_EQ(j.AdrockDBRadioGroup2->isEnabled(), *c.modo); }
                EXPECT_EQ(j.B_Novo->isEnabled(), c.novo);
                EXPECT_EQ(j.B_Grava->isEnabled(), c.grava);
                EXPECT_TRUE(j.B_Sair->isEnabled());
                EXPECT_EQ(j.DBEdit7->isEnabled(), c.grava) << "the billing page follows the tool bar";
                EXPECT_FALSE(j.Codigo_Produto->isEnabled()) << "a stored item keeps its product";
            });
            w.btnAlteraItem->click();
            EXPECT_TRUE(abriu) << "the item window did not open";
        });
        lista_.reset();
        executa("ROLLBACK TO SAVEPOINT caso");
    }
}

// Leaving the unit price of a complete item saves it: a new item starts the next in the same
// window, a stored one closes it; nothing is saved without a price, while the commission box
// shows (typing goes on there) or for the list's origin "BO". "&Grava" pressed with the focus in
// the price box saves once and closes.
TEST_F(ItensJanela, LeavingThePriceSavesACompleteItem)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            digitaProduto(j, "8603");
            digitaQuantidadePreco(j, 5, 0);
            saiDoPreco(j);
            EXPECT_EQ(itensGravados(), 2) << "no price, nothing saved";
            digitaQuantidadePreco(j, 10, 6);
            saiDoPreco(j);
            EXPECT_EQ(itensGravados(), 3) << ultima();
            EXPECT_EQ(j.MainTable->state(), platform::DatasetState::Insert) << "the next item";
            EXPECT_TRUE(j.MainTable->field("CODIGO_PRODUTO").isNull());
            EXPECT_TRUE(j.isVisible());

            digitaProduto(j, "8602");
            digitaQuantidadePreco(j, 4, 15);
            QApplication::setActiveWindow(&j);
            j.DBEdit3->setFocus(Qt::OtherFocusReason);
            platform::DataAware* focado = platform::focusedDataControl();
            ASSERT_TRUE(focado && &focado->widget() == j.DBEdit3) << "the price box has the focus";
            const auto mensagens = ui.messages().size();
            j.B_Grava->click();
            EXPECT_EQ(itensGravados(), 4) << ultima();
            EXPECT_EQ(ui.messages().size(), mensagens) << ultima();
            EXPECT_FALSE(j.isVisible()) << "saved once and closed";
        });
        w.btnIncluiItem->click();

        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            digitaQuantidadePreco(j, 12, 30);
            saiDoPreco(j);
            EXPECT_FALSE(j.isVisible()) << "a stored item is saved and the window closes";
        });
        w.btnAlteraItem->click();
        EXPECT_DOUBLE_EQ(valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toDouble(), 12);
    });

    // The commission box showing, and the re-invoicing origin, leave the saving to the user.
    executa("UPDATE tulva_ven.parametros SET altera_comissao_item_pedido = 1 WHERE codigo_empresa = 1");
    executa("UPDATE tulva_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = 2"
            " WHERE upper(username) = upper(tulva.usuario_banco())");
    executa("INSERT INTO tulva_ven.comissao_produto (codigo_representante, sequencial_produto, sequencial_tabela_preco, percentual)"
            " VALUES (861, 8601, 861, 3.5)");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            digitaProduto(j, "8601");
            ASSERT_FALSE(j.DBEdit1->isHidden());
            digitaQuantidadePreco(j, 2, 30);
            saiDoPreco(j);
            EXPECT_EQ(itensGravados(), 4);
            EXPECT_EQ(j.MainTable->field("CODIGO_PRODUTO").asString(), "8601") << "still this item";
        });
        w.btnIncluiItem->click();
    });
    executa("UPDATE tulva_ven.parametros SET altera_comissao_item_pedido = 0 WHERE codigo_empresa = 1");
    lista().origem = "BO";
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            digitaQuantidadePreco(j, 14, 30);
            saiDoPreco(j);
            EXPECT_TRUE(j.isVisible());
        });
        w.btnAlteraItem->click();
    });
    EXPECT_DOUBLE_EQ(valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toDouble(), 12);
}

// Closing the window tells the detail an item window was used; a stored item whose commission
// the user cannot see in the box (the company does not let items' commission change) saves with
// its commission untouched, whatever direction the user's mode allows.
TEST_F(ItensJanela, ClosingTellsTheDetailAndAHiddenCommissionIsItsOwnReference)
{
    executa("UPDATE tulva_ven.item_pedido SET comissao = 3 WHERE sequencial_item_pedido = 860102");
    for (int modo : {0, 1}) {
        SCOPED_TRACE(modo);
        executa(QString("UPDATE tulva_rh.funcionario SET permite_visualizar_comissao = 1, modo_alteracao_comissao = %1"
                        " WHERE upper(username) = upper(tulva.usuario_banco())").arg(modo));
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            w.inseriu = false;
            ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
            naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
                EXPECT_TRUE(j.DBEdit1->isHidden());
                digitaQuantidadePreco(j, 21 + modo, 15);
                j.B_Grava->click();
                EXPECT_FALSE(j.isVisible()) << ultima();
            });
            w.btnAlteraItem->click();
            EXPECT_TRUE(w.inseriu);
        });
        EXPECT_DOUBLE_EQ(valor("SELECT quantidade FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860102").toDouble(), 21 + modo);
        EXPECT_DOUBLE_EQ(valor("SELECT comissao FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860102").toDouble(), 3);
        lista_.reset();
    }
}

// Only a 'CCO' product keeps the destination market of the item: another product chosen drops it.
TEST_F(ItensJanela, AnotherProductDropsTheDestinationMarket)
{
    executa("UPDATE tulva_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = 8602");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        naJanelaItem(ui, [&](orders::TF_DigitacaoPedidoDetalheProduto& j) {
            for (const auto& [produto, mantem] : {std::pair{"8602", true}, std::pair{"8603", false}}) {
                SCOPED_TRACE(produto);
                j.MainTable->field("ID_DESTINO_ABATE").setValue(5);
                j.MainTable->field("DESCRICAO_DESTINO_ABATE").setValue("UNIAO EUROPEIA");
                j.Old_produto.clear();
                digitaProduto(j, produto);
                EXPECT_EQ(j.MainTable->field("ID_DESTINO_ABATE").isNull(), !mantem);
                EXPECT_EQ(j.MainTable->field("DESCRICAO_DESTINO_ABATE").isNull(), !mantem);
            }
        });
        w.btnIncluiItem->click();
    });
}

} // namespace
