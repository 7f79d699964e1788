// The ICMS group item of a manual-note item per customer kind, the group's nature and the guide
// price, on real rows inside a transaction rolled back after each test.
#include "manual_notes/ComplementoItemNotaAvulsa.h"
#include "manual_notes/GrupoIcmsItemNotaAvulsa.h"
#include "manual_notes/LeiturasItemNotaAvulsa.h"
#include "manual_notes/PisCofinsItemNotaAvulsa.h"

#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

namespace tulva::test {
namespace {

using namespace Qt::StringLiterals;
using namespace manual_notes;

// Gives each test a connection with one open transaction, the seeded notes and ICMS groups, and a
// short way to build the key of a group item.
class GrupoIcmsItem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The transaction is opened first so that the seed rows fall under the same rollback as
        // the rows the tests add.
        banco().execute(u"BEGIN"_s);
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais", "notas_manuais_grupo_icms"});
    }
    void TearDown() override { banco().execute(u"ROLLBACK"_s); }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Builds the lookup key with category 1081 and company 1 fixed. The state follows the region:
    // 3 gives SP and anything else MS, so a key for region 9 still says MS and misses because of
    // its region alone.
    ChaveGrupoIcms chave(const char* produto, int regiao, int simples, int consumidor)
    {
        return {QString::fromLatin1(produto), 1081, regiao, regiao == 3 ? u"SP"_s : u"MS"_s, 1, simples, consumidor};
    }

    BibliotecaConectada biblioteca;
};

