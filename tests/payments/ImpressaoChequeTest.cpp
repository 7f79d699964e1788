// The cheque's face, back and copy listing as they print: the lines of words, the sheets of
// cheques side by side, the backs' lists and the copy layouts, each read back by its positions.
#include "payments/cheques/ImpressaoCheque.h"
#include "platform/printing/MatrixPrinter.h"
#include "ChequesSupport.h"
#include "support/TextoMatricial.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::payments::cheques;

namespace {

QString estrelas(int n) { return QString(n, u'*'); }

// Words of exactly n characters, each its position's digit, so a cut shows where it fell.
QString palavras(int n)
{
    QString w;
    for (int i = 1; i <= n; ++i) w += QChar(u'0' + i % 10);
    return w;
}

TEST(LinhasExtenso, WordLinesFollowTheFormsPositions)
{
    const QString v = QStringLiteral("1.234,56");
    const struct {
        const char* caso;
        QString extenso;
        bool valorNoExtenso;
        QString linha1;
        QString linha2;
    } casos[] = {
        // Words that end on line 1: "*" to position 55 and ")", then a line 2 of "*" alone.
        {"40 characters", palavras(40), false, u'(' + palavras(40) + estrelas(13) + u')', u'(' + estrelas(54) + u')'},
        {"53 characters", palavras(53), false, u'(' + palavras(53) + u')', u'(' + estrelas(54) + u')'},
        // Words that reach the end of line 1 go on in line 2, which never opens with "(".
        {"54 characters", palavras(54), false, u'(' + palavras(54), estrelas(53) + u')'},
        {"55 characters", palavras(55), false, u'(' + palavras(55), estrelas(53) + u')'},
        {"80 characters", palavras(80), false, u'(' + palavras(55), palavras(80).mid(55) + estrelas(28) + u')'},
        {"120 characters are cut at 110", palavras(120), false, u'(' + palavras(55), palavras(110).mid(55)},
        // The switch: the figures open line 1 and every limit moves back by their length.
        {"40 characters with the figures", palavras(40), true, QStringLiteral("(1.234,56)(") + palavras(40) + QStringLiteral("**)"),
         u'(' + estrelas(57) + u')'},
        {"60 characters with the figures", palavras(60), true, QStringLiteral("(1.234,56)(") + palavras(44),
         palavras(60).mid(44) + estrelas(99 - 62) + u')'},
        {"the amount of 1.234,56", ExtensoCheque(1234.56), false,
         QStringLiteral("(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS"),
         QStringLiteral(" CENTAVOS") + estrelas(44) + u')'},
    };
    for (const auto& c : casos) {
        const LinhasExtenso l = LinhasDoExtenso(c.extenso, v, c.valorNoExtenso);
        EXPECT_EQ(l.linha1, c.linha1) << c.caso;
        EXPECT_EQ(l.linha2, c.linha2) << c.caso;
    }
    EXPECT_EQ(LinhasDoExtenso(palavras(40), v, false).linha1.size(), 55);
    EXPECT_EQ(LinhasDoExtenso(palavras(40), v, true).linha1.size(), 54);
}

TEST(TextosCheque, FiguresPayeeAndDateAsTheFormTakesThem)
{
    // The figures are Brazilian whatever the process's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<double, const char*> valores[] = {
        {1234.56, "1.234,56"}, {0.5, "0,50"}, {100, "100,00"}, {1234567.8, "1.234.567,80"}, {999999999.99, "999.999.999,99"}};
    for (const auto& [valor, texto] : valores) EXPECT_EQ(ValorCheque(valor), QString::fromLatin1(texto)) << valor;
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(ExtensoCheque(1234.56), QStringLiteral("MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS"));
    EXPECT_EQ(NominalCheque(QString(40, u'A')), QString(40, u'A') + estrelas(15));
    EXPECT_EQ(NominalCheque(QString(55, u'A')), QString(55, u'A'));
    EXPECT_EQ(NominalCheque(QString(60, u'A')), QString(60, u'A'));
    EXPECT_EQ(LocalDataCheque(QStringLiteral("Campinas"), QDate(2024, 3, 5)), QStringLiteral("Campinas, 05    Março"));
    EXPECT_EQ(AnoCheque(QDate(2024, 3, 5)), QStringLiteral("2024"));
    const char* const meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
                                 "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(LocalDataCheque(QStringLiteral("X"), QDate(2024, m, 28)).endsWith(QString::fromUtf8(meses[m - 1]))) << m;

