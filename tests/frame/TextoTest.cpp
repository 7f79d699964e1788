// Text routines against the examples and edge cases their callers rely on.
#include "frame/Digitos.h"
#include "frame/Texto.h"
#include "platform/Error.h"
#include "FrameTestSupport.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tulva::frame;

namespace {

// Both texts are UTF-8 bytes and have to go through u8() before they are compared or measured.
struct Par {
    const char* entrada;
    const char* esperado;
};

// Accented characters take more than one byte in UTF-8, so fromLatin1 would turn each of them into
// several characters and break every length check below.
QString u8(const char* s) { return QString::fromUtf8(s); }

TEST(RemoveAcentos, ReplacesEveryCharacterOfTheTableOneForOne)
{
    // Quotes become blanks instead of vanishing. In the last entry the dash stays, followed by its
    // own blank and the one that replaces the quote, hence the two blanks before "Sao".
    const Par casos[] = {
        {"ÀÁÂÃÄÅÆ", "AAAAAAA"}, {"àáâãäåæª¦", "aaaaaaaaa"}, {"Ç", "C"}, {"ç¢", "cc"},
        {"ÈÉÊË", "EEEE"}, {"èéêë", "eeee"}, {"ÌÍÎÏ¡", "IIIII"}, {"ìíîï", "iiii"}, {"Ð", "D"},
        {"Ñ", "N"}, {"ñ", "n"}, {"ÒÓÔÕÖØ", "OOOOOO"}, {"òóôõöøº°§", "ooooooooo"}, {"ÙÚÛ", "UUU"},
        {"ùúûµ", "uuuu"}, {"ÝŸ", "YY"}, {"ýÿ¥", "yyy"}, {"ß", "b"}, {"Šœ", "SS"}, {"Œ", "R"},
        {"Ž", "Z"}, {"ž", "z"}, {"ƒ", "f"}, {"²³", "23"},
        {"\"'£¤¬±¶¼½¾¿Þþ÷©\u201D\u2020\u2021", "                  "},
        // Characters outside the table stay, line breaks and the bar among them.
        {"Üü×ð|\r\n?", "Üü×ð|\r\n?"},
        {"Ação nº 5 – \"São João\"", "Acao no 5 –  Sao Joao "},
    };
    for (const Par& c : casos) {
        const QString saida = RemoveAcentos(u8(c.entrada));
        EXPECT_EQ(saida, u8(c.esperado)) << c.entrada;
        // Compared with the input and not with the expected text, so an entry typed with one blank
        // too many or too few is caught as well.
        EXPECT_EQ(saida.size(), u8(c.entrada).size()) << c.entrada;
    }
}

TEST(RemoveAcentos, EmptyTextGivesEmptyOrOneBlankByVariant)
{
    EXPECT_EQ(RemoveAcentos(QString()), QString());
    // The variants differ only for empty text, where this one gives a single blank; "Pão" comes
    // out without its accent and with nothing added.
    EXPECT_EQ(RemoveAcentosOuEspaco(QString()), QStringLiteral(" "));
    EXPECT_EQ(RemoveAcentosOuEspaco(u8("Pão")), QStringLiteral("Pao"));
}

TEST(TrocaAcentos, OnlyAccentedLettersKeepingCase)
{
    // Narrower than RemoveAcentos in one way and wider in another: ª, º and ² stay here but become
    // a, o and 2 there, while Ü becomes U here and is left alone there.
    EXPECT_EQ(TrocaAcentos(u8("ÀÉÎÕÜçñ ªº²")), u8("AEIOUcn ªº²"));
}

TEST(Alinhamento, PadsByTheLengthAsGivenAndNeverCuts)
{
    struct Caso {
        const char* texto;
        int largura;
        const char* direita;
        const char* esquerda;
    };
    // The padding is the width minus the length of the text as given, and is added to the trimmed
    // text. " 7 " has 3 characters, so width 5 adds 2 blanks to "7" and the result is 3 long, not
    // 5. "  ab  " already fills its 6 and comes back as the bare "ab". A negative difference adds
    // nothing.
    const Caso casos[] = {
        {"12,50", 8, "   12,50", "12,50   "},
        {" 7 ", 5, "  7", "7  "},        // blanks counted before trimming
        {"abcdef", 4, "abcdef", "abcdef"}, // longer: nothing added, nothing cut
        {"  ab  ", 6, "ab", "ab"},
        {"", 3, "   ", "   "},
        {"x", -2, "x", "x"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(AlinhaDireita(u8(c.texto), c.largura), u8(c.direita)) << c.texto;
        EXPECT_EQ(AlinhaEsquerda(u8(c.texto), c.largura), u8(c.esquerda)) << c.texto;
    }
}

TEST(TextosSimples, RepeatsBlanksDigitsAndJoins)
{
    EXPECT_EQ(Espacos(3), QStringLiteral("   "));
    EXPECT_EQ(Espacos(0), QString());
    // A negative count gives empty text like 0 does, so callers may pass the result of a
    // subtraction without checking it.
    EXPECT_EQ(Espacos(-4), QString());
    EXPECT_EQ(RepeteCaractere(u'*', 4), QStringLiteral("****"));
    EXPECT_EQ(RepeteCaractere(u'*', -1), QString());
    EXPECT_EQ(RepeteTexto(QStringLiteral("ab"), 3), QStringLiteral("ababab"));
    // The ² is dropped too: being numeric is not enough, only the digits 0 to 9 are kept.
    EXPECT_EQ(SoNumeros(u8("CNPJ 12.345.678/0001-90 ²")), QStringLiteral("12345678000190"));
    EXPECT_EQ(SoNumeros(QStringLiteral("abc")), QString());
    // Each line is trimmed and the lines are joined with one blank. CR LF counts as one break, as
    // does a lone CR. The empty line between "linha 3" and "fim" stays as an empty part, which is
    // why two blanks stand there.
    EXPECT_EQ(JuntaLinhas(QStringLiteral("  linha 1 \r\n linha 2\rlinha 3\n\n fim  ")),
              QStringLiteral("linha 1 linha 2 linha 3  fim"));
    EXPECT_EQ(JuntaLinhas(QString()), QString());
    // Tabs and carriage returns count as blanks at both ends; the blank inside the text stays.
    EXPECT_EQ(TiraBrancos(QStringLiteral("\t x y \r")), QStringLiteral("x y"));
    // Besides the punctuation, ç and Ç are removed and not replaced, so "Ação" becomes "Aão",
    // while á and ã stay. The blank at the end remains because nothing is trimmed.
    EXPECT_EQ(RemoveCaracteresEspeciais(u8("Olá! Ação: <a>? Ç")), u8("Olá Aão a "));
    // Nine characters are replaced by a hyphen one for one, so two different names can end up the
    // same.
    EXPECT_EQ(NomeArquivoValido(QStringLiteral("a\"b*c/d:e<f>g?h\\i|j.pdf")), QStringLiteral("a-b-c-d-e-f-g-h-i-j.pdf"));
    EXPECT_EQ(TrocaCaractere(QStringLiteral("a;b;c"), u';', u'|'), QStringLiteral("a|b|c"));
    EXPECT_EQ(MesExtenso(3), u8("Março"));
    // A month out of range gives empty text, not an error.
    EXPECT_EQ(MesExtenso(13), QString());
}

TEST(SubstituiTexto, LeftToRightWithoutRescanning)
{
    // The search goes on after the inserted text. If it looked at that text again, replacing "a"
    // by "aa" would never end.
    EXPECT_EQ(SubstituiTexto(QStringLiteral("aaa"), QStringLiteral("a"), QStringLiteral("aa")), QStringLiteral("aaaaaa"));
    EXPECT_EQ(SubstituiTexto(QStringLiteral("a\nb\nc"), QStringLiteral("\n"), QString()), QStringLiteral("abc"));
    // After the first "ab" the search resumes at the second, giving "bb"; the new "b" is not
    // joined with what follows it.
    EXPECT_EQ(SubstituiTexto(QStringLiteral("abab"), QStringLiteral("ab"), QStringLiteral("b")), QStringLiteral("bb"));
    EXPECT_EQ(SubstituiTexto(QStringLiteral("Abc"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("Abc"));
    // An empty search text would match at every position, so the input comes back unchanged.
    EXPECT_EQ(SubstituiTexto(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(QuebraTexto, RemovesLineBreaksAndKeepsEmptyParts)
{
    // Line breaks are taken out before the split, so "b", CR LF and "c" join into the one part
    // "bc". Two separators in a row leave an empty part between them.
    EXPECT_EQ(QuebraTexto(QStringLiteral("a;b\r\nc;;d"), QStringLiteral(";")),
              (QStringList{QStringLiteral("a"), QStringLiteral("bc"), QString(), QStringLiteral("d")}));
    // A separator at the end yields a last empty part, so the number of parts is the number of
    // separators plus one.
    EXPECT_EQ(QuebraTexto(QStringLiteral("x|y|"), QStringLiteral("|")), (QStringList{QStringLiteral("x"), QStringLiteral("y"), QString()}));
    EXPECT_TRUE(QuebraTexto(QString(), QStringLiteral("|")).isEmpty());
    // Once its line breaks are gone this text is empty, and empty text gives no parts at all, not
    // a single empty one.
    EXPECT_TRUE(QuebraTexto(QStringLiteral("\r\n"), QStringLiteral("|")).isEmpty());
}

TEST(Formatacao, MasksDocumentsAndPadsNumbers)
{
    EXPECT_EQ(FormataCNPJ(QStringLiteral("12345678000190")), QStringLiteral("12.345.678/0001-90"));
    // Only the digits count, and they are filled with zeros on the left to 14: 1234 becomes
    // 00000000001234 before the mask is applied.
    EXPECT_EQ(FormataCNPJ(QStringLiteral("1.234")), QStringLiteral("00.000.000/0012-34"));
    EXPECT_EQ(FormataCPF(QStringLiteral("123.456.789-09")), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(FormataCPF(QStringLiteral("00012345678")), QStringLiteral("000.123.456-78"));
    // Without any digit the functions throw; padding alone would otherwise produce a document
    // number made of zeros.
    EXPECT_THROW(FormataCNPJ(QStringLiteral("sem dígitos")), tulva::platform::Error);
    EXPECT_THROW(FormataCPF(QString()), tulva::platform::Error);
    // Twelve digits do not fit the eleven of a CPF, and the surplus is refused rather than cut.
    EXPECT_THROW(FormataCPF(QStringLiteral("123456789012")), tulva::platform::Error);
    EXPECT_EQ(Formata15Digitos(QStringLiteral("12.345/6")), QStringLiteral("000000000123456"));
    // More lenient than the document masks above: text without digits gives fifteen zeros, and
    // sixteen digits pass uncut, so the result can be longer than 15.
    EXPECT_EQ(Formata15Digitos(QStringLiteral("x")), QStringLiteral("000000000000000"));
    EXPECT_EQ(Formata15Digitos(QStringLiteral("1234567890123456")), QStringLiteral("1234567890123456"));
}

TEST(TextoParaValor, ReadsBrazilianNumbersOrGivesTheDefault)
{
    // Points group thousands and are dropped; the comma is the decimal sign.
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("1.234,56"), -1), 1234.56);
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral(" -7,5 "), -1), -7.5);
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("12"), -1), 12);
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("abc"), -1), -1);
    EXPECT_DOUBLE_EQ(TextoParaValor(QString(), 3), 3);
    // Two commas make the text unreadable, and the default is returned, not the part before the
    // second comma. Empty text is treated the same way.
    EXPECT_DOUBLE_EQ(TextoParaValor(QStringLiteral("1,2,3"), 9), 9);
}

