// The item's tax checks on real PostgreSQL over the seed itens_entrada: each check's read and
// message against the fiscal tables, the DIFAL form over every rank of the rules and its default,
// the rate differential, the DIFAL functions called by their parameters' names, and the rounding
// of the item's money against the database's ROUND.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/items/ChecagemImpostoItem.h"
#include "entry_notes/items/ValorItemEntrada.h"

#include <QScopeGuard>

namespace tulva::test {
namespace {

using namespace entry_notes::items;
using namespace Qt::StringLiterals;

// Adds the item seed to the console fixture. Tests share the seeded database, so those that write
// do it inside a transaction that is rolled back.
class ChecagemImpostoBanco : public ConsoleEntrada {
protected:
    static void SetUpTestSuite()
    {
        // Has to come first: the seeding below uses the biblioteca that the base suite prepares.
        ConsoleEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12701"_s);
    }
};

// Reads situations with LeSituacaoIcms and passes them on to the decision, so the seed's columns
// and the rules are tested together. One entry is reused and changed step by step; a field not
// assigned again keeps its earlier value.
TEST_F(ChecagemImpostoBanco, SituationsReadFromTheFiscalTables)
{
    platform::Connection& b = banco();
    // ICMS: taxed, deferred, exempt, others, unknown.
    const SituacaoLida icms = LeSituacaoIcms(b, u"051"_s);
    EXPECT_TRUE(icms.encontrada);
    EXPECT_EQ(icms.tipoTributacao, 1);
    // 051 counts as taxed, type 1, with the deferral flag beside it; the flag is what silences the
    // value message further down.
    EXPECT_EQ(icms.diferimento, 1);
    EXPECT_FALSE(LeSituacaoIcms(b, u"999"_s).encontrada);

    EntradaIcms e;
    e.situacao = u"051"_s;
    e.valida = true;
    e.aliquota = 18;
    EXPECT_TRUE(ValidaSituacaoTributariaICMS(icms, e).mensagem.isEmpty()) << "deferred: no value message";
    e.situacao = u"000"_s;
    // The rate is still 18 and the value was not filled in, so the rate passes and the message is
    // about the value.
    EXPECT_EQ(ValidaSituacaoTributariaICMS(LeSituacaoIcms(b, u"000"_s), e).mensagem,
              QString::fromUtf8("O valor de ICMS deve ser maior que zero. Por favor verifique!"));
    e.situacao = u"090"_s;
    // From here the check runs as on a field exit, not as on save. For a transfer category, 090
    // leaves the rate open and the box usable although the box is unchecked.
    e.valida = false;
    e.transferencia = 1;
    e.caixaMarcada = false;
    const ChecagemSituacao outras = ValidaSituacaoTributariaICMS(LeSituacaoIcms(b, u"090"_s), e);
    EXPECT_EQ(outras.aliquotaAberta, std::optional<bool>(true));
    ASSERT_TRUE(outras.valor);
    EXPECT_TRUE(outras.valor->caixaHabilitada);
    e.situacao = u"040"_s;
    e.transferencia = 0;
    // With the transfer flag back at 0 and still on a field exit, the exempt situation closes the
    // rate.
    EXPECT_EQ(ValidaSituacaoTributariaICMS(LeSituacaoIcms(b, u"040"_s), e).aliquotaAberta, std::optional<bool>(false));

    // The category's ST refund: the seed's categories have none; one set silences the messages.
    EXPECT_EQ(LeRessarcimentoSt(b, u"12701"_s), 0);
    // A category that is not a number reads as 0 instead of raising a database error, which would
    // also spoil an open transaction.
    EXPECT_EQ(LeRessarcimentoSt(b, u"não é número"_s), 0);
    b.begin();
    // The guard runs on whichever way the test is left, a fatal assertion included, so the changed
    // category does not reach later tests.
    const auto desfaz = qScopeGuard([&] { b.rollback(); });
    b.execute(u"UPDATE tulva_mat.categoria_nota_entrada SET ressarcimento_st = 1 WHERE numero = 12701"_s);
    // Also shows that blanks around the category number are accepted.
    EXPECT_EQ(LeRessarcimentoSt(b, u" 12701 "_s), 1);
}

// Two tables compare the rows read for IPI and PIS/Cofins, then a few of those rows go through the
// decisions. Codes repeat between the taxes with other meanings: 50 is an outgoing situation for
// IPI and an entry one for PIS/Cofins.
TEST_F(ChecagemImpostoBanco, IpiAndPisCofinsSituations)
{
    platform::Connection& b = banco();
    const struct {
        const char* codigo;
        bool encontrada;
        const char* operacao;
        // The zero-rate flag is separate from the type: IPI 01 and PIS/Cofins 73 are of type 1
        // like the taxed codes, with the flag at 1. The unknown 77 expects the empty operation and
        // zeros.
        int tipo, zero;
    } ipi[] = {{"00", true, "E", 1, 0}, {"01", true, "E", 1, 1}, {"02", true, "E", 2, 0}, {"50", true, "S", 1, 0}, {"77", false, "", 0, 0}},
      pis[] = {{"50", true, "E", 1, 0}, {"56", true, "E", 3, 0}, {"70", true, "E", 2, 0}, {"73", true, "E", 1, 1},
               {"98", true, "E", 4, 0}, {"01", true, "S", 1, 0}, {"77", false, "", 0, 0}};
    for (const auto& c : ipi) {
        // Names the code in a failure, since the assertions in the loop are the same for each row.
        SCOPED_TRACE(c.codigo);
        const SituacaoLida s = LeSituacaoIpi(b, QString::fromLatin1(c.codigo));
        EXPECT_EQ(s.encontrada, c.encontrada);
        EXPECT_EQ(s.operacao, QString::fromLatin1(c.operacao));
        EXPECT_EQ(s.tipoTributacao, c.tipo);
        EXPECT_EQ(s.aliquotaZero, c.zero);
    }
    for (const auto& c : pis) {
        SCOPED_TRACE(c.codigo);
        const SituacaoLida s = LeSituacaoPisCofins(b, QString::fromLatin1(c.codigo));
        EXPECT_EQ(s.encontrada, c.encontrada);
        EXPECT_EQ(s.operacao, QString::fromLatin1(c.operacao));
        EXPECT_EQ(s.tipoTributacao, c.tipo);
        EXPECT_EQ(s.aliquotaZero, c.zero);
    }
    // The code of both operations reads its entry row.
    EXPECT_EQ(LeSituacaoIpi(b, u"823"_s).operacao, u"E"_s);

    // The input is left at its defaults, as the operation and the registration are judged without
    // needing a rate or value.
    EXPECT_EQ(ValidaSituacaoTributariaIPI(LeSituacaoIpi(b, u"50"_s), {}).mensagem,
              QString::fromUtf8("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
    EXPECT_EQ(ValidaSituacaoTributariaIPI(LeSituacaoIpi(b, u"77"_s), {}).mensagem,
              QString::fromUtf8("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));

    EntradaPisCofins e;
    // The four numbers are above zero, so none of the zero messages can take the place of the
    // verdicts tested here.
    e.aliquotaPis = e.aliquotaCofins = e.valorPis = e.valorCofins = 1;
    e.situacao = u"70"_s;
    const ChecagemSituacao tipo2 = ValidaSituacaoTributariaPisCofins(LeSituacaoPisCofins(b, e.situacao), e);
    // Type 2 is accepted and closes the rates, whereas type 4 below is refused with a message that
    // carries the code.
    EXPECT_TRUE(tipo2.ok);
    EXPECT_EQ(tipo2.aliquotaAberta, std::optional<bool>(false));
    e.situacao = u"98"_s;
    const ChecagemSituacao tipo4 = ValidaSituacaoTributariaPisCofins(LeSituacaoPisCofins(b, e.situacao), e);
    EXPECT_FALSE(tipo4.ok);
    EXPECT_TRUE(tipo4.mensagem.contains(u"98"_s)) << tipo4.mensagem.toStdString();
    e.situacao = u"01"_s;
    EXPECT_EQ(ValidaSituacaoTributariaPisCofins(LeSituacaoPisCofins(b, e.situacao), e).mensagem,
              QString::fromUtf8("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
}

// Each check is a pair: a read that looks up the code, and a decision that turns the result into a
// verdict, a description and a message.
TEST_F(ChecagemImpostoBanco, CfopAndCreditChecks)
{
    platform::Connection& b = banco();
    // A CFOP starting with 1 or 2 is an entry and one starting with 5 is an outgoing operation;
    // 9999 is not in the table and gets the message for an invalid code.
    EXPECT_TRUE(ValidaCFOPEntrada(LeCfop(b, 1101.0)).ok);
    EXPECT_EQ(ValidaCFOPEntrada(LeCfop(b, 5101.0)).mensagem, QString::fromUtf8("O CFOP informado não é de Entrada! Por favor, verifique! "));
    EXPECT_EQ(ValidaCFOPEntrada(LeCfop(b, 9999.0)).mensagem, QString::fromUtf8("É necessário informar um CFOP válido! Por favor verifique!"));

    // The CFOP is given twice, once to look up the allowed credit type and once to be named in the
    // refusal, where 1101.0 is written as 1101.
    const ChecagemCredito tipo = ValidaTipoCreditoCFOP(LeTipoCreditoCfop(b, 1101.0, u"101"_s), 1101.0);
    EXPECT_TRUE(tipo.ok);
    EXPECT_EQ(tipo.descricao, QString::fromUtf8("Crédito vinculado exclusivamente a receita tributada no mercado interno"));
    // 201 exists but belongs to 2102.
    const ChecagemCredito outro = ValidaTipoCreditoCFOP(LeTipoCreditoCfop(b, 1101.0, u"201"_s), 1101.0);
    EXPECT_FALSE(outro.ok);
    EXPECT_TRUE(outro.descricao.isEmpty());
    EXPECT_EQ(outro.mensagem, QString::fromUtf8("Tipo de Crédito não permitido para o CFOP 1101! "));

    EXPECT_EQ(ValidaBaseCreditoCFOP(LeBaseCreditoCfop(b, 1101.0, u"02"_s), 1101.0).descricao,
              QString::fromUtf8("Aquisição de bens utilizados como insumo"));
    EXPECT_EQ(ValidaBaseCreditoCFOP(LeBaseCreditoCfop(b, 1101.0, u"01"_s), 1101.0).mensagem,
              QString::fromUtf8("Base de Crédito não permitido para o CFOP 1101! "));
    // The credit base refused for 1101 is accepted for 2102, so the refusal above is about the
    // pairing and not about an unknown base.
    EXPECT_TRUE(ValidaBaseCreditoCFOP(LeBaseCreditoCfop(b, 2102.0, u"01"_s), 2102.0).ok);
}

// The read returns nothing when the situation or the supplier is missing, and the decision takes
// nothing as allowed. A refusal needs both a natural person and a situation that does not permit
// one.
TEST_F(ChecagemImpostoBanco, NaturalPersonAndCourtOrder)
{
    platform::Connection& b = banco();
    // 12781 is a natural person: 50 does not allow it, 56 does; 4081 is a firm.
    EXPECT_FALSE(PermitePessoaFisicaPisCofins(LePessoaFisica(b, u"50"_s, 12781)));
    EXPECT_TRUE(PermitePessoaFisicaPisCofins(LePessoaFisica(b, u"56"_s, 12781)));
    EXPECT_TRUE(PermitePessoaFisicaPisCofins(LePessoaFisica(b, u"50"_s, 4081)));
    EXPECT_FALSE(LePessoaFisica(b, u"77"_s, 12781)) << "a situation not found is allowed";
    EXPECT_FALSE(LePessoaFisica(b, u"50"_s, 99999)) << "a supplier not found is allowed";

    // The answer is a 0 or 1 flag per supplier, and a supplier that does not exist gives 0.
    EXPECT_EQ(LiminarExcluiIcmsBasePis(b, 12781), 1);
    EXPECT_EQ(LiminarExcluiIcmsBasePis(b, 4081), 0);
    EXPECT_EQ(LiminarExcluiIcmsBasePis(b, 99999), 0);
}

// Walks down the order in which BuscaFormaCalculoDifal picks a form: the eight ranks of matching
// rules, the classification's exception, the supplier's form and at last the fixed U. One rule is
// deleted per step so that the next one shows.
TEST_F(ChecagemImpostoBanco, DifalFormOverEveryRankAndTheDefault)
{
    platform::Connection& b = banco();
    b.begin();
    const auto desfaz = qScopeGuard([&] { b.rollback(); });
    // Both settings are needed for the rules to be looked at; the next test shows what happens
    // without them.
    b.execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = timestamp '2026-01-01', ativa_nota_entrada_unificada = 1"_s);
    // The material's class, with its exception; one rule per rank, each with its own letter as form
    // (rank r gets the letter 'A' + r), and two that never match (another state, an old date).
    b.execute(uR"(INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm, possui_excecao_regra_difal,
                         forma_calculo_difal) VALUES (12782, '8418.69.99', 1, 'X'))"_s);
    // Ties the material to the new classification, whose exception form X is the answer once no
    // rule matches.
    b.execute(u"UPDATE tulva_mat.material SET sequencial_classificacao_fiscal = 12782 WHERE codigo_material = 12702"_s);
    // NULL or 0 in a rule means no restriction. Of nature, framework and classification, A names
    // the three, B nature and framework, C nature and classification, D framework and
    // classification, E nature, F classification, G framework, H none. So more named fields win,
    // and among equals nature comes before classification and classification before framework. The
    // CFOP, situation and date limits of B, C and D match the query and do not alter this order.
    b.execute(uR"(INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
                         uf_destino, natureza_estabelecimento, enquadramento_estabelecimento, id_classificacao_fiscal,
                         data_inicial, data_final, codigo_natureza_operacao, codigo_situacao_tributaria, difal_forma_calculo)
                  VALUES (127800, 12701, 'SP', 'MS', 2, 1, 12782, NULL, NULL, NULL, NULL, 'A'),
                         (127801, 12701, 'SP', 'MS', 2, 1, 0, NULL, NULL, 2102.0, '000', 'B'),
                         (127802, 12701, 'SP', 'MS', 2, NULL, 12782, current_date - 10, NULL, NULL, '0', 'C'),
                         (127803, 12701, 'SP', 'MS', 0, 1, 12782, NULL, current_date + 10, NULL, NULL, 'D'),
                         (127804, 12701, 'SP', 'MS', 2, 0, NULL, NULL, NULL, NULL, NULL, 'E'),
                         (127805, 12701, 'SP', 'MS', NULL, NULL, 12782, NULL, NULL, NULL, NULL, 'F'),
                         (127806, 12701, 'SP', 'MS', NULL, 1, NULL, NULL, NULL, NULL, NULL, 'G'),
                         (127807, 12701, 'SP', 'MS', 0, 0, 0, NULL, NULL, NULL, NULL, 'H'),
                         (127808, 12701, 'PR', 'MS', 2, 1, 12782, NULL, NULL, NULL, NULL, 'Y'),
                         (127809, 12701, 'SP', 'MS', 2, 1, 12782, NULL, current_date - 30, NULL, NULL, 'Y'))"_s);
    ConsultaFormaDifal c;
    c.situacao = u"000"_s;
    c.ufOrigem = u"SP"_s;
    c.ufDestino = u"MS"_s;
    c.fornecedor = 12781;
    c.material = 12702;
    c.categoria = 12701;
    c.naturezaEstabelecimento = 2;
    c.enquadramentoEstabelecimento = 1;
    c.classificacaoFiscal = 12782;
    c.cfop = 2102.0;
    // The rules' dates are relative to the current day, so the query uses it too and the test does
    // not age. C opened 10 days ago and D closes in 10, which leaves room for a day's difference
    // between client and server.
    c.dataEntrada = QDate::currentDate();
    // Each rule removed in turn hands the form to the next rank, then the exception (9), the
    // supplier (10).
    const char* const formas = "ABCDEFGH";
    // Rank 0 expects A and deletes 127800, rank 1 expects B and deletes 127801, and so on to H and
    // 127807. The order matters: a rule deleted early would hide its own rank.
    for (int rank = 0; rank < 8; ++rank) {
        SCOPED_TRACE(rank);
        EXPECT_EQ(BuscaFormaCalculoDifal(b, c), QString(QChar(formas[rank])));
        b.execute(u"DELETE FROM tulva_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = CAST(:id AS numeric)"_s,
                  {{u"id"_s, 127800 + rank}});
    }
    // The two Y rules are still in the table here, so getting X also proves that the other state
    // and the expired date keep them out.
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), u"X"_s);
    // Just the flag is cleared and the form X stays in the row, so the flag is what puts the
    // exception into use. Supplier 12781 then answers with its own D.
    b.execute(u"UPDATE tulva_fis.classificacao_fiscal SET possui_excecao_regra_difal = 0 WHERE sequencial_classificacao_fiscal = 12782"_s);
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), u"D"_s);
    c.fornecedor = 99999;
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), u"U"_s) << "no row anywhere";
    c.fornecedor = 4081;
    // A supplier that exists without a form is not the same as no supplier: the result is empty,
    // not U. A null QString equals an empty one, so this accepts either.
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), QString()) << "the supplier's Null form wins as empty";
}

