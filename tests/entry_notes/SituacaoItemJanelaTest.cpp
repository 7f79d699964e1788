// The item window's tax situations on real PostgreSQL, over note 12791 of the seed itens_entrada:
// the run writing the ICMS, the note's shares with their residue and the other taxes; a situation
// change recomputing the item and setting the stock-credit boxes; the boxes' clicks; "Não
// Considerar Desconto nos Impostos"; a failing read leaving the row as it was; the rules' view.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"

#include <QScopeGuard>

#include <map>

namespace tulva::test {
namespace {

using entry_notes::items::ChamadaSituacao;
using platform::Currency;
using namespace Qt::StringLiterals;

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class SituacaoItemJanela : public JanelaItemEntrada {
protected:
    platform::Field& campo(const char* nome) { return *item->MainTable->findField(QString::fromLatin1(nome)); }
    Currency valor(const char* nome) { return campo(nome).asCurrency(); }
    void coloca(const char* nome, const QVariant& v) { campo(nome).setValue(v); }
};

constexpr int kNota = 12791;
constexpr int kItem = 127911;

// 1000 × 31 / 1500 = 20.67 and the residue 31 - 10.32 - 20.67 = 0.01 to the largest item; 1000 ×
// 15 / 1500 = 10 with no residue. The ICMS base 1000 + 10 - 20.68 = 989.32 less 20 %: 791.46.
TEST_F(SituacaoItemJanela, TheRunWritesTheIcmsTheSharesAndTheOtherTaxes)
{
    AbreItem(kNota, kItem, [&] {
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        EXPECT_EQ(valor("DESCONTO_NOTA"), C("20.68"));
        EXPECT_EQ(valor("DESPESAS_ACESSORIAS"), C("10"));
        EXPECT_EQ(valor("BASE_CALCULO_ICMS"), C("791.46"));
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("94.98"));
        EXPECT_EQ(valor("REDUCAO_ICMS"), C("20"));
        EXPECT_FALSE(item->DBEdit16->isReadOnly()); // "020" reduces its base
        EXPECT_EQ(valor("BASE_CALCULO_IPI"), C("989.32"));
        EXPECT_EQ(valor("VALOR_IPI_NFE"), C("98.932"));
        EXPECT_EQ(valor("BASE_CALCULO_PIS"), C("989.32"));
        EXPECT_EQ(valor("BASE_CALCULO_COFINS"), C("989.32"));
        EXPECT_EQ(valor("BASE_CALCULO_ISS"), C("989.32"));
        EXPECT_EQ(valor("VALOR_ISS"), C("49.466"));
        EXPECT_EQ(campo("CODIGO_TIPO_TRIBUTACAO").value().toInt(), 1);
        // No situation typed anew: the boxes stay as the row has them.
        EXPECT_FALSE(item->cbIcms->isChecked());
        EXPECT_EQ(campo("CREDITA_ICMS").value().toInt(), 0);
    });
}

TEST_F(SituacaoItemJanela, ASituationChangeRecomputesTheItemAndSetsTheBoxes)
{
    AbreItem(kNota, kItem, [&] {
        // To "090" (tax type 3): no ICMS; the IPI and PIS/COFINS boxes checked by their situations.
        coloca("CODIGO_SITUACAO_TRIBUTARIA", u"090"_s);
        item->verifica_situacao(ChamadaSituacao::SituacaoIcms);
        EXPECT_EQ(valor("ICMS"), C("0"));
        EXPECT_EQ(valor("REDUCAO_ICMS"), C("0"));
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("0"));
        EXPECT_EQ(campo("CODIGO_TIPO_TRIBUTACAO").value().toInt(), 3);
        EXPECT_TRUE(item->DBEdit16->isReadOnly());
        const std::map<const char*, platform::DBCheckBox*> caixas = {
            {"CREDITA_ICMS", item->cbIcms}, {"CREDITA_IPI", item->cbIpi}, {"CREDITA_PIS", item->cbPis},
            {"CREDITA_COFINS", item->cbCofins}, {"CREDITA_ICMS_ST", item->CBICMSST}};
        const std::map<const char*, int> esperado = {
            {"CREDITA_ICMS", 0}, {"CREDITA_IPI", 1}, {"CREDITA_PIS", 1}, {"CREDITA_COFINS", 1}, {"CREDITA_ICMS_ST", 0}};
        for (const auto& [coluna, caixa] : caixas) {
            EXPECT_EQ(campo(coluna).value().toInt(), esperado.at(coluna)) << coluna;
            EXPECT_EQ(caixa->isChecked(), esperado.at(coluna) == 1) << coluna;
        }
        // Back to a taxed situation under ST, the rate typed again: the row still holds tax type 3,
        // the new situation's 1 computes the ICMS; ICMS and ICMS ST now credited.
        const Currency base = valor("BASE_CALCULO_ICMS");
        ASSERT_GT(base, C("0"));
        coloca("ICMS", 12);
        coloca("CODIGO_SITUACAO_TRIBUTARIA", u"010"_s);
        item->verifica_situacao(ChamadaSituacao::SituacaoIcms);
        EXPECT_EQ(valor("ICMS"), C("12"));
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), base.percent(C("12")));
        EXPECT_EQ(campo("CODIGO_TIPO_TRIBUTACAO").value().toInt(), 1);
        EXPECT_EQ(campo("CREDITA_ICMS").value().toInt(), 1);
        EXPECT_EQ(campo("CREDITA_ICMS_ST").value().toInt(), 1);
        EXPECT_TRUE(item->cbIcms->isChecked());
        // The same situations again set no box: a box unchecked by hand stays.
        item->cbIcms->click();
        EXPECT_EQ(campo("CREDITA_ICMS").value().toInt(), 0);
        item->verifica_situacao(ChamadaSituacao::SituacaoIcms);
        EXPECT_FALSE(item->cbIcms->isChecked());
        EXPECT_EQ(campo("CREDITA_ICMS").value().toInt(), 0);
    });
}