TEST(ArredondaDecimais, HalvesGoToTheEvenNeighbour)
{
    struct Caso {
        unsigned casas;
        double valor;
        double esperado;
    };
    // 1.125 with two places scales to 112.5, a tie between 112 and 113, and goes to the even 112,
    // giving 1.12. 1.135 scales to 113.5 and goes to 114. The sign makes no difference: -2.5
    // becomes -2.
    const Caso casos[] = {{0, 2.5, 2}, {0, 3.5, 4}, {0, -2.5, -2}, {2, 1.125, 1.12}, {2, 1.135, 1.14},
                          {2, 10.0, 10.0}, {1, 0.25, 0.2}, {3, 1.23456, 1.235}};
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(ArredondaDecimais(c.casas, c.valor), c.esperado) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondaDecimais(255, 1.5), 1.5); // the scaled value overflows: unchanged
}

TEST(ArredondaDecimais, MoneyRoundsExactlyByEitherTieRule)
{
    using tulva::platform::Currency;
    struct Caso { unsigned casas; const char* valor; const char* par; const char* afastado; };
    // The amounts are written as text because a double cannot hold 2.675 exactly. As Currency it
    // is a true tie, 267.5, and goes to 268 by either rule. The rules part where the lower
    // neighbour is even: 0.125 gives 0.12 or 0.13, and 2.5 gives 2 or 3. With four or more places
    // 1.2345 has nothing to round.
    const Caso casos[] = {
        {2, "0.125", "0.12", "0.13"},  {2, "-0.125", "-0.12", "-0.13"}, {2, "0.135", "0.14", "0.14"},
        {2, "2.675", "2.68", "2.68"},  {2, "1.0049", "1", "1"},         {2, "1.0051", "1.01", "1.01"},
        {0, "2.5", "2", "3"},          {0, "-3.5", "-4", "-4"},          {3, "0.0005", "0", "0.001"},
        {4, "1.2345", "1.2345", "1.2345"}, {6, "1.2345", "1.2345", "1.2345"},
    };
    for (const Caso& c : casos) {
        // The result of parse is dereferenced unchecked, so each text in the table has to be a
        // readable number with a decimal point.
        const Currency v = *Currency::parse(QString::fromLatin1(c.valor));
        EXPECT_EQ(ArredondaDecimais(c.casas, v).toString(), QString::fromLatin1(c.par)) << c.valor;
        EXPECT_EQ(ArredondaMeioAfastado(c.casas, v).toString(), QString::fromLatin1(c.afastado)) << c.valor;
    }
}

