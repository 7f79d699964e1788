// Tests of the title model and its barcode.
#include "boleto/RegrasBanco.h"
#include "boleto/Titulo.h"

#include "boleto/BoletoTestSupport.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::boleto;
using tulva::boleto::test::Algarismos;
using tulva::boleto::test::DigitoGeralConfere;
using tulva::boleto::test::TituloPadrao;
using tulva::platform::Error;

namespace {

// Gives the message of the error that f raises, or a marker text that matches none of the expected
// messages, so a call that raises nothing fails the comparison. Only the platform's Error is
// caught; another exception goes on to the test framework.
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("(nothing raised)");
}

TEST(TgbBanco, NormalisesTheCodeAndGivesItsDigitAndName)
{
    // The code is filled to three digits or cut to its last three, and a code of zero counts as no
    // bank, with an empty digit as well. The digit is the modulo 11 of the normalised code: 033
    // sums 6 + 9 = 15, remainder 4, digit 7.
    const struct { const char* entrada; const char* codigo; const char* digito; } casos[] = {
        {"1", "001", "9"}, {"237", "237", "2"}, {"341", "341", "7"}, {"104", "104", "0"},
        {"1234", "234", "8"}, {"", "", ""}, {"0", "", ""}, {" 33 ", "033", "7"},
    };
    for (const auto& c : casos) {
        TgbBanco b;
        b.setCodigo(QString::fromLatin1(c.entrada));
        EXPECT_EQ(b.Codigo(), QString::fromLatin1(c.codigo)) << c.entrada;
        EXPECT_EQ(b.Digito(), QString::fromLatin1(c.digito)) << c.entrada;
    }
    TgbBanco itau;
    itau.setCodigo(u"341");
    EXPECT_EQ(itau.Nome(), QString::fromUtf8("Banco Itaú S.A."));
    TgbBanco nenhum;
    // An unknown code is accepted when it is set; the error comes only when the name is asked for.
    nenhum.setCodigo(u"999");
    EXPECT_EQ(mensagem([&] { nenhum.Nome(); }), QString::fromUtf8("O banco 999 não está disponível"));
}

TEST(CodigoBarra, IsBankCurrencyDigitFactorValueAndFreeField)
{
    TgbTitulo t = TituloPadrao("341");
    t.Carteira = QStringLiteral("109");
    t.NossoNumero = QStringLiteral("12345678");
    const QString codigo = t.CodigoBarra().Codigo;
    // The 44 places are bank 3, currency 1, general digit 1, factor 4, value 10 and free field 25.
    // The positions below rest on this length, so a wrong one ends the test here.
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), u"3419");
    EXPECT_EQ(codigo.mid(5, 4), u"1021");               // 15/03/2025 in the factor's second cycle
    EXPECT_EQ(codigo.mid(9, 10), u"0000123456");
    // The free field is compared with what the bank's rules give for the same title: this checks
    // where it is placed, not how the bank composes it.
    EXPECT_EQ(codigo.mid(19), EncontraRegrasBanco(u"341")->GetCampoLivreCodigoBarra(t));
    EXPECT_TRUE(DigitoGeralConfere(codigo));
}

TEST(CodigoBarra, FactorAndValueOnBothSidesOfTheFactorRestart)
{
    // Factor and value are compared as one run of 14 digits, so a value that is too wide or too
    // short shows as a shift. The amounts need 64 bits: 9999999999 cents is beyond a 32-bit
    // integer.
    const struct { QDate vencimento; std::int64_t centavos; const char* fatorValor; } casos[] = {
        {QDate(2025, 2, 21), 0, "99990000000000"},
        {QDate(2025, 2, 22), 1, "10000000000001"},
        {QDate(2025, 2, 23), 9999999999, "10019999999999"},
        {QDate(2000, 7, 3), 123456, "10000000123456"},
        {QDate(1997, 10, 7), 100, "00000000000100"},
    };
    for (const auto& c : casos) {
        TgbTitulo t = TituloPadrao("237");
        t.Carteira = QStringLiteral("09");
        t.NossoNumero = QStringLiteral("2");
        t.DataVencimento = c.vencimento;
        t.ValorDocumento = Money::fromCents(c.centavos);
        const QString codigo = t.CodigoBarra().Codigo;
        EXPECT_EQ(codigo.mid(5, 14), QString::fromLatin1(c.fatorValor)) << c.vencimento.toString().toStdString();
        EXPECT_TRUE(DigitoGeralConfere(codigo)) << codigo.toStdString();
    }
}

