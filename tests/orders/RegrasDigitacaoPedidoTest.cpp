// The order list's rules as tables: periods, the situation filter, the search conditions, the
// change checks, a new order's emission date, the pending alert and the delivery limit.
#include "orders/RegrasDigitacaoPedido.h"

#include "platform/Error.h"
#include "platform/Sql.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::orders;

namespace {

// Builds the fixed dates of the tables. The rules receive "today" as an argument, so no result
// depends on the day the tests run.
QDate d(int ano, int mes, int dia) { return {ano, mes, dia}; }

// --- periods

struct CasoPeriodo {
    const char* nome;
    QDate hoje;
    int indice;
    QDate inicio, fim;
};

TEST(RegrasPedido, PeriodsRunFromTheirFirstDayToTheirLast)
{
    // These two dates matter to the custom period alone. They lie in 2025, far from the other
    // rows, so a period that used them by mistake would stand out.
    const QDate data = d(2025, 7, 1), dataFinal = d(2025, 7, 31);
    // Weeks start on Monday: 14 January 2026 is a Wednesday, so its week starts on the 12th, and
    // Sunday the 18th still belongs to it. Current periods end today, past ones on their own last
    // day. That day must come from the month itself: 31 March gives 28 February, and 1 March 2024
    // gives the 29th.
    const CasoPeriodo casos[] = {
        {"hoje, uma quarta", d(2026, 1, 14), PeriodoHoje, d(2026, 1, 14), d(2026, 1, 14)},
        {"ontem", d(2026, 1, 14), PeriodoOntem, d(2026, 1, 13), d(2026, 1, 13)},
        {"esta semana, de segunda", d(2026, 1, 14), PeriodoEstaSemana, d(2026, 1, 12), d(2026, 1, 14)},
        {"semana passada", d(2026, 1, 14), PeriodoSemanaPassada, d(2026, 1, 5), d(2026, 1, 11)},
        {"esta semana numa segunda", d(2026, 1, 12), PeriodoEstaSemana, d(2026, 1, 12), d(2026, 1, 12)},
        {"semana passada numa segunda", d(2026, 1, 12), PeriodoSemanaPassada, d(2026, 1, 5), d(2026, 1, 11)},
        {"esta semana num domingo", d(2026, 1, 18), PeriodoEstaSemana, d(2026, 1, 12), d(2026, 1, 18)},
        {"este mês", d(2026, 1, 14), PeriodoEsteMes, d(2026, 1, 1), d(2026, 1, 14)},
        {"mês passado", d(2026, 1, 14), PeriodoMesPassado, d(2025, 12, 1), d(2025, 12, 31)},
        {"mês passado de fevereiro, no fim de março", d(2026, 3, 31), PeriodoMesPassado, d(2026, 2, 1), d(2026, 2, 28)},
        {"mês passado num ano bissexto", d(2024, 3, 1), PeriodoMesPassado, d(2024, 2, 1), d(2024, 2, 29)},
        {"este mês no primeiro dia", d(2026, 1, 1), PeriodoEsteMes, d(2026, 1, 1), d(2026, 1, 1)},
        {"esta semana através do ano", d(2026, 1, 1), PeriodoEstaSemana, d(2025, 12, 29), d(2026, 1, 1)},
        {"personalizado", d(2026, 1, 14), PeriodoPersonalizado, data, dataFinal},
    };
    for (const CasoPeriodo& c : casos) {
        const Periodo p = PeriodoPedidos(c.indice, c.hoje, data, dataFinal);
        EXPECT_EQ(p.inicio, c.inicio) << c.nome;
        EXPECT_EQ(p.fim, c.fim) << c.nome;
    }
    // The same constant selects the period and its text in the list, so the two must keep one
    // order.
    EXPECT_EQ(PeriodosPedido()[PeriodoPersonalizado], "Periodo Personalizado");
}

// --- the situation filter

TEST(RegrasPedido, OneToSevenTickedSituationsFilterTheListNoneOrAllEightDoNot)
{
    // The braces clear the marks; todas below does without them because fill writes each one.
    SituacoesMarcadas nenhuma{};
    // An empty optional means "do not filter". No tick and eight ticks give the same answer, so a
    // caller cannot tell them apart from the result.
    EXPECT_FALSE(FiltroSituacoes(nenhuma).has_value());
    SituacoesMarcadas todas;
    todas.fill(true);
    EXPECT_FALSE(FiltroSituacoes(todas).has_value());
    for (int n = 1; n <= 7; ++n) {
        SituacoesMarcadas m{};
        // Ticks the first n marks, so the expected texts are the first n of SituacoesPedido().
        for (int i = 0; i < n; ++i) m[i] = true;
        const auto filtro = FiltroSituacoes(m);
        ASSERT_TRUE(filtro.has_value()) << n;
        EXPECT_EQ(filtro->size(), n);
        EXPECT_EQ(*filtro, SituacoesPedido().mid(0, n)) << "in the filter's order";
    }
    SituacoesMarcadas duas{};
    // Two marks that are not neighbours show that each mark selects the text at its own index: 3
    // is "Em Expedição" and 6 is "Faturado". Reordering either list without the other would filter
    // by the wrong situations.
    duas[3] = duas[6] = true;
    EXPECT_EQ(*FiltroSituacoes(duas), (QStringList{"Em Expedição", "Faturado"}));
}

// --- the search conditions

struct CasoPesquisa {
    int campo;
    const char* operador;
    const char* texto;
    // The marker names the place in the query that receives trecho. It depends on the field: order
    // number and romaneio have markers of their own, the other fields share one.
    const char* marca;
    const char* trecho;
    // The type matters as well as the value: a double where the condition casts to numeric, a
    // string for text comparisons and LIKE patterns.
    QVariant valor;
};

TEST(RegrasPedido, TheSearchConditionBindsWhatWasTypedAndPutsOnlyProgramTextAtItsMarker)
{
    // The operator shapes the bound value: "Iniciado" gives 86%, "Finalizado" %0001-81 and
    // "Contendo" %6%. A typed % or _ gets a backslash, which the ESCAPE clause reads, so it
    // matches itself. Numbers are read the Brazilian way, "1.234,5" as 1234.5, and outer blanks
    // are dropped, " 8601 " becoming "8601".
    const CasoPesquisa casos[] = {
        {CampoNumeroPedido, "=", " 8601 ", "/*FILTRO_PEDIDO*/", " AND CAST(PEDIDO.NUMERO_PEDIDO AS varchar) = CAST(:PESQUISA AS varchar) ",
         QString("8601")},
        {CampoNumeroPedido, "Iniciado", "86", "/*FILTRO_PEDIDO*/",
         " AND CAST(PEDIDO.NUMERO_PEDIDO AS varchar) LIKE CAST(:PESQUISA AS varchar) ESCAPE '\\' ", QString("86%")},
        {CampoCategoria, ">=", "861", "/*FILTRO*/", " AND SEQUENCIAL_CATEGORIA_PEDIDO >= CAST(:PESQUISA AS numeric) ", 861.0},
        {CampoCategoria, "Contendo", "6", "/*FILTRO*/",
         " AND CAST(SEQUENCIAL_CATEGORIA_PEDIDO AS varchar) LIKE CAST(:PESQUISA AS varchar) ESCAPE '\\' ", QString("%6%")},
        {CampoRomaneio, "=", "861", "/*FILTRO_ROMANEIO*/", " AND ROMANEIO.SEQUENCIAL_ROMANEIO = CAST(:PESQUISA AS numeric) ", 861.0},
        {CampoCliente, "<>", "1.234,5", "/*FILTRO*/", " AND CODIGO_CLIENTE <> CAST(:PESQUISA AS numeric) ", 1234.5},
        {CampoCnpjCpf, "Finalizado", "0001-81", "/*FILTRO*/",
         " AND CAST(CGC_CLIENTE AS varchar) LIKE CAST(:PESQUISA AS varchar) ESCAPE '\\' ", QString("%0001-81")},
        // A quote, a percent sign and a comment are only characters of the value.
        {CampoCnpjCpf, "=", "X' OR 1=1 --", "/*FILTRO*/", " AND CGC_CLIENTE = CAST(:PESQUISA AS varchar) ", QString("X' OR 1=1 --")},
        {CampoCnpjCpf, "Contendo", "10%_'", "/*FILTRO*/",
         " AND CAST(CGC_CLIENTE AS varchar) LIKE CAST(:PESQUISA AS varchar) ESCAPE '\\' ", QString("%10\\%\\_'%")},
        // "Equipe de Venda" keeps the digits typed.
        {CampoEquipeVenda, "=", "EQ-86", "/*FILTRO*/", " AND CODIGO_EQUIPE_VENDA = CAST(:PESQUISA AS numeric) ", 86.0},
        {CampoRegiaoVenda, "<", "862", "/*FILTRO*/", " AND SEQUENCIAL_REGIAO_VENDA < CAST(:PESQUISA AS numeric) ", 862.0},
    };
    for (const CasoPesquisa& c : casos) {
        const auto condicao = MontaPesquisaPedido(c.campo, c.operador, c.texto);
        // ASSERT stops the test here, since each check below reads through the optional.
        ASSERT_TRUE(condicao.has_value()) << c.texto;
        EXPECT_EQ(condicao->marca.texto(), c.marca) << c.texto;
        EXPECT_EQ(condicao->trecho.texto(), c.trecho) << c.texto;
        EXPECT_EQ(condicao->valor, c.valor) << c.texto;
        // The one parameter of the text is the bound value.
        const auto parametros = platform::findSqlParams(condicao->trecho.texto());
        // Checked with the platform's own parameter finder: whatever was typed, the condition
        // holds one parameter, named PESQUISA, for the caller to bind.
        ASSERT_EQ(parametros.size(), 1u) << c.texto;
        EXPECT_EQ(parametros[0].name, "PESQUISA");
    }
    // Nothing typed, nothing searched.
    EXPECT_FALSE(MontaPesquisaPedido(CampoCliente, "=", "   ").has_value());
    // Keeping just the digits of "EQ" leaves nothing, which counts as nothing typed and not as a
    // bad number.
    EXPECT_FALSE(MontaPesquisaPedido(CampoEquipeVenda, "=", "EQ").has_value());
}

TEST(RegrasPedido, ATextThatIsNoNumberIsRefusedWhereANumberIsCompared)
{
    // The sales team field is numeric too but is not in this list: its letters are dropped before
    // the number is read, so it does not raise this error.
    for (int campo : {CampoCategoria, CampoRomaneio, CampoCliente, CampoRegiaoVenda}) {
        try {
            MontaPesquisaPedido(campo, "=", "ABC");
            // Reached only when the call did not throw; without it a text wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << campo;
        } catch (const platform::Error& e) {
            // The message quotes the text as typed and takes the field's name from
            // CamposPesquisaPedido() by the same code, so the Campo constants must match that
            // list's order.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QString("\"ABC\" não é um número válido para o campo %1").arg(CamposPesquisaPedido()[campo]));
        }
    }
    // The same text is a pattern for the LIKE forms, and a text for the text fields.
    EXPECT_TRUE(MontaPesquisaPedido(CampoCategoria, "Contendo", "ABC").has_value());
    // The order number is compared as text even with ">", so letters are allowed there.
    EXPECT_TRUE(MontaPesquisaPedido(CampoNumeroPedido, ">", "ABC").has_value());
    // The operator ends up in the SQL text and cannot be bound, so one outside the known set
    // throws instead of being passed on. "Contendo" and its like are the way to reach a LIKE.
    EXPECT_THROW(MontaPesquisaPedido(CampoCliente, "LIKE", "1"), platform::Error);
    // No field has the code 7; an unknown field throws as well, rather than giving an empty
    // condition that would list everything.
    EXPECT_THROW(MontaPesquisaPedido(7, "=", "1"), platform::Error);
}

TEST(RegrasPedido, AnOrderNumberOrRomaneioSearchIgnoresThePeriod)
{
    EXPECT_TRUE(PesquisaSemPeriodo(CampoNumeroPedido, "8601"));
    EXPECT_TRUE(PesquisaSemPeriodo(CampoRomaneio, " 861"));
    // Blank text does not count as a search, so the period still applies, in line with
    // MontaPesquisaPedido giving no condition for it.
    EXPECT_FALSE(PesquisaSemPeriodo(CampoNumeroPedido, "  "));
    EXPECT_FALSE(PesquisaSemPeriodo(CampoCliente, "8611"));
}

// --- "&Altera"

struct CasoAltera {
    const char* nome;
    // The rows set only the fields they need, and the rest keep their defaults, which here mean
    // "no right" and "not shipped". Designated initialisers must follow the order in which
    // PedidoParaAlterar declares its fields.
    PedidoParaAlterar pedido;
    const char* recusa; // nullptr: it opens
};

TEST(RegrasPedido, ChangingAnOrderNeedsTheRightsOfItsStateOnlyFromOriginCA)
{
    const char* expedido = "ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!";
    const char* aprovado = "ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!";
    // Two checks run in order, and the first refusal wins. Shipping refuses on "EXPEDIDO", or on
    // modoEmbarque 2 even while the order is "ABERTO", unless alterarPedidos is 1. Approval
    // refuses when the category needs it ("S"), situacao is "A" and situacaoPed is "Aprovado",
    // unless alteraPedidoAprovado is 1. Origin "BO" skips both.
    const CasoAltera casos[] = {
        {"aberto", {.origem = "CA", .condicaoPedido = "ABERTO", .situacao = "A", .situacaoPed = "Incompleto"}, nullptr},
        {"expedido sem direito", {.origem = "CA", .condicaoPedido = "EXPEDIDO"}, expedido},
        {"itens de embarque manual sem direito", {.origem = "CA", .condicaoPedido = "ABERTO", .modoEmbarque = 2}, expedido},
        {"expedido com direito", {.origem = "CA", .condicaoPedido = "EXPEDIDO", .alterarPedidos = 1}, nullptr},
        {"aprovado sem direito",
         {.origem = "CA", .condicaoPedido = "ABERTO", .catgNecessitaAprovacao = "S", .situacao = "A", .situacaoPed = "Aprovado"},
         aprovado},
        {"aprovado com direito",
         {.origem = "CA", .catgNecessitaAprovacao = "S", .situacao = "A", .situacaoPed = "Aprovado", .alteraPedidoAprovado = 1},
         nullptr},
        {"aprovado de categoria sem aprovação", {.origem = "CA", .catgNecessitaAprovacao = "N", .situacao = "A", .situacaoPed = "Aprovado"},
         nullptr},
        {"aprovação ainda por vir", {.origem = "CA", .catgNecessitaAprovacao = "S", .situacao = "A", .situacaoPed = "Incompleto"}, nullptr},
        {"expedido e aprovado: a expedição primeiro",
         {.origem = "CA", .condicaoPedido = "EXPEDIDO", .catgNecessitaAprovacao = "S", .situacao = "A", .situacaoPed = "Aprovado"},
         expedido},
        {"de outra origem", {.origem = "BO", .condicaoPedido = "EXPEDIDO", .catgNecessitaAprovacao = "S", .situacao = "A",
                             .situacaoPed = "Aprovado"},
         nullptr},
    };
    for (const CasoAltera& c : casos) {
        const auto recusa = RecusaAlteracaoPedido(c.pedido);
        // An order that may be changed has no text at all; "(abre)" below is just what a failing
        // comparison prints when a refusal was expected and none came.
        if (!c.recusa) EXPECT_FALSE(recusa.has_value()) << c.nome;
        else EXPECT_EQ(recusa.value_or("(abre)"), QString(c.recusa)) << c.nome;
    }
}

TEST(RegrasPedido, TheChangeLogJoinsTheOrdersValuesInItsOrder)
{
    // The map sorts its keys, so the order of the log comes from the function and not from this
    // list. User and date are not in the map; they are passed separately.
    const QVariantMap p = {{"NUMERO_PEDIDO", 8601}, {"CODIGO_CLIENTE", 8611}, {"NOME_FANTASIA_CLIENTE", "MERCADO"},
                           {"CODIGO_REPRESENTANTE", 861}, {"NOME_FANTASIA_REPRESENTANTE", "AGENTE 86"}, {"VALOR_TOTAL", 1050.5},
                           {"CODIGO_CONDICAO_PAGAMENTO", 86}, {"DESCRICAO_CONDICAO_PAGAMENTO", "A VISTA"}, {"PESO", 45},
                           {"QUANTIA_ITENS", 2}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 861}};
    // Numbers take a decimal comma without padding, 1050.5 becoming "1050,5", and the date is
    // written day first.
    EXPECT_EQ(TextoLogAlteracao(p, "OPERADOR", d(2026, 1, 14)),
              "(Alteração): Pedido: 8601 - Usuário: OPERADOR; Data: 14/01/2026; Cliente: 8611-MERCADO; Agente: 861-AGENTE 86; "
              "Valor: 1050,5; Cond Pagto: 86-A VISTA; Peso: 45; Qtde Itens: 2; Categoria Pedido: 861");
}