TEST_F(SituacaoItemJanela, EachStockCreditBoxWritesItsFlag)
{
    AbreItem(kNota, kItem, [&] {
        const std::pair<platform::DBCheckBox*, const char*> caixas[] = {{item->cbIcms, "CREDITA_ICMS"},
                                                                      {item->cbIpi, "CREDITA_IPI"},
                                                                      {item->cbPis, "CREDITA_PIS"},
                                                                      {item->cbCofins, "CREDITA_COFINS"},
                                                                      {item->CBICMSST, "CREDITA_ICMS_ST"}};
        for (const auto& [caixa, coluna] : caixas) {
            ASSERT_FALSE(caixa->isChecked()) << coluna;
            caixa->click();
            EXPECT_EQ(campo(coluna).value().toInt(), 1) << coluna;
            caixa->click();
            EXPECT_EQ(campo(coluna).value().toInt(), 0) << coluna;
        }
    });
}

// Item 127911 without its reduction, 50 units, the note's discount share r2(31 × 1000 / 1500) =
// 20.67: each box takes its credit out of the unit cost (ICMS ST adds it) and gives it back.
TEST_F(SituacaoItemJanela, EachStockCreditBoxMovesTheUnitCostByItsCreditOverTheQuantity)
{
    AbreItem(kNota, kItem, [&] {
        coloca("REDUCAO_ICMS", 0);
        coloca("VALOR_PIS_NFE", 16.5);
        coloca("VALOR_COFINS_NFE", 76);
        coloca("VALOR_ICMS_ST", 25);
        item->Valor_Unitario();
        const struct {
            platform::DBCheckBox* caixa;
            const char* coluna;
            double variacao; // per unit, when checked
        } casos[] = {{item->cbIcms, "CREDITA_ICMS", -117.52 / 50}, // r2((1000 - 20.67) × 12 %)
                     {item->cbIpi, "CREDITA_IPI", -100.0 / 50},    // 10 % of 1000
                     {item->cbPis, "CREDITA_PIS", -16.5 / 50},
                     {item->cbCofins, "CREDITA_COFINS", -76.0 / 50},
                     {item->CBICMSST, "CREDITA_ICMS_ST", 25.0 / 50}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.coluna);
            ASSERT_FALSE(c.caixa->isChecked());
            const double antes = campo("VALOR_UNITARIO").value().toDouble();
            c.caixa->click();
            EXPECT_NEAR(campo("VALOR_UNITARIO").value().toDouble() - antes, c.variacao, 1e-9);
            c.caixa->click();
            EXPECT_NEAR(campo("VALOR_UNITARIO").value().toDouble(), antes, 1e-9);
        }
    });
}

