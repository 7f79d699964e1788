// The item window's social-security withholding on real PostgreSQL, over the seed itens_entrada:
// the procedure's principal and additional retentions and the unrounded totals, a released
// principal keeping its typed value, and a row not edited left as it is.
#include "JanelaItemEntradaSupport.h"

#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"

#include <QScopeGuard>

namespace tulva::test {
namespace {

using platform::Currency;
using namespace Qt::StringLiterals;

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class RetencaoItemJanela : public JanelaItemEntrada {
protected:
    // Two REINF tax types: 12791 for every category, 12792 only for category 12702.
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        biblioteca->banco().execute(uR"(
            INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida, entrada, permitir_todas_categorias,
                   reinf_retencao_previdenciaria, reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
                   reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas)
            VALUES (12791, 'INSS RETIDO', 0, 1, 1, 1, 11, 3.5, 4, 3, 2, 0),
                   (12792, 'INSS CATEGORIA', 0, 1, 0, 1, 11, 3.5, 4, 3, 2, 0)
            ON CONFLICT DO NOTHING)"_s);
        biblioteca->banco().execute(uR"(
            INSERT INTO tulva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada)
            VALUES (12792, 12702) ON CONFLICT DO NOTHING)"_s);
    }
    platform::Field& campo(const char* nome) { return *item->MainTable->findField(QString::fromLatin1(nome)); }
    Currency valor(const char* nome) { return campo(nome).asCurrency(); }
    void coloca(const char* nome, const QVariant& v) { campo(nome).setValue(v); }
    // Base 1000 at 11 %, 10 subcontracted; 15 years 500 at 4 %, 20 years 250.50 at 3 %, 25 years 0.
    void Bases()
    {
        coloca("PREV_BASE_CALCULO", 1000.0);
        coloca("PREV_ALIQUOTA", 11.0);
        coloca("PREV_RETENCAO_SUBCONTRATADO", 10.0);
        coloca("PREV_BASE_15_ANOS", 500.0);
        coloca("PREV_ALIQUOTA_15_ANOS", 4.0);
        coloca("PREV_BASE_20_ANOS", 250.5);
        coloca("PREV_ALIQUOTA_20_ANOS", 3.0);
        coloca("PREV_BASE_25_ANOS", 0.0);
        coloca("PREV_ALIQUOTA_25_ANOS", 2.0);
    }
};

TEST_F(RetencaoItemJanela, TheProcedureTheReleasedPrincipalAndTheTotals)
{
    AbreItem(12791, 127911, [&] {
        Bases();
        item->CalculaRetencaoPrevidencia();
        EXPECT_EQ(valor("PREV_RETENCAO_PRINCIPAL"), C("110"));
        EXPECT_EQ(valor("PREV_RETENCAO_ADICIONAL"), C("27.515")) << "20 + 7.515, unrounded";
        EXPECT_EQ(valor("PREV_TOTAL_PRINCIPAL"), C("100"));
        EXPECT_EQ(valor("PREV_TOTAL_ADICIONAL"), C("27.515"));
        EXPECT_EQ(valor("PREV_TOTAL_GERAL"), C("127.515"));
        // The principal released: the typed value stays, the totals follow it.
        coloca("LIBERA_RETENCAO_PRINCIPAL", 1);
        ASSERT_TRUE(item->chkLiberaRetencaoPrincipal->isChecked());
        coloca("PREV_RETENCAO_PRINCIPAL", 50.0);
        coloca("PREV_BASE_15_ANOS", 1000.0);
        item->CalculaRetencaoPrevidencia();
        EXPECT_EQ(valor("PREV_RETENCAO_PRINCIPAL"), C("50"));
        EXPECT_EQ(valor("PREV_RETENCAO_ADICIONAL"), C("47.515"));
        EXPECT_EQ(valor("PREV_TOTAL_GERAL"), C("87.515"));
    });
}

