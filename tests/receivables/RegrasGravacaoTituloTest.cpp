// The save checks of a receivable title on real rows.
#include "receivables/RegrasGravacaoTitulo.h"
#include "receivables/TravasTitulo.h"

#include "DetalheRegrasSupport.h"

using namespace tulva;
using namespace tulva::receivables;
using namespace Qt::StringLiterals;
using tulva::test::DetalheRegras;

namespace {

// Gives the refusal's message, or an empty string when the check passes. The case tables below
// rely on this: an empty mensagem means that the title is accepted.
QString texto(const std::optional<Recusa>& r)
{
    return r ? r->texto : QString();
}

// Follows the parameter from its row to the check: the day count is read, decides whether the date
// field is enabled, and then sets how far back an emission date may lie.
TEST_F(DetalheRegras, EmissionDateOfAManualTitleLiesInTheAllowedWindow)
{
    EXPECT_EQ(DiasEmissaoTituloAvulso(banco()), 0); // no row: any emission date passes
    EXPECT_FALSE(habilitarDataEmissao(true, u"D"_s, 0));
    banco().execute(u"INSERT INTO tulva_fis.parametro_contabil (nome, valor_n) VALUES ('p$dias_emissao_titulo_avulso', 3)"_s);
    const int dias = DiasEmissaoTituloAvulso(banco());
    EXPECT_EQ(dias, 3);
    // Enabling needs the first argument true, origin D and a day count above 0 together. The next
    // two lines change one argument each, and the call with 0 days before the insert covers the
    // third.
    EXPECT_TRUE(habilitarDataEmissao(true, u"D"_s, dias));
    EXPECT_FALSE(habilitarDataEmissao(false, u"D"_s, dias));
    EXPECT_FALSE(habilitarDataEmissao(true, u"F"_s, dias));

    // Today is handed in and not read from the clock, so the limits in the message stay fixed.
    // With 3 days the window runs from 16/12 to 19/12, both ends included.
    const QDate hoje(2026, 12, 19);
    EXPECT_FALSE(ChecaDataEmissao(hoje, hoje, dias));
    EXPECT_FALSE(ChecaDataEmissao(hoje.addDays(-3), hoje, dias));
    // The nearest dates outside each end, 15/12 and 20/12. Both get the same text, which names the
    // whole window and not the side that was missed.
    for (const QDate fora : {hoje.addDays(-4), hoje.addDays(1)}) {
        const auto r = ChecaDataEmissao(fora, hoje, dias);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->tipo, platform::MessageKind::Advertencia);
        EXPECT_EQ(r->titulo, u"Atenção"_s);
        EXPECT_EQ(r->texto, u"Data de Emissão não permitida!\r Informe uma data entre 16/12/2026 e 19/12/2026"_s);
    }
    // Without a WHERE this empties the whole parameter table, which brings back the state without
    // a row that the first check of this test starts from.
    banco().execute(u"DELETE FROM tulva_fis.parametro_contabil"_s);
}

// The refusal needs three things at once: a new title, origin F and no note generation. Each of
// the three accepted calls changes just one of them.
TEST_F(DetalheRegras, OriginFaturamentoIsRefusedOnANewTitleWithoutTheNoteGeneration)
{
    EXPECT_EQ(texto(ChecaOrigemFaturamento(true, u"F"_s, false)), u"Não é possível incluir títulos com a Origem Faturamento!"_s);
    EXPECT_FALSE(ChecaOrigemFaturamento(true, u"F"_s, true));
    EXPECT_FALSE(ChecaOrigemFaturamento(false, u"F"_s, false));
    EXPECT_FALSE(ChecaOrigemFaturamento(true, u"D"_s, false));
}