    const std::vector<TituloVerso> titulos = {{"DUP", "123", "."}, {"DUP", "124", "9876"}, {"NF", "77", "-"}};
    EXPECT_EQ(ListaVerso(titulos), QStringLiteral("DUP-123, DUP-9876, NF-77"));
    EXPECT_EQ(ListaVerso({}), QString());
}

// Bank 341 of the seed: two cheques of 66 columns a sheet of 12 lines.
LayoutCheque Layout341()
{
    LayoutCheque l;
    l.codigoBanco = 341;
    l.largura = 66;
    l.quantidadeCheques = 2;
    l.quantidadeLinhas = 12;
    l.linhaValor = 2, l.colunaValor = 48;
    l.linhaExtenso1 = 4, l.colunaExtenso1 = 5;
    l.linhaExtenso2 = 5, l.colunaExtenso2 = 5;
    l.linhaNominal = 7, l.colunaNominal = 5;
    l.linhaData = 9, l.colunaData = 20;
    l.linhaAno = 9, l.colunaAno = 56;
    return l;
}

using test::TextoEm;

class Folhas : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    test::AnsweringPrintServices ui;
    platform::MatrixPrinter impressora;
    void SetUp() override { impressora.outputFile = pasta.filePath(QStringLiteral("cheques.prn")); }
};

TEST_F(Folhas, FacesPrintSideBySideAndTheThirdStartsASheet)
{
    const std::vector<FaceCheque> cheques = {
        {1234.56, QStringLiteral("Fornecedor Alfa Ltda"), QDate(2024, 3, 5), false},
        {80, QStringLiteral("Cliente Gama"), QDate(2024, 3, 7), true},
        {250, QString(40, u'D'), QDate(2024, 12, 31), false},
    };
    ASSERT_TRUE(ImprimeFaces(impressora, Layout341(), QStringLiteral("Campinas"), cheques));
    const platform::MatrixDocument& doc = *impressora.lastDocument();
    test::expectGolden(QStringLiteral("faces_341.txt"), doc.picture());

    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.setup.columns, 132);
    EXPECT_EQ(doc.setup.lines, 12);
    EXPECT_EQ(doc.setup.lpp, platform::LinesPerInch::Seis);
    const platform::MatrixPage& folha1 = doc.pages[0];
    // The first cheque at the bank's columns, the second 66 columns to the right.
    EXPECT_EQ(TextoEm(folha1, 2, 48), QStringLiteral("(1.234,56)"));
    EXPECT_EQ(TextoEm(folha1, 4, 5), QStringLiteral("(MIL DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS"));
    EXPECT_EQ(TextoEm(folha1, 5, 5), QStringLiteral(" CENTAVOS") + estrelas(44) + u')');
    EXPECT_EQ(TextoEm(folha1, 7, 5), QStringLiteral("Fornecedor Alfa Ltda") + estrelas(35));
    EXPECT_EQ(TextoEm(folha1, 9, 20), QStringLiteral("Campinas, 05    Março"));
    EXPECT_EQ(TextoEm(folha1, 9, 56), QStringLiteral("2024"));
    EXPECT_EQ(TextoEm(folha1, 2, 48 + 66), QStringLiteral("(80,00)"));
    EXPECT_EQ(TextoEm(folha1, 4, 5 + 66), QStringLiteral("(80,00)(OITENTA REAIS") + estrelas(32) + u')');
    EXPECT_EQ(TextoEm(folha1, 5, 5 + 66), u'(' + estrelas(57) + u')');
    EXPECT_EQ(TextoEm(folha1, 9, 20 + 66), QStringLiteral("Campinas, 07    Março"));
    // The third on a sheet of its own, at the first cheque's place.
    EXPECT_EQ(TextoEm(doc.pages[1], 2, 48), QStringLiteral("(250,00)"));
    EXPECT_EQ(TextoEm(doc.pages[1], 7, 5), QString(40, u'D') + estrelas(15));
    EXPECT_EQ(TextoEm(doc.pages[1], 9, 20), QStringLiteral("Campinas, 31    Dezembro"));
    EXPECT_EQ(test::readFile(impressora.outputFile), doc.toEscP());
}

