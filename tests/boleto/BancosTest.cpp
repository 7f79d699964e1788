// Tests of every bank's rules: check digit, free field, barcode and typeable line, one row a case.
#include "boleto/Bancos.h"
#include "boleto/RegrasBanco.h"

#include "boleto/CasosBancos.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::boleto;
using tulva::boleto::test::Algarismos;
using tulva::boleto::test::DigitoGeralConfere;
using tulva::boleto::test::TituloPadrao;
using tulva::boleto::test::Caso;
using tulva::boleto::test::kCasos;
using tulva::boleto::test::Monta;

namespace {

class BancoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(BancoTest, DigitFreeFieldBarcodeAndTypeableLine)
{
    const Caso& c = GetParam();
    TgbTitulo t = Monta(c.banco, c.dados);
    EXPECT_EQ(t.DigitoNossoNumero(), QString::fromLatin1(c.digito));
    const RegrasBanco* regras = EncontraRegrasBanco(QString::fromLatin1(c.banco));
    ASSERT_NE(regras, nullptr);
    EXPECT_EQ(regras->GetCampoLivreCodigoBarra(t), QString::fromLatin1(c.campoLivre));
    const TgbCobCodBar codigo = t.CodigoBarra();
    EXPECT_EQ(codigo.Codigo, QString::fromLatin1(c.codigo));
    EXPECT_EQ(codigo.LinhaDigitavel(), QString::fromLatin1(c.linha));
}

TEST_P(BancoTest, TypeableLineReadsBackAsTheBarcode)
{
    const Caso& c = GetParam();
    TgbTitulo t = Monta(c.banco, c.dados);
    const TgbCobCodBar codigo = t.CodigoBarra();
    EXPECT_TRUE(DigitoGeralConfere(codigo.Codigo)) << codigo.Codigo.toStdString();
    const QString linha = Algarismos(codigo.LinhaDigitavel());
    EXPECT_EQ(ConfereLinhaDigitavel(linha), RecusaCodigo::Nenhuma);
    EXPECT_EQ(LinhaDigitavelParaCodBarra(linha), codigo.Codigo);
    // A slip of one digit in the line is caught by its field's digit or by the general digit.
    QString errada = linha;
    errada[6] = errada[6] == u'9' ? u'0' : QChar(errada[6].unicode() + 1);
    EXPECT_EQ(ConfereLinhaDigitavel(errada), RecusaCodigo::Digito) << errada.toStdString();
}

std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info)
{
    std::string nome = std::string("b") + info.param.banco + "_" + info.param.rotulo + "_" + std::to_string(info.index);
    for (char& ch : nome) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Bancos, BancoTest, ::testing::ValuesIn(kCasos), NomeCaso);

TEST(Bancos, EveryRegisteredBankHasACaseAndOnlyThe28AreRegistered)
{
    const QStringList esperados = QString::fromLatin1(
        "001 004 021 033 094 104 212 224 237 246 275 329 341 347 356 399 409 422 453 457 479 604 643 653 707 745 748 756")
                                      .split(u' ');
    EXPECT_EQ(BancosRegistrados(), esperados);
    QSet<QString> comCaso;
    for (const Caso& c : kCasos) comCaso.insert(QString::fromLatin1(c.banco));
    for (const QString& b : esperados) EXPECT_TRUE(comCaso.contains(b)) << b.toStdString();
    EXPECT_EQ(EncontraRegrasBanco(u"229"), nullptr);
    EXPECT_NE(EncontraClasseBanco(u"TgbBanco341"), nullptr);
    EXPECT_EQ(EncontraClasseBanco(u"TgbCobranca"), nullptr);
    EXPECT_EQ(EncontraRegrasBanco(u"1"), EncontraClasseBanco(u"TgbBanco001"));
}

TEST(Bancos, NamesAsPrinted)
{
    const struct { const char* banco; const char* nome; } casos[] = {
        {"001", "Banco do Brasil SA"}, {"004", "BANCO DO NORDESTE"}, {"021", "BANESTES"}, {"033", "Santander"},
        {"094", "Banco FINAXIS"}, {"104", "Caixa Econ. Federal"}, {"212", " Banco Original S/A"},
        {"224", "BANCO FIBRA"}, {"237", "BRADESCO S.A."}, {"246", "ABC do Brasil"}, {"275", "Banco Real S.A."},
        {"329", "QI SCD"}, {"341", "Banco Itaú S.A."}, {"347", "SUDAMERIS"}, {"356", "Banco Real ABN AMRO"},
        {"399", "HSBC"}, {"409", "UNIBANCO"}, {"422", "Banco Safra"}, {"453", "BANCO RURAL"}, {"457", "UY3"},
        {"479", "Bank Boston"}, {"604", "BANCO INDUSTRIAL DO BRASIL"}, {"643", "Banco Pine S/A"},
        {"653", "Banco Indusval S. A. - Voiter"}, {"707", "DAYCOVAL"}, {"745", "CITIBANK"}, {"748", "SICREDI"},
        {"756", "SICOOB"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(EncontraRegrasBanco(QString::fromLatin1(c.banco))->GetNomeBanco(), QString::fromUtf8(c.nome));
    }
}

// The cases the banks' rules single out, each against the value worked out by hand.
TEST(Bancos, SpecialCasesOfTheRules)
{
    // Bank 237: wallet 19 with nosso número 2 gives 8, wallet 09 gives P.
    TgbTitulo b237 = Monta("237", {.cart = "19", .nn = "2"});
    EXPECT_EQ(b237.DigitoNossoNumero(), u"8");
    b237.Carteira = QStringLiteral("09");
    EXPECT_EQ(b237.DigitoNossoNumero(), u"P");

    // Agency, wallet and nosso número under modulo 10: a published example of the rule these six
    // banks share (agency 0001, wallet 121, nosso número 0016086074, digit 1).
    for (const char* banco : {"212", "224", "246", "604", "643", "707"}) {
        EXPECT_EQ(Monta(banco, {.ag = "0001", .cart = "121", .nn = "0016086074"}).DigitoNossoNumero(), u"1") << banco;
    }

    // Bank 021: nosso número 1234 gives the two digits 39.
    EXPECT_EQ(Monta("021", {.nn = "1234"}).DigitoNossoNumero(), u"39");

    // Bank 104: the free field before its digit.
    const TgbTitulo b104 = Monta("104", {.ced = "123456", .dced = "7", .nn = "14000000000000123"});
    EXPECT_EQ(EncontraRegrasBanco(u"104")->GetCampoLivreCodigoBarra(b104), u"1234567000100040000001231");

    // Bank 756: the client code loses its leading zeros and gets its six positions back; the
    // instalment is filled on the right, so "1" enters as "100".
    TgbTitulo b756 = Monta("756", {.ag = "3069", .ced = "000123", .dced = "6", .cart = "01", .nn = "1234567", .parcela = "1"});
    const RegrasBanco* sicoob = EncontraRegrasBanco(u"756");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).mid(7, 6), u"000123");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).right(3), u"100");
    b756.Cedente.CodigoCedente.clear();
    b756.Parcela = QStringLiteral("001");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).mid(7, 6), u"000000");
    EXPECT_EQ(sicoob->GetCampoLivreCodigoBarra(b756).right(3), u"001");
}

