// The order items' rules as tables: the rest of a mix order, the buttons and grid on scroll,
// the row colours, the item's average and total, the shipped-quantity check, the expedition
// mode, the opening's locking, the commission proposal and the commission permission.
#include "orders/RegrasItemPedido.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tulva::orders;

namespace {

// Both halves are needed to pin the rounding: 98.5 going up to 99 would leave a rest of 1 instead
// of the expected 2. The rounding is applied to the total before it is taken from the planned
// quantity, and a surplus is cut off at zero, so 100 against 130 gives 0 and not -30.
TEST(RegrasItemPedido, MixRestIsRoundedToEvenAndNeverNegative)
{
    struct Caso {
        double prevista, total, restante;
    } const casos[] = {
        {100, 99.5, 0}, // 99.5 rounds to 100
        {100, 98.5, 2}, // 98.5 rounds to 98
        {100, 40, 60},
        {100, 130, 0},
        {0, 0, 0},
    };
    // These rows carry no name, so the two inputs are streamed to identify the one that failed.
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(RestanteMixProduto(c.prevista, c.total), c.restante) << c.prevista << " against " << c.total;
}

// One row per rule of the scroll: what each button, the cut buttons, the panel and the grid
// become ('1' on, '0' off, '-' as it was), in the order inclui, altera, exclui, cortes, painel,
// grade, calcular.
QString resumo(const RolaItens& r)
{
    QString s;
    // The order of this list is the order of the characters in the expected strings, so moving or
    // inserting a field here shifts every string in the table below. The empty optional is tested
    // before it is dereferenced, since reading an empty one is undefined.
    for (const std::optional<bool>& v : {r.inclui, r.altera, r.exclui, r.cortes, r.painel, r.grade, r.calcular})
        s += !v ? QChar(u'-') : *v ? QChar(u'1') : QChar(u'0');
    return s;
}

TEST(RegrasItemPedido, ScrollStatesFollowTheFirstRuleThatHolds)
{
    // Base row of the scroll table: an open, incomplete order of origin CA with an item on the
    // grid. Each case copies it and changes just the fields its rule looks at; whatever is not set
    // here keeps the default of EntradaRolaItens. A new field whose default triggers an earlier
    // rule would therefore shift many rows at once.
    const auto aberto = [] {
        EntradaRolaItens e;
        e.origem = "CA";
        e.situacaoPed = "Incompleto";
        e.condicaoPedido = "ABERTO";
        e.temItem = true;
        return e;
    };
    struct Caso {
        const char* nome;
        EntradaRolaItens e;
        const char* esperado;
    };
    // All of these start as equal copies of the base. The one named livre is left untouched, so
    // its "----11-" is the result when none of the special rules holds.
    EntradaRolaItens fechado = aberto(), derivado = aberto(), metodoC = aberto(), rLivre = aberto(), rLivreExpedido = aberto(),
                     rLacreEmbarcado = aberto(), rBO = aberto(), rOutroFechado = aberto(), rOutro = aberto(), faturado = aberto(),
                     refaturado = aberto(), bo = aberto(), expedido = aberto(), livre = aberto(),
                     mix = aberto(), mixVazio = aberto(), mixFechado = aberto();
    fechado.fechado = 1;
    derivado.temOrigem = true;
    metodoC.calculoFaturamento = "METODO_C";
    // The loop goes over pointers because a braced list of the structs would hold copies, and the
    // assignment would be lost. The six cases share billing form R and are told apart by the lines
    // that follow.
    for (EntradaRolaItens* e : {&rLivre, &rLivreExpedido, &rLacreEmbarcado, &rBO, &rOutroFechado, &rOutro}) e->formaFaturamento = "R";
    rLivreExpedido.itemExpedido = 2;
    rLacreEmbarcado.lacre = true;
    // A sealed order that is shipping is expected to behave like the unsealed one: both give
    // "1---11-". Without this line the case would fall to the sealed row, "-1-1---".
    rLacreEmbarcado.modoEmbarque = 1;
    // Origin BO gives "0110-1-" with billing form R as well as without it, as the later row for bo
    // shows.
    rBO.origem = "BO";
    rOutro.lacre = true; // sealed and not shipping: neither free nor re-invoicing
    rOutroFechado.lacre = true;
    // The same sealed state under another calculation: the result must not change, so both sealed
    // rows expect "-1-1---".
    rOutroFechado.calculoFaturamento = "METODO_J";
    faturado.condicaoPedido = "FATURADO";
    refaturado.pedidoRefaturado = 1;
    bo.origem = "BO";
    // The shipped item outside billing form R expects "-100---", while the R case above, with
    // itemExpedido at 2, expects "1100-0-": there inserting is switched on and the grid is
    // switched off as well.
    expedido.itemExpedido = 1;
    mix.modoMix = true;
    mixVazio.modoMix = true;
    // Without an item the mix still enables the panel and the grid, but the last character turns
    // to 0: there is nothing to calculate.
    mixVazio.temItem = false;
    mixFechado.modoMix = true;
    // Closed is tested ahead of the mix: the row expects the same "0100-0-" as a plain closed
    // order, and the calculate state stays as it was instead of becoming 1 or 0.
    mixFechado.fechado = 1;
    // To read a row, take "1100-0-": insert and change on, delete and cuts off, panel left alone,
    // grid off, calculate left alone. A dash is not an off state; it says the rule has no opinion
    // and the caller keeps what it had. METODO_C is the extreme, with seven dashes.
    const Caso casos[] = {
        {"fechado", fechado, "0100-0-"},
        {"derivado", derivado, "0100-0-"},
        {"METODO_C", metodoC, "-------"},
        {"R, livre", rLivre, "1---11-"},
        {"R, livre, item expedido", rLivreExpedido, "1100-0-"},
        {"R, lacrado mas embarcando", rLacreEmbarcado, "1---11-"},
        {"R, refaturamento", rBO, "0110-1-"},
        {"R, lacrado", rOutro, "-1-1---"},
        {"R, lacrado, outro cálculo", rOutroFechado, "-1-1---"},
        {"faturado", faturado, "0-00-0-"},
        {"refaturado fora de BO", refaturado, "0-00-0-"},
        {"refaturamento", bo, "0110-1-"},
        {"item expedido", expedido, "-100---"},
        {"livre", livre, "----11-"},
        {"mix com item", mix, "----111"},
        {"mix sem item", mixVazio, "----110"},
        {"mix fechado: sem passo do mix", mixFechado, "0100-0-"},
    };
    for (const Caso& c : casos) EXPECT_EQ(resumo(EstadoRolaItens(c.e)).toStdString(), c.esperado) << c.nome;
}

// The arguments of the colour are the situation, the quantity, the cut quantity and whether the
// price is below the minimum. Cancelled is red even with a quantity of 10, and a price below the
// minimum is red even where the cut alone would have made the row dark green.
TEST(RegrasItemPedido, RowColoursOfCancelledCutAndBelowMinimumItems)
{
    EXPECT_EQ(CorItemPedido("CANCELADO", 10, 0, false), QColor(Qt::red));
    EXPECT_EQ(CorItemPedido("", 0, 5, false), QColor(Qt::darkGreen));
    EXPECT_EQ(CorItemPedido("", 0, 0, false), QColor(Qt::black)); // no quantity and no cut
    EXPECT_EQ(CorItemPedido("", 0, 5, true), QColor(Qt::red));
    EXPECT_TRUE(AbaixoPrecoMinimo(9.99, "10,0000"));
    // The minimum arrives as text. With a comma present the point separates thousands, so this is
    // 1000.5 and 999 lies below it; read as 1.0005 the check would fail.
    EXPECT_TRUE(AbaixoPrecoMinimo(999, "1.000,5000"));
    EXPECT_TRUE(AbaixoPrecoMinimo(9.99, "10.0000"));
    // A price equal to the minimum is not below it.
    EXPECT_FALSE(AbaixoPrecoMinimo(10, "10,0000"));
    // Text that is no number, like the empty text on the next line, counts as no minimum at all,
    // so even a price of 1 passes.
    EXPECT_FALSE(AbaixoPrecoMinimo(1, "sem preço"));
    EXPECT_FALSE(AbaixoPrecoMinimo(1, ""));
}

TEST(RegrasItemPedido, AverageOfKiloAndUnitItems)
{
    struct Caso {
        const char* nome;
        EntradaMedia e;
        double xPeso;
        int mediaQuantidade;
        const char* texto;
    };
    // Builds an item sold by the kilo, where the average is a count of pieces. The items declared
    // below do not set unidade and so rely on its default, which makes them unit items whose
    // average is a weight.
    const auto quilos = [](double quantidade, double peso) {
        EntradaMedia e;
        e.unidade = false;
        e.quantidade = quantidade;
        e.pesoLiquido = peso;
        return e;
    };
    EntradaMedia unidadeKg, unidadePc, reservado, reservadoSemLinha, expedidoQuilos, expedidoUnidade;
    unidadeKg.codigoUnidadeMedida = "KG";
    unidadeKg.pesoLiquido = 1.8;
    unidadeKg.quantidade = 10;
    unidadePc.codigoUnidadeMedida = "PC";
    unidadePc.pesoLiquido = 0.5;
    reservado = unidadeKg;
    reservado.estoqueReservado = true;
    // The stored average of the reserved stock takes the place of the net weight of 1.8. The next
    // case has the reservation but no stored average and falls back to 1.8.
    reservado.pesoMedio = 2.05;
    reservadoSemLinha = unidadeKg;
    reservadoSemLinha.estoqueReservado = true;
    expedidoQuilos = quilos(100, 2.4);
    expedidoQuilos.expedido = true;
    // For a shipped kilo item xPeso is the whole shipped weight, 98.2, and the count comes from
    // the shipped units, not from 100 / 2.4.
    expedidoQuilos.pesoExpedido = 98.2;
    expedidoQuilos.unidadesExpedidas = 40.5; // 40.5 to even is 40
    expedidoUnidade = unidadeKg;
    expedidoUnidade.expedido = true;
    // For a shipped unit item the weight is shared out: 19 / 10 gives 1.9 for each unit, in place
    // of the net weight of 1.8.
    expedidoUnidade.pesoExpedido = 19;
    expedidoUnidade.unidadesExpedidas = 10;
    // Kilo items divide and round: 100 / 2.4 is 41.67, hence 42. The result is raised to 1 when
    // there is a quantity, as 0.3 / 2 is 0.15 and would round to 0; a quantity of 0 stays at 0.
    // Unit items leave the count at 0 and show the weight with three decimals. A unit other than
    // KG shows "0,000" although xPeso still carries 0.5, so the text cannot stand in for the
    // number.
    const Caso casos[] = {
        {"100 kg de 2,4 kg", quilos(100, 2.4), 2.4, 42, "42"},
        {"0,3 kg de 2 kg nunca 0", quilos(0.3, 2), 2, 1, "1"},
        {"quilos sem quantidade", quilos(0, 2), 2, 0, "0"},
        {"unidade em KG", unidadeKg, 1.8, 0, "1,800"},
        {"unidade em PC", unidadePc, 0.5, 0, "0,000"},
        {"estoque reservado", reservado, 2.05, 0, "2,050"},
        {"estoque reservado sem peso médio", reservadoSemLinha, 1.8, 0, "1,800"},
        {"quilos expedido", expedidoQuilos, 98.2, 40, "40"},
        {"unidade expedida", expedidoUnidade, 1.9, 0, "1,900"},
    };
    for (const Caso& c : casos) {
        const Media m = CalculaMedia(c.e);
        // A tolerance is used because some of these weights come out of a division.
        EXPECT_NEAR(m.xPeso, c.xPeso, 1e-9) << c.nome;
        EXPECT_EQ(m.mediaQuantidade, c.mediaQuantidade) << c.nome;
        EXPECT_EQ(m.texto.toStdString(), c.texto) << c.nome;
        EXPECT_EQ(m.descricao.toStdString(), c.e.unidade ? "Peso Médio :" : "Unidade Média :") << c.nome;
    }
    // The weight base without a stored average: the net weight times the quantity.
    EXPECT_DOUBLE_EQ(CalculaMedia(unidadeKg).mediaPeso, 18);
    // The stored average is taken as it is, not multiplied by the quantity of 10, which would give
    // 20.5.
    EXPECT_DOUBLE_EQ(CalculaMedia(reservado).mediaPeso, 2.05);
}

TEST(RegrasItemPedido, TotalToCentsWithTiesToEvenUnlessInTheForeignCurrency)
{
    struct Caso {
        const char* nome;
        EntradaValorTotal e;
        double total;
    };
    // The argument order is unit price, quantity, unit of measure, average weight, discount in
    // percent, foreign currency. The quilos flag is left at its default and set separately for the
    // one case that needs it.
    const auto item = [](double unitario, double quantidade, const char* unidade, double xPeso, double desconto, bool moeda) {
        EntradaValorTotal e;
        e.valorUnitario = unitario;
        e.quantidade = quantidade;
        e.codigoUnidadeMedida = unidade;
        e.xPeso = xPeso;
        e.desconto = desconto;
        e.moedaEstrangeira = moeda;
        return e;
    };
    EntradaValorTotal quilos = item(12.5, 10, "KG", 1.8, 0, false);
    quilos.quilos = true; // sold by the kilo: no average
    // A KG item sold by the unit multiplies by its weight: 12.5 * 10 * 1.8 is 225, and 10 % off
    // leaves 202.50. Sold by the kilo, or in PC, the weight of 1.8 is ignored and the total is
    // 125. The ties use 0.125 and 0.375 because both are exact in binary, so they really lie
    // halfway between two cents: one goes down to 0.12, the other up to 0.38. In the foreign
    // currency the third decimal is kept.
    const Caso casos[] = {
        {"10 unidades a 12,50 de 1,8 kg", item(12.5, 10, "KG", 1.8, 0, false), 225.00},
        {"o mesmo com 10 %", item(12.5, 10, "KG", 1.8, 10, false), 202.50},
        {"quilos", quilos, 125.00},
        {"unidade fora de KG", item(12.5, 10, "PC", 1.8, 0, false), 125.00},
        {"0,125 para 0,12", item(0.125, 1, "PC", 0, 0, false), 0.12},
        {"0,375 para 0,38", item(0.375, 1, "PC", 0, 0, false), 0.38},
        {"moeda estrangeira, 0,125", item(0.125, 1, "PC", 0, 0, true), 0.125},
        {"moeda estrangeira, 0,375", item(0.375, 1, "PC", 0, 0, true), 0.375},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(Valor_Total(c.e), c.total) << c.nome;
}

TEST(RegrasItemPedido, ShippedItemRefusesLessThanItsShippedQuantityOutsideReinvoicing)
{
    // The arguments are the shipped quantity, the new quantity and the order's origin. An engaged
    // result is the refusal text; an empty one lets the quantity through.
    const std::optional<QString> erro = VerificaExpedicao(12.5, 10, "CA");
    // Must stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(erro);
    EXPECT_EQ(erro->toStdString(), "Este Item está Expedido. Somente quantidades maiores do que a expedida (12,500) serão aceitas.");
    EXPECT_FALSE(VerificaExpedicao(12.5, 10, "BO"));
    // A quantity equal to the shipped one passes, and so does any quantity when nothing was
    // shipped, as the next line shows.
    EXPECT_FALSE(VerificaExpedicao(12.5, 12.5, "CA"));
    EXPECT_FALSE(VerificaExpedicao(0, 1, "CA"));
    // The quantity in the message has three decimals, a decimal comma and a point for thousands.
    EXPECT_TRUE(VerificaExpedicao(1234.5, 1, "CA")->contains("(1.234,500)"));
}

TEST(RegrasItemPedido, ExpeditionModeByCompanyUserOrderAndProduct)
{
    // With a first argument of 1 the pair true and 1 permits and the pair false and 0 refuses;
    // with a first argument of 0 the two answers swap.
    EXPECT_TRUE(PermiteAlterarFormaExpedicao(1, true, 1));
    EXPECT_FALSE(PermiteAlterarFormaExpedicao(1, false, 0));
    EXPECT_TRUE(PermiteAlterarFormaExpedicao(0, false, 0));
    EXPECT_FALSE(PermiteAlterarFormaExpedicao(0, true, 1));

    struct Caso {
        const char *material, *padrao;
        bool simplificada, exportacao;
        const char* modo;
        bool bloqueado;
    } const casos[] = {
        {"S", "L", false, false, "B", true}, // a service material
        {"P", "L", true, false, "B", true},
        {"P", "L", false, true, "B", false},
        {"P", "L", false, false, "L", false},
        {"P", "B", false, false, "B", false},
        {"P", "", false, false, "B", false},
    };
    for (const Caso& c : casos) {
        const ModoEmbarqueProduto m = ModoEmbarqueNovoProduto(c.material, c.simplificada, c.exportacao, c.padrao);
        EXPECT_EQ(m.modo.toStdString(), c.modo) << c.material << c.padrao;
        EXPECT_EQ(m.grupoBloqueado, c.bloqueado) << c.material << c.padrao;
    }
}

TEST(RegrasItemPedido, OpeningLocksByTheOrdersState)
{
    // The unchanged livre is the open case. Each of the others sets only the fields that its lock
    // depends on.
    EntradaAbertura fechado, derivado, refat, refatQuilosTravado, livre, simplificada;
    fechado.fechado = 1;
    derivado.derivado = true;
    refat.refaturamento = true;
    refatQuilosTravado.refaturamento = true;
    refatQuilosTravado.quilos = true;
    refatQuilosTravado.travaQuantidade = 1;
    simplificada.simplificada = true;
    for (const EntradaAbertura& e : {fechado, derivado}) {
        const BloqueioAbertura b = AberturaItem(e);
        // One check over the joined flags asserts that each of them is off; the free case further
        // down uses the opposite form to assert that its five are on.
        EXPECT_FALSE(b.produto || b.unidade || b.modo || b.quantidade || b.painelRefaturamento || b.botoesExportacao);
        // The price lock has three states: an engaged false locks it, while the free order below
        // expects an empty optional, which leaves the price as it was.
        EXPECT_EQ(b.preco, std::optional<bool>(false));
    }
    BloqueioAbertura b = AberturaItem(refat);
    EXPECT_FALSE(b.produto || b.unidade || b.modo || b.painelRefaturamento);
    // Re-invoicing opens the quantity alone. Add kilos and a locked quantity, as in the next case,
    // and the re-invoicing panel opens in its place.
    EXPECT_TRUE(b.quantidade);
    b = AberturaItem(refatQuilosTravado);
    EXPECT_TRUE(b.painelRefaturamento);
    EXPECT_FALSE(b.quantidade);
    b = AberturaItem(livre);
    EXPECT_TRUE(b.produto && b.unidade && b.modo && b.quantidade && b.botoesExportacao);
    EXPECT_FALSE(b.preco);
    EXPECT_FALSE(AberturaItem(simplificada).modo);
}

TEST(RegrasItemPedido, CommissionProposalKeepsATypedCommissionWhileOldComissaoMoves)
{
    // The base may both change and view the commission, has a proposal of 3.5, holds no typed
    // commission and is not inserting. Each case below changes one condition of a copy.
    EntradaComissao base;
    base.alteraComissaoItem = 1;
    base.permiteVisualizar = 1;
    base.proposta = 3.5;

    EntradaComissao semDireito = base;
    semDireito.permiteVisualizar = 0;
    EXPECT_FALSE(PropoeComissao(semDireito).aplica);

    EntradaComissao novo = base;
    novo.inserindo = true;
    PropostaComissao p = PropoeComissao(novo);
    EXPECT_EQ(p.comissao, std::optional<double>(3.5));
    EXPECT_DOUBLE_EQ(p.oldComissao, 3.5);

    EntradaComissao digitada = base;
    // A commission already present is kept: the proposed value comes back empty, meaning do not
    // write, while oldComissao still moves to 3.5. The two results must be applied separately.
    digitada.comissao = 5;
    p = PropoeComissao(digitada);
    EXPECT_FALSE(p.comissao);
    EXPECT_DOUBLE_EQ(p.oldComissao, 3.5);

    EntradaComissao vazia = base;
    // An edited item with no commission set is treated like a new one and takes the proposal.
    p = PropoeComissao(vazia);
    EXPECT_EQ(p.comissao, std::optional<double>(3.5));

    EntradaComissao semProposta = base;
    // Without a proposal the outcome depends on the composition of an agent that has a type: "P"
    // is refused, "R" proposes 0. With utilizaComissaoPedido set, "P" is no longer refused. The
    // same object is reused, so the order of these assignments matters.
    semProposta.proposta.reset();
    semProposta.agenteComTipo = true;
    semProposta.composicao = "P";
    EXPECT_EQ(PropoeComissao(semProposta).recusa.value_or("").toStdString(), "Verifique a configuração do Tipo de Comissão do Agente: !");
    semProposta.composicao = "R";
    EXPECT_EQ(PropoeComissao(semProposta).comissao, std::optional<double>(0));
    semProposta.composicao = "P";
    semProposta.utilizaComissaoPedido = 1;
    EXPECT_FALSE(PropoeComissao(semProposta).recusa);
}

TEST(RegrasItemPedido, CommissionPermissionByMode)
{
    const char* reduzir = "Usuário não possui permissão para reduzir o percentual de comissão!";
    const char* aumentar = "Usuário não possui permissão para aumentar o percentual de comissão!";
    struct Caso {
        int visualiza, modo;
        double nova, old;
        const char* mensagem; // "" passes
    } const casos[] = {
        {1, 0, 2, 3, reduzir}, {1, 0, 4, 3, ""}, {1, 0, 3, 3, ""},
        {1, 1, 4, 3, aumentar}, {1, 1, 2, 3, ""},
        {1, 2, 2, 3, ""}, {1, 2, 4, 3, ""},
        {0, 0, 2, 3, ""}, {0, 1, 4, 3, ""}, // without the view right never stopped
    };
    // An empty result becomes "" so that passing and refusing rows share one comparison.
    for (const Caso& c : casos)
        EXPECT_EQ(ValidaPermissaoUsuario(c.visualiza, c.modo, c.nova, c.old).value_or("").toStdString(), c.mensagem)
            << c.visualiza << " mode " << c.modo << " " << c.old << " to " << c.nova;
}

// The item form's tool bar and pages by the order: a re-invoicing entry of an order not invoiced
// saves but starts no other item; anything else follows whether the order may change; the
// return note locks the expedition mode either way.
TEST(RegrasItemPedido, ItemToolBarAndPagesFollowTheOrder)
{
    struct Caso {
        const char* origem;
        const char* situacao;
        bool alterar, nota;
        // An empty optional leaves the control as it was, which differs from false. In the first
        // two rows the pages stay untouched whatever alterar says; in the other rows they equal
        // alterar.
        std::optional<bool> novo, grava, paginas;
        bool modoBloqueado;
    } const casos[] = {
        {"BO", "Em Digitação", false, false, false, true, std::nullopt, false},
        {"BO", "Em Digitação", true, true, false, true, std::nullopt, true},
        {"BO", "Faturado", false, false, std::nullopt, std::nullopt, false, false},
        {"BO", "Faturado", true, false, std::nullopt, std::nullopt, true, false},
        {"CA", "Em Digitação", true, false, std::nullopt, std::nullopt, true, false},
        {"CA", "Em Digitação", false, true, std::nullopt, std::nullopt, false, true},
        {"CA", "Faturado", false, false, std::nullopt, std::nullopt, false, false},
    };
    for (const Caso& c : casos) {
        // The braces fill the input by position: origin, situation, may change, has a return note.
        // The two neighbouring booleans would swap silently if the fields were reordered.
        const AlteracaoItem a = HabilitaAlteracaoItem({c.origem, c.situacao, c.alterar, c.nota});
        const std::string nome = std::string(c.origem) + " " + c.situacao + (c.alterar ? " alterar" : "") + (c.nota ? " nota" : "");
        EXPECT_EQ(a.novo, c.novo) << nome;
        EXPECT_EQ(a.grava, c.grava) << nome;
        EXPECT_EQ(a.paginas, c.paginas) << nome;
        EXPECT_EQ(a.modoBloqueado, c.modoBloqueado) << nome;
    }
}

} // namespace