TEST_F(RetencaoItemJanela, ARowNotEditedIsLeftAsItIs)
{
    AbreItem(12791, 127911, [&] {
        item->MainTable->cancel();
        ASSERT_EQ(item->MainTable->state(), platform::DatasetState::Browse);
        const Currency antes = valor("PREV_RETENCAO_PRINCIPAL"), total = valor("PREV_TOTAL_GERAL");
        item->CalculaRetencaoPrevidencia();
        item->TotalizaRetencaoPrevidencia();
        EXPECT_EQ(valor("PREV_RETENCAO_PRINCIPAL"), antes);
        EXPECT_EQ(valor("PREV_TOTAL_GERAL"), total);
        EXPECT_EQ(item->MainTable->state(), platform::DatasetState::Browse);
    });
}

TEST_F(RetencaoItemJanela, TheTaxTypeByTheSuppliersRegimeAndTheCategory)
{
    platform::Connection& b = banco();
    const auto regime = [&b](const QVariant& v) {
        b.execute(u"UPDATE tulva_mat.fornecedor SET previdencia_sobre_receita_bru = :v WHERE codigo_fornecedor = 4081"_s,
                  {{u"v"_s, v}});
    };
    const auto volta = qScopeGuard([&] { regime(QVariant()); });
    const struct {
        const char* caso;
        QVariant receitaBruta;
        const char* aliquota;
    } casos[] = {{"an ordinary supplier: the principal rate", QVariant(), "11"},
                 {"a supplier on gross revenue: the CPRB rate", 1, "3.5"}};
    for (const auto& c : casos) {
        regime(c.receitaBruta);
        AbreItem(12791, 127911, [&] {
            coloca("PREV_BASE_CALCULO", 1000.0);
            coloca("PREV_BASE_15_ANOS", QVariant());
            coloca("CODIGO_TIPO_IMPOSTO", 12791);
            item->edtTipoImpostoExit();
            EXPECT_EQ(valor("PREV_ALIQUOTA"), C(c.aliquota)) << c.caso;
            EXPECT_EQ(valor("PREV_ALIQUOTA_15_ANOS"), C("4")) << c.caso;
            EXPECT_FALSE(campo("PREV_BASE_15_ANOS").isNull()) << c.caso << ": an empty base becomes 0";
            EXPECT_EQ(valor("PREV_RETENCAO_PRINCIPAL"), C(c.aliquota) * 10) << c.caso;
        });
    }
    AbreItem(12791, 127911, [&] {
        coloca("PREV_ALIQUOTA", 7.0);
        coloca("CODIGO_TIPO_IMPOSTO", 12792);
        const int antes = roteiro.texts().size();
        item->edtTipoImpostoExit();
        ASSERT_EQ(roteiro.texts().size(), antes + 1) << "a type of another category is not found";
        EXPECT_EQ(roteiro.texts().last(),
                  u"Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!"_s);
        EXPECT_EQ(valor("PREV_ALIQUOTA"), C("7"));
    });
}

TEST_F(RetencaoItemJanela, TheBoxProposesTheBase)
{
    AbreItem(12791, 127911, [&] {
        // Goods 1000 + expenses − the discount share, unless discounts are left out.
        const Currency esperado = valor("VALOR_MERCADORIA") + valor("DESPESAS_ACESSORIAS") - valor("DESCONTO_NOTA");
        coloca("PREV_BASE_CALCULO", 0.0);
        coloca("NAO_CONSIDERA_DESCONTO", 0);
        coloca("PREV_POSSUI_CONTRIBUICAO", 1);
        item->chkPossuiContribuicaoClick();
        EXPECT_EQ(valor("PREV_BASE_CALCULO"), esperado);
        EXPECT_TRUE(item->chkLiberaRetencaoPrincipal->isEnabled());
        // A base already typed stays.
        coloca("PREV_BASE_CALCULO", 800.0);
        item->chkPossuiContribuicaoClick();
        EXPECT_EQ(valor("PREV_BASE_CALCULO"), C("800"));
        coloca("PREV_POSSUI_CONTRIBUICAO", 0);
        item->chkPossuiContribuicaoClick();
        EXPECT_FALSE(item->chkLiberaRetencaoPrincipal->isEnabled());
    });
}

} // namespace
} // namespace tulva::test
