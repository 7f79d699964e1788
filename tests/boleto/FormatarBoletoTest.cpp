// Tests of the banks' printed boleto texts.
#include "boleto/RegrasBanco.h"

#include "boleto/BoletoTestSupport.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::boleto;
using tulva::boleto::test::TituloPadrao;

namespace {

// Runs each bank's FormatarBoleto on a title and compares the five texts it leaves behind. A case
// starts from TituloPadrao, adjusts fields in its prepara function, and Formata picks the rules by
// the title's bank code and passes the five texts by reference. Each text starts as a marker such
// as "nn-in", so a box the rules do not write shows up as its marker in the comparison. The last
// test turns to the remittance and return files and sorts the registered banks by how they answer.
struct Textos {
    QString agenciaCodigo = QStringLiteral("ag-in");
    QString nossoNumero = QStringLiteral("nn-in");
    QString carteira = QStringLiteral("cart-in");
    QString especie = QStringLiteral("esp-in");
    QString usoBanco = QStringLiteral("uso-in");
    bool operator==(const Textos&) const = default;
};

// Google Test prints both sides of a failed comparison through this. The brackets keep blanks at
// the edges visible, as in the wallet "1 ", which would otherwise look the same as "1".
std::ostream& operator<<(std::ostream& os, const Textos& t)
{
    return os << '[' << t.agenciaCodigo.toStdString() << "] [" << t.nossoNumero.toStdString() << "] ["
              << t.carteira.toStdString() << "] [" << t.especie.toStdString() << "] [" << t.usoBanco.toStdString() << ']';
}

Textos Formata(const TgbTitulo& t)
{
    Textos x;
    // The five arguments are all QString, so swapping two of them would still compile and only
    // show as texts in the wrong box.
    EncontraRegrasBanco(t.Cedente.ContaBancaria.Banco.Codigo())
        ->FormatarBoleto(t, x.agenciaCodigo, x.nossoNumero, x.carteira, x.especie, x.usoBanco);
    return x;
}

// One row of the table. Fields that prepara does not set keep TituloPadrao's values, and esperado
// lists the texts in the order Textos declares them.
struct Caso {
    const char* nome;
    const char* banco;
    std::function<void(TgbTitulo&)> prepara;
    Textos esperado;
};

// Decodes as UTF-8 because the messages tested below hold accents; read as Latin-1, each accented
// letter would turn into two characters.
QString s(const char* t) { return QString::fromUtf8(t); }

TEST(FormatarBoleto, PrintedTextsOfEachBank)
{
    const Caso casos[] = {
        {"001 without the digit", "001", [](TgbTitulo& t) {
             // The code 12345 is zero-filled to eight digits, 00012345, and the bank use " X "
             // loses its blanks.
             t.Cedente.CodigoConvenio = s("123456"); t.Carteira = s("18"); t.NossoNumero = s("12345600001");
             t.Cedente.CodigoCedente = s("12345"); t.Cedente.ContaBancaria.UsoBanco = s(" X ");
         }, {s("1234-5/00012345-8"), s("12345600001"), s("18"), s("DM"), s("X")}},
        {"001 with the digit", "001", [](TgbTitulo& t) {
             // ImprimirDigitoBoleto alone adds the "-7" after the same number as in the case
             // before.
             t.Cedente.CodigoConvenio = s("123456"); t.Carteira = s("18"); t.NossoNumero = s("12345600001");
             t.Cedente.CodigoCedente = s("12345"); t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
         }, {s("1234-5/00012345-8"), s("12345600001-7"), s("18"), s("DM"), s("")}},
        {"104 triplicata", "104", [](TgbTitulo& t) {
             // A one-character wallet is filled with a blank on the right: "1" prints as "1 ".
             t.Cedente.CodigoCedente = s("123456"); t.Cedente.DigitoCodigoCedente = s("7");
             t.NossoNumero = s("14000000000000123"); t.Carteira = s("1"); t.EspecieDocumento = edTriplicataMercantil;
         }, {s("1234/123456-7"), s("14000000000000123-1"), s("1 "), s("TM"), s("")}},
        {"104 contract prints no species", "104", [](TgbTitulo& t) {
             // The expected species is empty rather than "esp-in", so the rules must clear the box
             // for edContrato, not skip it.
             t.Cedente.CodigoCedente = s("1234567"); t.Cedente.Cedente7posicoes = true;
             t.NossoNumero = s("14000000000000123"); t.Carteira = s("RG"); t.EspecieDocumento = edContrato;
         }, {s("1234/1234567-8"), s("14000000000000123-1"), s("RG"), s(""), s("")}},
        {"237 with rule 1", "237", [](TgbTitulo& t) {
             // Rule 1 widens the wallet to 009, puts the agency in the middle and cuts the filling
             // of the number to seven digits. The bank use " 12 " is trimmed and zero-filled to
             // seven places, 0000012.
             t.Carteira = s("09"); t.NossoNumero = s("1234"); t.Cedente.ContaBancaria.NossoNumeroRegraPadrao = 1;
             t.Cedente.ContaBancaria.UsoBanco = s(" 12 ");
         }, {s("1234-5/7654321-8"), s("009/1234/0001234-6"), s("009"), s("DM"), s("0000012")}},
        {"237 plain keeps the bank use as stored", "237", [](TgbTitulo& t) {
             // Without rule 1 the number is zero-filled to eleven digits, the wallet keeps two,
             // and the bank use keeps its blanks. A nine-digit code prints whole.
             t.Carteira = s("09"); t.NossoNumero = s("1234"); t.Cedente.ContaBancaria.UsoBanco = s(" 12 ");
             t.Cedente.CodigoCedente = s("123456789");
         }, {s("1234-5/123456789-8"), s("09/00000001234-6"), s("09"), s("DM"), s(" 12 ")}},
        {"237 through 422 with an empty bank use", "237", [](TgbTitulo& t) {
             // Through 422 the number prints as 24, then 12345678, then 9, followed by the same
             // "-6". An empty bank use is replaced by a fixed text.
             t.Carteira = s("09"); t.NossoNumero = s("12345678"); t.Cedente.ContaBancaria.BancoCorrespondente = s("422");
         }, {s("1234-5/7654321-8"), s("09/24123456789-6"), s("09"), s("DM"), s("CIP130")}},
        {"237 through 422 with a bank use", "237", [](TgbTitulo& t) {
             // A stored bank use wins over the fixed text of the case before, and is trimmed.
             t.Carteira = s("09"); t.NossoNumero = s("12345678"); t.Cedente.ContaBancaria.BancoCorrespondente = s("422");
             t.Cedente.ContaBancaria.UsoBanco = s(" 123 ");
         }, {s("1234-5/7654321-8"), s("09/24123456789-6"), s("09"), s("DM"), s("123")}},
        {"347", "347", [](TgbTitulo& t) {
             // The number is zero-filled to thirteen digits, and the species prints as a number
             // instead of letters.
             t.Carteira = s("1"); t.NossoNumero = s("123456"); t.EspecieDocumento = edRecibo;
         }, {s("1234.7654321.9"), s("0000000123456"), s("1 "), s("05"), s("")}},
        {"399 unregistered changes only the species", "399", [](TgbTitulo& t) {
             // The four markers that survive show that the rules write nothing but the species,
             // which they empty.
             t.CobrancaRegistrada = 0; t.NossoNumero = s("1234567890123");
         }, {s("ag-in"), s("nn-in"), s("cart-in"), s(""), s("uso-in")}},
        {"399 registered", "399", [](TgbTitulo& t) {
             // The expected digit comes from Modulo11Boleto itself, so this case checks that the
             // digit is taken over the ten-digit filled number with base 7, not the arithmetic of
             // the function.
             t.NossoNumero = s("12345"); t.Cedente.ContaBancaria.DigitoConta = s("67");
         }, {s("1234/12345-67"), s("0000012345-") + Digito(Modulo11Boleto(u"0000012345", 7)), s("cart-in"), s(""), s("")}},
        {"409", "409", [](TgbTitulo& t) {
             // The agency is filled with blanks on the left, "  12", but the code with zeros,
             // 004567. The wallet gets its blanks on the right.
             auto& c = t.Cedente.ContaBancaria;
             c.CodigoAgencia = s("12"); c.DigitoAgencia = s("3");
             t.Cedente.CodigoCedente = s("4567"); t.NossoNumero = s("123456"); t.Carteira = s("5");
         }, {s("  12-3/004567-8"), s("1/00001234560/7"), s("5  "), s("DM"), s("")}},
        {"453", "453", [](TgbTitulo& t) {
             // The bank use is zero-filled to ten places even when it holds letters: "AB" prints
             // as 00000000AB.
             auto& c = t.Cedente.ContaBancaria;
             c.TipoConta = s("1"); c.UsoBanco = s("AB"); t.NossoNumero = s("7654321");
             c.CodigoAgencia = s("0123"); c.TipoContrato = s("01"); c.NumeroContrato = s("1234567"); c.DigitoContrato = s("8");
         }, {s("0123 01.0012345-6"), s("7654321-9"), s("CV"), s("DM"), s("00000000AB")}},
        {"479 prints agency and code as stored", "479", [](TgbTitulo& t) {
             // The trailing blank and the letters must survive, so neither field may go through a
             // number conversion. The number is filled with blanks to fourteen places, while its
             // digit is taken over the eight digits alone.
             t.Cedente.ContaBancaria.CodigoAgencia = s("12 "); t.Cedente.CodigoCedente = s("abc");
             t.NossoNumero = s("12345678"); t.Carteira = s("1");
         }, {s("12 /abc"), s("      12345678-") + Digito(Modulo11Boleto(u"12345678")), s("1  "), s("DM"), s("")}},
        {"643 without a dash before the digit", "643", [](TgbTitulo& t) {
             // The number 12345 becomes 0000012345 and its digit 6 follows directly, giving
             // 00000123456.
             t.Cedente.ContaBancaria.CodigoAgencia = s("57"); t.Carteira = s("109"); t.NossoNumero = s("12345");
         }, {s("0057/7654321"), s("0057/109/00000123456"), s("109"), s("DM"), s("")}},
        {"745 keeps a species it does not know, and the wallet", "745", [](TgbTitulo& t) {
             // The agreement code is trimmed before it is printed, and a species without a text of
             // its own leaves the caller's value in place.
             t.Cedente.CodigoConvenio = s(" 123456789 "); t.NossoNumero = s("123456"); t.EspecieDocumento = edRecibo;
         }, {s("1234/123456789"), s("0000123456-0"), s("cart-in"), s("esp-in"), s("")}},
        {"745 duplicata com indicação", "745", [](TgbTitulo& t) {
             // A short agreement code is zero-filled to nine digits: 1 prints as 000000001.
             t.Cedente.CodigoConvenio = s("1"); t.NossoNumero = s("123456"); t.EspecieDocumento = edDuplicataMercantialIndicacao;
         }, {s("1234/000000001"), s("0000123456-0"), s("cart-in"), s("DMI"), s("")}},
        {"748", "748", [](TgbTitulo& t) {
             // The number is split after its first two digits, 24 and 300001, and a wallet that is
             // a letter is still filled with zeros on the left.
             t.Cedente.ContaBancaria.PostoAgencia = s("02"); t.NossoNumero = s("24300001"); t.Carteira = s("A");
         }, {s("1234.02.54321"), s("24/300001-0"), s("00A"), s("DM"), s("uso-in")}},
        {"756 without the digit", "756", [](TgbTitulo& t) {
             // Leading zeros in the stored code do not matter: 0012345 here and 12345 in the next
             // case both give 0123456 once the digit 6 is joined on.
             auto& c = t.Cedente.ContaBancaria;
             c.CodigoAgencia = s("3069"); t.Cedente.CodigoCedente = s("0012345"); t.Cedente.DigitoCodigoCedente = s("6");
             t.NossoNumero = s("1234567"); t.Carteira = s("1");
         }, {s("3069/0123456"), s("1234567"), s("1"), s("DM"), s("")}},
        {"756 with the digit", "756", [](TgbTitulo& t) {
             auto& c = t.Cedente.ContaBancaria;
             c.CodigoAgencia = s("3069"); t.Cedente.CodigoCedente = s("12345"); t.Cedente.DigitoCodigoCedente = s("6");
             t.NossoNumero = s("1234567"); t.Carteira = s("1"); c.ImprimirDigitoBoleto = 1;
         }, {s("3069/0123456"), s("1234567-1"), s("1"), s("DM"), s("")}},
    };
    for (const Caso& c : casos) {
        // A new title for each case keeps the changes of one prepara from reaching the next.
        TgbTitulo t = TituloPadrao(c.banco);
        c.prepara(t);
        EXPECT_EQ(Formata(t), c.esperado) << c.nome;
    }
}

TEST(FormatarBoleto, EveryBankFillsItsBoxesWithoutFailing)
{
    // With digits in every field, no bank raises and each one replaces at least the nosso número
    // box or the species.
    for (const QString& banco : BancosRegistrados()) {
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid during the call.
        TgbTitulo t = TituloPadrao(banco.toLatin1().constData());
        t.NossoNumero = QStringLiteral("123");
        t.Carteira = QStringLiteral("1");
        t.Cedente.CodigoConvenio = QStringLiteral("1234567");
        const Textos x = Formata(t);
        // One changed box is enough, since a bank may leave the other alone, as 745 does with a
        // species it does not know.
        EXPECT_TRUE(x.nossoNumero != u"nn-in" || x.especie != u"esp-in") << banco.toStdString();
    }
}

TEST(FormatarBoleto, ANonDigitInADigitsFieldRaises)
{
    TgbTitulo t = TituloPadrao("341");
    // The letter comes last, so a conversion that stopped at the first bad character would read 12
    // and print a wrong number instead of raising.
    t.NossoNumero = QStringLiteral("12A");
    Textos x;
    EXPECT_THROW(EncontraRegrasBanco(u"341")->FormatarBoleto(t, x.agenciaCodigo, x.nossoNumero, x.carteira, x.especie,
                                                             x.usoBanco),
                 tulva::platform::Error);
}

// The collection files: three banks have their own, eight decline quietly, the others refuse with
// a message naming the bank.
TEST(ArquivosCobranca, EachBankRefusesOrDeclinesAsItShould)
{
    enum Resposta { Recusa, Declina, Proprio };
    const QString remessa = s("Geração de arquivo remessa não está disponível para o banco %1 - %2");
    const QString retorno = s("Processamento de arquivo retorno não está disponível para o banco %1 - %2");
    // Banks 347 and 604 answer a return file with this wording, which speaks of the remittance
    // file.
    const QString retornoRemessa = s("Processamento de arquivo remessa não está disponível para o banco %1 - %2");
    for (const QString& banco : BancosRegistrados()) {
        const RegrasBanco* r = EncontraRegrasBanco(banco);
        QStringList linhas;
        auto& cobranca = *reinterpret_cast<TgbCobranca*>(&linhas);   // never touched by these answers
        // Declining means returning false without raising and without adding a line.
        if (QStringList{"094", "224", "237", "329", "457", "707", "748", "756"}.contains(banco)) {
            EXPECT_FALSE(r->GerarRemessa(cobranca, linhas)) << banco.toStdString();
            EXPECT_FALSE(r->LerRetorno(cobranca, linhas)) << banco.toStdString();
            EXPECT_TRUE(linhas.isEmpty());
            continue;
        }
        if (QStringList{"104", "341", "653"}.contains(banco)) continue;   // their own files
        // The refusals of 275 carry the code 356, while the name still comes from 275's own rules.
        const QString codigo = banco == u"275" ? QStringLiteral("356") : banco;
        const QString nome = r->GetNomeBanco();
        try {
            r->GerarRemessa(cobranca, linhas);
            // Reached only when the call returns normally; without it a bank that stopped refusing
            // would pass unnoticed.
            ADD_FAILURE() << banco.toStdString();
        } catch (const tulva::platform::Error& e) {
            EXPECT_EQ(e.message(), remessa.arg(codigo, nome));
        }
        try {
            r->LerRetorno(cobranca, linhas);
            ADD_FAILURE() << banco.toStdString();
        } catch (const tulva::platform::Error& e) {
            const bool nomeiaRemessa = banco == u"347" || banco == u"604";
            EXPECT_EQ(e.message(), (nomeiaRemessa ? retornoRemessa : retorno).arg(codigo, nome));
        }
        EXPECT_TRUE(linhas.isEmpty());
    }
    // Bank 275's refusals name bank 356 with 275's own name.
    QStringList linhas;
    try {
        EncontraRegrasBanco(u"275")->GerarRemessa(*reinterpret_cast<TgbCobranca*>(&linhas), linhas);
    } catch (const tulva::platform::Error& e) {
        // The name is written out here, whereas the loop takes it from GetNomeBanco and would
        // follow a change of that text.
        EXPECT_EQ(e.message(), remessa.arg(u"356", u"Banco Real S.A."));
    }
}

} // namespace
