// The item window's social-security withholding on real PostgreSQL, over the seed itens_entrada:
// the procedure's principal and additional retentions and the unrounded totals, a released
// principal keeping its typed value, and a row not edited left as it is.
#include "JanelaItemEntradaSupport.h"

#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"

namespace tulva::test {
namespace {

using platform::Currency;
using namespace Qt::StringLiterals;

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class RetencaoItemJanela : public JanelaItemEntrada {
protected:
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

} // namespace
} // namespace tulva::test