TEST_F(DetalheRegras, CommitmentMustBelongToARevenueOrNonOperatingGroup)
{
    // The last argument chooses only the wording: for 4108 the group is refused either way, as
    // "empenho" with false and as "Conta Contábil" with true.
    EXPECT_FALSE(ChecaGrupoEmpenho(banco(), 4101, false));
    EXPECT_FALSE(ChecaGrupoEmpenho(banco(), 4102, true));
    EXPECT_EQ(texto(ChecaGrupoEmpenho(banco(), 4108, false)),
              u"O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"_s);
    EXPECT_EQ(texto(ChecaGrupoEmpenho(banco(), 4108, true)),
              u"A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"_s);
    EXPECT_TRUE(ChecaGrupoEmpenho(banco(), 9999, true)); // no commitment, no group
}

TEST_F(DetalheRegras, LedgerAccountOfACommitmentAndItsCostObjects)
{
    ContaContabil um = VerificaContaContabil(banco(), 4101, 1);
    ASSERT_TRUE(um.encontrada);
    EXPECT_EQ(um.possuiObjetoCusto, 1);
    // With a single linked cost object its code and description come back with the account, so a
    // caller can fill them in. Account 4102 below has several, so the code stays Null and the
    // choice is left open.
    EXPECT_EQ(um.codigoObjetoCusto.toInt(), 71);
    EXPECT_EQ(um.descricaoObjetoCusto, u"OBRA A"_s);
    // A branch company reads its group's chart.
    EXPECT_TRUE(VerificaContaContabil(banco(), 4101, 5).encontrada);
    const ContaContabil varios = VerificaContaContabil(banco(), 4102, 1);
    EXPECT_EQ(varios.possuiObjetoCusto, 3);
    EXPECT_TRUE(varios.codigoObjetoCusto.isNull());
    EXPECT_FALSE(VerificaContaContabil(banco(), 4107, 1).encontrada);
}

