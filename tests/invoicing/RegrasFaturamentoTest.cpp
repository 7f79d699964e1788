// The invoicing windows' rules as tables, without a database.
#include "invoicing/RegrasFaturamento.h"

#include <gtest/gtest.h>

using namespace tulva::invoicing;

namespace {

TEST(RegrasFaturamento, MultiCTeAndMonitoringNameWhatIsMissing)
{
    EXPECT_EQ(RecusaMultiCTe(0).value_or(""), "Não foi selecionado um romaneio para realizar a integração Multi CTe.");
    EXPECT_EQ(RecusaMultiCTe(2).value_or(""), "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
    EXPECT_FALSE(RecusaMultiCTe(1));
    EXPECT_EQ(RecusaMonitoramento(0, 0).value_or(""), "Não foi selecionado um romaneio para realizar o monitoramento.");
    EXPECT_EQ(RecusaMonitoramento(2, 1).value_or(""), "Para continuar todas as NFes devem estar na situação \"Autorizado\".");
    EXPECT_FALSE(RecusaMonitoramento(3, 0));
}

// The layout is called only without electronic notes or in environment 2, and only when no form
// number is asked for or its dialog was confirmed.
TEST(RegrasFaturamento, TheNoteLayoutIsCalledOnlyWhereTheDispatchConditionsHold)
{
    struct Caso {
        int nfe, ambiente;
        double formulario;
        bool confirmado, chama;
    } casos[] = {
        {0, 0, 0, false, true},  {0, 1, 0, false, true},  {1, 2, 0, false, true}, {1, 1, 0, false, false},
        {0, 0, 1, false, false}, {0, 0, 1, true, true},   {1, 2, 2, true, true},   {1, 1, 1, true, false},
        {2, 2, 0, false, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(ChamaLeiauteNota(c.nfe, c.ambiente, c.formulario, c.confirmado), c.chama)
            << c.nfe << " " << c.ambiente << " " << c.formulario << " " << c.confirmado;
}

TEST(RegrasFaturamento, TheFreightButtonGeneratesWhileANoteHasNoBill)
{
    EXPECT_EQ(LegendaFrete(true), "Gerar CTRC");
    EXPECT_EQ(LegendaFrete(false), "CTRC");
}

TEST(RegrasFaturamento, PaddingNumbersAndLinesOfBusiness)
{
    EXPECT_EQ(RetRec("12", 5), "   12");
    EXPECT_EQ(RetRec("123456", 5), "123456"); // longer: unchanged, never cut
    EXPECT_EQ(RetRec(" a ", 3), " a ");       // no trimming
    EXPECT_EQ(RetZero("12", 5), "00012");
    EXPECT_EQ(RetZero("1234567", 5), "1234567");
    EXPECT_EQ(NumeroTituloDaNota(5001, 2), "5001-2");
    EXPECT_EQ(NumeroFormulario(" 5010 ").value_or(-1), 5010);
    for (const char* ruim : {"", "abc", "12a", "1.2.3"}) EXPECT_FALSE(NumeroFormulario(ruim)) << ruim;
    EXPECT_TRUE(NotasNaChaveZero("FRIG"));
    EXPECT_TRUE(NotasNaChaveZero("SOAP"));
    EXPECT_FALSE(NotasNaChaveZero("frig"));
    EXPECT_FALSE(NotasNaChaveZero(""));
}

} // namespace