TEST(DigitoCodigoBarras, GeneralCheckDigitOfTheBoletoBarcode)
{
    struct Caso {
        const char* codigo;
        int digito;
    };
    // "2379" traced: zeros fill it to 44 and position 5 is skipped. Weights 2 to 9 repeat from the
    // right, so the four digits meet 4, 3, 2 and 9: 8 + 9 + 14 + 81 = 112. 112 leaves 2 when
    // divided by 11, and 11 - 2 = 9. With all zeros the subtraction gives 11, which is no digit,
    // and 1 is used.
    const Caso casos[] = {
        {"10499898100000214032006561000100040099726390", 9}, // a well-known valid barcode: its own digit 9
        {"10490898100000214032006561000100040099726390", 9}, // position 5 is never counted
        {"  10499898100000214032006561000100040099726390  ", 9},
        {"1049989810000021403200656100010004009972639077777", 9}, // cut to 44
        {"00193373700000001000500940144816060680935031", 3},
        {"2379", 9},                                             // filled with zeros on the right
        {"", 1},                                                 // all zeros: remainder 0
    };
    for (const Caso& c : casos) EXPECT_EQ(DigitoCodigoBarras(QString::fromLatin1(c.codigo)), c.digito) << c.codigo;
    // A character that is not a digit counts as 0.
    EXPECT_EQ(DigitoCodigoBarras(QStringLiteral("1049989810000021403200656100010004009972639A")),
              DigitoCodigoBarras(QStringLiteral("10499898100000214032006561000100040099726390")));
    EXPECT_EQ(CalculaDigitoCodigoBarras(QStringLiteral("00193373700000001000500940144816060680935031")), 3);
}