// Through bank 422 the nosso número carries a year. It is the year of the title's document, not of
// the day the boleto is printed, so a reprint always gives the registered barcode.
TEST(Bancos, Bank237Through422TakesTheYearOfTheDocument)
{
    TgbTitulo t = Monta("237", {.cart = "09", .nn = "12345678", .corr = "422"});
    const QString codigo2024 = t.CodigoBarra().Codigo;
    EXPECT_EQ(codigo2024.mid(25, 2), u"24");
    t.DataDocumento = QDate(2024, 1, 1);
    EXPECT_EQ(t.CodigoBarra().Codigo, codigo2024);   // any day of the same year
    t.DataDocumento = QDate(2025, 12, 31);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(25, 2), u"25");
    t.DataDocumento = QDate();
    EXPECT_THROW(t.CodigoBarra(), tulva::platform::Error);
    EXPECT_THROW(t.DigitoNossoNumero(), tulva::platform::Error);
}

// A registered bank 399 account needs a two-character account digit (six account positions and one
// digit through correspondent 637). Anything else would make a 24- or 26-position free field: the
// barcode is refused instead of printed shifted.
TEST(Bancos, Bank399RefusesAFreeFieldOfTheWrongLength)
{
    for (const char* digito : {"6", "678"}) {
        TgbTitulo t = Monta("399", {.cc = "12345", .dcc = digito, .nn = "0000012345"});
        EXPECT_NE(EncontraRegrasBanco(u"399")->GetCampoLivreCodigoBarra(t).size(), 25);
        try {
            t.CodigoBarra();
            ADD_FAILURE() << digito;
        } catch (const tulva::platform::Error& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("deve ter 25 algarismos"))) << e.message().toStdString();
        }
    }
}

TEST(Bancos, NossoNumeroLengthSwitchesTheForm)
{
    // Bank 033: 8 or more characters use 12 positions, 7 or fewer 7 positions behind "00000".
    const RegrasBanco* santander = EncontraRegrasBanco(u"033");
    EXPECT_EQ(santander->GetCampoLivreCodigoBarra(Monta("033", {.cart = "101", .nn = "12345678"})).mid(8, 12), u"000012345678");
    EXPECT_EQ(santander->GetCampoLivreCodigoBarra(Monta("033", {.cart = "101", .nn = "1234567"})).mid(8, 12), u"000001234567");
    // Bank 001: an agreement of 6 characters uses the 11-position form, of 7 the 17-position form.
    const RegrasBanco* bb = EncontraRegrasBanco(u"001");
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = "123456", .cart = "18", .nn = "1"})),
              u"0000000000112340765432118");
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = "1234567", .cart = "18", .nn = "1"})),
              u"0000000000000000000000118");
    // Both lengths are the stored texts', blanks included: a blank makes six digits seven
    // characters, and seven digits eight.
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = "123456 ", .cart = "18", .nn = "1"})),
              u"0000000000000000000000118");
    EXPECT_EQ(bb->GetCampoLivreCodigoBarra(Monta("001", {.conv = " 1234567", .cart = "18", .nn = "1"})),
              u"0000000000112340765432118");
    QString agencia, nossoNumero, carteira, especie, uso;
    santander->FormatarBoleto(Monta("033", {.cart = "101", .nn = " 1234567"}), agencia, nossoNumero, carteira, especie, uso);
    EXPECT_EQ(nossoNumero, QStringLiteral("000001234567-") + santander->CalcularDigitoNossoNumero(Monta("033", {.cart = "101", .nn = " 1234567"})));
    santander->FormatarBoleto(Monta("033", {.cart = "101", .nn = "1234567"}), agencia, nossoNumero, carteira, especie, uso);
    EXPECT_EQ(nossoNumero.left(8), u"1234567-");
}

} // namespace
