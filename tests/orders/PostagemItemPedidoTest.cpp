// The item's posting steps as tables: one refusal per refusing step over an item that passes
// everything, the step that refuses and the control it focuses, the order's increase left
// untouched by a refusal; and what the passing steps complete.
#include "orders/PostagemItemPedido.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tulva::orders;
using namespace Qt::StringLiterals;

namespace {

// A kilo-priced unit item of 10 at 12.50 on the order's table, every read passing.
struct Cenario {
    ContextoPostagemItem c;
    LeituraPostagemItem l;
    QVariantMap item, antigo;
    bool novo = true;
    Cenario()
    {
        c.tabelaPedido = 7;
        c.formulario = true;
        c.mediaQuantidade = 10;
        c.mediaPeso = 18;
        c.xPeso = 1.8;
        c.unidadeMedida = u"UN"_s;
        l.linhaLiberada = true;
        l.sequencialProduto = 501;
        l.pesoLiquido = 1.8;
        l.tipoMaterial = u"P"_s;
        l.quantidadeFator = 10;
        l.precoNaTabela = true;
        l.unidadeNasConversoes = true;
        l.situacaoGravada = u"A"_s;
        item = {{u"SEQUENCIAL_ITEM_PEDIDO"_s, 9001}, {u"CODIGO_PRODUTO"_s, 101}, {u"TIPO_UNIDADE_MEDIDA"_s, u"UN"_s},
                {u"MODO_EMBARQUE"_s, u"L"_s}, {u"QUANTIDADE"_s, 10}, {u"VALOR_UNITARIO"_s, 12.5},
                {u"VALOR_TOTAL"_s, 225.0}, {u"COMISSAO"_s, 2.0}};
    }
};

// Runs the steps; the name of the step that refused, or "" when the item passed.
QString refusingStep(PostagemItem& p, std::optional<tulva::frame::Recusa>& r)
{
    for (const EtapaPostagemItem& e : PassosPostagemItem())
        if ((r = e.passo(p))) return QString::fromLatin1(e.nome);
    return {};
}

TEST(PostagemItemPedido, StepsAreThirtyOneInTheirOrder)
{
    const auto& passos = PassosPostagemItem();
    ASSERT_EQ(passos.size(), 31u);
    EXPECT_STREQ(passos[3].nome, "LimiteItens");
    EXPECT_STREQ(passos[12].nome, "Credito");
    EXPECT_STREQ(passos[27].nome, "ItensPorNota");
    EXPECT_STREQ(passos[30].nome, "Completa");
}

TEST(PostagemItemPedido, EachRefusalStopsAtItsStepAndLeavesNoIncrease)
{
    struct Caso {
        const char* passo;
        std::function<void(Cenario&)> prepara;
        QString inicio;   // the message's beginning
        QString campo;    // the control to focus
    };
    const auto alterado = [](Cenario& s) {
        s.novo = false;
        s.antigo = s.item;
    };
    const std::vector<Caso> casos = {
        {"LimiteItens", [](Cenario& s) { s.c.limiteItensPedido = 3; s.l.itensGravados = 3; },
         u"Quantidade de itens maior"_s, {}},
        {"ModoEmbarqueComLotes", [&](Cenario& s) { alterado(s); s.item[u"MODO_EMBARQUE"_s] = u"B"_s; s.l.lotesDoItem = true; },
         u"Existe Expedição efetuada para este item!\nFaça o estorno"_s, {}},
        {"Quantidade", [](Cenario& s) { s.item[u"QUANTIDADE"_s] = 0; },
         u"Valor inválido para o campo quantidade.\nValor informado: 0"_s, {}},
        {"LinhaDoAgente", [](Cenario& s) { s.l.linhaLiberada = false; }, u"Este produto pertence a uma linha"_s, {}},
        {"ProdutoPorCodigo", [](Cenario& s) { s.l.pesoLiquido = 0; }, u"Produto sem Peso Líquido Cadastrado!"_s, {}},
        {"Credito", [](Cenario& s) {
             s.c.credito = [](double, QVariantMap&) {
                 return std::optional<tulva::frame::Recusa>(tulva::frame::Recusa{u"Limite de crédito excedido"_s});
             };
         }, u"Limite de crédito excedido"_s, {}},
        {"PrecoNaTabela", [](Cenario& s) { s.l.precoNaTabela = false; }, u"Este produto não pertence à esta tabela! "_s, {}},
        {"PrecoZerado", [](Cenario& s) { s.item[u"VALOR_UNITARIO"_s] = 0.00004; },
         u"O item está com o valor unitário zerado."_s, u"DBEdit3"_s},
        {"UnidadeFaturamento", [](Cenario& s) { s.item[u"UNIDADE_MEDIDA_FATURAMENTO"_s] = u"CX"_s; s.l.unidadeNasConversoes = false; },
         u"Unidade de Medida não permitida!"_s, {}},
        {"UnidadeCriterio", [](Cenario& s) { s.c.visualizaCriterioFat = 1; s.item[u"UNIDADE_MEDIDA_FATURAMENTO"_s] = u"UN"_s; },
         u"A unidade de medida do critério"_s, u"DBEdit6"_s},
        {"Expedicao", [&](Cenario& s) { alterado(s); s.c.expedidaItem = 12; },
         u"Este Item está Expedido."_s, {}},
        {"Comissao", [&](Cenario& s) { alterado(s); s.c.permiteVisualizarComissao = 1; s.c.modoAlteracaoComissao = 0;
                                       s.c.oldComissao = 3; },
         {}, {}},
        {"Agrupamento", [&](Cenario& s) { alterado(s); s.item[u"QUANTIDADE"_s] = 12; s.c.utilizaPedidoPlataforma = u"1"_s;
                                          s.c.pedidoPlataforma = 1; s.l.temDistribuicao = 2; s.l.temNota = 1; },
         u"Alteração não permitida! O Pedido já foi agrupado"_s, {}},
        {"Agrupamento", [&](Cenario& s) { alterado(s); s.item[u"QUANTIDADE"_s] = 12; s.c.utilizaPedidoPlataforma = u"1"_s;
                                          s.l.geradoPorAgrupamento = true; },
         u"Alteração não permitida! Este Pedido foi gerado"_s, {}},
        {"PedidoFaturado", [](Cenario& s) { s.l.situacaoGravada = u"F"_s; }, u"Alteração não permitida! O Pedido já foi faturado!"_s, {}},
        {"ItensPorNota", [](Cenario& s) { s.c.codigoPaisEmpresa = 5860; s.c.totalItensNota = 30; s.l.outrosItensGravados = 30; },
         u"Este pedido excedeu o total de 30 itens! Por favor, gere um novo pedido! "_s, {}},
        {"PedidoCompraCliente", [](Cenario& s) { s.c.exigeInfPedidoCompraXML = 1; },
         u"ATENÇÃO! É obrigatório informar o Item Pedido Cliente."_s, u"edtItemPedidoCliente"_s},
        {"PedidoCompraCliente", [](Cenario& s) { s.c.exigeInfPedidoCompraXML = 1; s.item[u"CODIGO_ITEM_PEDIDO_CLIENTE"_s] = 1; },
         u"ATENÇÃO! É obrigatório informar o Código Produto Cliente."_s, u"edtCodigoProdutoCliente"_s},
        {"QuantidadeAuxiliar", [](Cenario& s) { s.c.exigeInfQtdeAuxiliar = 1; s.item[u"MODO_EMBARQUE"_s] = u"B"_s; },
         u"ATENÇÃO! É obrigatório informar a Quantidade Auxiliar."_s, u"DBEdit10"_s},
    };
    for (const Caso& caso : casos) {
        Cenario s;
        caso.prepara(s);
        if (caso.passo == std::string("Comissao")) s.item[u"COMISSAO"_s] = 1.0; // lowered in mode 0
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        std::optional<tulva::frame::Recusa> r;
        EXPECT_EQ(refusingStep(p, r), QString::fromLatin1(caso.passo)) << caso.passo;
        ASSERT_TRUE(r) << caso.passo;
        if (!caso.inicio.isEmpty()) { EXPECT_TRUE(r->texto.startsWith(caso.inicio)) << caso.passo << ": " << r->texto.toStdString(); }
        EXPECT_EQ(r->campo, caso.campo) << caso.passo;
        // The whole run refuses too with no increase (a step after the credit one has already
        // measured it) and the item's typed quantity and value as they were; that the order's
        // total stays is the item window's refusal table on the database.
        PostagemItem todo{s.item, s.antigo, s.novo, s.c, s.l};
        EXPECT_TRUE(PostaItem(todo)) << caso.passo;
        EXPECT_DOUBLE_EQ(todo.delta, 0) << caso.passo;
        EXPECT_EQ(todo.v("QUANTIDADE"), s.item.value(u"QUANTIDADE"_s)) << caso.passo;
        EXPECT_EQ(todo.v("VALOR_TOTAL"), s.item.value(u"VALOR_TOTAL"_s)) << caso.passo;
    }
}

TEST(PostagemItemPedido, LimitsApplyToNewRowsAndOtherCountries)
{
    struct Caso {
        bool novo;
        int limite, gravados;
        double pais;
        int porNota, outros;
        bool passa;
    } const casos[] = {
        {true, 10, 9, 0, 0, 0, true},      // the tenth of ten passes
        {true, 10, 10, 0, 0, 0, false},    // the eleventh is refused
        {false, 3, 3, 0, 0, 0, true},      // a change is never counted
        {true, 0, 50, 0, 0, 0, true},      // 0: no limit
        {true, 0, 0, 5860, 30, 29, true},  // the thirtieth item of a note
        {true, 0, 0, 5860, 30, 30, false}, // the thirty-first
        {true, 0, 0, 1058, 30, 30, true},  // another country ignores it
    };
    for (const Caso& k : casos) {
        Cenario s;
        s.novo = k.novo;
        if (!k.novo) s.antigo = s.item;
        s.c.limiteItensPedido = k.limite;
        s.l.itensGravados = k.gravados;
        s.c.codigoPaisEmpresa = k.pais;
        s.c.totalItensNota = k.porNota;
        s.l.outrosItensGravados = k.outros;
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        EXPECT_EQ(!PostaItem(p), k.passa) << k.limite << "/" << k.gravados << " " << k.porNota << "/" << k.outros;
    }
}

TEST(PostagemItemPedido, PassingStepsCompleteTheRow)
{
    {   // a new unit item on the order's own table, a price of five decimals, manual expedition
        Cenario s;
        s.item[u"SEQUENCIAL_TABELA_PRECO"_s] = 7;
        s.item[u"VALOR_UNITARIO"_s] = 12.34567;
        s.item[u"MODO_EMBARQUE"_s] = u"B"_s;
        s.item[u"CODIGO_PRODUTO_FATURAMENTO"_s] = 102;
        s.l.sequencialProdutoFaturamento = 502;
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        ASSERT_FALSE(PostaItem(p));
        EXPECT_TRUE(p.item.value(u"SEQUENCIAL_TABELA_PRECO"_s).isNull());
        EXPECT_EQ(p.tabela.toInt(), 7);
        EXPECT_DOUBLE_EQ(p.n("VALOR_UNITARIO"), 12.3456);
        EXPECT_EQ(p.n("EXPEDIDO_ITEM"), 1);
        EXPECT_EQ(p.n("SEQUENCIAL_PRODUTO"), 501);
        EXPECT_EQ(p.n("SEQUENCIAL_PRODUTO_FATURAMENTO"), 502);
        EXPECT_EQ(p.s("TIPO_UNIDADE_MEDIDA"), u"U"_s);
        EXPECT_EQ(p.n("QUANTIDADE_ITEM"), 10);
        EXPECT_EQ(p.n("PESO_ITEM"), 18);
        EXPECT_DOUBLE_EQ(p.delta, 225.0);
        EXPECT_TRUE(p.limpaFlagCredito);
    }
    {   // a changed kilo item going down: no credit check, a negative increase; a higher FIFO
        // price wins over the cut one; the stored shipment comes back column by column
        Cenario s;
        s.novo = false;
        s.item[u"TIPO_UNIDADE_MEDIDA"_s] = u"KG"_s;
        s.item[u"QUANTIDADE"_s] = 40;
        s.antigo = s.item;
        s.antigo[u"QUANTIDADE"_s] = 50;
        s.antigo[u"VALOR_TOTAL"_s] = 300.0;
        s.item[u"VALOR_TOTAL"_s] = 250.0;
        s.c.quantidadeAbertura = 50;
        s.l.itemGravadoComLotes = true;
        s.l.expedidoGravado = 0;
        s.l.quantidadeExpedidoGravado = 3;
        s.l.quantidadePesoGravado = 30.5;
        bool creditoChamado = false;
        s.c.credito = [&](double, QVariantMap&) {
            creditoChamado = true;
            return std::optional<tulva::frame::Recusa>();
        };
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        ASSERT_FALSE(PostaItem(p));
        EXPECT_FALSE(creditoChamado);
        EXPECT_DOUBLE_EQ(p.delta, -50.0);
        EXPECT_EQ(p.n("QUANTIDADE_EXPEDIDO"), 3);
        EXPECT_DOUBLE_EQ(p.n("QUANTIDADE_PESO"), 30.5);
        EXPECT_EQ(p.n("EXPEDIDO_ITEM"), 0);
        EXPECT_EQ(p.s("TIPO_UNIDADE_MEDIDA"), u"P"_s);
        EXPECT_DOUBLE_EQ(p.n("PESO_MEDIO_ESTOQUE"), 1.8);
        EXPECT_EQ(p.n("QUANTIDADE_ITEM"), 10); // MediaQuantidade
        EXPECT_EQ(p.n("PESO_ITEM"), 40);
    }
    {   // a service material without net weight passes
        Cenario s;
        s.l.pesoLiquido = 0;
        s.l.tipoMaterial = u"S"_s;
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        EXPECT_FALSE(PostaItem(p));
    }
}

// The detail's kept product (old_sequencial_produto): taken from the row while none is kept,
// kept as it is otherwise, also when a later step refuses.
TEST(PostagemItemPedido, TheKeptProductIsTakenOnlyWhileNoneIsKept)
{
    struct Caso {
        double guardado;
        QVariant produto; // the row's SEQUENCIAL_PRODUTO
        bool recusa;      // a later step refuses
        double esperado;
    } const casos[] = {
        {0, 8603, false, 8603},    // a new item: the product it was posted with
        {8601, 8603, false, 8601}, // the product the item window opened with stays
        {0, QVariant(), false, 0}, // nothing to keep
        {0, 8603, true, 8603},     // kept before the refusal of the later step
    };
    for (const Caso& k : casos) {
        Cenario s;
        s.item[u"SEQUENCIAL_PRODUTO"_s] = k.produto;
        if (k.recusa) s.l.precoNaTabela = false;
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        p.produtoAnterior = k.guardado;
        EXPECT_EQ(static_cast<bool>(PostaItem(p)), k.recusa);
        EXPECT_DOUBLE_EQ(p.produtoAnterior, k.esperado) << k.guardado << " " << k.produto.toString().toStdString();
    }
}

// The grouping check of a changed item: a platform order is refused only while its groupings
// count exactly one live note (TEM_NOTA 1, a grouping without a note counting once); another
// order only when a grouping made it. Only the billing criterion's values, the product and the
// quantity count as a change, and the unit price only while the window shows the criterion.
TEST(PostagemItemPedido, GroupedOrdersByTheirDistributionsAndNotes)
{
    const QString agrupado = u"Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!"_s;
    const QString gerado = u"Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário Desfazer o "
                           u"Agrupamento para efetuar a alteração!"_s;
    struct Caso {
        const char* nome;
        int plataforma, distribuicao, nota;
        bool geradoPorAgrupamento;
        const char* campo;  // what changed
        int criterio;       // vVisualizaCriterioFat
        const char* ajuste; // utiliza_pedido_plataforma
        bool novo;
        QString mensagem;   // empty: passes
    };
    const std::vector<Caso> casos = {
        {"one live note", 1, 2, 1, false, "QUANTIDADE", 0, "1", false, agrupado},
        {"no live note", 1, 2, 0, false, "QUANTIDADE", 0, "1", false, {}},
        {"two live notes", 1, 2, 2, false, "QUANTIDADE", 0, "1", false, {}},
        {"a note without a distribution", 1, 0, 1, false, "QUANTIDADE", 0, "1", false, {}},
        {"a platform order made by a grouping", 1, 0, 0, true, "QUANTIDADE", 0, "1", false, {}},
        {"another order made by a grouping", 0, 2, 1, true, "QUANTIDADE", 0, "1", false, gerado},
        {"another order, not grouped", 0, 2, 1, false, "QUANTIDADE", 0, "1", false, {}},
        {"the product", 1, 2, 1, false, "CODIGO_PRODUTO", 0, "1", false, agrupado},
        {"the billing product", 1, 2, 1, false, "SEQUENCIAL_PRODUTO_FATURAMENTO", 0, "1", false, agrupado},
        {"the billing unit", 1, 2, 1, false, "UNIDADE_MEDIDA_FATURAMENTO", 0, "1", false, agrupado},
        {"the billing quantity", 1, 2, 1, false, "QUANTIDADE_FATURAMENTO", 0, "1", false, agrupado},
        {"the billing price", 1, 2, 1, false, "VALOR_UNITARIO_FATURAMENTO", 0, "1", false, agrupado},
        {"the unit price, criterion hidden", 1, 2, 1, false, "VALOR_UNITARIO", 0, "1", false, {}},
        {"the unit price, criterion shown", 1, 2, 1, false, "VALOR_UNITARIO", 1, "1", false, agrupado},
        {"the note only", 1, 2, 1, false, "OBSERVACAO", 0, "1", false, {}},
        {"platform orders not in use", 1, 2, 1, false, "QUANTIDADE", 0, "0", false, {}},
        {"a new item", 1, 2, 1, false, "QUANTIDADE", 0, "1", true, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Cenario s;
        s.novo = k.novo;
        s.item[u"SEQUENCIAL_PRODUTO"_s] = 501; // as stored: the product its code reads
        if (!k.novo) s.antigo = s.item;
        const QString campo = QString::fromLatin1(k.campo);
        // The billing unit stays among the product's conversions and apart from the item's unit.
        s.item[campo] = campo == u"UNIDADE_MEDIDA_FATURAMENTO" ? QVariant(u"CX"_s)
                        : campo == u"OBSERVACAO"               ? QVariant(u"OUTRA"_s)
                        : campo == u"VALOR_UNITARIO"           ? QVariant(13.0)
                                                               : QVariant(12);
        if (campo == u"CODIGO_PRODUTO") s.l.sequencialProduto = 502;
        // The billing product is the one its code reads.
        if (campo == u"SEQUENCIAL_PRODUTO_FATURAMENTO") {
            s.item[u"CODIGO_PRODUTO_FATURAMENTO"_s] = 102;
            s.l.sequencialProdutoFaturamento = 12;
        }
        s.c.pedidoPlataforma = k.plataforma;
        s.l.temDistribuicao = k.distribuicao;
        s.l.temNota = k.nota;
        s.l.geradoPorAgrupamento = k.geradoPorAgrupamento;
        s.c.visualizaCriterioFat = k.criterio;
        s.c.utilizaPedidoPlataforma = QString::fromLatin1(k.ajuste);
        PostagemItem p{s.item, s.antigo, s.novo, s.c, s.l};
        std::optional<tulva::frame::Recusa> r;
        const QString passo = refusingStep(p, r);
        if (k.mensagem.isEmpty()) {
            EXPECT_EQ(passo, QString()) << (r ? r->texto.toStdString() : std::string());
        } else {
            EXPECT_EQ(passo, u"Agrupamento"_s);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->texto, k.mensagem);
            EXPECT_EQ(r->tipo, QMessageBox::Critical);
            EXPECT_EQ(r->campo, QString()) << "no focus of its own";
        }
    }
}

TEST(PostagemItemPedido, KiloItemsArePricedByTheAverageNumber)
{
    ContextoPostagemItem c;
    c.media = 1234;
    EXPECT_DOUBLE_EQ(BaseFatorItem({{u"TIPO_UNIDADE_MEDIDA"_s, u"KG"_s}, {u"QUANTIDADE"_s, 5}}, c), 1234);
    EXPECT_DOUBLE_EQ(BaseFatorItem({{u"TIPO_UNIDADE_MEDIDA"_s, u"P"_s}, {u"QUANTIDADE"_s, 5}}, c), 1234);
    EXPECT_DOUBLE_EQ(BaseFatorItem({{u"TIPO_UNIDADE_MEDIDA"_s, u"UN"_s}, {u"QUANTIDADE"_s, 5}}, c), 5);
}

} // namespace
