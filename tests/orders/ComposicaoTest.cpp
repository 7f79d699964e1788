// The composition of an order item in bulletin mode through the order detail (seeds `pedidos`,
// `pedidos_refaturamento`): the item replaced by its product's three components, a product
// without components, an insert refused by the database leaving the item and the total.
#include "PedidosSupport.h"
#include "RefaturamentoSupport.h"

#include "support/TestDatabase.h"

#include <QPushButton>

#include <vector>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;

namespace {

class Composicao : public test::Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        test::Semeia(banco(), "pedidos_refaturamento");
        lista().origem = QStringLiteral("BO");
    }
    platform::Result itens()
    {
        return banco().exec(QStringLiteral(
            "SELECT sequencial_item_pedido, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, modo_embarque,"
            " permite_carregar_producao_dia FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601"
            " ORDER BY sequencial_item_pedido NOT IN (860101, 860102), sequencial_produto"));
    }
};

TEST_F(Composicao, ItemDaCaixaViraSeusTresComponentes)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        ASSERT_TRUE(w.gbAdicionaItensBO->isVisible());
        ASSERT_TRUE(w.b_Composicao->isEnabled());
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        w.b_Composicao->click();
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("\n").toStdString();
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 4) << "the grid read again";
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total - 750) << "10 boxes at 30,00 off the order";
    });
    const platform::Result r = itens();
    ASSERT_EQ(r.rowCount(), 4);
    // 860102 (20 kg of 8602) stays; 8602, 8603 and 8604 come new, at 0, manual expedition, in the
    // replaced item's unit kind (no bulletin product read yet), 8604 loaded with the day's
    // production.
    const struct {
        double produto, quantidade, valor;
        const char* tipo;
        const char* modo;
        int producaoDia;
    } esperados[] = {{8602, 20, 15, "P", nullptr, 0}, {8602, 0, 0, "U", "B", 0}, {8603, 0, 0, "U", "B", 0}, {8604, 0, 0, "U", "B", 1}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.value(i, 1).toDouble(), esperados[i].produto);
        EXPECT_EQ(r.value(i, 2).toDouble(), esperados[i].quantidade);
        EXPECT_EQ(r.value(i, 3).toDouble(), esperados[i].valor);
        EXPECT_EQ(r.value(i, 4).toString(), QString::fromLatin1(esperados[i].tipo));
        if (esperados[i].modo) { EXPECT_EQ(r.value(i, 5).toString(), QString::fromLatin1(esperados[i].modo)); }
        if (esperados[i].modo) { EXPECT_EQ(r.value(i, 6).toInt(), esperados[i].producaoDia); }
    }
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toInt(), 0);
}

TEST_F(Composicao, ProdutoSemComposicaoAvisaEDeixaOItem)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860102));
        w.b_Composicao->click();
        EXPECT_EQ(ultima(), "Este produto não possui composição!");
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 2);
    });
    EXPECT_EQ(itens().rowCount(), 2);
}

TEST_F(Composicao, ComponenteRecusadoDeixaOItemEOTotal)
{
    // The database refuses the components: a trigger the administrator installs outside the
    // test's unit (the seeds laid again after it), armed by a setting, removed however the test
    // ends.
    executa("ROLLBACK");
    const test::GatilhoRecusa recusa(banco(), QStringLiteral("recusa_componente_teste"), QStringLiteral("INSERT"),
                                     QStringLiteral("tulva_ven.item_pedido"), QStringLiteral("componente recusado"),
                                     QStringLiteral("tulva.recusa_componente"));
    executa("BEGIN");
    test::Semeia(banco(), {"empresa", "empresa_permitida", "pedidos", "pedidos_refaturamento"});
    executa("SELECT set_config('tulva.recusa_componente', '1', true)");

    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        const double total = w.MainTable->field("VALOR_TOTAL").asFloat();
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        try {
            w.b_ComposicaoClick();
            ADD_FAILURE() << "the components' insert should be refused";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains("componente recusado")) << e.what();
        }
        EXPECT_DOUBLE_EQ(w.MainTable->field("VALOR_TOTAL").asFloat(), total) << "the order's row";
        EXPECT_EQ(w.Q_Item_Pedido->recordCount(), 2);
        EXPECT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101)) << "the item back in the grid";
    });
    EXPECT_EQ(itens().rowCount(), 2);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860101").toInt(), 1);
}

} // namespace

