// The order detail's rules as tables: alterarPedido, the control-state table by state and origin,
// the situation colours, the item buttons and the observation widths.
#include "orders/RegrasDigitacaoPedidoDetalhe.h"

#include <gtest/gtest.h>

#include <map>

using namespace tulva::orders;

namespace {

// The baseline of the tables: each case copies it and changes what it is about, so a different
// outcome can be put down to that change. Fields not set here keep the defaults of EstadoPedido,
// and the tests count on those meaning not closed, not a child, not re-invoiced and not sealed.
EstadoPedido aberto(const char* origem = "CA")
{
    EstadoPedido e;
    e.origem = origem;
    e.condicaoPedido = "ABERTO";
    e.situacaoPed = "Incompleto";
    return e;
}

TEST(RegrasDetalhe, ItemsMayChangeOnlyOnAnOpenOrderOfAnEntryOrigin)
{
    struct Caso {
        const char* nome;
        EstadoPedido e;
        bool altera;
    };
    EstadoPedido filho = aberto(), fechado = aberto(), faturado = aberto(), refaturado = aberto(), refaturadoBO = aberto("BO"),
                 condicaoFaturado = aberto(), cancelado = aberto(), canceladoRede = aberto(), consulta = aberto("CO"),
                 lacrado = aberto(), bonificacao = aberto("BO");
    filho.pedidoFilho = true;
    fechado.fechado = 1;
    // Invoicing shows in two fields, situacaoPed here and condicaoPedido further down, and either
    // one alone is enough to forbid changes.
    faturado.situacaoPed = "Faturado";
    refaturado.pedidoRefaturado = 1;
    // The same flag as the line above, but on origin "BO", the one origin here where a re-invoiced
    // order stays open to changes.
    refaturadoBO.pedidoRefaturado = 1;
    condicaoFaturado.condicaoPedido = "FATURADO";
    cancelado.condicaoPedido = "CANCELADO";
    canceladoRede.condicaoPedido = "CANCELADO";
    // Distributed orders lift the refusal a cancelled order otherwise gets; the two cancelled
    // cases differ in this field alone.
    canceladoRede.possuiPedidosDistribuidos = true;
    lacrado.numeroLacre = "L-861";
    const Caso casos[] = {
        {"aberto", aberto(), true},
        {"pedido filho, mesmo aberto", filho, false},
        {"fechado", fechado, false},
        {"faturado", faturado, false},
        {"refaturamento fora de BO", refaturado, false},
        {"refaturamento em BO", refaturadoBO, true},
        {"condição faturado", condicaoFaturado, false},
        {"cancelado sem pedidos distribuídos", cancelado, false},
        {"cancelado com pedidos distribuídos", canceladoRede, true},
        {"consulta", consulta, false},
        {"lacrado no romaneio", lacrado, false},
        {"bonificação", bonificacao, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(alterarPedido(c.e), c.altera) << c.nome;
}

// The state a table leaves each control in (the last step naming it) and whether "every
// control" was switched, and how.
struct Resultado {
    // The maps hold just the controls some step named. Reading a missing name with [] yields
    // false, the same as "switched off", so the tests use count() where they mean that no step
    // touched the control.
    std::map<QString, bool> habilita;
    std::map<QString, bool> caixa;
    std::map<QString, QString> texto;
    std::map<QString, bool> marca;
    // Empty when no step switched every control, which differs from a switch to false: a child
    // order and a cancelled one leave it empty.
    std::optional<bool> todos;
    std::optional<bool> exibeMensagem;
    std::optional<bool> colunasLojas;
    bool rolaItens = false;
    bool condicao = false;
};

// Replays the steps in order, a later one replacing an earlier one for the same control, as
// applying them to the form would. The tests can then check the final state without fixing the
// order of the steps.
Resultado aplica(const QList<PassoControle>& passos)
{
    Resultado r;
    for (const PassoControle& p : passos) {
        switch (p.tipo) {
        // Switching every control overrides what earlier steps did to single ones, so both maps
        // start again: "lock all, then enable B_Sair" leaves B_Sair as the one entry. Texts and
        // marks stay, because enabling or locking does not change them.
        case PassoControle::Todos:
            r.todos = p.ligado;
            r.habilita.clear();
            r.caixa.clear();
            break;
        case PassoControle::Habilita: r.habilita[p.nome] = p.ligado; break;
        case PassoControle::Caixa: r.caixa[p.nome] = p.ligado; break;
        case PassoControle::Texto: r.texto[p.nome] = p.texto; break;
        case PassoControle::Marca: r.marca[p.nome] = p.ligado; break;
        case PassoControle::ColunasLojas: r.colunasLojas = p.ligado; break;
        case PassoControle::CondicaoPagamento: r.condicao = true; break;
        case PassoControle::RolaItens: r.rolaItens = true; break;
        case PassoControle::ExibeMensagem: r.exibeMensagem = p.ligado; break;
        }
    }
    return r;
}

TEST(RegrasDetalhe, AConsultationLocksEverythingButTheExitAndThePaymentHistory)
{
    EntradaControles e;
    e.pedido = aberto("CO");
    const QList<PassoControle> t = EstadoControles(e);
    // The count is checked on the raw list, since the replay would hide a repeated or overridden
    // step. The three are the lock and its two exceptions.
    ASSERT_EQ(t.size(), 3);
    const Resultado r = aplica(t);
    EXPECT_EQ(r.todos, false);
    // Comparing the whole map also proves that no third control is enabled again after the lock.
    EXPECT_EQ(r.habilita, (std::map<QString, bool>{{"B_Sair", true}, {"btnSituacaoPagamento", true}}));
    EXPECT_FALSE(r.exibeMensagem.has_value());
}

TEST(RegrasDetalhe, AnOpenOrderEnablesItsControlsWithTheSectionTableAndDistributionRules)
{
    EntradaControles novo;
    novo.pedido = aberto();
    novo.inserindo = true;
    Resultado r = aplica(EstadoControles(novo));
    EXPECT_EQ(r.texto["B_FecharPedido"], "&Fechar");
    EXPECT_EQ(r.todos, true);
    EXPECT_TRUE(r.caixa["DBEdit_Secao"]) << "the section only for a new order";
    EXPECT_TRUE(r.habilita["B_Secao"]);
    EXPECT_TRUE(r.caixa["DBEdit5"]) << "the table while there is no item";
    EXPECT_TRUE(r.habilita["chkDistribuicaoRede"]) << "Q_Cliente closed";
    EXPECT_TRUE(r.condicao);
    EXPECT_FALSE(r.colunasLojas.has_value());
    EXPECT_FALSE(r.rolaItens);
    // count() is needed here: the claim is that no step names the button, not that one switches it
    // off.
    EXPECT_FALSE(r.habilita.count("B_Agente")) << "a new order's lookups stay as the opening set them";
    EXPECT_FALSE(r.habilita["btnHabilitaPedido"]) << "only an order not consulted is enabled by hand";
    novo.habilitaPedido = true;
    EXPECT_TRUE(aplica(EstadoControles(novo)).habilita["btnHabilitaPedido"]);

    // Copied from the new order, so habilitaPedido stays on and the differences below come from
    // the fields set here: stored, two items, an open customer without a head office, store
    // distribution, fixed agent and customer.
    EntradaControles existente = novo;
    existente.inserindo = false;
    existente.itens = 2;
    existente.clienteAberto = true;
    existente.clienteComMatriz = false;
    existente.pedido.distribuicaoRede = 1;
    existente.agenteFixo = existente.clienteFixo = true;
    r = aplica(EstadoControles(existente));
    EXPECT_FALSE(r.habilita["B_Agente"]) << "a stored order's agent and customer do not change";
    EXPECT_FALSE(r.habilita["B_Cliente"]);
    EXPECT_FALSE(r.caixa["DBEdit_Secao"]);
    EXPECT_FALSE(r.habilita["B_Secao"]);
    EXPECT_FALSE(r.caixa["DBEdit5"]);
    EXPECT_FALSE(r.habilita["B_TabelaPreco"]);
    EXPECT_FALSE(r.habilita["chkDistribuicaoRede"]) << "a customer without a head office";
    // distribuicaoRede brings the store columns in; the new order above, without it, gets no step
    // for them at all.
    EXPECT_EQ(r.colunasLojas, true);
    existente.clienteComMatriz = true;
    EXPECT_TRUE(aplica(EstadoControles(existente)).habilita["chkDistribuicaoRede"]);

    // A child order: no "every control" step, the distribution box and the close button off, its
    // delivery date free.
    EntradaControles filho = existente;
    filho.pedido.pedidoFilho = true;
    // The filled delivery date is what ticks CheckBox1 and frees the date field, until the order
    // is invoiced.
    filho.dataEntregaPreenchida = true;
    r = aplica(EstadoControles(filho));
    EXPECT_FALSE(r.todos.has_value());
    EXPECT_FALSE(r.habilita["chkDistribuicaoRede"]);
    EXPECT_FALSE(r.habilita["B_FecharPedido"]);
    EXPECT_TRUE(r.marca["CheckBox1"]);
    EXPECT_TRUE(r.habilita["pnlDataEntrega"]);
    EXPECT_TRUE(r.caixa["AdrockDBDateTimeEdit1"]);
    filho.pedido.condicaoPedido = "FATURADO";
    r = aplica(EstadoControles(filho));
    EXPECT_FALSE(r.marca.count("CheckBox1")) << "an invoiced child keeps its date";
}

TEST(RegrasDetalhe, AClosedInvoicedOrCancelledOrderIsReadOnlyButForWhatItStillAllows)
{
    EntradaControles fechado;
    fechado.pedido = aberto();
    fechado.pedido.fechado = 1;
    Resultado r = aplica(EstadoControles(fechado));
    // The close button serves both ways, and its text follows the order's state: "&Fechar" on an
    // open order, "&Reabrir" on a closed one.
    EXPECT_EQ(r.texto["B_FecharPedido"], "&Reabrir");
    EXPECT_EQ(r.todos, false);
    EXPECT_TRUE(r.habilita["DBGrid_Itens"]);
    EXPECT_TRUE(r.habilita["btnSituacaoPagamento"]);
    EXPECT_TRUE(r.habilita["B_Sair"]);
    EXPECT_TRUE(r.habilita["B_FecharPedido"]) << "it may be reopened";
    EXPECT_EQ(r.exibeMensagem, false);
    EXPECT_TRUE(r.rolaItens);

    EntradaControles cancelado;
    cancelado.pedido = aberto();
    cancelado.pedido.condicaoPedido = "CANCELADO";
    r = aplica(EstadoControles(cancelado));
    EXPECT_FALSE(r.todos.has_value()) << "only a closed order locks everything";
    EXPECT_FALSE(r.habilita["B_FecharPedido"]);
    // The one change that makes a cancelled order reopenable. The store columns are then switched
    // off explicitly, where an open distribution switches them on.
    cancelado.pedido.distribuicaoRede = 1;
    r = aplica(EstadoControles(cancelado));
    EXPECT_TRUE(r.habilita["B_FecharPedido"]) << "a cancelled store distribution may be reopened";
    EXPECT_EQ(r.colunasLojas, false);

    EntradaControles faturado;
    faturado.pedido = aberto();
    faturado.pedido.condicaoPedido = "FATURADO";
    // Closed as well as invoiced: the closed order above could be reopened, but invoicing takes
    // that away.
    faturado.pedido.fechado = 1;
    r = aplica(EstadoControles(faturado));
    EXPECT_FALSE(r.habilita["B_FecharPedido"]);
    EXPECT_FALSE(r.habilita.count("B_Grava"));
    // A denied note gives back just enough to edit the observations and save them, and is the case
    // in this test that turns the message on.
    faturado.notaDenegada = true;
    r = aplica(EstadoControles(faturado));
    EXPECT_TRUE(r.habilita["DBMemo_ObsPedido"]) << "a denied note's order keeps its observations";
    EXPECT_TRUE(r.habilita["B_Grava"]);
    EXPECT_EQ(r.exibeMensagem, true);

    // A re-invoiced order is open only for origin "BO".
    EntradaControles refaturado;
    refaturado.pedido = aberto();
    refaturado.pedido.pedidoRefaturado = 1;
    // With any origin but "BO" the order matches neither the open nor the closed case, so the
    // button's text is left alone.
    EXPECT_FALSE(aplica(EstadoControles(refaturado)).texto.count("B_FecharPedido"));
    refaturado.pedido.origem = "BO";
    EXPECT_EQ(aplica(EstadoControles(refaturado)).texto["B_FecharPedido"], "&Fechar");
}

TEST(RegrasDetalhe, TheSpeciesBoxIsFreeOnlyWhenTheCustomerHasNotExactlyOneSpecies)
{
    // The box is free when the number of permitted species is not 1, no species lookup is set and
    // the order is not a child. The last two rows keep two species and break one of the other
    // conditions each.
    struct Caso {
        const char* nome;
        int especies;
        int busca;
        bool filho;
        bool livre;
    };
    const Caso casos[] = {
        {"duas espécies", 2, 0, false, true},
        {"nenhuma", 0, 0, false, true},
        {"uma só", 1, 0, false, false},
        {"busca a espécie", 2, 1, false, false},
        {"pedido filho", 2, 0, true, false},
    };
    for (const Caso& c : casos) {
        EntradaControles e;
        e.pedido = aberto();
        e.pedido.pedidoFilho = c.filho;
        // Needed for the rule to run at all: semEspecie below leaves it unset and gets no step for
        // the box.
        e.especieInformada = true;
        e.especiesPermitidas = c.especies;
        e.buscaEspecieCobrancaVenda = c.busca;
        const Resultado r = aplica(EstadoControles(e));
        // at() throws when the control was not named, so a missing step fails the test instead of
        // passing as "locked".
        EXPECT_EQ(r.caixa.at("DBEdit11"), c.livre) << c.nome;
        EXPECT_EQ(r.habilita.at("B_EspecieCobranca"), c.livre) << c.nome;
    }
    EntradaControles semEspecie;
    semEspecie.pedido = aberto();
    EXPECT_FALSE(aplica(EstadoControles(semEspecie)).caixa.count("DBEdit11"));
    EntradaControles fechado;
    fechado.pedido = aberto();
    fechado.pedido.fechado = 1;
    fechado.especieInformada = true;
    EXPECT_FALSE(aplica(EstadoControles(fechado)).caixa.count("DBEdit11")) << "only while FECHADO is 0";
}

TEST(RegrasDetalhe, EachSituationHasItsColour)
{
    const std::pair<const char*, QColor> cores[] = {
        {"Pendente", QColor(30, 144, 255)},  {"Incompleto", QColor(255, 0, 0)}, {"Em Expedição", QColor(60, 179, 113)},
        {"Expedido", QColor(0, 128, 0)},     {"Aprovado", QColor(0, 0, 255)},   {"Cancelado", QColor(140, 0, 140)},
        {"Faturado", QColor(128, 128, 128)}, {"Reprovado", QColor(255, 111, 40)},
    };
    for (const auto& [situacao, cor] : cores) EXPECT_EQ(CorSituacaoPedido(situacao), cor) << situacao;
    // An unknown or empty situation gives no colour rather than a default one, so the caller must
    // handle the empty result.
    EXPECT_FALSE(CorSituacaoPedido("Outra").has_value());
    EXPECT_FALSE(CorSituacaoPedido("").has_value());
}

TEST(RegrasDetalhe, TheItemButtonsFollowTheOrderAndTheInvoicingForm)
{
    struct Caso {
        const char* nome;
        const char* forma;
        EstadoPedido pedido;
        double modoEmbarque;
        // An item already shipped takes away the exclusion alone; including and altering stay on.
        double itemExpedido;
        // An empty value means the rule does not set that button. In this table it occurs for
        // altera, in the rows where both including and excluding are off.
        std::optional<bool> inclui, altera, exclui;
    };
    EstadoPedido faturado = aberto(), lacrado = aberto(), refaturado = aberto(), faturadoBO = aberto("BO");
    faturado.condicaoPedido = "FATURADO";
    lacrado.numeroLacre = "L-1";
    refaturado.pedidoRefaturado = 1;
    faturadoBO.situacaoPed = "Faturado";
    // Under form "R" the seal decides: a sealed order is locked with shipping mode 0, free with
    // mode 2, and locked again with mode 2 if it is also re-invoiced. Origin "BO" cannot include
    // items under either form, yet keeps the other two buttons until it is invoiced.
    const Caso casos[] = {
        {"entrada", "N", aberto(), 0, 0, true, true, true},
        {"item expedido", "N", aberto(), 0, 1, true, true, false},
        {"faturado", "N", faturado, 0, 0, false, std::nullopt, false},
        {"consulta", "N", aberto("CO"), 0, 0, false, std::nullopt, false},
        {"bonificação", "N", aberto("BO"), 0, 0, false, true, true},
        {"romaneio: bonificação", "R", aberto("BO"), 0, 0, false, true, true},
        {"romaneio: bonificação faturada", "R", faturadoBO, 0, 0, false, std::nullopt, false},
        {"romaneio: sem lacre", "R", aberto(), 0, 1, true, true, false},
        {"romaneio: lacrado", "R", lacrado, 0, 0, false, std::nullopt, false},
        {"romaneio: lacrado com embarque manual", "R", lacrado, 2, 0, true, true, true},
        {"romaneio: refaturado lacrado com embarque", "R", [&] { auto e = lacrado; e.pedidoRefaturado = 1; return e; }(), 2, 0,
         false, std::nullopt, false},
    };
    for (const Caso& c : casos) {
        const auto b = EstadoBotoesItens({"METODO_M", c.forma, c.pedido, c.modoEmbarque, c.itemExpedido});
        // ASSERT and not EXPECT, because the lines below read through the optional.
        ASSERT_TRUE(b.has_value()) << c.nome;
        EXPECT_EQ(b->inclui, c.inclui) << c.nome;
        EXPECT_EQ(b->altera, c.altera) << c.nome;
        EXPECT_EQ(b->exclui, c.exclui) << c.nome;
    }
    // With "METODO_C" the whole result is empty, so none of the three buttons is touched. An empty
    // altera inside a result leaves just that one button alone.
    EXPECT_FALSE(EstadoBotoesItens({"METODO_C", "N", aberto(), 0, 0}).has_value()) << "the buttons keep their state";
}

TEST(RegrasDetalhe, TheObservationGroupsShareThePanelWidth)
{
    // The width is split into two parts plus one for each argument that is 1: 900 / 3 = 300, 900 /
    // 4 = 225 and 900 / 2 = 450. The remainder is dropped, so 901 still gives 300.
    EXPECT_EQ(LarguraObservacao(900, 1, 0), 300);
    EXPECT_EQ(LarguraObservacao(901, 1, 0), 300);
    EXPECT_EQ(LarguraObservacao(900, 1, 1), 225);
    EXPECT_EQ(LarguraObservacao(900, 0, 0), 450);
}

} // namespace