// A group item holds up to three sets of ICMS columns. The Simples exception comes first, even for
// a final consumer; then the consumer's own columns if filled; otherwise the general ones. Region
// 4 has the exception but no consumer columns, and region 3 the reverse.
TEST_F(GrupoIcmsItem, PorTipoDeCliente)
{
    // The three numbers after the name are the region, the Simples flag and the final-consumer
    // flag; the remaining columns are what the lookup must return for that combination.
    const struct {
        const char* nome;
        int regiao, simples, consumidor;
        const char* cst;
        double aliquota, reducao;
        QVariant diferido;
    } casos[] = {
        {"contribuinte", 4, 0, 0, "000", 12, 0, 5.0},
        {"Simples com a excecao", 4, 1, 0, "101", 7, 10, 2.0},
        {"Simples consumidor com a excecao", 4, 1, 1, "101", 7, 10, 2.0},
        {"consumidor final com colunas nulas: as gerais", 4, 0, 1, "000", 12, 0, 5.0},
        {"Simples sem a excecao: as gerais", 3, 1, 0, "000", 12, 0, 0.0},
        {"consumidor final com as suas colunas", 3, 0, 1, "020", 18, 33.33, 40.0},
        {"Simples consumidor sem a excecao: as do consumidor", 3, 1, 1, "020", 18, 33.33, 40.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The box of ten takes the group of the material's box of one.
        const auto i = LeItemGrupoIcms(banco(), chave("5002", c.regiao, c.simples, c.consumidor));
        // The result is optional and read through below, so a missing group item has to end the
        // test here.
        ASSERT_TRUE(i);
        EXPECT_EQ(i->codigoSituacaoTributaria, QString::fromLatin1(c.cst));
        EXPECT_DOUBLE_EQ(i->aliquota, c.aliquota);
        EXPECT_DOUBLE_EQ(i->reducao, c.reducao);
        EXPECT_DOUBLE_EQ(i->icmsDiferido.toDouble(), c.diferido.toDouble());
        // The IPI situation is the same for every row: it doesn't follow the kind of customer as
        // the ICMS columns do.
        EXPECT_EQ(i->codigoSituacaoIpi, u"53"_s);
    }
    // The poverty fund by the group ('G') or by state and classification; the relief benefit.
    auto ms = LeItemGrupoIcms(banco(), chave("5001", 4, 0, 0));
    // The rate is 2 for MS here and 1.5 for SP below, so the same product and category give
    // different fund rates by destination.
    EXPECT_EQ(ms->aliquotaFundoPobrezaDifal.toDouble(), 2);
    EXPECT_EQ(ms->formaDifalConsumidorFinal, u"D"_s);
    EXPECT_EQ(ms->deduzIcmsBasePis, 1);
    EXPECT_EQ(ms->possuiResolucaoSefaz33, 1);
    EXPECT_DOUBLE_EQ(ms->aliquotaDesoneracaoBeneficio, 12);
    EXPECT_DOUBLE_EQ(ms->reducaoBeneficioFiscal, 41.67);
    EXPECT_EQ(ms->codigoAjusteIcmsDesonerado, u"MS020001"_s);
    // The refusal looks for the parts that must accompany a presumed credit; an item that has no
    // such credit has nothing to be incomplete.
    EXPECT_FALSE(RecusaCreditoPresumido(*ms)); // no presumed credit
    auto sp = LeItemGrupoIcms(banco(), chave("5001", 3, 0, 0));
    EXPECT_EQ(sp->aliquotaFundoPobrezaDifal.toDouble(), 1.5);
    EXPECT_EQ(sp->formaDifalConsumidorFinal, u"N"_s); // a Null form computes none
    EXPECT_EQ(sp->aliquotaInternaDestDifal.toDouble(), 18);
    EXPECT_TRUE(sp->codigoAjusteIcmsDesonerado.isEmpty());

    // No item for the region, or a product unknown: none, and the warning names the group.
    EXPECT_FALSE(LeItemGrupoIcms(banco(), chave("5001", 9, 0, 0)));
    // An unknown product gives an empty result just as a region without an item does, so the
    // caller can't tell the two apart from the return value.
    EXPECT_FALSE(LeItemGrupoIcms(banco(), chave("5999", 4, 0, 0)));
    EXPECT_FALSE(LeItemGrupoIcms(banco(), chave("5001'; DROP TABLE x; --", 4, 0, 0)));
    // The arguments are the group, the destination region and the category, in the order the text
    // shows them.
    EXPECT_EQ(AvisoItemGrupoIcmsAusente(108, 9, 1081), u"Verifique o Grupo de ICMS: 108. Não localizado Item para o Destino: 9 e Categoria: 1081"_s);
}

// A presumed credit needs four accompanying parts: the document adjustment code, the assessment
// adjustment code, the history and the note text. They are checked in that order and the first
// missing one is named.
TEST_F(GrupoIcmsItem, CreditoPresumidoIncompleto)
{
    // The benefit row belongs to the group item the key below finds, to company 1 and to MS. Its
    // assessment code is left null, the one part missing at first.
    banco().execute(u"INSERT INTO tulva_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, "
                    u"beneficio_fiscal, codigo_empresa, uf, aliquota_credito_presumido, codigo_ajuste, codigo_ajuste_apuracao, "
                    u"id_historico_icms, observacao, aliquota_custo_icms) VALUES (10812, 10811, 'CP', 1, 'MS', 3, 'MS10000', NULL, 7, "
                    u"'Crédito outorgado', 1.2)"_s);
    auto i = LeItemGrupoIcms(banco(), chave("5001", 4, 0, 0));
    ASSERT_TRUE(i);
    EXPECT_DOUBLE_EQ(i->aliquotaCreditoPresumido, 3);
    EXPECT_DOUBLE_EQ(i->aliquotaCustoIcms, 1.2);
    // The message holds accented letters in a plain UTF-8 literal, hence fromUtf8 below;
    // fromLatin1, used elsewhere for plain ASCII, would garble them.
    const char* prefixo = "ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de MS";
    const char* fim = "Por favor, corrija a parametrização ou contacte o Suporte!";
    EXPECT_EQ(RecusaCreditoPresumido(*i), QString::fromUtf8(prefixo) + u", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "_s
                                                + QString::fromUtf8(fim));
    // The parts in their order: the first missing is told.
    i->codigoAjuste.clear();
    // Two codes are missing at this point, the one just cleared and the null from the insert. The
    // document code is named because it is checked first.
    EXPECT_TRUE(RecusaCreditoPresumido(*i)->contains(u"Código Ajuste Doc. Fiscal"_s));
    i->codigoAjuste = u"A"_s;
    i->codigoAjusteApuracao = u"B"_s;
    // With both codes filled in, a null history is the next gap to be told. The change is made to
    // the struct in memory and the row stays as inserted.
    i->idHistoricoIcms = QVariant();
    EXPECT_TRUE(RecusaCreditoPresumido(*i)->contains(u"o Histórico da Apuração"_s));
    i->idHistoricoIcms = 7;
    i->observacao = u"  "_s;
    // A note text of blanks counts as missing.
    EXPECT_TRUE(RecusaCreditoPresumido(*i)->contains(u"a Observação da Apuração"_s));
    i->observacao = u"ok"_s;
    // All four parts are now present, so the check returns nothing and the credit can be used.
    EXPECT_FALSE(RecusaCreditoPresumido(*i));
    // Another company's presumed credit is not this note's.
    ChaveGrupoIcms outra = chave("5001", 4, 0, 0);
    // The benefit row was inserted for company 1, so the same product and region read with company
    // 2 find the group item without the benefit.
    outra.empresa = 2;
    EXPECT_TRUE(LeItemGrupoIcms(banco(), outra)->beneficioFiscal.isEmpty());
}

// Two lookups that start from the item: the nature of operation of the ICMS group, found through
// the note's state and category, and the price in the table that the settings name as the guide.
TEST_F(GrupoIcmsItem, NaturezaDoGrupoEPrecoDePauta)
{
    // The function receives the note's number, not a region, so the state has to be on the stored
    // note. MS leads to nature 5101 and SP to 6101.
    banco().execute(u"UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10801"_s);
    banco().execute(u"UPDATE tulva_mat.nota_saida SET uf = 'SP' WHERE sequencial_nota_saida = 10802"_s);
    EXPECT_EQ(NaturezaGrupoIcms(banco(), true, u"5001"_s, 10801), 5101);
    // With false as the flag no product is needed, and an empty code is passed.
    EXPECT_EQ(NaturezaGrupoIcms(banco(), false, QString(), 10802), 6101);
    // This differs from LeItemGrupoIcms, which gives the box of ten the group of the material's
    // box of one; here the product must have its own, and 0 means no nature was found.
    EXPECT_EQ(NaturezaGrupoIcms(banco(), true, u"5002"_s, 10801), 0); // the box of ten has no group of its own
    EXPECT_EQ(NaturezaGrupoIcms(banco(), false, QString(), 10803), 0); // its state has no region
    // The note gets a state that has a region before its category is changed, so the 0 that
    // follows can come from the category alone.
    banco().execute(u"UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10803"_s);
    banco().execute(u"UPDATE tulva_mat.nota_saida SET sequencial_categoria_pedido = 1082 WHERE sequencial_nota_saida = 10803"_s);
    EXPECT_EQ(NaturezaGrupoIcms(banco(), false, QString(), 10803), 0); // nor its category

    // Product 5002 costs 0 in table 1081 and 30 in table 1082. Once 1081 is the guide, this shows
    // that a zero price counts as none and that the search doesn't move on to another table.
    banco().execute(u"INSERT INTO tulva_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao) VALUES (1081, 1, 'PAUTA'), "
                    u"(1082, 2, 'VAREJO')"_s);
    banco().execute(u"INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela) VALUES "
                    u"(1081, 1081, 21.5), (1081, 1082, 0), (1082, 1082, 30)"_s);
    banco().execute(u"UPDATE tulva.config_tulva SET tabela_pauta = 1081"_s);
    EXPECT_EQ(PrecoPauta(banco(), u"5001"_s), 21.5);
    EXPECT_FALSE(PrecoPauta(banco(), u"5002"_s)); // 0 in the guide table, another table's price not taken
    // With no guide table configured there is no guide price, even for a product that had one a
    // moment ago.
    banco().execute(u"UPDATE tulva.config_tulva SET tabela_pauta = NULL"_s);
    EXPECT_FALSE(PrecoPauta(banco(), u"5001"_s));
}


// METODO_B: the first of the four rules by number, for a company customer (1081) and a final
// consumer (1082), and what the item does with each.
TEST_F(GrupoIcmsItem, PisCofinsPelasQuatroRegras)
{
    // The classification gets two sets of columns, one for companies and one for final consumers,
    // with different situations, '01' and '07', so the result shows which set was read. Customer
    // 1082 is made the final consumer.
    for (const char* sql : {
             "UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_B'",
             "UPDATE tulva_fin.cliente SET consumidor_final = 1 WHERE codigo_cliente = 1082",
             "UPDATE tulva_fis.empresa SET deduz_icms_pis = 1 WHERE codigo_empresa = 1",
             "UPDATE tulva_fis.classificacao_fiscal SET codigo_situacao_pis_cofins = '01', aliquota_pis = 1.65, aliquota_cofins = 7.6, "
             "id_natureza_receita_pis_cofins = 101, codigo_situacao_pc_fisica = '07', aliquota_pis_fisica = NULL, "
             "aliquota_cofins_fisica = NULL, id_natureza_receita_pc_fisica = 107 WHERE sequencial_classificacao_fiscal = 1081",
             "INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao) "
             "VALUES ('01', 'S', 'Operação tributável', 1), ('07', 'S', 'Isenta', 2)",
         })
        banco().execute(QString::fromUtf8(sql));
    // Only the customer varies between calls: the company, nature 5101 and the last key stay
    // fixed, so a change of rule comes from the customer or from rows inserted in between.
    const auto le = [&](int cliente) { return LeParametrosPisCofins(banco(), 1, 5101, cliente, 1081); };
    auto p = le(1081);
    ASSERT_TRUE(p);
    // No row exists yet for the customer or the nature, so the search falls through to rule 4, the
    // columns of the classification itself.
    EXPECT_EQ(p->regra, 4);
    EXPECT_EQ(p->situacao, u"01"_s);
    EXPECT_DOUBLE_EQ(p->aliquotaCofins, 7.6);
    EXPECT_EQ(p->idNaturezaReceita.toInt(), 101);
    // The type of taxation is not on the classification; it comes from the situation's own row, 1
    // for '01'.
    EXPECT_EQ(p->codigoTipoTributacao.toInt(), 1);
    EXPECT_EQ(p->deduzIcmsPis, 1);
    p = le(1082);
    EXPECT_EQ(p->regra, 4);
    // Still rule 4, but a final consumer takes the second set of columns.
    EXPECT_EQ(p->situacao, u"07"_s);
    EXPECT_EQ(p->consumidor, 1);
    EXPECT_EQ(p->aliquotaPis, 0); // a Null rate reads 0

    // Rule 3 for the company customer's nature, rule 2 for the consumer's, rule 1 for its own row.
    banco().execute(u"INSERT INTO tulva_fis.classificacao_fiscal_pc (sequencial_classificacao_fiscal, codigo_natureza_operacao, "
                    u"codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1081, 5101, '02', 2, 9.6)"_s);
    // The situation is left null on purpose. The row's existence is what selects rule 2, so the
    // lookup stops there with an empty situation and does not fall back to the classification's
    // '07'.
    banco().execute(u"INSERT INTO tulva_fis.classificacao_fiscal_pc_fisica (sequencial_classificacao_fiscal, codigo_natureza_operacao, "
                    u"codigo_situacao_pis_cofins) VALUES (1081, 5101, NULL)"_s);
    p = le(1081);
    EXPECT_EQ(p->regra, 3);
    EXPECT_EQ(p->situacao, u"02"_s);
    // The inserted row is for nature 5101, so asking with 6101 must not pick it up.
    EXPECT_FALSE(LeParametrosPisCofins(banco(), 1, 6101, 1081, 1081)->regra == 3); // another nature: rule 4
    p = le(1082);
    EXPECT_EQ(p->regra, 2);
    EXPECT_TRUE(p->situacao.isEmpty());
    // The consumer's nature without a situation stops with rule 2's message.
    DecisaoPisCofins d = DecideParametrosPisCofins(p, true, u"P"_s, u"1081"_s, u"1082"_s, u"5101"_s);
    EXPECT_EQ(d.acao, DecisaoPisCofins::Acao::Recusa);
    // The refusal also asks for the nature to be chosen again, since it is this nature's row that
    // has no situation.
    EXPECT_TRUE(d.reabreNatureza);
    EXPECT_EQ(d.tipo, QMessageBox::Information);
    EXPECT_EQ(d.mensagem, u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 1081na "
                          u"Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: 5101"_s);
    // The customer's own row is added while the nature's incomplete row is still there. Rule 1
    // wins, and its zero rates are no obstacle: with the situation '04' filled in, the parameters
    // are applied.
    banco().execute(u"INSERT INTO tulva_fis.classificacao_fiscal_cliente (sequencial_classificacao_fiscal, codigo_cliente, "
                    u"codigo_situacao_pis_cofins, aliquota_pis, aliquota_cofins) VALUES (1081, 1082, '04', 0, 0)"_s);
    p = le(1082);
    EXPECT_EQ(p->regra, 1);
    EXPECT_EQ(p->situacao, u"04"_s);
    EXPECT_EQ(DecideParametrosPisCofins(p, true, u"P"_s, u"1081"_s, u"1082"_s, u"5101"_s).acao, DecisaoPisCofins::Acao::Aplica);

    // Each rule's message for a row without a situation; the product without classification.
    ParametrosPisCofins vazio;
    // Rule 2 is not in the table because its message was checked above. Rule 4 appears twice,
    // since its text depends on whether the customer is a final consumer.
    const struct {
        int regra, consumidor;
        QMessageBox::Icon tipo;
        QString mensagem;
    } casos[] = {
        {1, 0, QMessageBox::Information,
         u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 1081na Aba \"Clientes\" "
         u"para o cliente: 1082"_s},
        {3, 0, QMessageBox::Warning,
         u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 1081 para variação por "
         u"cfop: 5101"_s},
        {4, 1, QMessageBox::Warning,
         u"O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no cadastro de "
         u"classificação fiscal: 1081"_s},
        {4, 0, QMessageBox::Warning,
         u"O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 1081"_s},
    };
    // The same struct serves all rows and its situation stays empty, which is what triggers the
    // refusal; the rule and the consumer flag alone choose the text and the icon.
    for (const auto& c : casos) {
        vazio.regra = c.regra;
        vazio.consumidor = c.consumidor;
        d = DecideParametrosPisCofins(vazio, true, u"P"_s, u"1081"_s, u"1082"_s, u"5101"_s);
        EXPECT_EQ(d.mensagem, c.mensagem) << c.regra;
        EXPECT_EQ(d.tipo, c.tipo) << c.regra;
    }
    // With no parameters the outcome depends on the other arguments. A missing classification is
    // refused for "P" but ignored for "S", and with a classification present nothing is done.
    d = DecideParametrosPisCofins(std::nullopt, false, u"P"_s, QString(), u"1082"_s, u"5101"_s);
    EXPECT_EQ(d.acao, DecisaoPisCofins::Acao::Recusa);
    EXPECT_FALSE(d.reabreNatureza);
    EXPECT_TRUE(d.mensagem.startsWith(u"Classificação Fiscal não informada para o produto selecionado"_s));
    EXPECT_EQ(DecideParametrosPisCofins(std::nullopt, true, u"P"_s, u"1081"_s, u"1082"_s, u"5101"_s).acao, DecisaoPisCofins::Acao::Nada);
    EXPECT_EQ(DecideParametrosPisCofins(std::nullopt, false, u"S"_s, QString(), u"1082"_s, u"5101"_s).acao, DecisaoPisCofins::Acao::Nada);

    // Another setting: no rule is read.
    banco().execute(u"UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A'"_s);
    // The rows for all four rules are still in place, so the empty result comes from the setting
    // alone.
    EXPECT_FALSE(le(1081));
}


// Covers two lookups: the DIFAL form of the group item for a customer, product and category, and
// whether a company has an ICMS benefit for a tax situation.
TEST_F(GrupoIcmsItem, FormaDifalEBeneficioDaEmpresa)
{
    // Customer 1081 is of MS (region 4), 1082 of MT (no region).
    EXPECT_EQ(FormaDifalGrupoIcms(banco(), 1081, u"5001"_s, 1081), u"D"_s);
    // When the customer's state has no region, or the category has no item as in the next line,
    // the answer is "N" rather than an empty text.
    EXPECT_EQ(FormaDifalGrupoIcms(banco(), 1082, u"5001"_s, 1081), u"N"_s);
    EXPECT_EQ(FormaDifalGrupoIcms(banco(), 1081, u"5001"_s, 1082), u"N"_s);
    banco().execute(u"INSERT INTO tulva_fis.empresa_beneficio_icms (codigo_beneficio, codigo_empresa, codigo_situacao_tributaria) "
                    u"VALUES (1, 1, '040')"_s);
    // Company and situation must both match the row: '040' with company 1 is found, while changing
    // either one gives false.
    EXPECT_TRUE(EmpresaPossuiBeneficioIcms(banco(), u"040"_s, 1));
    EXPECT_FALSE(EmpresaPossuiBeneficioIcms(banco(), u"000"_s, 1));
    EXPECT_FALSE(EmpresaPossuiBeneficioIcms(banco(), u"040"_s, 2));
}

// A complementary note's new item copies the referenced NF-e item of its product, else the first.
TEST_F(GrupoIcmsItem, ImpostosDaNotaReferenciada)
{
    // Product 5001 is the second item on purpose: a lookup that just took the first would return
    // 5101 and "000" instead of 6101 and "020".
    banco().execute(u"INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, cfop, cst_icms, aliquota_icms, "
                    u"modalidade_icms, aliquota_reducao, cst_ipi, aliquota_ipi, cst_pis, cst_cofins, aliquota_pis, aliquota_cofins, "
                    u"aliq_icms_interna_uf_destino, percentual_combate_pobreza, icms_diferido) VALUES "
                    u"(10831, 10803, 5002, 5101, 0, 12, 3, 0, 53, 0, 1, 1, 1.65, 7.6, NULL, NULL, NULL), "
                    u"(10832, 10803, 5001, 6101, 20, 18, 3, 33.33, 50, 5, 6, 6, 0, 0, 18, 2, 40)"_s);
    // The list is kept in a variable because the pointers obtained from it are used over the
    // following lines.
    const auto itens = LeImpostosNotaComplemento(banco(), 10803);
    ASSERT_EQ(itens.size(), 2u);
    const ImpostosNotaComplemento* i = ImpostosDoProduto(itens, u"5001"_s);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->cfop.toInt(), 6101);
    // The stored codes are numbers and lose their leading zeros; reading pads them again, ICMS and
    // IPI to three digits and PIS and COFINS to two: 20 gives "020" and 6 gives "06".
    EXPECT_EQ(i->cstIcms, u"020"_s);
    EXPECT_EQ(i->cstIpi, u"050"_s);
    EXPECT_EQ(i->cstPis, u"06"_s);
    EXPECT_EQ(i->aliquotaReducao.toDouble(), 33.33);
    EXPECT_EQ(i->icmsDiferido.toDouble(), 40);
    EXPECT_EQ(i->aliqIcmsInternaUfDestino.toDouble(), 18);
    // A product absent from the NF-e takes its first item.
    i = ImpostosDoProduto(itens, u"7777"_s);
    EXPECT_EQ(i->cstIcms, u"000"_s);
    EXPECT_EQ(i->cstCofins, u"01"_s);
    // A null in the NF-e item stays null rather than becoming 0, so a percentage that was not
    // given remains distinct from one of zero.
    EXPECT_TRUE(i->icmsDiferido.isNull());
    EXPECT_TRUE(LeImpostosNotaComplemento(banco(), QVariant()).empty());
    // The fallback to the first item needs at least one item. For a note without any the result is
    // a null pointer, which callers have to test before reading.
    EXPECT_EQ(ImpostosDoProduto(LeImpostosNotaComplemento(banco(), 10804), u"5001"_s), nullptr);
}