namespace {

// Adding the bulletin's products to order 8601 of customer 8611 (its 8602 item removed first, so
// the bulletin's 8 kg of 8602 are missing from it; the bulletin's packs go to customer 8612).
class AdicionaItensBoletim : public test::Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        test::Semeia(banco(), "pedidos_refaturamento");
        executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860102");
        lista().origem = QStringLiteral("BO");
        lista().contextoBoletim = &contexto;
        contexto.carga.placaVeiculo = QStringLiteral("ABC1234");
    }
    void TearDown() override
    {
        if (lista_) lista().contextoBoletim = nullptr;
        Pedidos::TearDown();
    }
    // The button clicked `vezes` times in one opening of the order; the grid's rows after each.
    std::vector<int> adiciona(int vezes = 1)
    {
        std::vector<int> linhas;
        alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
            for (int i = 0; i < vezes; ++i) {
                ASSERT_TRUE(w.btnIncluirItemBoletim->isEnabled());
                w.btnIncluirItemBoletim->click();
                linhas.push_back(w.Q_Item_Pedido->recordCount());
            }
        });
        return linhas;
    }
    test::ContextoBoletimTeste contexto;
};

TEST_F(AdicionaItensBoletim, ReusaORomaneioPulaOQueOPedidoTemEOutroDestino)
{
    // An earlier re-invoicing order of the bulletin, not invoiced, on romaneio 861 (order 8602,
    // packs of 8603 only).
    orders::GravaBoletimPedidoRefaturado(banco(), 861, 8602, 8601);
    // The second click adds nothing: the product is in the order and nothing is left.
    EXPECT_EQ(adiciona(2), (std::vector<int>{2, 2})) << ui.texts().join("\n").toStdString();
    EXPECT_EQ(contexto.pedido.sequencialPedido.toInt(), 8601);
    const platform::Result p = banco().exec(QStringLiteral("SELECT fechado, sequencial_romaneio, ordem_carregamento, expedido"
                                                           " FROM tulva_ven.pedido WHERE sequencial_pedido = 8601"));
    EXPECT_EQ(p.value(0, 0).toInt(), 1);
    EXPECT_EQ(p.value(0, 1).toInt(), 861) << "the earlier order's romaneio";
    EXPECT_EQ(p.value(0, 2).toInt(), 0);
    EXPECT_EQ(p.value(0, 3).toInt(), 1) << "without traceability the order counts as shipped";
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado WHERE sequencial_pedido = 8601").toInt(), 1);
    // The 8 kg of 8602 at the source item's 20,00, shipped; the packs of 8612 not offered.
    const platform::Result i = banco().exec(QStringLiteral(
        "SELECT quantidade, valor_unitario, tipo_unidade_medida, modo_embarque, expedido, quantidade_expedido, quantidade_peso,"
        " quantidade_peso_bruto, trava_qtde_item_refaturado FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601"
        " AND sequencial_produto = 8602"));
    ASSERT_EQ(i.rowCount(), 1);
    EXPECT_EQ(i.value(0, 0).toDouble(), 8);
    EXPECT_EQ(i.value(0, 1).toDouble(), 20);
    EXPECT_EQ(i.value(0, 2).toString(), "P");
    EXPECT_EQ(i.value(0, 3).toString(), "B");
    EXPECT_EQ(i.value(0, 4).toInt(), 1);
    EXPECT_EQ(i.value(0, 5).toDouble(), 8);
    EXPECT_EQ(i.value(0, 6).toDouble(), 8);
    EXPECT_EQ(i.value(0, 7).toDouble(), 8);
    EXPECT_EQ(i.value(0, 8).toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 AND sequencial_produto = 8603").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 2);
}

TEST_F(AdicionaItensBoletim, RastreabilidadeSeparaDeNovo)
{
    executa("UPDATE tulva_ven.parametros SET rastreabilidade_refaturamento = 1 WHERE codigo_empresa = 1");
    executa("UPDATE tulva_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_item_pedido = 860701");
    adiciona();
    const platform::Result i = banco().exec(QStringLiteral(
        "SELECT modo_embarque, quantidade_expedido, quantidade_peso, trava_qtde_item_refaturado, quantidade FROM tulva_ven.item_pedido"
        " WHERE sequencial_pedido = 8601 AND sequencial_produto = 8602"));
    ASSERT_EQ(i.rowCount(), 1);
    EXPECT_EQ(i.value(0, 0).toString(), "L");
    EXPECT_EQ(i.value(0, 1).toDouble(), 0);
    EXPECT_EQ(i.value(0, 2).toDouble(), 0);
    EXPECT_EQ(i.value(0, 3).toInt(), 1);
    EXPECT_EQ(i.value(0, 4).toDouble(), 8);
    EXPECT_EQ(valor("SELECT expedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 0) << "picked again: not shipped";
}

} // namespace
