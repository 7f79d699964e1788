// The order's credit rules as tables: roundings, the three limits, the maximum price, the freight
// type, the SEFAZ situations and the commercial agreement's choice.
#include "orders/RegrasCredito.h"

#include <gtest/gtest.h>

using namespace tulva::orders;

namespace {

TEST(RegrasCredito, RoundingHalvesToEvenAndTruncatingCutsTowardZero)
{
    struct Caso {
        int casas;
        double valor, arredondado, truncado;
    };
    // Ties that binary doubles hold exactly go to the even neighbour; 2,345 is a hair above its
    // tie in binary and rounds up, as the processor rounds it.
    const Caso casos[] = {
        {2, 2.125, 2.12, 2.12},      {2, 2.375, 2.38, 2.37},       {2, -2.125, -2.12, -2.12},    {2, -2.375, -2.38, -2.37},
        {2, 2.345, 2.35, 2.34},      {2, -2.359, -2.36, -2.35},    {2, 0.29, 0.29, 0.29},        {2, 1.005, 1.0, 1.0},
        {4, 1.03125, 1.0312, 1.0312}, {4, 1.09375, 1.0938, 1.0937}, {4, -1.09375, -1.0938, -1.0937},
        {4, -1.23456, -1.2346, -1.2345}, {4, 4.35, 4.35, 4.35},    {2, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        // EXPECT_DOUBLE_EQ allows a few units in the last binary place, because a result such as
        // 2.38 has no exact double.
        EXPECT_DOUBLE_EQ(ArredondaValor(c.casas, c.valor), c.arredondado) << c.valor << " at " << c.casas;
        // The 0.29 row guards the scaling step: in doubles 0.29 * 100 is 28.999999999999996, and
        // cutting that product directly would give 0.28 instead of 0.29.
        EXPECT_DOUBLE_EQ(TruncaValor(c.casas, c.valor), c.truncado) << c.valor << " at " << c.casas;
    }
}

TEST(RegrasCredito, TheThreeLimitsFollowTheCustomerTheNetworkAndTheDay)
{
    // Fills just the four figures these checks vary; any other field of FigurasCredito keeps its
    // default. The credit table below varies disponivel and the blocking flag, the order and day
    // tables the two limits.
    const auto figuras = [](double disponivel, double limite, double rede, bool bloqueado) {
        FigurasCredito f;
        f.disponivel = disponivel;
        f.limitePedido = limite;
        f.limitePedidoRede = rede;
        f.bloqueioLimiteCliente = bloqueado;
        return f;
    };
    // The per-order limit taken: the customer's, none for a negative one, the network's for 0.
    EXPECT_EQ(LimitePedido(300, 500), 300);
    EXPECT_EQ(LimitePedido(0, 500), 500);
    // The 0 returned here means "no limit" and not a limit of zero: with the same -1 and 500, an
    // order of 10000 passes in the order table below.
    EXPECT_EQ(LimitePedido(-1, 500), 0);
    EXPECT_EQ(LimitePedido(0, 0), 0);

    // The credit limit is passed only when four conditions hold together: the species is not "CT",
    // the category blocks, the customer is blocked, and pendente is above disponivel. The last
    // three rows each turn off one of the first three, with 100 pending against -50.
    struct Credito {
        const char* nome;
        QString especie;
        bool bloqueioCategoria;
        FigurasCredito f;
        double pendente;
        bool ultrapassa;
    };
    // The comparison is strict: 100 against 100 passes and 100.01 does not. A pending value of 0
    // is not exempt, as it is still above a balance of -0.01.
    const Credito credito[] = {
        {"above the balance", "CA", true, figuras(100, 0, 0, true), 100.01, true},
        {"at the balance", "CA", true, figuras(100, 0, 0, true), 100, false},
        {"0 against a negative balance", "CA", true, figuras(-0.01, 0, 0, true), 0, true},
        {"card", "CT", true, figuras(-50, 0, 0, true), 100, false},
        {"category does not block", "CA", false, figuras(-50, 0, 0, true), 100, false},
        {"customer not blocked", "CA", true, figuras(-50, 0, 0, false), 100, false},
    };
    for (const Credito& c : credito) EXPECT_EQ(UltrapassouLimiteCredito(c.especie, c.bloqueioCategoria, c.f, c.pendente), c.ultrapassa) << c.nome;

    // The order's total and its pending value are added before the comparison with the limit
    // LimitePedido picks: 450 + 60 = 510 passes 500, while 450 + 50 = 500 just fits. Species "CT"
    // skips the check, so 1000 against 300 is accepted.
    struct Pedido {
        const char* nome;
        QString especie;
        FigurasCredito f;
        double total, pendente;
        bool ultrapassa;
    };
    const Pedido pedido[] = {
        {"customer 0, network 500: 500 counts", "CA", figuras(0, 0, 500, false), 450, 60, true},
        {"customer 0, network 500: within", "CA", figuras(0, 0, 500, false), 450, 50, false},
        {"customer -1: no limit", "CA", figuras(0, -1, 500, false), 10000, 0, false},
        {"customer 300 before the network", "CA", figuras(0, 300, 500, false), 301, 0, true},
        {"card", "CT", figuras(0, 300, 0, false), 1000, 0, false},
        {"no limit at all", "CA", figuras(0, 0, 0, false), 1e9, 0, false},
    };
    for (const Pedido& c : pedido) EXPECT_EQ(UltrapassouLimitePedido(c.especie, c.f, c.total, c.pendente), c.ultrapassa) << c.nome;

    // totalDia uses up the limit first, and the order must fit in what is left: 1000 - 600 leaves
    // 400, so 300 + 100 fits and 300 + 100.01 does not. The function takes no species, so it
    // cannot tell a card order from another.
    struct Dia {
        const char* nome;
        FigurasCredito f;
        double totalDia, total, pendente;
        bool ultrapassa;
    };
    // With no room left, an order adding nothing still passes (1000 used, 0 + 0), but one adding 5
    // is refused. A customer limit of 0 again falls back to the network's: 300 + 250 = 550 is
    // above 500.
    const Dia dia[] = {
        {"room left, within", figuras(0, 1000, 0, false), 600, 300, 100, false},
        {"room left, above", figuras(0, 1000, 0, false), 600, 300, 100.01, true},
        {"day at the limit: this order refused", figuras(0, 1000, 0, false), 1000, 10, 0, true},
        {"day above the limit: this order refused", figuras(0, 1000, 0, false), 1200, 0, 5, true},
        {"day at the limit, nothing more", figuras(0, 1000, 0, false), 1000, 0, 0, false},
        {"network's day limit", figuras(0, 0, 500, false), 300, 250, 0, true},
        {"customer -1: no day limit", figuras(0, -1, 500, false), 300, 250, 0, false},
    };
    for (const Dia& c : dia) EXPECT_EQ(UltrapassouLimiteDia(c.f, c.totalDia, c.total, c.pendente), c.ultrapassa) << c.nome;
}

TEST(RegrasCredito, AnItemAboveItsMaximumIsRefusedOrSentForApproval)
{
    // A released price stands in for the maximum, both in the check (12 passes under 12.5 though
    // the maximum is 10) and in the message, which quotes 12,2500. A FIFO campaign skips the
    // check.
    struct Caso {
        const char* nome;
        double unitario, liberado, maximo;
        bool fifo, aprovacao;
        const char* metodo;
        // Sending for approval needs both the approval flag and "METODO_O"; a row with just one of
        // the two is refused. Prices are compared at 4 places, so 10.00004 equals 10.
        PrecoMaximo::Desfecho desfecho;
        // The text is empty for a plain acceptance but filled for AceitoParaAprovacao too, so
        // callers must decide by desfecho and not by whether there is a message.
        const char* mensagem;
    };
    const Caso casos[] = {
        {"within the maximum", 10, 0, 10, false, false, "", PrecoMaximo::Aceito, ""},
        {"zero price", 0, 0, 5, false, false, "", PrecoMaximo::Aceito, ""},
        {"FIFO campaign", 12, 0, 10, true, false, "", PrecoMaximo::Aceito, ""},
        {"within the released price", 12, 12.5, 10, false, false, "", PrecoMaximo::Aceito, ""},
        {"equal after 4 places", 10.00004, 0, 10, false, false, "", PrecoMaximo::Aceito, ""},
        {"above the maximum", 12, 0, 10.5, false, false, "METODO_O", PrecoMaximo::Recusado, "O valor máximo permitido é de R$ 10,5000"},
        {"above the released price", 13, 12.25, 10, false, true, "METODO_X", PrecoMaximo::Recusado,
         "O valor máximo permitido é de R$ 12,2500"},
        {"approval under METODO_O", 1300, 0, 1234.5678, false, true, "METODO_O", PrecoMaximo::AceitoParaAprovacao,
         "O valor máximo permitido é de R$ 1.234,5678. O Pedido será enviado para Aprovação!"},
    };
    for (const Caso& c : casos) {
        const PrecoMaximo p = ValidaPrecoMaximo(c.unitario, c.liberado, c.maximo, c.fifo, c.aprovacao, c.metodo);
        EXPECT_EQ(p.desfecho, c.desfecho) << c.nome;
        // toStdString yields UTF-8, so this source must stay in UTF-8 for the accented literals to
        // match.
        EXPECT_EQ(p.mensagem.toStdString(), c.mensagem) << c.nome;
    }
}

TEST(RegrasCredito, FreightTypeAndSefazSituations)
{
    for (int m : {1, 2, 4}) EXPECT_EQ(TipoFrete(m), "F") << m;
    for (int m : {0, 3, 9}) EXPECT_EQ(TipoFrete(m), "C") << m;
    // A null variant falls to "C", like the codes that are not 1, 2 or 4.
    EXPECT_EQ(TipoFrete(QVariant()), "C");

    // status decides the outcome for code -1: "H" and recorded when true, "N" and not recorded
    // when false. Only "B" blocks the sale; a code without a situation of its own, such as 7,
    // gives "N" and lets it go on.
    struct Caso {
        int codigo;
        bool status;
        const char* situacao;
        bool registra, bloqueia;
    };
    const Caso casos[] = {
        {0, true, "H", true, false}, {1, true, "B", true, true}, {2, true, "H", true, false}, {9, true, "N", false, false},
        {-1, true, "H", true, false}, {-1, false, "N", false, false}, {7, true, "N", false, false},
    };
    for (const Caso& c : casos) {
        const SituacaoSefazCliente s = SituacaoSefaz(c.codigo, c.status);
        EXPECT_EQ(s.situacao, c.situacao) << c.codigo << "/" << c.status;
        EXPECT_EQ(s.registra, c.registra) << c.codigo << "/" << c.status;
        EXPECT_EQ(s.bloqueia, c.bloqueia) << c.codigo << "/" << c.status;
    }
    EXPECT_EQ(TextoSituacaoSefaz("F").toStdString(), "HABILITADO PELO USUÁRIO");
    EXPECT_EQ(TextoSituacaoSefaz("H").toStdString(), "HABILITADO");
    EXPECT_EQ(TextoSituacaoSefaz("B").toStdString(), "NÃO HABILITADO - VENDA BLOQUEADA!");
    EXPECT_EQ(TextoSituacaoSefaz("N").toStdString(), "Não foi possível consultar...");
}

TEST(RegrasCredito, TheAgreementIsTheFirstRowWithNullsFirstAndOwnRowsBeforeTheNetworks)
{
    // The added discount is a tenth of its own discount, so the pair returned shows which
    // agreement and which of its two discounts was taken: 3 with 0.3, or 7 with 0.7.
    const auto acordo = [](int rede, QVariant cliente, QVariant especie, double financeiro, double instrucao) {
        AcordoComercial a;
        a.rede = rede;
        a.empresa = 1;
        a.cliente = cliente;
        a.especie = especie;
        a.descontoFinanceiro = financeiro;
        a.descontoFinanceiroAcrescido = financeiro / 10;
        a.descontoInstrucao = instrucao;
        a.descontoInstrucaoAcrescido = instrucao / 10;
        return a;
    };
    // No agreement gives an empty optional, so callers must test the result before reading it.
    EXPECT_FALSE(EscolheAcordoComercial({}));
    // The generic row (no customer) comes before the customer's own.
    auto d = EscolheAcordoComercial({acordo(0, 8611, QVariant(), 5, 0), acordo(0, QVariant(), QVariant(), 3, 0)});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->valor, 3);
    EXPECT_DOUBLE_EQ(d->acrescer, 0.3);
    // Own rows before the network's, whatever their keys.
    d = EscolheAcordoComercial({acordo(1, QVariant(), QVariant(), 9, 0), acordo(0, 8611, 861, 4, 0)});
    // The network's row has null keys and would win on nulls first; it loses because rede is
    // compared before the keys.
    EXPECT_EQ(d->valor, 4);
    // Among values, the higher key first; the instruction pair without a financial discount.
    d = EscolheAcordoComercial({acordo(0, 8611, 861, 0, 2), acordo(0, 8611, 862, 0, 7)});
    // Key 862 sorts before 861, so the second row is chosen. Its financial discount is 0, so the
    // instruction pair is returned instead.
    EXPECT_EQ(d->valor, 7);
    EXPECT_DOUBLE_EQ(d->acrescer, 0.7);
}

TEST(RegrasCredito, TheCreditLimitIsConsultedOnANewValueOrAChangedValueCustomerOrCategory)
{
    EXPECT_TRUE(ConsultaLimiteCredito(true, 10, false, false, false));
    // A value of 0 rules out the consultation even for a new order with the three change flags
    // set.
    EXPECT_FALSE(ConsultaLimiteCredito(true, 0, true, true, true));
    // A stored order with a value but no change is not consulted again; the three lines after this
    // turn on one flag each.
    EXPECT_FALSE(ConsultaLimiteCredito(false, 10, false, false, false));
    EXPECT_TRUE(ConsultaLimiteCredito(false, 10, true, false, false));
    EXPECT_TRUE(ConsultaLimiteCredito(false, 10, false, true, false));
    EXPECT_TRUE(ConsultaLimiteCredito(false, 10, false, false, true));
}

} // namespace