TEST(CodigoBarra, GeneralDigitIsNeverZero)
{
    // Search nosso números until the modulo 11 gives 0 (remainders 0 and 1) or 10: all print "1".
    int vistos = 0;
    for (int n = 1; n < 400 && vistos < 3; ++n) {
        TgbTitulo t = TituloPadrao("341");
        t.Carteira = QStringLiteral("109");
        t.NossoNumero = QString::number(n);
        const QString codigo = t.CodigoBarra().Codigo;
        // The general digit at position 4 is taken out first, because it is computed over the
        // other 43 digits. The result is the raw remainder, from 0 to 10.
        const int bruto = Modulo11Boleto(QString(codigo.left(4) + codigo.mid(5)), 9, true);
        if (bruto == 0 || bruto == 1 || bruto == 10) {
            EXPECT_EQ(codigo[4], u'1') << codigo.toStdString();
            ++vistos;
        } else {
            // Remainders 2 to 9 give the digits 9 to 2. By the same subtraction 0 and 1 would give
            // 11 and 10, which do not fit in one place, hence the "1" above; remainder 10 gives 1
            // by itself.
            EXPECT_EQ(codigo[4], QChar(u'0' + 11 - bruto));
        }
    }
    // The loop can also end at its limit of 400; without this line the special remainders might
    // never have been met.
    EXPECT_EQ(vistos, 3);
}

TEST(CodigoBarra, RefusesWhatCannotBePrintedRight)
{
    const QString semBoleto = QString::fromUtf8("Os boletos para o banco %1 não estão disponíveis");
    // Each case spoils one thing in a title that otherwise gives a barcode, and names a part of
    // the message that only the intended refusal contains.
    struct Caso { const char* nome; std::function<void(TgbTitulo&)> prepara; QString contem; };
    const Caso casos[] = {
        {"amount of 100 million", [](TgbTitulo& t) { t.ValorDocumento = Money::fromCents(10000000000); },
         QString::fromUtf8("não cabe no código de barras")},
        {"negative amount", [](TgbTitulo& t) { t.ValorDocumento = Money::fromCents(-1); }, QString::fromUtf8("negativo")},
        {"no due date", [](TgbTitulo& t) { t.DataVencimento = QDate(); }, QString::fromUtf8("não tem data de vencimento")},
        {"due before the factor's base", [](TgbTitulo& t) { t.DataVencimento = QDate(1997, 1, 1); },
         QString::fromUtf8("anterior a 07/10/1997")},
        {"bank without rules", [](TgbTitulo& t) { t.Cedente.ContaBancaria.Banco.setCodigo(u"999"); }, semBoleto.arg(u"999")},
        // 229 has no rules of its own; its boletos are issued as 237, which the message names.
        {"bank 229", [](TgbTitulo& t) { t.Cedente.ContaBancaria.Banco.setCodigo(u"229"); }, semBoleto.arg(u"237")},
        {"no bank", [](TgbTitulo& t) { t.Cedente.ContaBancaria.Banco.setCodigo(u""); }, semBoleto.arg(u"000")},
        {"letter in a placed field", [](TgbTitulo& t) {
             // This letter is stopped by the check of the finished free field, which must be 25
             // digits. In the next case the bad text is stopped earlier, by the check-digit
             // routine that has to compute with it.
             t.Cedente.ContaBancaria.Banco.setCodigo(u"094");
             t.Cedente.CodigoCedente = QStringLiteral("12345A");
         }, QString::fromUtf8("deve ter 25 algarismos")},
        {"letter in a digit's field", [](TgbTitulo& t) { t.NossoNumero = QStringLiteral("12 4"); },
         QString::fromUtf8("não é um número")},
    };
    for (const auto& c : casos) {
        TgbTitulo t = TituloPadrao("341");
        t.Carteira = QStringLiteral("109");
        t.NossoNumero = QStringLiteral("12345678");
        c.prepara(t);
        // The message after the stream operator is evaluated only when the expectation fails, so
        // the second call costs nothing in a passing run.
        EXPECT_TRUE(mensagem([&] { t.CodigoBarra(); }).contains(c.contem)) << c.nome << ": "
                                                                         << mensagem([&] { t.CodigoBarra(); }).toStdString();
    }
    // The largest amount that fits is accepted.
    TgbTitulo t = TituloPadrao("341");
    // Ten digits of cents, one cent less than the amount refused above.
    t.ValorDocumento = Money::fromCents(9999999999);
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(9, 10), u"9999999999");
}