// Uses one rule with form A and an exception with form X, so the answer tells directly whether the
// rule was matched or passed over.
TEST_F(ChecagemImpostoBanco, DifalRulesNeedTheAutomaticTaxesAndMatchWildcards)
{
    platform::Connection& b = banco();
    b.begin();
    const auto desfaz = qScopeGuard([&] { b.rollback(); });
    b.execute(uR"(INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm, possui_excecao_regra_difal,
                         forma_calculo_difal) VALUES (12782, '8418.69.99', 1, 'X'))"_s);
    b.execute(u"UPDATE tulva_mat.material SET sequencial_classificacao_fiscal = 12782 WHERE codigo_material = 12702"_s);
    // The rule names nature, CFOP and situation, and leaves framework and classification out. The
    // query below does not set those two either.
    b.execute(uR"(INSERT INTO tulva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
                         uf_destino, natureza_estabelecimento, codigo_natureza_operacao, codigo_situacao_tributaria, difal_forma_calculo)
                  VALUES (127810, 12701, 'SP', 'MS', 2, 1101.0, '051', 'A'))"_s);
    ConsultaFormaDifal c;
    c.situacao = u"051"_s;
    c.ufOrigem = u"SP"_s;
    c.ufDestino = u"MS"_s;
    c.fornecedor = 12781;
    c.material = 12702;
    c.categoria = 12701;
    c.naturezaEstabelecimento = 2;
    c.cfop = 1101.0;
    c.dataEntrada = QDate::currentDate();
    // Automatic taxes off (the fixture clears the unified note): the exception wins over the supplier.
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), u"X"_s);
    b.execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = NULL, ativa_nota_entrada_unificada = 1"_s);
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), u"X"_s) << "no first day: still off";
    // The unified note stays on from the update before, so adding the first day is the single
    // change that brings the rule into play.
    b.execute(u"UPDATE tulva.config_tulva SET inicio_imposto_entrada_auto = timestamp '2026-01-01'"_s);
    EXPECT_EQ(BuscaFormaCalculoDifal(b, c), u"A"_s);
    const struct {
        const char* caso;
        // A plain function pointer is enough because the lambdas capture nothing; each one changes
        // a field of the copy it is given.
        void (*muda)(ConsultaFormaDifal&);
        const char* forma;
    } casos[] = {
        {"a nature not given matches", [](ConsultaFormaDifal& x) { x.naturezaEstabelecimento = QVariant(); }, "A"},
        {"a nature of 0 matches", [](ConsultaFormaDifal& x) { x.naturezaEstabelecimento = 0; }, "A"},
        {"another nature does not", [](ConsultaFormaDifal& x) { x.naturezaEstabelecimento = 1; }, "X"},
        {"another CFOP does not", [](ConsultaFormaDifal& x) { x.cfop = 2102.0; }, "X"},
        {"another situation does not", [](ConsultaFormaDifal& x) { x.situacao = u"000"_s; }, "X"},
        {"no situation given matches", [](ConsultaFormaDifal& x) { x.situacao = QString(); }, "A"},
        {"another category does not", [](ConsultaFormaDifal& x) { x.categoria = 12702; }, "X"},
        {"another destination does not", [](ConsultaFormaDifal& x) { x.ufDestino = u"SP"_s; }, "X"},
    };
    // The wildcard works from the query's side too: a nature that is null or 0, or an empty
    // situation, matches a rule that names one. CFOP, category and destination state with another
    // value rule it out.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // Works on a copy, so a case differs from the matching query in one field and does not
        // inherit the change of the case before.
        ConsultaFormaDifal x = c;
        k.muda(x);
        EXPECT_EQ(BuscaFormaCalculoDifal(b, x), QString::fromLatin1(k.forma));
    }
}