// The situation run sets the boxes and their unit cost: when the complement chain cannot be read,
// nothing of the run is written (the situation's values, the boxes' flags, the unit cost).
TEST_F(SituacaoItemJanela, AFailingUnitCostReadLeavesTheSituationRunUnwritten)
{
    platform::Connection& banco = biblioteca->banco();
    AbreItem(kNota, kItem, [&] {
        coloca("CODIGO_SITUACAO_TRIBUTARIA", u"090"_s);
        const char* const colunas[] = {"ICMS", "REDUCAO_ICMS", "VALOR_ICMS_NFE", "CODIGO_TIPO_TRIBUTACAO", "CREDITA_IPI",
                                       "CREDITA_PIS", "CREDITA_COFINS", "VALOR_UNITARIO"};
        std::map<std::string, QVariant> antes;
        for (const char* c : colunas) antes[c] = campo(c).value();
        // Another session holds the entry categories, which only the unit cost reads.
        auto outra = SessaoPreparada(1);
        outra->execute(u"BEGIN"_s);
        outra->execute(u"LOCK TABLE tulva_mat.categoria_nota_entrada IN ACCESS EXCLUSIVE MODE NOWAIT"_s);
        banco.execute(u"SET lock_timeout = '200ms'"_s);
        {
            const auto volta = qScopeGuard([&] {
                outra->execute(u"ROLLBACK"_s);
                banco.execute(u"RESET lock_timeout"_s);
            });
            EXPECT_ANY_THROW(item->verifica_situacao(ChamadaSituacao::SituacaoIcms));
        }
        for (const char* c : colunas) EXPECT_EQ(campo(c).value(), antes[c]) << c;
        // Run again once the table is free: the boxes checked and the cost moved by their credits.
        item->verifica_situacao(ChamadaSituacao::SituacaoIcms);
        EXPECT_EQ(campo("CREDITA_IPI").value().toInt(), 1);
        EXPECT_NE(campo("VALOR_UNITARIO").value().toDouble(), antes["VALOR_UNITARIO"].toDouble());
    });
}

// The exemption over the seed's SUFRAMA customer (note 12792), public body (12793) and benefit
// company (81, "040" of tax type 2): the setting's method, the note's customer and the company's
// benefit decide what the three columns get.
TEST_F(SituacaoItemJanela, TheExemptionWritesItsValueReasonAndCode)
{
    platform::Connection& banco = biblioteca->banco();
    const QVariant metodoAntes = banco.scalar(u"SELECT calculo_faturamento FROM tulva.config_tulva LIMIT 1"_s);
    const auto volta = qScopeGuard([&] {
        banco.execute(u"UPDATE tulva.config_tulva SET calculo_faturamento = :m"_s, {{u"m"_s, metodoAntes}});
    });
    const struct {
        const char* caso;
        int nota, item;
        const char* metodo;
        double aliquota;
        double valor;
        QVariant motivo, codigo;
    } casos[] = {
        // A SUFRAMA registration valid on the entry date: the rate on the base, reason 7, no code.
        {"SUFRAMA", 12792, 127921, "METODO_M", 7, 70, 7, QVariant()},
        // A public body without SUFRAMA: the same with reason 8.
        {"public body", 12793, 127931, "METODO_M", 7, 70, 8, QVariant()},
        // No SUFRAMA test under METODO_E: the benefit on the gross goods, 1000 / 0.88 × 0.12, reason
        // 9 and the state's code for the category.
        {"benefit", 12792, 127921, "METODO_E", 12, 1000.0 / 0.88 * 0.12, 9, u"MS020001"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco.execute(u"UPDATE tulva.config_tulva SET calculo_faturamento = :m"_s, {{u"m"_s, QString::fromLatin1(c.metodo)}});
        AbreItem(c.nota, c.item, [&] {
            item->verifica_situacao(ChamadaSituacao::SituacaoIcms);
            ASSERT_EQ(item->Estado().codigoSituacaoTributaria, u"040"_s);
            coloca("BASE_CALCULO_ICMS", 1000);
            coloca("ALIQUOTA_DESONERACAO", c.aliquota);
            item->CalculaDesoneracaoIcms();
            EXPECT_NEAR(campo("VALOR_DESONERACAO").value().toDouble(), c.valor, 1e-9);
            EXPECT_EQ(campo("MOTIVO_DESONERACAO_ICMS").value().toInt(), c.motivo.toInt());
            EXPECT_EQ(campo("COD_AJUSTE_ICMS_DESONERADO").value().toString(), c.codigo.toString());
        });
    }
}

// The discount share 20.68 leaves the IPI, ICMS and ISS bases; PIS/COFINS still subtract it.
TEST_F(SituacaoItemJanela, NaoConsiderarDescontoLeavesTheDiscountOutOfIpiIcmsAndIss)
{
    AbreItem(kNota, kItem, [&] {
        coloca("LIBERADO_VALOR_ICMS_NFE1", 1);
        coloca("TRIBUTACAO_ALTERADA_MANUAL", 1);
        coloca("LIBERA_VALOR_DESONERACAO1", 1);
        item->cbNaoConsideraDesconto->click();
        EXPECT_EQ(campo("NAO_CONSIDERA_DESCONTO").value().toInt(), 1);
        EXPECT_EQ(campo("LIBERADO_VALOR_ICMS_NFE1").value().toInt(), 0);
        EXPECT_EQ(campo("TRIBUTACAO_ALTERADA_MANUAL").value().toInt(), 0);
        EXPECT_EQ(campo("LIBERA_VALOR_DESONERACAO1").value().toInt(), 1);
        EXPECT_EQ(valor("DESCONTO_NOTA"), C("20.68"));
        EXPECT_EQ(valor("BASE_CALCULO_ICMS"), C("808"));
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("96.96"));
        EXPECT_EQ(valor("BASE_CALCULO_IPI"), C("1010"));
        EXPECT_EQ(valor("BASE_CALCULO_ISS"), C("1010"));
        EXPECT_EQ(valor("BASE_CALCULO_PIS"), C("989.32"));
        EXPECT_EQ(valor("BASE_CALCULO_COFINS"), C("989.32"));
        // Unchecked: the discount back in every base.
        item->cbNaoConsideraDesconto->click();
        EXPECT_EQ(campo("NAO_CONSIDERA_DESCONTO").value().toInt(), 0);
        EXPECT_EQ(valor("BASE_CALCULO_IPI"), C("989.32"));
        EXPECT_EQ(valor("BASE_CALCULO_ICMS"), C("791.46"));
    });
}