TEST_F(Folhas, FacesGoOutOnlyWhenTheJobLeaves)
{
    const std::vector<FaceCheque> um = {{10, QStringLiteral("X"), QDate(2024, 3, 5), false}};
    ui.acceptDialog = false;   // the printer dialog cancelled
    EXPECT_FALSE(ImprimeFaces(impressora, Layout341(), QStringLiteral("Campinas"), um));
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    ui.acceptDialog = true;
    ui.dialogAnswer = {QString(), 1, true};   // previewed, and the preview closed
    EXPECT_FALSE(ImprimeFaces(impressora, Layout341(), QStringLiteral("Campinas"), um));
    EXPECT_EQ(ui.previewPages, std::vector<int>{1});
    EXPECT_FALSE(QFile::exists(impressora.outputFile));
    ui.previewAnswer = platform::PrinterChoice{};   // printed from the preview
    EXPECT_TRUE(ImprimeFaces(impressora, Layout341(), QStringLiteral("Campinas"), um));
    EXPECT_FALSE(ImprimeFaces(impressora, Layout341(), QStringLiteral("Campinas"), {}));
}

TEST_F(Folhas, BacksListTheTitlesAtTheBanksSpacing)
{
    LayoutCheque l = Layout341();
    l.oitavos = true;
    QStringList titulos;
    for (int i = 1; i <= 40; ++i) titulos << QStringLiteral("DUP-%1").arg(1000 + i);
    const QString longa = titulos.join(QStringLiteral(", "));   // 358 characters
    ASSERT_GT(longa.size(), 320);
    const QStringList listas = {QStringLiteral("DUP-123, DUP-9876"), QString(), longa, QStringLiteral("DUP-300")};
    ASSERT_TRUE(ImprimeVersos(impressora, l, listas));
    const platform::MatrixDocument& doc = *impressora.lastDocument();
    test::expectGolden(QStringLiteral("versos_341.txt"), doc.picture());

    // The back prints at the bank's 8 lines per inch, whatever was printed before.
    EXPECT_EQ(doc.setup.lpp, platform::LinesPerInch::Oito);
    ASSERT_EQ(doc.pages.size(), 2u);
    const platform::MatrixPage& folha1 = doc.pages[0];
    EXPECT_EQ(TextoEm(folha1, 4, 5), QStringLiteral("Este cheque destina-se ao pagamento de: "));
    EXPECT_EQ(TextoEm(folha1, 4, 46), QStringLiteral("DUP-123, DUP-9876"));
    EXPECT_EQ(TextoEm(folha1, 5, 5), QString());
    // The cheque without titles takes no place: the long list is the sheet's second back.
    EXPECT_EQ(TextoEm(folha1, 4, 46 + 66), longa.left(20));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TextoEm(folha1, 5 + i, 5 + 66), longa.mid(20 + 60 * i, 60)) << i;
    EXPECT_EQ(TextoEm(folha1, 10, 5 + 66), QString());   // beyond 320 characters nothing prints
    EXPECT_EQ(TextoEm(doc.pages[1], 4, 46), QStringLiteral("DUP-300"));
}

// Cheques of the copy listing: a short one, one without lines, a long one of 15 lines.
std::vector<CopiaCheque> CopiasDeTeste()
{
    CopiaCheque curta{QStringLiteral("BANCO ITAU"), QDate(2024, 3, 5), QStringLiteral("101"), QStringLiteral("Fornecedor Alfa Ltda"),
                      1234.56, {}};
    curta.linhas = {{QStringLiteral("DUP"), QStringLiteral("123       "), QStringLiteral("Fornecedor Alfa Ltda").leftJustified(40), 700},
                    {QStringLiteral("DUP"), QStringLiteral("124       "), QStringLiteral("Fornecedor Alfa Ltda").leftJustified(40), 534.56}};
    CopiaCheque vazia{QStringLiteral("BANCO ITAU"), QDate(2024, 3, 6), QStringLiteral("102"), QStringLiteral("Sem Linhas"), 10, {}};
    CopiaCheque longa{QStringLiteral("BANCO ITAU COM UM NOME BEM MAIS LONGO QUE QUARENTA"), QDate(2024, 3, 7), QStringLiteral("103"),
                      QStringLiteral("Fornecedor Beta S.A."), 15000, {}};
    for (int i = 1; i <= 15; ++i)
        longa.linhas.push_back({QStringLiteral("NF"), QStringLiteral("%1").arg(2000 + i).leftJustified(10),
                                QStringLiteral("Fornecedor Beta S.A.").leftJustified(40), 1000});
    return {curta, vazia, longa};
}

