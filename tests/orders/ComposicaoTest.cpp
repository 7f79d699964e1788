// The composition of an order item in bulletin mode through the order detail (seeds `pedidos`,
// `pedidos_refaturamento`): the item replaced by its product's three components, a product
// without components, an insert refused by the database leaving the item and the total, the unit
// kind of the bulletin products' current row; adding the bulletin's products: a reused romaneio,
// skipped products, another destination, traceability, a credit refusal half-way and a refused
// romaneio undoing the order.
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

// The bulletin products read (customer 8611's row of bulletin 8601: 8 kg of 8602 from the
// kilo item 860701): the components take that row's unit kind, not the replaced box item's.
TEST_F(Composicao, TipoDeUnidadeVemDoProdutoAtualDoBoletim)
{
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        platform::Query& bo = *w.Q_boletim_ocorrencia_dev_item;
        bo.close();
        bo.bind("ID_BOLETIM_OCORRENCIA_DEV", 8601).bind("CLIENTE_REFATURAMENTO", 8611).open();
        ASSERT_EQ(bo.recordCount(), 1);
        ASSERT_EQ(bo.field("TIPO_UNIDADE_MEDIDA").asString(), "P");
        ASSERT_TRUE(w.Q_Item_Pedido->locate("SEQUENCIAL_ITEM_PEDIDO", 860101));
        w.b_Composicao->click();
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("\n").toStdString();
    });
    const platform::Result r = banco().exec(QStringLiteral(
        "SELECT sequencial_produto, tipo_unidade_medida FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601"
        " AND sequencial_item_pedido <> 860102 ORDER BY sequencial_produto"));
    ASSERT_EQ(r.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.value(i, 0).toInt(), 8602 + i);
        EXPECT_EQ(r.value(i, 1).toString(), "P");
    }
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
                ASSERT_TRUE(w.B_AdicionaItens->isEnabled());
                w.B_AdicionaItens->click();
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

// A credit refusal half-way: the bulletin also offers customer 8611 1.000 packs of 8603 from the
// item 860201 at its 5,50 (5.500,00, beyond the 2.000,00 or so the limit leaves) and 10 kg of 8604
// with no source item (at 0, so no credit check of its own). The 8 kg of
// 8602 (first by product) stay, 8603 is refused with the limit's warning and 8604 waits; the
// order is still marked shipped and the grid and weight are read again before the warning.
TEST_F(AdicionaItensBoletim, RecusaDeCreditoParaOsProdutosSeguintesEMarcaOPedidoExpedido)
{
    executa("INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido,"
            " sequencial_produto, peso, quantidade, valor_unitario, codigo_unidade_medida, codigo_motivo_devolucao_venda,"
            " cliente_destino_refaturamento) VALUES (8601, 8607, 860201, 8603, 500, 1000, 5.5, 'PC', 861, NULL),"
            " (8601, 8607, NULL, 8604, 10, 10, 5, 'KG', 861, NULL)");
    // The customer's open orders come to about 4.755,00.
    executa("UPDATE tulva_fin.cliente SET limite_credito = 6800, bloqueio_limite = 1 WHERE codigo_cliente = 8611");
    executa("UPDATE tulva_ven.categoria_pedido SET bloqueio_por_limite = 1 WHERE sequencial_categoria_pedido = 861");
    ASSERT_EQ(valor("SELECT expedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 0);
    int linhas = 0;
    double peso = 0;
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        ASSERT_TRUE(w.B_AdicionaItens->isEnabled());
        w.B_AdicionaItens->click();
        EXPECT_EQ(ultima(), "Valor do Pedido Ultrapassou o limite de Crédito do Cliente !");
        linhas = w.Q_Item_Pedido->recordCount();
        peso = w.Q_Peso->field("PESO_BRUTO").asFloat();
    });
    EXPECT_EQ(linhas, 2) << "the grid read again with the product added";
    EXPECT_DOUBLE_EQ(peso, 25 + 8) << "the weight read again: 10 boxes of 2,5 kg and the 8 kg";
    const platform::Result r = banco().exec(QStringLiteral(
        "SELECT sequencial_produto, quantidade FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601 ORDER BY sequencial_produto"));
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 0).toInt(), 8601);
    EXPECT_EQ(r.value(1, 0).toInt(), 8602);
    EXPECT_EQ(r.value(1, 1).toDouble(), 8) << "the product before the refusal stays";
    EXPECT_EQ(valor("SELECT expedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 1)
        << "without traceability the order counts as shipped also after a refusal";
}

// The romaneio refused by the database: "Não foi possível incluir o pedido. " with its text, and
// the order undone: no romaneio, link or order left, the bulletin's pending mark cleared, no
// product added.
TEST_F(AdicionaItensBoletim, RomaneioRecusadoDesfazOPedidoENaoDeixaNada)
{
    executa("ROLLBACK");
    const test::GatilhoRecusa recusa(banco(), QStringLiteral("recusa_romaneio_teste"), QStringLiteral("INSERT"),
                                     QStringLiteral("tulva_ven.romaneio"), QStringLiteral("romaneio recusado"),
                                     QStringLiteral("tulva.recusa_romaneio"));
    executa("BEGIN");
    test::Semeia(banco(), {"empresa", "empresa_permitida", "pedidos", "pedidos_refaturamento"});
    executa("DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 860102");
    executa("SELECT set_config('tulva.recusa_romaneio', '1', true)");
    const int romaneios = valor("SELECT count(*) FROM tulva_ven.romaneio").toInt();

    int linhas = -1;
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.B_AdicionaItens->click();
        ASSERT_FALSE(ui.texts().isEmpty());
        const QString texto = ui.texts().last();
        EXPECT_TRUE(texto.startsWith("Não foi possível incluir o pedido. \r")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("romaneio recusado")) << texto.toStdString();
        linhas = w.Q_Item_Pedido->recordCount();
    });
    EXPECT_EQ(linhas, 1) << "no bulletin product added";
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.romaneio").toInt(), romaneios);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.boletim_pedido_refaturado").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 0);
    EXPECT_EQ(contexto.pendenciasCopiadas, 1) << "the bulletin's pending mark given back";
    EXPECT_EQ(contexto.pendencia.pendenteRefaturamento.toInt(), 0);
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