TEST(DigitosDocumento, CpfAndCnpjCheckDigits)
{
    // First digit: weights 10 down to 2 give 295, remainder 9 by 11, and 11 - 9 = 2. Second digit:
    // weights 11 down to 2, with that 2 appended, give 347, remainder 6, and 11 - 6 = 5.
    EXPECT_EQ(DigitosCPF(QStringLiteral("529.982.247")), QStringLiteral("25"));
    EXPECT_TRUE(CPFValido(QStringLiteral("529.982.247-25")));
    EXPECT_FALSE(CPFValido(QStringLiteral("529.982.247-26")));
    // Eleven equal digits satisfy the check-digit arithmetic, so they need a refusal of their own.
    // The CNPJ of zeros below is refused for the same reason.
    EXPECT_FALSE(CPFValido(QStringLiteral("111.111.111-11")));
    // A number one digit short is invalid as it stands; it is not filled with zeros as the
    // formatting functions do.
    EXPECT_FALSE(CPFValido(QStringLiteral("5299822472")));
    EXPECT_EQ(DigitosCNPJ(QStringLiteral("11.222.333/0001")), QStringLiteral("81"));
    EXPECT_TRUE(CNPJValido(QStringLiteral("11.222.333/0001-81")));
    EXPECT_FALSE(CNPJValido(QStringLiteral("11.222.333/0001-80")));
    EXPECT_FALSE(CNPJValido(QStringLiteral("00000000000000")));
    // Too few digits give empty text here, where FormataCNPJ would pad them.
    EXPECT_EQ(DigitosCNPJ(QStringLiteral("123")), QString());
}