// --- a new order

TEST(RegrasPedido, ANewOrderIsIssuedTodayOrOnALaterStartDate)
{
    const QDate hoje = d(2026, 1, 14);
    // The later of the two dates wins: a start on the 20th replaces the 14th, one on the 2nd does
    // not.
    EXPECT_EQ(DataEmissaoNovoPedido(hoje, d(2026, 1, 20)), d(2026, 1, 20)) << "typed in advance";
    EXPECT_EQ(DataEmissaoNovoPedido(hoje, d(2026, 1, 14)), hoje);
    EXPECT_EQ(DataEmissaoNovoPedido(hoje, d(2026, 1, 2)), hoje);
    // A start date that is not set, an invalid QDate, also falls back to today.
    EXPECT_EQ(DataEmissaoNovoPedido(hoje, QDate()), hoje);
}

TEST(RegrasPedido, ThePendingAlertTellsTheDaysLeftNeverBelowZero)
{
    const QString base = "Atenção! Existem pedidos pendentes digitados em dias anteriores, verifique para atualizar as infromações.";
    // With false the number of days is ignored and no cancellation is announced.
    EXPECT_EQ(AvisoPedidosPendentes(false, 5), base);
    EXPECT_EQ(AvisoPedidosPendentes(true, 5), base + " Não havendo atualizações o pedido será cancelado em 5 dias!");
    // A deadline 12 days past is shown as 0 and not as a negative number.
    EXPECT_EQ(AvisoPedidosPendentes(true, -12), base + " Não havendo atualizações o pedido será cancelado em 0 dias!");
}