// Covers the reads behind the item window in three groups: the ICMS indicator of the customer or
// supplier, the PIS/COFINS deduction flags, and the data that decides the tax relief. The updates
// build on one another, so their order matters.
TEST_F(GrupoIcmsItem, LeiturasDaJanelaDoItem)
{
    // The ICMS indicator of the customer, else of the supplier.
    const auto indicador = [&](const QVariant& cliente, const QVariant& fornecedor) {
        const EntidadeIcms e = LeEntidadeIcms(banco(), cliente, fornecedor);
        // Packs the three results as indicator/non-contributor/consumer, so one comparison such as
        // "1/0/1" checks them together.
        return QString::number(e.indicador) + u'/' + QString::number(e.naoContribuinteIcms) + u'/' + QString::number(e.consumidorFinal);
    };
    EXPECT_EQ(indicador(1081, QVariant()), u"9/0/0"_s); // neither firm nor person
    banco().execute(u"UPDATE tulva_ven.entidade SET tipo_entidade = 'J', rg_inscricao = '283456789' WHERE id_entidade = 1081"_s);
    banco().execute(u"UPDATE tulva_fin.cliente SET consumidor_final = 1 WHERE codigo_cliente = 1081"_s);
    EXPECT_EQ(indicador(1081, QVariant()), u"1/0/1"_s);
    // The word is recognised with blanks around it and turns the indicator from 1 to 2. The
    // supplier 0 in the next line counts as no supplier.
    banco().execute(u"UPDATE tulva_ven.entidade SET rg_inscricao = ' ISENTO ' WHERE id_entidade = 1081"_s);
    EXPECT_EQ(indicador(1081, 0), u"2/0/1"_s);
    // The registration still says ISENTO, yet the flag takes precedence and the indicator becomes
    // 9.
    banco().execute(u"UPDATE tulva_ven.entidade SET nao_contribuinte_icms = 1 WHERE id_entidade = 1081"_s);
    EXPECT_EQ(indicador(1081, QVariant()), u"9/1/1"_s);
    // The supplier is pointed at entity 1082, a person without a registration, so the result can't
    // be confused with customer 1081's. A customer of 0 counts as none and lets the supplier be
    // read.
    banco().execute(u"UPDATE tulva_mat.fornecedor SET id_entidade = 1082 WHERE codigo_fornecedor = 1081"_s);
    banco().execute(u"UPDATE tulva_ven.entidade SET tipo_entidade = 'F', rg_inscricao = NULL WHERE id_entidade = 1082"_s);
    EXPECT_EQ(indicador(0, 1081), u"2/0/0"_s); // the supplier's, never a consumer
    EXPECT_EQ(indicador(QVariant(), QVariant()), u"9/0/0"_s);

    // The deduction flags: the company's and the group item's of the material's group.
    banco().execute(u"UPDATE tulva_fis.empresa SET deduz_icms_pis = 1, deduz_fecp_base_cofins = 1, exige_beneficio_fiscal_icms = 1 "
                    u"WHERE codigo_empresa = 1"_s);
    EstadoItemNotaAvulsa e;
    e.v_grupo_icms_deduz_icms_base_cofins = 1; // loaded afresh
    // The call fills both halves of the flags, the company's and the group item's, and must write
    // the zeros as well: the 1 set by hand above has to be gone afterwards.
    CarregaDeducoesPisCofins(banco(), 1, 1081, u"5001"_s, 1081, e);
    EXPECT_EQ(e.v_empresa_deduz_icms_pis, 1);
    EXPECT_EQ(e.v_empresa_deduz_icms_cofins, 0);
    EXPECT_EQ(e.v_empresa_deduz_fecp_base_cofins, 1);
    EXPECT_EQ(e.v_grupo_icms_deduz_icms_base_pis, 1);
    EXPECT_EQ(e.v_grupo_icms_deduz_icms_base_cofins, 0);
    // The same struct is passed again without being cleared. It still holds ones from the first
    // call, so a sum of 0 shows that both flags were overwritten even though no group item was
    // found.
    CarregaDeducoesPisCofins(banco(), 2, 1082, u"5001"_s, 1081, e); // MT has no group item
    EXPECT_EQ(e.v_grupo_icms_deduz_icms_base_pis + e.v_empresa_deduz_icms_pis, 0);
    EXPECT_EQ(ExigeBeneficioFiscalIcms(banco(), 1), 1);
    EXPECT_EQ(ExigeBeneficioFiscalIcms(banco(), 2), 0);

    // The relief's reads: the note's category, point of sale and coupon; the customer's SUFRAMA.
    const auto nota = [&](double n) {
        // Writes four flags as four digits: found, complementary, point of sale, coupon. "1000" is
        // thus a note that exists and has none of the other three.
        const NotaDesoneracao d = LeNotaDesoneracao(banco(), n);
        return QString::number(d.encontrada) + QString::number(d.complementar) + QString::number(d.pontoVenda) + QString::number(d.cupom);
    };
    EXPECT_EQ(nota(10801), u"1000"_s);
    // The three columns behind the last three digits change together: the category makes the note
    // complementary, and the other two mark the point of sale and the coupon.
    banco().execute(u"UPDATE tulva_mat.nota_saida SET sequencial_categoria_pedido = 1083, sequencial_ponto_venda = 3, id_cupom = 9 "
                    u"WHERE sequencial_nota_saida = 10801"_s);
    EXPECT_EQ(nota(10801), u"1111"_s);
    // An unknown note gives all zeros, not an error; the first digit tells it apart from a plain
    // note.
    EXPECT_EQ(nota(99999), u"0000"_s);
    banco().execute(u"UPDATE tulva_fin.cliente SET suframa = '200123456', data_validade_suframa = '2026-06-30 00:00:00' "
                    u"WHERE codigo_cliente = 1081"_s);
    const ClienteDesoneracao c = LeClienteDesoneracao(banco(), 1081);
    EXPECT_EQ(c.suframa, u"200123456"_s);
    // The column is filled with a time of day, but the field is a plain date.
    EXPECT_EQ(c.validadeSuframa, QDate(2026, 6, 30));
    EXPECT_EQ(LeClienteDesoneracao(banco(), 1082).orgaoPublico, 1);
    // The date asked about, 10/01/2026, lies before the registration's expiry on 30/06/2026, and
    // with operation "V" the direct relief is chosen.
    EXPECT_EQ(EscolheDesoneracao(c, QDate(2026, 1, 10), u"V"_s, 1), RegraDesoneracao::Direta);
}

} // namespace
} // namespace tulva::test