TEST(ValorPorExtenso, PortugueseAmountInWords)
{
    struct Caso {
        double valor;
        const char* texto;
    };
    // "e" joins the last group when it is below one hundred or a round hundred: "mil e um", "mil e
    // cem", but "mil duzentos e trinta e quatro". "de" comes before "reais" only when nothing
    // follows the millions, as 1000000 and 1250300 show. One thousand is plain "mil", and an
    // amount below one real names only the centavos.
    const Caso casos[] = {
        {0, "zero reais"},
        {1, "um real"},
        {0.01, "um centavo"},
        {0.45, "quarenta e cinco centavos"},
        {2.5, "dois reais e cinquenta centavos"},
        {100, "cem reais"},
        {101, "cento e um reais"},
        {115.3, "cento e quinze reais e trinta centavos"},
        {1000, "mil reais"},
        {1001, "mil e um reais"},
        {1100, "mil e cem reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {21000, "vinte e um mil reais"},
        {1000000, "um milhão de reais"},
        {2000000.01, "dois milhões de reais e um centavo"},
        {1250300, "um milhão duzentos e cinquenta mil e trezentos reais"},
        {-3, "menos três reais"},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValorPorExtenso(c.valor), u8(c.texto)) << c.valor;
    EXPECT_THROW(ValorPorExtenso(NAN), tulva::platform::Error);
}

// The plain numbers of a date written out (a day, a year): the same words without currency.
TEST(NumeroPorExtenso, PlainNumbersInWordsWithoutCurrency)
{
    // The groups are joined as in the amounts: 2024 takes "e" after "mil", 1999 does not.
    const std::pair<qint64, const char*> casos[] = {
        {0, "zero"}, {1, "um"}, {15, "quinze"}, {31, "trinta e um"}, {100, "cem"}, {1999, "mil novecentos e noventa e nove"},
        {2000, "dois mil"}, {2024, "dois mil e vinte e quatro"}, {2100, "dois mil e cem"}, {1000000, "um milhão"},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(NumeroPorExtenso(n), u8(texto)) << n;
    // A negative number is refused here, whereas ValorPorExtenso puts "menos" in front of the
    // words.
    EXPECT_THROW(NumeroPorExtenso(-1), tulva::platform::Error);
}

TEST(Codificacoes, UrlSha1HexAndSixBitEncoding)
{
    // Works on the UTF-8 bytes, so é becomes the two escapes C3 and A9. A blank becomes %20 and
    // not a plus sign, and - _ . ~ stay as they are.
    EXPECT_EQ(CodificaURL(u8("a b&c=d/é\r\n-_.~")), QStringLiteral("a%20b%26c%3Dd%2F%C3%A9%0D%0A-_.~"));
    const QByteArray digest = SHA1Texto(QStringLiteral("abc"));
    // SHA1Texto returns the 20 raw bytes; the 40 lower-case hexadecimal digits come only from
    // DigestHex.
    EXPECT_EQ(digest.size(), 20);
    EXPECT_EQ(DigestHex(digest), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    // 0x00 0x10 0x83 -> 000000 000001 000010 000011; a lone byte gets four zero bits.
    EXPECT_EQ(Codifica64(QByteArray::fromHex("001083")), QStringLiteral("0123"));
    // The alphabet runs 0-9, A-Z, a-z, + and /, unlike standard Base64. FF splits into 111111 and
    // 11 filled to 110000, that is 63 and 48: "/" and "m".
    EXPECT_EQ(Codifica64(QByteArray::fromHex("ff")), QStringLiteral("/m"));
    // FB FF gives 111110, 111111 and 1111 filled to 111100: 62, 63 and 60, or "+", "/" and "y". No
    // "=" is added to fill up the last group.
    EXPECT_EQ(Codifica64(QByteArray::fromHex("fbff")), QStringLiteral("+/y"));
    EXPECT_EQ(Codifica64(QByteArray()), QString());
}

TEST(Criptografa, RoundTripsEveryCharacterFrom1To255)
{
    QString todos;
    // Starts at 1 because the cipher adds modulo 255, where 0 and 255 fall together; only one of
    // them can come back, and that is 255.
    for (int c = 1; c <= 255; ++c) todos.append(QChar(char16_t(c)));
    for (const QString& texto : {QStringLiteral("abc"), todos, QString()}) {
        const QString cifrado = Criptografa(QStringLiteral("E"), texto, QStringLiteral("PREFIXO"));
        // Two hexadecimal digits for the start byte and two for each character, so even empty text
        // yields two digits.
        EXPECT_EQ(cifrado.size(), 2 + 2 * texto.size());
        EXPECT_EQ(Criptografa(QStringLiteral("D"), cifrado, QStringLiteral("PREFIXO")), texto);
        // An empty text has nothing a wrong key could garble, so it comes back empty with any key.
        // Comparing it with "x" keeps the inequality meaningful for the other two texts without
        // failing on this one.
        EXPECT_NE(Criptografa(QStringLiteral("D"), cifrado, QStringLiteral("OUTRO")), texto.isEmpty() ? QStringLiteral("x") : texto);
    }
    // Every start, 255 included (earlier runs drew it, and their keys stay stored), deciphers
    // every character; a start out of range is refused.
    for (int inicio = 0; inicio <= 255; ++inicio) {
        const QString cifrado = CriptografaComInicio(QStringLiteral("E"), todos, QStringLiteral("PREFIXO"), inicio);
        // The start byte stands unciphered at the front, and deciphering takes it from there; no
        // caller has to store it apart.
        ASSERT_EQ(cifrado.left(2).toInt(nullptr, 16), inicio);
        ASSERT_EQ(CriptografaComChave(QStringLiteral("D"), cifrado, QStringLiteral("PREFIXO")), todos) << "start " << inicio;
    }
    EXPECT_THROW(CriptografaComInicio(QStringLiteral("E"), todos, QStringLiteral("K"), 256), tulva::platform::Error);
    EXPECT_THROW(CriptografaComInicio(QStringLiteral("E"), todos, QStringLiteral("K"), -1), tulva::platform::Error);
    // A pair that comes out as FF inside the text: start 0, 180 + 0 = 180, 180 ^ 'K'(75) = 255;
    // the character 255 after it comes back.
    const QString fimFF = QString(QChar(char16_t(180))) + QChar(char16_t(255));
    // Each cipher byte takes over the role of the start for the next character. After FF the
    // second character gives (255 + 255) % 255 = 0, and 0 ^ 75 = 0x4B.
    EXPECT_EQ(CriptografaComInicio(QStringLiteral("E"), fimFF, QStringLiteral("K"), 0), QStringLiteral("00FF4B"));
    EXPECT_EQ(CriptografaComChave(QStringLiteral("D"), QStringLiteral("00FF4B"), QStringLiteral("K")), fimFF);
    // A stored text of start FF: (255 + 255) % 255 = 0, 0 ^ 'K' = 0x4B.
    EXPECT_EQ(CriptografaComChave(QStringLiteral("D"), QStringLiteral("FF4B"), QStringLiteral("K")), QString(QChar(char16_t(255))));
    // A random start: two encipherings of one text differ (with overwhelming odds over a few tries).
    QSet<QString> vistos;
    for (int i = 0; i < 8; ++i) vistos.insert(Criptografa(QStringLiteral("E"), QStringLiteral("abc"), QString()));
    EXPECT_GT(vistos.size(), 1);
    // Code 0 comes back as 255, as it always has.
    EXPECT_EQ(Criptografa(QStringLiteral("D"), Criptografa(QStringLiteral("E"), QString(QChar(0)), {}), {}), QString(QChar(255)));
}

TEST(Criptografa, ModesAndMalformedCipherTexts)
{
    // The mode letter is case-sensitive, and an unknown mode gives empty text without an error.
    EXPECT_EQ(Criptografa(QStringLiteral("e"), QStringLiteral("abc"), {}), QString());
    EXPECT_EQ(Criptografa(QStringLiteral("X"), QStringLiteral("abc"), {}), QString());
    // Three digits do not make whole pairs. The next two lines cover a pair that is not
    // hexadecimal and a text that lacks even the start pair; enciphered empty text still has that
    // pair and is accepted.
    EXPECT_THROW(Criptografa(QStringLiteral("D"), QStringLiteral("ABC"), {}), tulva::platform::Error);
    EXPECT_THROW(Criptografa(QStringLiteral("D"), QStringLiteral("A1ZZ"), {}), tulva::platform::Error);
    EXPECT_THROW(Criptografa(QStringLiteral("D"), QString(), {}), tulva::platform::Error);
    // A known cipher text deciphers with the installation's key alone (a fixed start byte).
    const QString chave = QStringLiteral("K");
    // start 0x10; 'a' (97): (16 + 97) % 255 = 113 ^ 'K'(75) = 58 = 0x3A
    EXPECT_EQ(CriptografaComChave(QStringLiteral("D"), QStringLiteral("103A"), chave), QStringLiteral("a"));
}

} // namespace

namespace {

TEST(DigitosCobranca, TypedBarcodeLineModulusAndAccountChecks)
{
    EXPECT_TRUE(ValidaCodigoBarras(QStringLiteral("10499898100000214032006561000100040099726390")));
    // Only position 5 differs from the line above, 8 in place of 9. It holds the general check
    // digit, which is compared with the one computed from the rest.
    EXPECT_FALSE(ValidaCodigoBarras(QStringLiteral("10498898100000214032006561000100040099726390")));
    // A text of the wrong length is an error and not merely invalid, so callers have to expect
    // both a false and an exception.
    EXPECT_THROW(ValidaCodigoBarras(QStringLiteral("1049")), tulva::platform::Error);
    EXPECT_THROW(ValidaCodigoBarras(QStringLiteral("10499 898")), tulva::platform::Error);

    const QString linha = QStringLiteral("10492006506100010004200997263900989810000021403");
    EXPECT_TRUE(DigitoLinhaDigitavel(linha));
    // These are the positions, counted from 1, of the check digits that close the first three
    // fields of 10, 11 and 11 digits.
    for (int posicao : {10, 21, 32}) {
        QString errada = linha;
        // Takes the next digit, with 9 going round to 0, so the character always changes and
        // remains a digit. One wrong check digit among the three is enough for a refusal.
        errada[posicao - 1] = QChar(u'0' + (linha[posicao - 1].unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(DigitoLinhaDigitavel(errada)) << posicao;
    }
    // The last of the checked digits stands at position 32, so the rest of the line is not needed;
    // with 31 characters that digit is missing and the call throws.
    EXPECT_TRUE(DigitoLinhaDigitavel(linha.left(32)));
    EXPECT_THROW(DigitoLinhaDigitavel(linha.left(31)), tulva::platform::Error);

    struct Caso {
        const char* texto;
        int modulo;
        int digito;
    };
    // Modulus 10 for 261533: weights 2 and 1 alternate from the right and the digits of each
    // product are added, 6 + 3 + 1 + 1 + 3 + 2 = 16, so 4 is missing to 20. Modulus 11 for
    // 0001234: 8 + 9 + 8 + 5 = 30, remainder 8, digit 3. The hyphen takes no weight. 01230067896
    // sums to 176, remainder 0, and gives 0, where the barcode digit would be 1.
    const Caso casos[] = {{"261533", 10, 4}, {"0001234", 10, 4}, {"000-1234", 11, 3}, {"0001234", 11, 3},
                          {"01230067896", 11, 0}, {"", 10, 0}, {"000", 11, 0}};
    for (const Caso& c : casos) EXPECT_EQ(DigitoModulo(QString::fromLatin1(c.texto), c.modulo), c.digito) << c.texto;
    EXPECT_THROW(DigitoModulo(QStringLiteral("1"), 9), tulva::platform::Error);

    // The results agree with modulus 11: 10 + 12 + 12 + 10 + 6 = 50 leaves 6, and 11 - 6 = 5.
    // Account 1 gives 2, hence 9.
    EXPECT_EQ(DigitoContaCorrente(QStringLiteral("12345")), QStringLiteral("5"));
    EXPECT_EQ(DigitoContaCorrente(QStringLiteral("1")), QStringLiteral("9"));
    // Surrounding blanks are accepted, but a letter inside the number or an eighth digit makes the
    // call throw.
    EXPECT_EQ(DigitoContaCorrente(QStringLiteral(" 0 ")), QStringLiteral("0"));
    EXPECT_THROW(DigitoContaCorrente(QStringLiteral("12345678")), tulva::platform::Error);
    EXPECT_THROW(DigitoContaCorrente(QStringLiteral("12a45")), tulva::platform::Error);
}

// The seeds' access keys: the published manual's example key (digit 5) from its parts, padded
// parts, and the placeholder a seed writes.
TEST(ChaveAcesso, IsTheKeysPartsAndItsModulo11DigitAsTheManualsExample)
{
    using tulva::test::ChaveAcesso;
    // Short parts are filled with zeros on the left: the number 780 becomes 000000780. That gives
    // 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 = 43 digits, and the check digit makes 44.
    EXPECT_EQ(ChaveAcesso(u8("52"), u8("0604"), u8("33009911002506"), u8("55"), u8("012"), u8("780"), u8("0"), u8("26730161")),
              u8("52060433009911002506550120000007800267301615"));
    // Same key from the placeholder, where the series is written 12 and filled to 012; blanks
    // around the text do not matter.
    EXPECT_EQ(tulva::test::ChaveDaSemente(u8(" chave 52 0604 33009911002506 55 12 780 0 26730161 ")),
              u8("52060433009911002506550120000007800267301615"));
    // A part longer than its field is refused, since cutting it would shift no digit but silently
    // name another key.
    EXPECT_THROW(ChaveAcesso(u8("520"), u8("0604"), u8("33009911002506"), u8("55"), u8("1"), u8("1"), u8("1"), u8("1")),
                 std::invalid_argument);
    EXPECT_THROW(ChaveAcesso(u8("52"), u8("06-4"), u8("33009911002506"), u8("55"), u8("1"), u8("1"), u8("1"), u8("1")),
                 std::invalid_argument);
    EXPECT_THROW(tulva::test::ChaveDaSemente(u8("chave 52 0604")), std::invalid_argument);
}

TEST(DatasENumeros, SmallHelpersOfTheLayouts)
{
    EXPECT_EQ(ArredondaInteiro(2.5), 3);
    EXPECT_EQ(ArredondaInteiro(2.49), 2);
    // Halves go upwards, not away from zero: -2.5 becomes -2 while 2.5 becomes 3.
    // ArredondaDecimais with no places gives 2 for that same 2.5, so the two cannot be exchanged.
    EXPECT_EQ(ArredondaInteiro(-2.5), -2);
    EXPECT_EQ(PrimeiroDiaMes(QDate(2024, 2, 29)), QDate(2024, 2, 1));
    // All seven parts have different values, so two fields filled in the wrong order would show.
    const DataHoraDecodificada d = DecodificaDataHora(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58, 7)));
    EXPECT_EQ((std::vector<int>{d.ano, d.mes, d.dia, d.hora, d.minuto, d.segundo, d.milissegundo}),
              (std::vector<int>{2025, 12, 31, 23, 59, 58, 7}));
    EXPECT_EQ(SeNulo(QVariant(), 5), QVariant(5));
    // Zero is a value, not null, and is kept; only a null QVariant is replaced.
    EXPECT_EQ(SeNulo(0, 5), QVariant(0));
    EXPECT_EQ(IIf(true, 1, 2), QVariant(1));
    EXPECT_EQ(IIf(false, 1, 2), QVariant(2));
    EXPECT_EQ(NomeMes(12), QStringLiteral("Dezembro"));
}

} // namespace