// --- the delivery limit

// The weekends are the days without collection of this calendar.
QDate DiaUtil(const QDate& dia)
{
    // Qt counts Monday as 1, so 6 and 7 are the weekend. A working day comes back unchanged and a
    // weekend day moves forward to Monday: Saturday the 10th gives the 12th.
    QDate x = dia;
    while (x.dayOfWeek() >= 6) x = x.addDays(1);
    return x;
}

struct CasoEntrega {
    const char* nome;
    QDate emissao, entrega;
    int dias;
    // "C" counts calendar days and "U" business days, the latter through the calendar function
    // passed as the last argument.
    const char* tipo;
    bool recusada;
};

TEST(RegrasPedido, TheDeliveryMayNotPassTheLimitNorComeBeforeTheEmission)
{
    // A Friday, so that counting even one business day has to cross a weekend.
    const QDate sexta = d(2026, 1, 9);
    EXPECT_EQ(DataLimiteEntrega(sexta, 10, "C", DiaUtil), d(2026, 1, 19));
    EXPECT_EQ(DataLimiteEntrega(sexta, 1, "U", DiaUtil), d(2026, 1, 12)) << "the weekend is skipped";
    // The five days counted are the 12th to the 16th; the emission day itself is not one of them.
    EXPECT_EQ(DataLimiteEntrega(sexta, 5, "U", DiaUtil), d(2026, 1, 16));
    EXPECT_EQ(DataLimiteEntrega(sexta, 0, "U", DiaUtil), sexta) << "0 business days: the emission itself";
    EXPECT_EQ(DataLimiteEntrega(sexta, 0, "C", DiaUtil), sexta);
    // The limit day itself is accepted and the day after it refused. With 0 days only the emission
    // day is left. A date before the emission is refused although it is well within the limit.
    const CasoEntrega casos[] = {
        {"no limite", sexta, d(2026, 1, 19), 10, "C", false},
        {"depois do limite", sexta, d(2026, 1, 20), 10, "C", true},
        {"dias úteis no limite", sexta, d(2026, 1, 16), 5, "U", false},
        {"dias úteis depois", sexta, d(2026, 1, 17), 5, "U", true},
        {"0 dias no dia", sexta, sexta, 0, "U", false},
        {"0 dias no seguinte", sexta, d(2026, 1, 10), 0, "U", true},
        {"antes da emissão", sexta, d(2026, 1, 8), 10, "C", true},
    };
    // Only whether there is a refusal is compared here; the wording is checked below.
    for (const CasoEntrega& c : casos) EXPECT_EQ(RecusaDataEntrega(c.emissao, c.entrega, c.dias, c.tipo, DiaUtil).has_value(), c.recusada) << c.nome;
    EXPECT_EQ(RecusaDataEntrega(sexta, d(2026, 1, 30), 10, "C", DiaUtil).value(),
              "Data de Entrega ultrapassou o limite permitido de 10 dias! Verificar o Parametro \"Dias Máximo Entrega\" nos "
              "cadastro de Parametro Comercial!");
    // For "U" the same message says "dias úteis" after the number, so the user can tell how the
    // limit was counted.
    EXPECT_EQ(RecusaDataEntrega(sexta, d(2026, 1, 30), 5, "U", DiaUtil).value(),
              "Data de Entrega ultrapassou o limite permitido de 5 dias úteis! Verificar o Parametro \"Dias Máximo Entrega\" nos "
              "cadastro de Parametro Comercial!");
}

} // namespace