TEST_F(DetalheRegras, UnifiedChartChecksCostObjectsAndTheAccount)
{
    // Both messages end in a space, and the comparison is exact, so the space belongs to the
    // expected text.
    const QString naoPermitido = u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s;
    const QString invalida = u"Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                             u"É necessário configurá-la no cadastro de Plano de Contas! "_s;
    // The fields of d are, in order: new title, company, account, cost object, and whether the
    // company requires a cost object. With several cost objects and none given, a stored title
    // gets "não permitido", while a new title that requires one gets "Obrigatório" instead, so the
    // mandatory check has to come first.
    const struct {
        const char* caso;
        DadosContabeis d;
        QString mensagem;
        bool limpa;
    } casos[] = {
        {"one cost object, the linked one", {false, 1, 4101, 71, false}, {}, false},
        {"one cost object, another one", {false, 1, 4101, 72, false}, naoPermitido, false},
        {"several, one of them", {false, 1, 4102, 73, false}, {}, false},
        {"several, an inactive one", {false, 1, 4102, 74, false}, naoPermitido, false},
        {"several, none given", {false, 1, 4102, QVariant(), false}, naoPermitido, false},
        {"several, none given on a new title that requires one", {true, 1, 4102, QVariant(), true},
         u"Objeto de Custo Obrigatório"_s, false},
        {"no cost centre clears the cost object", {false, 1, 4103, 71, false}, {}, true},
        {"account with a sub-account", {false, 1, 4104, QVariant(), false}, invalida, false},
        {"not financial", {false, 1, 4105, QVariant(), false}, invalida, false},
        {"inactive", {false, 1, 4106, QVariant(), false}, invalida, false},
        {"another company's account", {false, 1, 4107, QVariant(), false}, invalida, true},
        {"branch reads its group's account", {false, 5, 4101, 71, false}, {}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Starts at false for each case, so a true left by an earlier case cannot satisfy a later
        // one.
        bool limpa = false;
        EXPECT_EQ(texto(ChecaPlanoUnificado(banco(), c.d, limpa)), c.mensagem);
        // The clear flag is compared only when the title is accepted or when the case expects
        // true. In the other refused rows the false in the last column is not checked and promises
        // nothing about the flag.
        if (c.mensagem.isEmpty() || c.limpa) { EXPECT_EQ(limpa, c.limpa); }
    }
    // Without the unified chart only a new title of a company requiring it needs a cost object.
    EXPECT_EQ(texto(ChecaObjetoCustoObrigatorio({true, 1, 4101, QVariant(), true})), u"Objeto de Custo Obrigatório"_s);
    EXPECT_FALSE(ChecaObjetoCustoObrigatorio({false, 1, 4101, QVariant(), true}));
    EXPECT_FALSE(ChecaObjetoCustoObrigatorio({true, 1, 4101, QVariant(), false}));
}

// The limit is the advance of 1000. Paid instalments count by valor_pago, 400 + 200 = 600, not by
// their valor of 1000, and the other reimbursements add 120 + 180 = 300. That leaves exactly 100
// for the title being saved.
TEST_F(DetalheRegras, AdvanceOfOneThousandTakesAHundredButNotACentMore)
{
    // Paid 600 of the advance's payable; the other reimbursement titles sum 300.
    executa(uR"(
        INSERT INTO tulva_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, sequencial_titulo_pagar,
                                                       valor_adiantamento, data_criacao)
        VALUES (1, 1, 8001, 1000, '2026-11-03');
        INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago)
        VALUES (1, 8001, 700, 400), (2, 8001, 300, 200);
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor)
        VALUES (8101, 1, 'R1', 120), (8102, 1, 'R2', 180), (8103, 1, 'R3', 55);
        INSERT INTO tulva_fin.adiantamento_resarcimento VALUES (1, 8101), (1, 8102), (1, 8103);)"_s);

    // The stored title 8103 finds its advance by its relation; its own stored value is not counted.
    double id = 0;
    // The id goes in as 0 and comes back as 1, found through the relation of title 8103. Its
    // stored 55 is left out because the new value replaces it: 600 + 300 + 100 = 1000 is still
    // allowed.
    EXPECT_FALSE(ChecaAdiantamento(banco(), 8103, id, 100));
    EXPECT_EQ(id, 1);
    // One cent more makes 1000.01. The message shows the reimbursements including the new value,
    // 300 + 100.01 = 400.01, beside the 600.00 already paid.
    const auto r = ChecaAdiantamento(banco(), 8103, id, 100.01);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tipo, platform::MessageKind::Padrao);
    EXPECT_EQ(r->texto, u"Este título pertence a um Adiantamento de Fornecedores do dia 03/11/2026.A somatória dos "
                        u"ressarcimentos: 400.01 com valor compensado :600.00, ultrapassa o valor do adiantamento:1000.00. "
                        u"Por Favor, verifique!"_s);
    // A new title carries the advance the window remembered; all three stored titles (355) count.
    double novo = 1;
    // A title not yet stored has no relation to look up, so the id must come in already set.
    // Nothing is left out of the sum: 600 + 355 + 45 = 1000 passes, and 45.01 goes over.
    EXPECT_FALSE(ChecaAdiantamento(banco(), QVariant(), novo, 45));
    EXPECT_TRUE(ChecaAdiantamento(banco(), QVariant(), novo, 45.01));
    // Sums compared at cents: less than half a cent over is no cent over.
    EXPECT_FALSE(ChecaAdiantamento(banco(), QVariant(), novo, 45.004));
    // No advance, no check.
    double nenhum = 0;
    // Title 8151 has no relation row and the id is 0, so neither way leads to an advance and even
    // a million passes.
    EXPECT_FALSE(ChecaAdiantamento(banco(), 8101 + 50, nenhum, 1e6));
}