TEST(CopiaCheques, ShortAndLongCopiesNumberedFromTheFirstSkippingChequesWithoutLines)
{
    const QStringList linhas = LinhasCopia(CopiasDeTeste(), 7, QStringLiteral("0123"));
    test::expectGolden(QStringLiteral("copia_cheques.txt"), linhas.join(u'\n') + u'\n');

    // The short copy: 12 lines of head, its 2 lines, 20 empty lines.
    ASSERT_GE(linhas.size(), 34);
    EXPECT_EQ(linhas[0], QString(46, u' ') + QStringLiteral("Copia: 7/1"));
    EXPECT_EQ(linhas[1], QString(12, u' ') + QStringLiteral("BANCO ITAU"));
    EXPECT_EQ(linhas[2], QString(12, u' ') + QStringLiteral("0123") + QString(44, u' ') + QStringLiteral("05/03/2024"));
    EXPECT_EQ(linhas[5], QString(8, u' ') + QStringLiteral("       101") + QString(30, u' ') + QStringLiteral("1.234,56"));
    EXPECT_EQ(linhas[7], QString(7, u' ') + ExtensoCheque(1234.56).left(65));
    EXPECT_EQ(linhas[10], QString(29, u' ') + QStringLiteral("Fornecedor Alfa Ltda"));
    EXPECT_EQ(linhas[11], QString(5, u' ') + QString(69, u'='));
    // A line: species in 5, the number as padded (10, more than its 8), the name, the amount in 12.
    EXPECT_EQ(linhas[12], QStringLiteral("     DUP 123        ") + QStringLiteral("Fornecedor Alfa Ltda").leftJustified(40) + u' '
                              + QStringLiteral("700,00").rightJustified(12));
    for (int i = 14; i < 34; ++i) EXPECT_TRUE(linhas[i].isEmpty()) << i;

    // The cheque without lines took no number: the long one is copy 8, on two pages.
    EXPECT_EQ(linhas[34], QString(46, u' ') + QStringLiteral("Copia: 8/1"));
    EXPECT_EQ(linhas[35], QString(12, u' ') + QStringLiteral("BANCO ITAU COM UM NOME BEM MAIS LONGO QU"));   // 40 characters
    auto linhaNF = [](int n) {
        return QStringLiteral("      NF %1       ").arg(n) + QStringLiteral("Fornecedor Beta S.A.").leftJustified(40) + u' '
               + QStringLiteral("1.000,00").rightJustified(12);
    };
    EXPECT_EQ(linhas[34 + 12 + 13], linhaNF(2014));
    const int trailer = 34 + 12 + 14;
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(linhas[trailer + i].isEmpty());
    EXPECT_EQ(linhas[trailer + 4], QStringLiteral("       CONTINUA NA PROXIMA COPIA"));
    const int pagina2 = trailer + 8;
    EXPECT_EQ(linhas[pagina2], QStringLiteral("       CONTINUACAO DA COPIA ANTERIOR         Copia: 8/2"));
    EXPECT_EQ(linhas[pagina2 + 1], linhas[35]);
    EXPECT_EQ(linhas[pagina2 + 11], QString(29, u' ') + QStringLiteral("Fornecedor Beta S.A."));
    EXPECT_EQ(linhas[pagina2 + 13], linhaNF(2015));
    // One line on the last page, then 20 empty lines: the listing ends there.
    EXPECT_EQ(linhas.size(), pagina2 + 14 + 20);
    for (int i = pagina2 + 14; i < linhas.size(); ++i) EXPECT_TRUE(linhas[i].isEmpty()) << i;

    // What the printer takes: Windows-1252 with CR LF after every line.
    const QByteArray texto = TextoCopia({QStringLiteral("SÃO JOSÉ"), QString()});
    EXPECT_EQ(texto, QByteArray("S\xC3O JOS\xC9\r\n\r\n"));
}

TEST(CopiaCheques, TheListingReachesThePrinterUnchangedAndLeavesNoFile)
{
    test::ImpressoraFalsa impressora;
    const QStringList linhas = LinhasCopia(CopiasDeTeste(), 1, QStringLiteral("0123"));
    const QStringList antes = QDir::temp().entryList(QDir::Files);
    EnviaCopia(linhas);
    ASSERT_EQ(impressora.trabalhos().size(), 1);
    EXPECT_EQ(impressora.trabalhos()[0], TextoCopia(linhas));
    EXPECT_EQ(QDir::temp().entryList(QDir::Files), antes);
    EXPECT_FALSE(QFile::exists(QStringLiteral("Cheque.txt")));

    impressora.recusa(true);
    EXPECT_THROW(EnviaCopia(linhas), platform::Error);
}

} // namespace