TEST(CodigoBarra, AsbaceKeyIsSetOnlyForBank021)
{
    TgbTitulo t = TituloPadrao("021");
    t.NossoNumero = QStringLiteral("1234");
    t.ChaveASBACE = QStringLiteral("do chamador");
    EXPECT_EQ(t.ChaveASBACE, u"do chamador");
    const QString codigo = t.CodigoBarra().Codigo;
    // Making the barcode replaces the caller's key with the free field just computed, so the title
    // itself changes in the call.
    EXPECT_EQ(t.ChaveASBACE, codigo.mid(19));
    t.Cedente.ContaBancaria.Banco.setCodigo(u"341");
    t.CodigoBarra();
    // A barcode for another bank empties the key, so that the one of bank 021 is not left on a
    // title that has moved.
    EXPECT_TRUE(t.ChaveASBACE.isEmpty());
}

TEST(LinhaDigitavel, PublishedExampleAndShape)
{
    // A barcode published with its typeable line by the bank.
    const TgbCobCodBar publicado(QStringLiteral("00193373700000001000500940144816060680935031"));
    // The line reorders the barcode. Bank, currency and the first five digits of the free field
    // make 001905009 plus its modulo 10 digit 5; the other twenty make two fields of ten, with
    // digits 9 and 4. Then come the general digit 3 and the factor with the value.
    EXPECT_EQ(publicado.LinhaDigitavel(), u"00190.50095 40144.816069 06809.350314 3 37370000000100");
    EXPECT_TRUE(DigitoGeralConfere(publicado.Codigo));

    const QString linha = publicado.LinhaDigitavel();
    // 47 digits, three points and four blanks.
    ASSERT_EQ(linha.size(), 54);
    for (int i : {5, 17, 30}) EXPECT_EQ(linha[i], u'.') << i;
    for (int i : {11, 24, 37, 39}) EXPECT_EQ(linha[i], u' ') << i;
    EXPECT_EQ(ConfereLinhaDigitavel(Algarismos(linha)), RecusaCodigo::Nenhuma);
    // The way back drops the three field digits, 47 to 44, and returns the blocks to the barcode's
    // order.
    EXPECT_EQ(LinhaDigitavelParaCodBarra(Algarismos(linha)), publicado.Codigo);
}

TEST(PadraoBarras, InterleavesPairsBetweenStartAndStop)
{
    // 12: "1" = 10001 as bars, "2" = 01001 as spaces.
    EXPECT_EQ(TgbCobCodBar(QStringLiteral("12")).PadraoBarras(), u"0000" u"1001000011" u"100");
    // An odd count is drawn with a leading zero: 123 as 0123.
    EXPECT_EQ(TgbCobCodBar(QStringLiteral("123")).PadraoBarras(), TgbCobCodBar(QStringLiteral("0123")).PadraoBarras());
    EXPECT_EQ(TgbCobCodBar(QString()).PadraoBarras(), u"0000100");
    // A text with a letter gives this word and raises no error, so a caller has to compare the
    // result.
    EXPECT_EQ(TgbCobCodBar(QStringLiteral("12A4")).PadraoBarras(), u"Erro");
}