TEST_F(DetalheRegras, PartiesMustBeActiveAndTheCustomerMustExist)
{
    const QString inativo = u"Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s;
    const QString semCadastro = u"Cliente não cadastrado! Verifique o código informado."_s;
    // The six fields of p are code and name of the customer, the issuer and the agent. The active
    // check needs a name as well as a code: customer 11 without a name passes. The existence check
    // needs only the code, so 999 is refused without a name, while code 0 counts as no customer at
    // all.
    const struct {
        const char* caso;
        PartesTitulo p;
        QString mensagem;
    } casos[] = {
        {"all active", {10, u"Cliente Ativo"_s, 10, u"Cliente Ativo"_s, 20, u"Agente Ativo"_s}, {}},
        {"inactive customer", {11, u"Cliente Inativo"_s, {}, {}, {}, {}}, inativo.arg(u"Cliente"_s)},
        {"customer without an entity", {12, u"Cliente Sem Entidade"_s, {}, {}, {}, {}}, inativo.arg(u"Cliente"_s)},
        {"inactive customer without a name shown is not checked", {11, {}, {}, {}, {}, {}}, {}},
        {"missing customer code", {999, {}, {}, {}, {}, {}}, semCadastro},
        {"customer 0 is none", {0, {}, {}, {}, {}, {}}, {}},
        {"inactive issuer", {10, u"Cliente Ativo"_s, 11, u"Cliente Inativo"_s, {}, {}}, inativo.arg(u"Emitente"_s)},
        {"inactive agent", {10, u"Cliente Ativo"_s, {}, {}, 21, u"Agente Inativo"_s}, inativo.arg(u"Agente"_s)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(texto(ChecaPartesAtivas(banco(), c.p)), c.mensagem);
    }

    Cliente cliente;
    // LeCliente fills the customer through its last argument and refuses with the same two
    // messages as ChecaPartesAtivas, so a change of wording has to reach both.
    EXPECT_FALSE(LeCliente(banco(), 10, cliente));
    EXPECT_EQ(cliente.razaoSocial, u"Cliente Ativo"_s);
    EXPECT_EQ(cliente.cgc, u"11.111.111/0001-11"_s);
    EXPECT_EQ(texto(LeCliente(banco(), 11, cliente)), inativo.arg(u"Cliente"_s));
    EXPECT_EQ(texto(LeCliente(banco(), 999, cliente)), semCadastro);
}

TEST_F(DetalheRegras, DueDateOnADayWithoutCollectionMovesToTheNextCollectionDay)
{
    executa(uR"(INSERT INTO tulva_fin.dia_sem_cobranca (codigo_empresa, data)
                VALUES (5, '2026-12-24'), (5, '2026-12-25'), (1, '2026-12-28');)"_s);
    // The 24th and the 25th are both blocked for company 5, so the date has to move on until it
    // finds a free day, not just one day. The 26th is a Saturday, so only the table's rows block a
    // day; a weekend without a row does not.
    EXPECT_EQ(VencimentoProrrogado(banco(), 5, QDate(2026, 12, 24)), QDate(2026, 12, 26));
    EXPECT_EQ(VencimentoProrrogado(banco(), 5, QDate(2026, 12, 23)), QDate(2026, 12, 23));
    EXPECT_EQ(VencimentoProrrogado(banco(), 1, QDate(2026, 12, 24)), QDate(2026, 12, 24)); // another company's calendar
    // An invalid date comes back invalid; there is no day to start searching from.
    EXPECT_FALSE(VencimentoProrrogado(banco(), 5, QDate()).isValid());
}

} // namespace