// Follows the DIFAL from the rate differential to the base and the value, with amounts small
// enough to check by hand.
TEST_F(ChecagemImpostoBanco, RateDifferentialAndDifalFunctions)
{
    platform::Connection& b = banco();
    // The result is the distance between the rates, whichever is larger: 12 and 18 give 6 in both
    // orders. A null rate counts as 0, so null and 12 give 12, and a rate given as text is read as
    // a number.
    EXPECT_DOUBLE_EQ(DiferencialAliquota(b, 12.0, 18.0), 6.0);
    EXPECT_DOUBLE_EQ(DiferencialAliquota(b, 18.0, 12.0), 6.0);
    EXPECT_DOUBLE_EQ(DiferencialAliquota(b, QVariant(), 12.0), 12.0);
    EXPECT_DOUBLE_EQ(DiferencialAliquota(b, u"17.5"_s, QVariant()), 17.5);

    EntradaDifal e;
    e.forma = u"U"_s;
    e.valorMercadoria = 1000.0;
    // Given by the caller and not worked out from the two rates below; the single base uses this
    // one, while the double base needs the rates as well.
    e.diferencial = 6.0;
    e.aliquotaOrigem = 12.0;
    e.aliquotaInterna = 18.0;
    // Single base: the value as given; 6 % of it.
    Difal d = CalculaDifal(b, e);
    EXPECT_DOUBLE_EQ(d.base, 1000.0);
    EXPECT_DOUBLE_EQ(d.valor, 60.0);
    // Double base: (1000 − 120) / 0.82 = 1073.17; 6 % of it 64.39.
    e.forma = u"D"_s;
    // The origin's 12 % of 1000 is 120, taken out first; dividing the remaining 880 by 1 − 0.18
    // puts the internal tax inside the base. The base is rounded to 1073.17 and the value to
    // 64.39.
    d = CalculaDifal(b, e);
    EXPECT_DOUBLE_EQ(d.base, 1073.17);
    EXPECT_DOUBLE_EQ(d.valor, 64.39);
    // A typed base released stands.
    e.liberaBase = 1;
    e.baseDigitada = 900.0;
    d = CalculaDifal(b, e);
    EXPECT_DOUBLE_EQ(d.base, 900.0);
    EXPECT_DOUBLE_EQ(d.valor, 54.0);
    // Takes the base as an argument and ignores the typed 900 still in the entry: 6 % of 1000.50
    // is 60.03.
    EXPECT_DOUBLE_EQ(CalculaValorDifAliquota(b, e, 1000.5), 60.03);
    // The functions answer to their parameters' names in any order.
    EXPECT_EQ(b.scalar(uR"(SELECT tulva_mat_pkg_item_entrada.calcula_valor_dif_aliquota(
                               p_diferencial_aliquota => 6, p_base_diferencial_aliquota => 500, p_forma_calculo_difal => 'U',
                               p_valor_mercadoria => 500, p_aliquota_estado_origem => 12, p_aliquota_icms_interno => 18))"_s)
                  .toDouble(),
              30.0);
}