TEST(Imagem, ElementWidthsOneAndThreePixelsFiftyHigh)
{
    const TgbCobCodBar codigo(QStringLiteral("00193373700000001000500940144816060680935031"));
    const QImage imagem = codigo.Imagem();
    // A digit has two wide and three narrow elements, 2 x 3 + 3 = 9 pixels, so a pair takes 18: 4
    // + 22 x 18 + 5 = 405.
    EXPECT_EQ(imagem.width(), 405);   // start 4, 22 pairs of 18, stop 5
    EXPECT_EQ(imagem.height(), 50);
    // The start is four narrow elements: bar, space, bar, space.
    EXPECT_EQ(imagem.pixel(0, 25), qRgb(0, 0, 0));
    EXPECT_EQ(imagem.pixel(1, 25), qRgb(255, 255, 255));
    // The last and the first row are read here: the elements fill the whole height, without a
    // margin.
    EXPECT_EQ(imagem.pixel(2, 49), qRgb(0, 0, 0));
    EXPECT_EQ(imagem.pixel(3, 0), qRgb(255, 255, 255));
    // The stop: a wide bar, a narrow space, a narrow bar.
    EXPECT_EQ(imagem.pixel(400, 25), qRgb(0, 0, 0));
    EXPECT_EQ(imagem.pixel(403, 25), qRgb(255, 255, 255));
    EXPECT_EQ(imagem.pixel(404, 25), qRgb(0, 0, 0));

    EXPECT_EQ(TgbCobCodBar(QString()).Imagem().width(), 9);   // start 4 and stop 5 alone
    // A code that cannot be drawn still gives an image of the usual height, not a null one.
    const QImage erro = TgbCobCodBar(QStringLiteral("12A4")).Imagem();
    EXPECT_EQ(erro.height(), 50);
    EXPECT_FALSE(erro.isNull());
}

TEST(TgbTitulo, CopiesKeepEverythingTheBarcodeNeeds)
{
    TgbTitulo t = TituloPadrao("237");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("123");
    t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("707");
    const QString original = t.CodigoBarra().Codigo;

    TgbTituloList lista;
    EXPECT_EQ(lista.Add(t), 0);
    t.NossoNumero = QStringLiteral("999");
    // The list holds a copy of the title, so the later change of t does not reach it.
    EXPECT_EQ(lista.Items(0).NossoNumero, u"123");
    EXPECT_EQ(lista.Items(0).CodigoBarra().Codigo, original);

    // Insert takes over this very object, so its address keeps identifying it in the list; IndexOf
    // looks for the address, not for equal contents.
    auto proprio = std::make_unique<TgbTitulo>(t);
    TgbTitulo* endereco = proprio.get();
    lista.Insert(0, std::move(proprio));
    EXPECT_EQ(lista.IndexOf(endereco), 0);
    EXPECT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.Remove(endereco), 0);
    EXPECT_EQ(lista.Count(), 1);
    // After Remove the address is only compared, never followed, since the list no longer holds
    // the title.
    EXPECT_EQ(lista.IndexOf(endereco), -1);
    EXPECT_THROW(lista.Items(5), Error);
}

TEST(TgbTitulo, DefaultsOfANewTitle)
{
    const TgbTitulo t;
    EXPECT_EQ(t.LocalPagamento, QString::fromUtf8("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"));
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    // The numbers are fixed here as well as the names, so a value added in the middle of the
    // enumeration cannot shift them unnoticed.
    EXPECT_EQ(int(toRetornoOutrasOcorrencias), 70);
    EXPECT_EQ(int(edWarrant), 30);
}

} // namespace