namespace {

TEST_F(DetalheRegras, CommitmentAndCostObjectExitsWarnInTheirOrder)
{
    // The flag unificado decides what is checked and which messages are used. Account 4107 shows
    // the difference: with the unified chart it is refused because company 1 has no such account,
    // while as a plain commitment it is active and financial and passes. A missing code gets the
    // same text as an inactive one on both sides.
    const struct {
        const char* caso;
        int empenho, empresa;
        bool unificado;
        QString mensagem;
    } casos[] = {
        {"unified, a last-level account", 4101, 1, true, {}},
        {"unified, an account with a sub-account", 4104, 1, true,
         u"Não pode haver lançamentos para conta 4104 porque ela não é do Ultimo Nível"_s},
        {"unified, inactive", 4106, 1, true, u"Conta Contábil Desativada!!"_s},
        {"unified, no account of the company", 4107, 1, true, u"Conta Contábil Desativada!!"_s},
        {"unified, no commitment", 9999, 1, true, u"Conta Contábil Desativada!!"_s},
        {"unified, not financial", 4105, 1, true, u"Conta Contábil não ativada para Financeiro!!"_s},
        {"commitment, active and financial", 4107, 1, false, {}},
        {"commitment, inactive", 4106, 1, false, u"Empenho Desativado!!"_s},
        {"commitment, missing", 9999, 1, false, u"Empenho Desativado!!"_s},
        {"commitment, not financial", 4105, 1, false, u"Empenho não ativado para Financeiro!!"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new variable for each case keeps a description from being carried over from the case
        // before.
        QString descricao;
        EXPECT_EQ(texto(ChecaEmpenho(banco(), c.empenho, c.empresa, c.unificado, descricao)), c.mensagem);
    }
    QString descricao;
    EXPECT_FALSE(ChecaEmpenho(banco(), 4101, 1, true, descricao));
    // When the commitment is accepted, its description comes back through the last argument. The
    // cost object check below overwrites the same variable.
    EXPECT_EQ(descricao, u"UM OBJETO"_s);

    EXPECT_FALSE(ChecaObjetoCusto(banco(), 71, descricao));
    EXPECT_EQ(descricao, u"OBRA A"_s);
    EXPECT_EQ(texto(ChecaObjetoCusto(banco(), 74, descricao)), u"Objeto de Custo Desativado!!"_s);
}

TEST_F(DetalheRegras, CoSpeciesOfTheDatabaseGivesFineAndInterestByTheSettings)
{
    // The two rates, 2 for daily interest and 10 for the fine, lead to different results depending
    // on the methods set below, although the amount stays at 500.
    banco().execute(uR"(
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria, multa)
        VALUES (77, 'COBRANCA BANCO DOIS', 'CO', 2, 2, 10))"_s);
    const EspecieCobranca e = LeEspecieCobranca(banco(), 77);
    ASSERT_TRUE(e.encontrada);
    EXPECT_EQ(e.tipo, u"CO"_s);
    EXPECT_EQ(e.codigoBanco.toInt(), 2);
    EXPECT_FALSE(LeEspecieCobranca(banco(), 78).encontrada);

    // The method is written once in capitals and once in small letters. The fine of 50 below
    // differs from the 10 without a method, so the small letters are recognised too.
    banco().execute(u"UPDATE tulva.config_tulva SET calculo_mora = 'METODO_C', calculo_multa = 'metodo_c'"_s);
    MetodosMoraMulta m = LeMetodosMoraMulta(banco());
    MoraMulta r = CalculaMoraMulta(500, e.mora, e.multa, m.mora, m.multa);
    // With METODO_C the interest rate is taken as a daily amount, 2.0 as stored, while the fine is
    // a percentage: 10% of 500 = 50.
    EXPECT_EQ(r.moraDiaria, 2.0);
    EXPECT_EQ(r.multa, 50.0);

    banco().execute(u"UPDATE tulva.config_tulva SET calculo_mora = NULL, calculo_multa = NULL"_s);
    // The methods must be read again after the update, as m still holds the earlier ones.
    m = LeMetodosMoraMulta(banco());
    r = CalculaMoraMulta(500, e.mora, e.multa, m.mora, m.multa);
    // Without a method the roles swap: interest is 2% of 500 = 10, and the fine is the stored 10
    // as an amount. The two equal results come from different calculations.
    EXPECT_EQ(r.moraDiaria, 10.0);
    EXPECT_EQ(r.multa, 10.0);
}

} // namespace
