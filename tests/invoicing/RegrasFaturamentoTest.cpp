// The invoicing windows' rules as tables, without a database.
#include "invoicing/RegrasFaturamento.h"

#include <gtest/gtest.h>

using namespace tulva::invoicing;

namespace {

// A refusal is an optional text, and an empty optional means the action may go on. value_or("")
// turns a refusal that did not come into a failed comparison instead of an access to an empty
// optional.
TEST(RegrasFaturamento, MultiCTeAndMonitoringNameWhatIsMissing)
{
    EXPECT_EQ(RecusaMultiCTe(0).value_or(""), "Não foi selecionado um romaneio para realizar a integração Multi CTe.");
    EXPECT_EQ(RecusaMultiCTe(2).value_or(""), "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
    EXPECT_FALSE(RecusaMultiCTe(1));
    // The second count is 0 here and the call is still refused, so an empty selection is caught on
    // its own account.
    EXPECT_EQ(RecusaMonitoramento(0, 0).value_or(""), "Não foi selecionado um romaneio para realizar o monitoramento.");
    EXPECT_EQ(RecusaMonitoramento(2, 1).value_or(""), "Para continuar todas as NFes devem estar na situação \"Autorizado\".");
    EXPECT_FALSE(RecusaMonitoramento(3, 0));
}

// The layout is called only without electronic notes or in environment 2, and only when no form
// number is asked for or its dialog was confirmed.
TEST(RegrasFaturamento, TheNoteLayoutIsCalledOnlyWhereTheDispatchConditionsHold)
{
    // Two rows mark the limits. {1, 1, 1, true, false}: a confirmed form number does not make up
    // for environment 1 with electronic notes. {2, 2, 0, false, false}: environment 2 admits nfe 1
    // but not nfe 2.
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
    // The argument tells whether some note still lacks its bill.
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
    // Blanks around the number are accepted, while the texts below give no number at all. -1
    // stands for that case and cannot be mistaken for 5010.
    EXPECT_EQ(NumeroFormulario(" 5010 ").value_or(-1), 5010);
    for (const char* ruim : {"", "abc", "12a", "1.2.3"}) EXPECT_FALSE(NumeroFormulario(ruim)) << ruim;
    EXPECT_TRUE(NotasNaChaveZero("FRIG"));
    EXPECT_TRUE(NotasNaChaveZero("SOAP"));
    // The comparison is case-sensitive: "frig" is not taken for "FRIG".
    EXPECT_FALSE(NotasNaChaveZero("frig"));
    EXPECT_FALSE(NotasNaChaveZero(""));
}

// The boleto print window's bank: the typed one, else the selected rows' one bank; no selection
// and bank 0 over several banks refused.
TEST(RegrasFaturamento, TheBoletoBankIsTheTypedOneElseTheSelectionsOnlyBank)
{
    // A null recusa means that no refusal is expected. In the last row bank 237 is typed but
    // nothing is selected: the empty selection wins over the typed bank, and the bank comes back
    // as 0.
    struct Caso {
        double digitado;
        QList<double> selecionados;
        double banco;
        const char* recusa;
    } casos[] = {
        {237, {341, 237}, 237, nullptr},     // typed: its titles, whatever the last row's bank
        {341, {237}, 341, nullptr},
        {0, {341, 341, 341}, 341, nullptr},  // 0: the rows' one bank
        {0, {237, 341}, 0, "Não é possível imprimir os boletos para o banco 000!!!"},
        {0, {}, 0, "Selecione alguma Nota para poder imprimir o boleto!!!"},
        {237, {}, 0, "Selecione alguma Nota para poder imprimir o boleto!!!"},
    };
    for (const Caso& c : casos) {
        const BancoBoletos b = BancoImpressaoBoletos(c.digitado, c.selecionados);
        EXPECT_EQ(b.banco, c.banco) << c.digitado;
        // The accented texts are decoded as UTF-8. An expected null becomes an empty QString,
        // which compares equal to the "" of a missing refusal.
        EXPECT_EQ(b.recusa.value_or(""), c.recusa ? QString::fromUtf8(c.recusa) : QString()) << c.digitado;
    }
}

TEST(RegrasFaturamento, TheFirstBoletoNumberIsCheckedAndHasElevenDigitsForFrigAndSoap)
{
    using R = RecusaPrimeiroBoleto;
    // The first rows have 0 in both fields: they agree, yet the answer is SemNumero and not
    // Nenhuma. A double holds whole numbers of this size exactly, so 12345678901 and 12345678900
    // do differ.
    struct Caso {
        double primeiro, confirmacao;
        const char* ramo;
        R recusa;
    } casos[] = {
        {0, 0, "FRIG", R::SemNumero},
        {0, 0, "COME", R::SemNumero},
        {12345678901, 12345678900, "FRIG", R::NaoConfere},
        {12345678901, 12345678901, "FRIG", R::Nenhuma},      // 11 digits
        {123456789012, 123456789012, "FRIG", R::Invalido},   // 12 digits
        {123456789012, 123456789012, "SOAP", R::Invalido},
        {123456789012, 123456789012, "COME", R::Nenhuma},    // length not tested elsewhere
        {15, 15, "SOAP", R::Nenhuma},                        // padded to 11
        {99999999999.6, 99999999999.6, "FRIG", R::Invalido}, // rounds to 12 digits
    };
    // The failure message cuts the fraction, so the row 99999999999.6 appears there as
    // 99999999999, although rounding takes it to 100000000000 and so to 12 digits.
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaPrimeiroBoleto(c.primeiro, c.confirmacao, QString::fromLatin1(c.ramo)), c.recusa)
            << qint64(c.primeiro) << " " << c.ramo;
    EXPECT_EQ(TextoRecusaPrimeiroBoleto(R::SemNumero), "Digite o número do primeiro boleto!");
    EXPECT_EQ(TextoRecusaPrimeiroBoleto(R::NaoConfere), "Número do boleto não confere! Digite novamente!");
    EXPECT_EQ(TextoRecusaPrimeiroBoleto(R::Invalido), "Número de Boleto inválido!");
}

} // namespace
