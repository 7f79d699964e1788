// The item prices as tables, without a database: the post's price rules over price lines, the
// proposed price with its label and quantities, when the item form proposes it, the per-item
// table's checks and the discounts tab.
#include "orders/prices/DescontosPedido.h"
#include "orders/prices/RegrasPrecoItem.h"

#include <gtest/gtest.h>

using namespace tulva::orders;

namespace {

// A line with the sale released; a case sets what it needs.
LinhaPreco Linha(LinhaPreco l)
{
    // Set on the function's own copy after the caller's fields, so a row built through here passes
    // the release check whatever it asked for. The row that needs an unreleased sale builds its
    // LinhaPreco directly.
    l.VENDA_LIBERADA = 1;
    return l;
}

// Flattens the decided values into one string in list order, keeping a field that occurs twice.
// Comparing it therefore also checks the order of the writes and any repeated write, for example
// "VALOR_UNITARIO_TABELA=9 VALOR_UNITARIO_TABELA=9".
QString Valores(const DecisaoPrecoItem& d)
{
    QStringList v;
    for (const auto& [campo, valor] : d.valores) v << campo + u'=' + valor.toString();
    return v.join(u' ');
}

TEST(RegrasPrecoItem, PriceRulesOverPriceLines)
{
    // The common starting point: the form is open and price tables are in use. Each situation
    // below copies it and changes one field, so a different outcome for the same line comes from
    // that field alone.
    const SituacaoPrecoItem tabela{.codigoProduto = u"8601"_qs, .formulario = true, .utilizaTabelaPreco = true};
    SituacaoPrecoItem acordo = tabela;
    acordo.condicaoDescontoAcrescer = 1;
    SituacaoPrecoItem campanha = tabela;
    campanha.campanha = 7;
    SituacaoPrecoItem abaixo = tabela;
    abaixo.itemPedidoAbaixoTabela = 1;
    SituacaoPrecoItem semTabela = tabela;
    semTabela.utilizaTabelaPreco = false;
    // A line with a base table: from PRECO_BASE 20 upwards the price passes at once. Below 20 the
    // released price decides if there is one; otherwise the promotion and then the table price of
    // 19 must both be met.
    const LinhaPreco base = Linha({.PRECO_MINIMO = 10, .PRECO_MINIMO_TABELA = 9, .PRECO_TABELA = 19, .TABELA_PRECO_BASE = 7,
                                   .PRECO_BASE = 20, .PESO_MINIMO_NEGOCIADO = 50, .SEQUENCIAL_PRODUTO_BASE = 1,
                                   .NUMERO_TABELA_BASE = 86});
    // Copies base on each call, so a promotion or released price set for one row does not leak
    // into the next. A 0 stands for no such price: with both at 0, 19.00009 is held only against
    // the table price.
    const auto comPromocao = [&](double promocao, double liberado) {
        LinhaPreco l = base;
        l.PRECO_PROMOCAO = promocao;
        l.PRECO_LIBERADO = liberado;
        return l;
    };
    // Prices just under a limit show how the fifth decimal counts. Below the base price, 14.99999
    // against a released 15 is refused, so it is not rounded up to 15.0000; 8.99999 against a
    // released 9 under an agreement behaves the same. Against a plain minimum the value is rounded
    // to four decimals, and 9.99994 is still refused because it becomes 9.9999, under 10.
    const struct {
        const char* caso;
        LinhaPreco linha;
        SituacaoPrecoItem situacao;
        // The typed unit price; the loop puts it into a copy of the row's situation, so several
        // rows can share one situation with different prices.
        double vu;
        const char* recusa; // empty: passes
        // The control that gets the focus on a refusal. It depends on the rule: DBEdit3 for the
        // minimum and agreement limits, DBEdit2 for the campaign and the unreleased sale,
        // Codigo_Produto for a product missing from the base table.
        const char* foco;
        // The expected writes in order. With a base table PESO_MINIMO_NEGOCIADO comes first,
        // without one VALOR_UNITARIO_TABELA does, so reordering the writes in the rules fails
        // these rows even when the values stay the same.
        const char* valores;
    } casos[] = {
        // 9,87659 is 9,8765 against an agreement, 9,8766 against a minimum.
        {"acordo 9,8766", Linha({.PRECO_ACORDO = 9.8766}), acordo, 9.87659, "Valor unitário não pode ser menor que 9,8766 !", "DBEdit3", ""},
        {"mínimo 9,8766", Linha({.PRECO_MINIMO = 9.8766, .PRECO_MINIMO_TABELA = 9.5}), tabela, 9.87659, "", "",
         "VALOR_UNITARIO_TABELA=9.5 PESO_MINIMO_NEGOCIADO=0 VALOR_UNITARIO_MINIMO=9.8766"},
        {"no acordo", Linha({.PRECO_ACORDO = 9.8766}), acordo, 9.8766, "", "", ""},
        {"no mínimo", Linha({.PRECO_MINIMO = 10}), tabela, 10, "", "", "VALOR_UNITARIO_TABELA=0 PESO_MINIMO_NEGOCIADO=0 VALOR_UNITARIO_MINIMO=10"},
        {"abaixo do mínimo", Linha({.PRECO_MINIMO = 10}), tabela, 9.99994, "Valor unitário não pode ser menor que 10,0000 !", "DBEdit3", ""},
        {"liberado sob acordo", Linha({.PRECO_LIBERADO = 9, .PRECO_ACORDO = 12, .PESO_MINIMO_NEGOCIADO = 50}), acordo, 9, "", "",
         "PESO_MINIMO_NEGOCIADO=50"},
        {"abaixo do liberado sob acordo", Linha({.PRECO_LIBERADO = 9, .PRECO_ACORDO = 12}), acordo, 8.99999,
         "Valor unitário não pode ser menor que 9,0000 !", "DBEdit3", ""},
        // A campaign item is bound by its campaign price only.
        {"campanha abaixo de tudo", Linha({.PRECO_FIFO = 8, .PRECO_MINIMO = 20, .PRECO_TABELA = 25, .PRECO_ACORDO = 30}), campanha, 8, "",
         "", "VALOR_UNITARIO_TABELA=0 PESO_MINIMO_NEGOCIADO=0 VALOR_UNITARIO_MINIMO=20"},
        {"abaixo da campanha", Linha({.PRECO_FIFO = 8}), campanha, 7.99994,
         "Valor unitário não pode ser menor que o valor cadastrado na Campanha Fifo (R$ 8,0000 ) !", "DBEdit2", ""},
        {"venda não liberada", LinhaPreco{.PRECO_MINIMO = 1}, tabela, 50, "Este produto não está liberado na tabela de preço ! ", "DBEdit2", ""},
        // A base table without the product refuses whatever the price.
        {"fora da tabela base", Linha({.TABELA_PRECO_BASE = 7, .NUMERO_TABELA_BASE = 86}), tabela, 1000,
         "O Produto 8601 não está informado na Tabela Base 86 .Verifique!", "Codigo_Produto", ""},
        {"acima da base", base, tabela, 20, "", "", "PESO_MINIMO_NEGOCIADO=50 VALOR_UNITARIO_TABELA=9 VALOR_UNITARIO_MINIMO=10"},
        {"abaixo da base, promoção", comPromocao(18, 0), tabela, 17.99994, "Valor unitário não pode ser menor que 18,0000 !", "DBEdit3", ""},
        {"abaixo da base, na promoção, abaixo da tabela", comPromocao(18, 0), tabela, 18, "Valor unitário não pode ser menor que 19,0000 !",
         "DBEdit3", ""},
        {"abaixo da base, na tabela", comPromocao(0, 0), tabela, 19.00009, "", "", "PESO_MINIMO_NEGOCIADO=50 VALOR_UNITARIO_TABELA=9 VALOR_UNITARIO_MINIMO=10"},
        {"abaixo da base, liberado", comPromocao(18, 15), tabela, 14.99999, "Valor unitário não pode ser menor que 15,0000 !", "DBEdit3", ""},
        {"abaixo da base, no liberado", comPromocao(18, 15), tabela, 15, "", "",
         "PESO_MINIMO_NEGOCIADO=50 VALOR_UNITARIO_TABELA=9 VALOR_UNITARIO_MINIMO=10"},
        // Below the table allowed: no check, the table value still stored.
        {"abaixo da tabela permitido", Linha({.PRECO_MINIMO = 10, .PRECO_MINIMO_TABELA = 9}), abaixo, 1, "", "", "VALOR_UNITARIO_TABELA=9"},
        {"sem tabelas", Linha({.PRECO_MINIMO = 10}), semTabela, 1, "", "", ""},
    };
    for (const auto& k : casos) {
        SituacaoPrecoItem s = k.situacao;
        s.valorUnitario = k.vu;
        const DecisaoPrecoItem d = RegrasPrecoItem(k.linha, s);
        // A missing refusal is turned into an empty string, which Qt treats as equal to the row's
        // "". One comparison thus covers both an unexpected refusal and a wrong text.
        EXPECT_EQ(d.recusa ? d.recusa->texto : QString(), QString::fromUtf8(k.recusa)) << k.caso;
        EXPECT_EQ(d.recusa ? d.recusa->campo : QString(), QString::fromUtf8(k.foco)) << k.caso;
        // The values are compared only when the price passes. The empty text in a refused row's
        // last column is therefore not a statement that the decision holds no values.
        if (!d.recusa) { EXPECT_EQ(Valores(d), QString::fromUtf8(k.valores)) << k.caso; }
    }
}

TEST(RegrasPrecoItem, CampaignRefusalClearsAndTheMaximumIsCheckedOnTablesOnly)
{
    // The price of 5 is below the campaign price of 6 used in the next calls, so all three are
    // refused and only the reaction to the refusal varies.
    SituacaoPrecoItem s{.valorUnitario = 5, .codigoProduto = u"8601"_qs, .campanha = 7, .formulario = true, .utilizaTabelaPreco = true};
    DecisaoPrecoItem d = RegrasPrecoItem(Linha({.PRECO_FIFO = 6}), s);
    // Ends the test here if nothing was refused, because the checks further down read the field of
    // the same refusal directly.
    ASSERT_TRUE(d.recusa);
    // The refusal names the quantity as well as the price for clearing, in this order.
    EXPECT_EQ(d.limpa, (std::vector<QString>{u"QUANTIDADE"_qs, u"VALOR_UNITARIO"_qs}));
    s.novo = true;
    // On a new item the focus goes back to the product, whereas the campaign refusal of an item
    // that is not new focuses DBEdit2.
    EXPECT_EQ(RegrasPrecoItem(Linha({.PRECO_FIFO = 6}), s).recusa->campo, u"Codigo_Produto");
    // Without the form no control is focused.
    s.formulario = false;
    EXPECT_EQ(RegrasPrecoItem(Linha({.PRECO_FIFO = 6}), s).recusa->campo, QString());

    // Assigning a whole new situation also resets campanha, novo and formulario to their defaults,
    // so the campaign branch no longer applies and the table branch runs.
    s = {.valorUnitario = 12.34567, .codigoProduto = u"8601"_qs, .utilizaTabelaPreco = true};
    d = RegrasPrecoItem(Linha({.PRECO_MINIMO = 10, .PRECO_LIBERADO = 11.00005, .PRECO_MAXIMO = 12.00004}), s);
    ASSERT_TRUE(d.checaMaximo);
    // The three numbers for the maximum check come in a fixed order: typed price, released price,
    // maximum. They are brought to four decimals on the way: 12.34567 gives 12.3457, 11.00005
    // gives 11 and 12.00004 gives 12.
    EXPECT_DOUBLE_EQ(d.maximo[0], 12.3457);
    EXPECT_DOUBLE_EQ(d.maximo[1], 11);
    EXPECT_DOUBLE_EQ(d.maximo[2], 12);
    // Without a campaign there is no campaign price to hand on, and the optional stays empty
    // instead of holding 0.
    EXPECT_FALSE(d.fifo);
    // Only this field changes, and it moves the same price from the table branch to the agreement
    // branch, which asks for no maximum check.
    s.condicaoDescontoAcrescer = 1;
    EXPECT_FALSE(RegrasPrecoItem(Linha({.PRECO_MINIMO = 10}), s).checaMaximo);
    // The campaign's price goes on to the later steps.
    s = {.valorUnitario = 9, .codigoProduto = u"8601"_qs, .campanha = 7};
    // The price of 9 is above the campaign's 8 and passes; what is handed on is the campaign
    // price, not the typed one.
    EXPECT_DOUBLE_EQ(RegrasPrecoItem(Linha({.PRECO_FIFO = 8}), s).fifo, 8);
}

TEST(RegrasPrecoItem, CommissionTableValueAfterEveryBranch)
{
    // The typed price of 11 used below clears both the minimum of 10 and the agreement of 5. No
    // row is refused, and the rows differ only in what gets stored.
    const LinhaPreco l = Linha({.PRECO_MINIMO = 10, .PRECO_MINIMO_TABELA = 9, .PRECO_ACORDO = 5});
    const struct {
        const char* caso;
        double acrescer;
        int abaixo;
        bool tabelas;
        const char* composicao;
        // Chooses the source of the commission's table value when the composition is "O": false
        // takes the line's PRECO_MINIMO_TABELA, here 9, and true takes valorUnitarioTabela, here
        // 31.
        bool config;
        // The commission step appends its value after those of the branch and does not replace an
        // earlier entry. In the table row VALOR_UNITARIO_TABELA appears first as 9 and then as 31,
        // so writing the list in order ends at 31.
        const char* valores;
    } casos[] = {
        {"acordo sem O: a tabela fica", 1, 0, true, "P", false, ""},
        {"acordo com O", 1, 0, true, "O", false, "VALOR_UNITARIO_TABELA=9"},
        {"acordo com O e T", 1, 0, true, "O", true, "VALOR_UNITARIO_TABELA=31"},
        {"tabela com O e T", 0, 0, true, "O", true,
         "VALOR_UNITARIO_TABELA=9 PESO_MINIMO_NEGOCIADO=0 VALOR_UNITARIO_MINIMO=10 VALOR_UNITARIO_TABELA=31"},
        {"abaixo com O", 0, 1, true, "O", false, "VALOR_UNITARIO_TABELA=9 VALOR_UNITARIO_TABELA=9"},
        {"sem tabelas com O", 0, 0, false, "O", true, "VALOR_UNITARIO_TABELA=31"},
    };
    for (const auto& k : casos) {
        SituacaoPrecoItem s{.valorUnitario = 11, .codigoProduto = u"8601"_qs, .itemPedidoAbaixoTabela = k.abaixo,
                            .condicaoDescontoAcrescer = k.acrescer, .utilizaTabelaPreco = k.tabelas,
                            .composicaoComissao = QString::fromLatin1(k.composicao), .valorTabelaConfig = k.config,
                            .valorUnitarioTabela = 31};
        const DecisaoPrecoItem d = RegrasPrecoItem(l, s);
        // Guards the comparison below: a refusal would otherwise show up only as a puzzling
        // difference in the values.
        EXPECT_FALSE(d.recusa) << k.caso;
        EXPECT_EQ(Valores(d), QString::fromUtf8(k.valores)) << k.caso;
    }
}

TEST(RegrasPrecoItem, ProposedPriceAndItsLabel)
{
    // The rows pin the precedence: released, then agreement, then promotion, then minimum, then
    // table. A released 27 wins over an agreement of 31.93, and that agreement wins over a
    // promotion of 30 although it is dearer. The lines skip Linha, so a price is proposed even
    // while the sale is not released.
    const struct {
        const char* caso;
        LinhaPreco linha;
        double preco;
        const char* rotulo;
        // The table price shown beside the proposal: PRECO_MINIMO_TABELA when there is one,
        // otherwise PRECO_TABELA. In the first row it is 26 and not 31. It is rounded to four
        // decimals like the proposed price, so 9.99996 becomes 10.
        double precoTabela;
    } casos[] = {
        {"liberado com acordo", {.PRECO_MINIMO = 27, .PRECO_MINIMO_TABELA = 26, .PRECO_TABELA = 31, .PRECO_LIBERADO = 27, .PRECO_ACORDO = 31.93}, 27,
         "(*Preço Liberado*) - Valor Tabela: 26,0000", 26},
        {"promoção com acordo", {.PRECO_MINIMO = 26, .PRECO_MINIMO_TABELA = 26, .PRECO_TABELA = 31, .PRECO_ACORDO = 31.93, .PRECO_PROMOCAO = 30}, 31.93,
         "(*Acordo Comercial sobre Preço Tabela*) - Valor Tabela: 26,0000", 26},
        {"promoção", {.PRECO_TABELA = 1234.5, .PRECO_PROMOCAO = 1200}, 1200, "(*Preço Promocional*) - Valor Tabela: 1.234,5000", 1234.5},
        {"tabela 10,12344", {.PRECO_TABELA = 10.12344}, 10.1234, "", 10.1234},
        {"tabela 10,12346", {.PRECO_TABELA = 10.12346}, 10.1235, "", 10.1235},
        {"mínimo antes da tabela", {.PRECO_MINIMO = 9.99996, .PRECO_MINIMO_TABELA = 9.99996, .PRECO_TABELA = 12}, 10, "", 10},
    };
    for (const auto& k : casos) {
        const PrecoProposto p = EscolhePrecoItem(k.linha);
        EXPECT_DOUBLE_EQ(p.preco, k.preco) << k.caso;
        EXPECT_EQ(p.rotulo, QString::fromUtf8(k.rotulo)) << k.caso;
        EXPECT_DOUBLE_EQ(p.precoTabela, k.precoTabela) << k.caso;
    }
    // The flag is set by the released price alone, with no other price on the line.
    EXPECT_TRUE(EscolhePrecoItem({.PRECO_LIBERADO = 1}).liberado);
}

TEST(RegrasPrecoItem, QuantitiesTheProposalPrices)
{
    // Outside a mix the weight is the quantity itself for unit "P" and quantity times average for
    // "U": 12 times 2.5 gives 30. An average of 0 leaves the 12 unmultiplied, so the weight does
    // not fall to 0. In a mix the weight is 0 and the larger of total and forecast is used: 800
    // and 1000 give 1000.
    const struct {
        const char* caso;
        bool mix;
        double total, prevista;
        const char* unidade;
        double quantidade, media, peso, qtdPrevista;
    } casos[] = {
        {"12 unidades a 2,5", false, 0, 0, "U", 12, 2.5, 30, 0},
        {"quilos", false, 0, 0, "P", 7.5, 2.5, 7.5, 0},
        {"média ausente", false, 0, 0, "U", 12, 0, 12, 0},
        {"mix: a prevista maior", true, 800, 1000, "U", 12, 2.5, 0, 1000},
        {"mix: o total maior", true, 1200, 1000, "P", 12, 2.5, 0, 1200},
    };
    for (const auto& k : casos) {
        const QuantidadesPreco q = QuantidadesBuscaPreco(k.mix, k.total, k.prevista, QString::fromLatin1(k.unidade), k.quantidade, k.media);
        EXPECT_DOUBLE_EQ(q.peso, k.peso) << k.caso;
        EXPECT_DOUBLE_EQ(q.quantidadePrevista, k.qtdPrevista) << k.caso;
    }
}

TEST(RegrasPrecoItem, ProposalMoments)
{
    // The rows called "travado" have alteraPreco true, which holds the proposal back. Per-item
    // negotiation overrides it at both moments; a changed product or an added agreement condition
    // overrides it only at the product. A saved item with the same product gets a proposal only
    // when it is unlocked and its price is empty, so a typed price is not overwritten.
    const struct {
        const char* caso;
        MomentoProposta m;
        bool produto, quantidade;
    } casos[] = {
        {"negociada por item", {.qtdeNegociadaPorItem = true, .alteraPreco = true}, true, true},
        {"novo livre", {.novo = true, .alteraPreco = false}, true, false},
        {"novo livre com quantidade auxiliar", {.novo = true, .alteraPreco = false, .exigeInfQtdeAuxiliar = 1}, true, true},
        {"novo travado", {.novo = true, .alteraPreco = true, .exigeInfQtdeAuxiliar = 1}, false, false},
        {"novo com acordo acrescido", {.novo = true, .alteraPreco = true, .condicaoDescontoAcrescer = 1}, true, false},
        {"gravado, outro produto", {.alteraPreco = true, .codigoGravado = u"1"_qs, .codigoAtual = u"2"_qs}, true, false},
        {"gravado travado com preço digitado", {.alteraPreco = true, .codigoGravado = u"1"_qs, .codigoAtual = u"1"_qs}, false, false},
        {"gravado travado sem preço", {.alteraPreco = true, .codigoGravado = u"1"_qs, .codigoAtual = u"1"_qs, .valorVazio = true}, false, false},
        {"gravado livre sem preço", {.codigoGravado = u"1"_qs, .codigoAtual = u"1"_qs, .valorVazio = true}, true, true},
        {"gravado livre com preço", {.codigoGravado = u"1"_qs, .codigoAtual = u"1"_qs}, false, false},
    };
    for (const auto& k : casos) {
        // Both questions are asked of the same moment, since the answers can differ: a new
        // unlocked item is priced at the product, and again at the quantity only if the auxiliary
        // quantity is required.
        EXPECT_EQ(PropoePrecoNoProduto(k.m), k.produto) << k.caso;
        EXPECT_EQ(PropoePrecoNaQuantidade(k.m), k.quantidade) << k.caso;
    }
}

TEST(RegrasPrecoItem, PerItemTableChecksInTheirOrder)
{
    // The second row fails all three checks yet expects only the payment condition's message, and
    // the third fails two and expects the blocked table's. Together they fix the order. A null
    // status in the last row does not count as blocked and reaches the ownership check.
    const struct {
        LeituraTabelaItem l;
        const char* recusa;
    } casos[] = {
        {{true, u"L"_qs, true}, ""},
        {{false, u"B"_qs, false}, "Esta Condição de Pagamento informada no Pedido não está cadastrada para a tabela de preço informada neste Item !"},
        {{true, u"B"_qs, false}, "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
        {{true, QString(), false}, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
    };
    for (const auto& k : casos) {
        const auto r = ValidaTabelaPrecoItem(k.l);
        EXPECT_EQ(r ? r->texto : QString(), QString::fromUtf8(k.recusa));
    }
}

TEST(DescontosPedido, TabStatesAndValues)
{
    // A fixed issue date keeps the validity checks independent of the day the test runs.
    const QDate emissao(2026, 1, 16);
    // No permission, no Suframa, no promotional or financial value: hidden, even with a special
    // value, and nothing written (DESCONTO_ESPECIAL kept).
    ArranjoDescontos a = ArranjaDescontos({.clientePermiteEspecial = 1, .valorDescontoEspecial = 3}, emissao, false);
    // When the tab is hidden, both lists stay empty as well, so a caller applying them changes no
    // control and no field.
    EXPECT_FALSE(a.visivel);
    EXPECT_TRUE(a.valores.empty());
    EXPECT_TRUE(a.controles.empty());

    // Suframa valid on the emission day: the rate, its edit shown and disabled with the legend;
    // no other permission clears the other two.
    LeituraDescontos suframa{.suframa = u"123456789"_qs, .validadeSuframa = emissao, .aliquotaSuframa = 7};
    a = ArranjaDescontos(suframa, emissao, false);
    // Stops before the control checks, which mean nothing for a hidden tab.
    ASSERT_TRUE(a.visivel);
    EXPECT_EQ(a.controles[u"DBEdit2"_qs].visivel, true);
    EXPECT_EQ(a.controles[u"DBEdit2"_qs].habilitado, false);
    EXPECT_EQ(a.controles[u"Label34"_qs].visivel, true);
    EXPECT_EQ(a.controles[u"DBEdit8"_qs].visivel, false);
    EXPECT_EQ(a.controles[u"DBEdit7"_qs].visivel, false);
    // The Suframa rate is stored as the promotional discount. The zeros are real writes that clear
    // the other two fields, unlike the hidden case, where nothing is written.
    EXPECT_EQ(a.valores, (std::vector<std::pair<QString, double>>{
                             {u"DESCONTO_PROMOCIONAL"_qs, 7}, {u"DESCONTO_DUPLICATA"_qs, 0}, {u"DESCONTO_ESPECIAL"_qs, 0}}));
    // Expired (emission after its validity) or without a validity date: not valid.
    EXPECT_FALSE(ArranjaDescontos(suframa, emissao.addDays(1), false).visivel);
    suframa.validadeSuframa = QDate();
    // Asks the validity rule directly: a Suframa number without a date is refused even though the
    // rate of 7 is still set.
    EXPECT_FALSE(SuframaValido(suframa, emissao));

    // The agent's permissions and the agreement's values: typed promotional, fixed financial
    // and special; an invoiced order is arranged the same way but keeps its discounts.
    const LeituraDescontos todos{.descontoPromocional = 1, .descontoConcedido = 1, .descontoEspecial = 1, .clientePermiteEspecial = 1,
                                 .valorDescontoEspecial = 1.5, .descontoFinanceiro = 3, .promocionalAte = 5, .especialAte = 4,
                                 .financeiroAte = 6};
    // Everything about the controls and limits is expected to be the same in both passes; only the
    // list of values depends on the order being invoiced.
    for (const bool faturado : {false, true}) {
        a = ArranjaDescontos(todos, emissao, faturado);
        ASSERT_TRUE(a.visivel);
        EXPECT_EQ(a.controles[u"DBEdit2"_qs].habilitado, true);
        EXPECT_EQ(a.controles[u"Label14"_qs].visivel, true);
        EXPECT_EQ(a.controles[u"DBEdit8"_qs].habilitado, false);
        EXPECT_EQ(a.controles[u"DBEdit7"_qs].habilitado, false);
        // An empty optional means the arrangement leaves the legend alone, which is different from
        // an explicit false that would hide it.
        EXPECT_FALSE(a.controles[u"Label34"_qs].visivel.has_value());
        EXPECT_DOUBLE_EQ(a.promocionalAte, 5);
        EXPECT_DOUBLE_EQ(a.especialAte, 4);
        EXPECT_DOUBLE_EQ(a.financeiroAte, 6);
        // DESCONTO_PROMOCIONAL is missing from the expected writes because the user types it here;
        // writing it would overwrite the typed value. The financial 3 and the special 1.5 come
        // from the agreement.
        if (faturado)
            EXPECT_TRUE(a.valores.empty());
        else
            EXPECT_EQ(a.valores, (std::vector<std::pair<QString, double>>{{u"DESCONTO_DUPLICATA"_qs, 3}, {u"DESCONTO_ESPECIAL"_qs, 1.5}}));
    }
    // A special value without the customer's flag shows the edit all the same, disabled.
    a = ArranjaDescontos({.descontoConcedido = 1, .valorDescontoEspecial = 2}, emissao, false);
    // It is the granted permission that makes the tab visible here: the first case shows that a
    // special value alone does not.
    EXPECT_EQ(a.controles[u"DBEdit7"_qs].visivel, true);
    EXPECT_EQ(a.controles[u"DBEdit7"_qs].habilitado, false);
    EXPECT_EQ(a.valores.back(), (std::pair<QString, double>{u"DESCONTO_ESPECIAL"_qs, 2}));
}

} // namespace