// The program rounds the item's money itself, and a cent of difference from the database would
// show up in totals, so both are run on the same numbers.
TEST_F(ChecagemImpostoBanco, RedondaIsTheDatabaseRoundOnHalves)
{
    platform::Connection& b = banco();
    // Mostly exact halves of a cent, of both signs: PostgreSQL rounds numeric halves away from
    // zero, so 0.125 gives 0.13 and −0.125 gives −0.13. 3.3349 is no half and checks the plain
    // case.
    for (const char* v : {"0.125", "-0.125", "0.135", "2.345", "-2.345", "10.005", "0.005", "1.115", "99999.995", "3.3349"}) {
        SCOPED_TRACE(v);
        const platform::Currency valor = *platform::Currency::parse(QString::fromLatin1(v));
        // The number goes to the server as text and is cast to numeric there. A double could not
        // hold 1.115 exactly, and the half would be lost before the rounding.
        const platform::Currency banco2 =
            platform::Currency::fromVariant(b.scalar(u"SELECT ROUND(CAST(:v AS numeric), 2)"_s, {{u"v"_s, QString::fromLatin1(v)}}));
        EXPECT_EQ(Redonda(valor, 2), banco2);
        EXPECT_EQ(r2(valor), banco2);
    }
    // Halves to even differ where ROUND goes away from zero.
    EXPECT_EQ(RedondaValores(*platform::Currency::parse(u"0.125"_s), 2), *platform::Currency::parse(u"0.12"_s));
}

} // namespace
} // namespace tulva::test
