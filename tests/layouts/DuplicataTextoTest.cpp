// The printer file of the text-file duplicata forms, read back block by block: every line of a
// block at its place in the form's table, the values unpadded, ESC SI first and the ESC DC2 line
// last, CR LF line ends in the 8-bit code page.
#include "layouts/duplicatas_boletos/DuplicataTexto.h"

#include "frame/Digitos.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts::duplicatas_boletos;

namespace {

LinhaDuplicata Exemplo()
{
    // Each field has a distinct value, except that the customer's details are fixed strings, so a
    // value printed at another field's place fails the comparison. The number 5004 is expected
    // zero-filled to six digits as 005004, and 12345.5 as 12.345,50.
    LinhaDuplicata d;
    d.notaSaida = 5004;
    d.valor = 12345.5;
    d.numeroTitulo = "5004-1";
    d.dataEmissao = "10/03/2026";
    d.dataVencimento = "10/04/2026";
    d.razaoSocial = "ALFA COMERCIO DE CARNES, LTDA";
    d.endereco = "Rua das Palmeiras, 455";
    d.bairro = "Jardim dos Estados";
    d.cep = "79002-120";
    d.cgc = "11111111000111";
    d.inscricaoEstadual = "28.999.888-1";
    // The blanks at both ends are deliberate: some lines expect the city trimmed, others expect it
    // as stored, which gives " São Paulo  - SP" with two blanks before the dash.
    d.descricao = " São Paulo ";
    d.uf = "SP";
    return d;
}

// The file's lines as text, without their CR LF.
QStringList Linhas(const QByteArray& arquivo)
{
    EXPECT_TRUE(arquivo.endsWith("\r\n"));
    QStringList l = platform::fromAnsi(arquivo).split(QStringLiteral("\r\n"));
    // Splitting on CR LF leaves an empty element after the final line end; without dropping it the
    // line counts below would be one too high.
    l.removeLast();
    return l;
}

QString b(int n) { return QString(n, u' '); }

TEST(DuplicataTexto, EachFormsBlockHoldsItsLinesAtTheirPlaces)
{
    const LinhaDuplicata d = Exemplo();
    // The expected words come from LinhasExtenso itself, so this test checks only where they land;
    // the cutting into lines has its own test below.
    const QList<QString> extenso = LinhasExtenso(frame::ValorPorExtenso(d.valor));
    struct Caso {
        FormaDuplicataTexto forma;
        std::map<int, QString> linhas;
    };
    // The 55 characters shared by the three forms; only the margin before them and the gap to the
    // due date differ, 38 and 9 or 35 and 13.
    const QString titulo = "005004" + b(17) + "12.345,50" + b(17) + "5004-1";
    const Caso casos[] = {
        {FormaDuplicataTexto::Sorvane,
         {{6, b(90) + "10/03/2026"}, {10, b(38) + titulo + b(9) + "10/04/2026"}, {17, b(47) + d.razaoSocial},
          {18, b(47) + d.endereco}, {19, b(47) + "São Paulo" + b(54) + "SP"}, {20, b(47) + " São Paulo  - SP" + b(43) + "79002-120"},
          {21, b(47) + d.endereco}, {22, b(47) + "11111111000111" + b(43) + "28.999.888-1"},
          {25, b(47) + extenso[0]}, {26, b(47) + extenso[1]}, {27, b(47) + extenso[2]}}},
        {FormaDuplicataTexto::Coribanta,
         {{7, b(98) + "10/03/2026"}, {11, b(35) + titulo + b(13) + "10/04/2026"}, {16, b(39) + d.razaoSocial},
          {17, b(39) + QString(d.endereco).leftJustified(66) + b(10) + "Jardim dos Estados"},
          {18, b(39) + QString("São Paulo").leftJustified(62) + b(3) + "SP" + b(8) + "79002-120"},
          {19, b(39) + " São Paulo  - SP"}, {20, b(39) + "11111111000111" + b(44) + "28.999.888-1"},
          {22, b(39) + extenso[0]}, {23, b(39) + extenso[1]}, {24, b(39) + extenso[2]}}},
        {FormaDuplicataTexto::Morvelo,
         {{8, b(90) + "10/03/2026"}, {11, b(38) + titulo + b(9) + "10/04/2026"}, {16, b(47) + d.razaoSocial},
          {17, b(47) + d.endereco}, {18, b(47) + "São Paulo" + b(11) + "SP" + b(8) + "79002-120"},
          {19, b(47) + " São Paulo  - SP"}, {20, b(47) + "11111111000111" + b(43) + "28.999.888-1"},
          {22, b(47) + extenso[0]}, {23, b(47) + extenso[1]}, {24, b(47) + extenso[2]}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.forma));
        const QByteArray arquivo = ArquivoDuplicatas({d, d}, c.forma);
        const QStringList l = Linhas(arquivo);
        // Fatal on a mismatch, because the loops below index the list up to element 71.
        ASSERT_EQ(l.size(), 73) << "two blocks of 36 and the closing line";
        for (int bloco = 0; bloco < 2; ++bloco)
            for (int i = 1; i <= 36; ++i) {
                const QString esperado = i == 1 ? QStringLiteral("\x1b\x0f") : (c.linhas.count(i) ? c.linhas.at(i) : QString());
                EXPECT_EQ(l[bloco * 36 + i - 1], esperado) << "block " << bloco + 1 << " line " << i;
            }
        EXPECT_EQ(l.last(), QStringLiteral("\x1b\x12"));
        EXPECT_FALSE(arquivo.contains('\f')) << "no form feed between blocks";
        EXPECT_TRUE(arquivo.contains(platform::toAnsi(u"São Paulo"))) << "the 8-bit code page";
    }
}

// Words of 95 characters: 90 on the first line, 5 on the second, the third empty; a to z
// upper-cased only.
TEST(DuplicataTexto, TheWordsGoInLinesOf90Characters)
{
    // The accented letter replaces one of the 95, so the length holds, and it must stay lower case
    // at position 40.
    const QString palavras = QString(95, u'a').replace(40, 1, QStringLiteral("é"));
    const QList<QString> l = LinhasExtenso(palavras);
    EXPECT_EQ(l[0].size(), 90);
    EXPECT_EQ(l[0].mid(40, 1), QStringLiteral("é"));
    EXPECT_EQ(l[0].left(3), "AAA");
    EXPECT_EQ(l[1], "AAAAA");
    EXPECT_EQ(l[2], "");
}

TEST(DuplicataTexto, AnEmptySelectionWritesOnlyTheClosingLine)
{
    // Without rows no block is opened, so even the ESC SI line is absent, whichever form is
    // chosen.
    for (auto forma : {FormaDuplicataTexto::Sorvane, FormaDuplicataTexto::Coribanta, FormaDuplicataTexto::Morvelo})
        EXPECT_EQ(ArquivoDuplicatas({}, forma), QByteArray("\x1b\x12\r\n"));
}

} // namespace