// The other items' shares cannot be read: the run raises the database's error and writes nothing,
// not even what it had decided before the read (the credit-use ST cleared, the shares).
TEST_F(SituacaoItemJanela, AFailingReadLeavesTheRowAsItWas)
{
    platform::Connection& banco = biblioteca->banco();
    AbreItem(kNota, kItem, [&] {
        coloca("BASE_CALCULO_ICMS_ST", 50);
        coloca("ALIQUOTA_ICMS_ST", 18);
        coloca("CODIGO_SITUACAO_TRIBUTARIA", u"040"_s);
        const char* const colunas[] = {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ICMS", "REDUCAO_ICMS", "BASE_CALCULO_ICMS",
                                       "VALOR_ICMS_NFE", "DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "BASE_CALCULO_IPI",
                                       "CODIGO_TIPO_TRIBUTACAO", "CREDITA_IPI"};
        std::map<std::string, QVariant> antes;
        for (const char* c : colunas) antes[c] = campo(c).value();
        // Another session holds the items' table: the read of the other items' shares times out,
        // after the situations' rows were read.
        auto outra = SessaoPreparada(1);
        outra->execute(u"BEGIN"_s);
        outra->execute(u"LOCK TABLE tulva_mat.item_entrada IN ACCESS EXCLUSIVE MODE NOWAIT"_s);
        banco.execute(u"SET lock_timeout = '200ms'"_s);
        const auto volta = qScopeGuard([&] {
            outra->execute(u"ROLLBACK"_s);
            banco.execute(u"RESET lock_timeout"_s);
        });
        EXPECT_ANY_THROW(item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true));
        for (const char* c : colunas) EXPECT_EQ(campo(c).value(), antes[c]) << c;
        EXPECT_FALSE(item->cbIpi->isChecked());
    });
}

// The callers that do not hold the deferral flag look it up by the situation; none found is 0.
TEST_F(SituacaoItemJanela, TheDeferralFlagIsLookedUpBySituation)
{
    platform::Connection& banco = biblioteca->banco();
    EXPECT_EQ(entry_notes::items::LeDiferimento(banco, u"051"_s), 1);
    EXPECT_EQ(entry_notes::items::LeDiferimento(banco, u"020"_s), 0);
    EXPECT_EQ(entry_notes::items::LeDiferimento(banco, u"ZZZ"_s), 0);
}

TEST_F(SituacaoItemJanela, TheRulesButtonOpensTheRulesViewWithTheItemsRuleIds)
{
    AbreItem(kNota, kItem, [&] {
        coloca("ID_PARAMETRO_IMP_ENT_ICMS", 7);
        coloca("ID_PARAMETRO_IMP_ENT_IPI", 8);
        coloca("ID_PARAMETRO_IMP_ENT_PISCOFINS", 9);
        bool mostrou = false;
        roteiro.onModal([&](QDialog& janela) {
            auto* regras = qobject_cast<entry_notes::tax_rules::TF_Nota_Entrada_Detalhe_Item_RegrasImposto*>(&janela);
            EXPECT_NE(regras, nullptr);
            if (regras) {
                EXPECT_EQ(regras->vID_ParametroICMS, 7);
                EXPECT_EQ(regras->vID_ParametroIPI, 8);
                EXPECT_EQ(regras->vID_ParametroPISCOFINS, 9);
            }
            mostrou = true;
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(item->btnRegrasImposto->isEnabled());
        item->btnRegrasImposto->click();
        EXPECT_TRUE(mostrou);
    });
}

} // namespace
} // namespace tulva::test
