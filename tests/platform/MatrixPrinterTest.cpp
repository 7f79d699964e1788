// Tests of the matrix printer against golden pictures and printer codes.
#include "platform/Error.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/RawPrint.h"
#include "PrintingTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace tulva::platform;
using tulva::test::AnsweringPrintServices;
using tulva::test::expectGolden;
using tulva::test::readFile;
using tulva::test::writeFile;

namespace {

// The raw job as a reviewer reads it: printer commands by name with their parameters, one
// printed line per line.
QString readableEscP(const QByteArray& bytes)
{
    QString out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 27 && i + 1 < bytes.size()) {
            const char cmd = bytes[++i];
            int params = 0;
            switch (cmd) {
            case 'W': case '-': params = 1; break;
            case '$': params = 2; break;
            case 'C': params = (i + 1 < bytes.size() && bytes[i + 1] == 0) ? 2 : 1; break;
            default: break;
            }
            out += QStringLiteral("<ESC ") + QChar::fromLatin1(cmd);
            for (int p = 0; p < params && i + 1 < bytes.size(); ++p)
                out += u' ' + QString::number(static_cast<unsigned char>(bytes[++i]));
            out += u'>';
        } else if (c == '\r') {
            out += QStringLiteral("<CR>");
        } else if (c == '\n') {
            out += QStringLiteral("<LF>\n");
        } else if (c == '\f') {
            out += QStringLiteral("<FF>\n");
        } else if (c == 15) {
            out += QStringLiteral("<SI>");
        } else if (c == 18) {
            out += QStringLiteral("<DC2>");
        } else if (c < 32 || c >= 127) {
            out += QStringLiteral("<%1>").arg(c);
        } else {
            out += QChar::fromLatin1(char(c));
        }
    }
    return out;
}

class MatrixPrinterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString out(const QString& name) const { return dir.filePath(name); }

    void smallPage(MatrixPrinter& p, const QString& file)
    {
        p.TamanhoQteLinhas = 8;
        p.TamanhoQteColunas = 40;
        p.TamanhoQteLPP = LinesPerInch::Seis;
        p.FonteTamanhoPadrao = Pitch::S10cpp;
        p.outputFile = file;
    }
};

TEST_F(MatrixPrinterTest, EveryFontSetOnTwoPagesMatchesGoldenPictureAndPrinterCodes)
{
    MatrixPrinter p;
    smallPage(p, out("job.prn"));
    p.title = QStringLiteral("Fontes");
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("padrao"));
    p.ImpF(1, 20, QStringLiteral("negrito"), {TipoFonte::negrito});
    p.ImpF(2, 1, QStringLiteral("italico"), {TipoFonte::italico});
    p.ImpF(2, 20, QStringLiteral("sublinhado"), {TipoFonte::sublinhado});
    p.ImpF(3, 1, QStringLiteral("expandido"), {TipoFonte::expandido});
    p.ImpF(3, 30, QStringLiteral("normal"), {TipoFonte::normal});
    p.ImpF(4, 1, QStringLiteral("comp12"), {TipoFonte::comp12});
    p.ImpF(4, 11, QStringLiteral("comp15"), {TipoFonte::comp15});
    p.ImpF(4, 21, QStringLiteral("comp17"), {TipoFonte::comp17});
    p.ImpF(4, 31, QStringLiteral("comp20"), {TipoFonte::comp20});
    p.ImpF(5, 1, QStringLiteral("000123"), {TipoFonte::negrito, TipoFonte::comp17});
    // A name longer than its field runs into the next one, which prints over it.
    p.Imp(6, 1, QStringLiteral("FRIGORIFICO DE NOME LONGO"));
    p.Imp(6, 15, QStringLiteral("12/05/2026"));
    p.Imp(7, 1, QStringLiteral("Ação São João nº 5 – ½"));
    p.Novapagina();
    p.Imp(2, 5, QStringLiteral("segunda pagina"));
    p.ImpF(8, 35, QStringLiteral("FIM"), {TipoFonte::expandido, TipoFonte::negrito});
    p.Fechar();

    ASSERT_TRUE(p.lastDocument().has_value());
    EXPECT_EQ(p.lastDocument()->pageCount(), 2);
    expectGolden(QStringLiteral("matrix_fonts.txt"), p.lastDocument()->picture());
    expectGolden(QStringLiteral("matrix_fonts.escp.txt"), readableEscP(readFile(out("job.prn"))));
}

TEST_F(MatrixPrinterTest, LinesOfASpacingOfTheirOwnAreFedAtItAndTheOthersAtTheJobs)
{
    // A block of lines 3-5 at 8 lines per inch on a page at 6, set before or after its texts; the
    // second page keeps the job's spacing.
    MatrixPrinter p;
    smallPage(p, out("job.prn"));
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("A"));
    p.EspacamentoLinha(3, LinesPerInch::Oito);
    p.Imp(3, 1, QStringLiteral("B"));
    p.Imp(5, 1, QStringLiteral("C"));
    p.EspacamentoLinha(4, LinesPerInch::Oito);
    p.EspacamentoLinha(5, LinesPerInch::Oito);
    p.EspacamentoLinha(0, LinesPerInch::Oito);   // outside the page: ignored
    p.Imp(7, 1, QStringLiteral("D"));
    p.Novapagina();
    p.Imp(2, 1, QStringLiteral("E"));
    p.Fechar();

    const MatrixDocument& doc = *p.lastDocument();
    EXPECT_EQ(doc.pages[0].lineSpacing, (std::map<int, LinesPerInch>{{3, LinesPerInch::Oito}, {4, LinesPerInch::Oito},
                                                                       {5, LinesPerInch::Oito}}));
    EXPECT_TRUE(doc.pages[1].lineSpacing.empty());
    const QString picture = doc.picture();
    EXPECT_EQ(picture.count(QStringLiteral("lines 3-5 at 8 lines per inch\n")), 1) << picture.toStdString();
    EXPECT_EQ(picture.count(QStringLiteral(" at 8 lines per inch")), 1) << "page 2 names no block";
    // The feed from line 2 into line 3 is 1/8 inch, so are those into 4 and 5; the feed into 6 is
    // back at 1/6, and the next page starts at it.
    EXPECT_EQ(readableEscP(readFile(out("job.prn"))).toStdString(),
              std::string("<ESC @><ESC 2><ESC C 8><DC2><ESC P>A<CR><LF>\n"
                             "<ESC 0><CR><LF>\n"
                             "B<CR><LF>\n"
                             "<CR><LF>\n"
                             "C<ESC 2><CR><LF>\n"
                             "<CR><LF>\n"
                             "D<CR><LF>\n"
                             "<FF>\n"
                             "<CR><LF>\n"
                             "E<CR><LF>\n"
                             "<FF>\n"
                             "<ESC @>"));

    // The preview draws line 7 where the feeds put it: two lines at 1/6 inch, three at 1/8, two
    // at 1/6 below the top margin (26.46 mm, not the 29.63 mm of seven lines at 1/6).
    const QImage img = pageImage(doc, 0, 50.8);   // 2 pixels per millimetre
    auto inked = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(QRect(20, 66, 6, 7)));     // "D" above its baseline at 36.46 mm
    EXPECT_FALSE(inked(QRect(20, 74, 6, 8)));    // nothing where 6 lines per inch would put it
}

TEST_F(MatrixPrinterTest, AbortedJobPrintsNothingAndTheNextJobStandsAlone)
{
    MatrixPrinter p;
    smallPage(p, out("abort.prn"));
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA QUE NAO SAI"));
    p.Novapagina();
    p.Abortar();
    EXPECT_FALSE(MatrixPrinter::jobOpen());
    p.Fechar();   // nothing open: nothing happens
    EXPECT_FALSE(QFileInfo::exists(out("abort.prn")));

    // A job left open by a failed layout is dropped by the next Abrir, not printed with it.
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("ESQUECIDA"));
    p.Abrir();
    p.TamanhoQteLinhas = 3;   // read at Abrir: this job keeps 8 lines
    p.ImpF(2, 3, QStringLiteral("NOTA 000124"), {TipoFonte::expandido});
    p.Fechar();
    EXPECT_EQ(p.lastDocument()->pageCount(), 1);
    expectGolden(QStringLiteral("matrix_after_abort.txt"), p.lastDocument()->picture());
    expectGolden(QStringLiteral("matrix_after_abort.escp.txt"), readableEscP(readFile(out("abort.prn"))));
}

TEST_F(MatrixPrinterTest, TextOutsideTheGridIsDroppedWithoutMessage)
{
    struct Case {
        int line, column;
        Pitch pitch;
        bool printed;
    };
    // 80 declared columns are 80 positions at 10 cpi, 96 at 12 and 136 at 17 cpi.
    const Case cases[] = {
        {1, 1, Pitch::S10cpp, true},    {999, 80, Pitch::S10cpp, true}, {0, 1, Pitch::S10cpp, false},
        {1000, 1, Pitch::S10cpp, false}, {-3, 5, Pitch::S10cpp, false}, {1, 0, Pitch::S10cpp, false},
        {1, 81, Pitch::S10cpp, false},  {1, 96, Pitch::S12cpp, true},  {1, 97, Pitch::S12cpp, false},
        {1, 133, Pitch::S17cpp, true},  {1, 136, Pitch::S17cpp, true}, {1, 137, Pitch::S17cpp, false},
        {70, 1, Pitch::S10cpp, true},   // past the page's 66 lines but on the grid: the form runs on
    };
    for (const Case& c : cases) {
        MatrixPrinter p;
        p.TamanhoQteColunas = 80;
        p.FonteTamanhoPadrao = c.pitch;
        p.Abrir();
        p.Imp(c.line, c.column, QStringLiteral("X"));
        p.outputFile = out(QStringLiteral("grid.prn"));
        p.Fechar();
        EXPECT_EQ(p.lastDocument()->hasText(), c.printed) << "line " << c.line << " column " << c.column;
    }
}

TEST_F(MatrixPrinterTest, DataCannotSendPrinterCommands)
{
    MatrixPrinter p;
    smallPage(p, out("ctl.prn"));
    p.Abrir();
    // An observation with a carriage return and an ESC in the middle, as stored text may hold.
    p.Imp(1, 1, QStringLiteral("A\r\n\x1b@B\fC\tD"));
    p.Fechar();
    EXPECT_EQ(p.lastDocument()->pages[0].texts[0].text, QStringLiteral("A@BCD"));
    const QByteArray bytes = readFile(out("ctl.prn"));
    EXPECT_TRUE(bytes.contains("A@BCD\r\n\f"));
    EXPECT_EQ(bytes.count('\x1b'), 5) << readableEscP(bytes).toStdString();   // set-up (4) and the final reset only
}

TEST_F(MatrixPrinterTest, OneJobIsSharedByEveryPrinterOfTheProcess)
{
    MatrixPrinter rd1, rd2;
    smallPage(rd1, out("shared.prn"));
    rd2.TamanhoQteColunas = 10;
    EXPECT_THROW(rd2.Imp(1, 1, QStringLiteral("sem trabalho")), Error);

    rd1.Abrir();
    rd2.Imp(1, 1, QStringLiteral("do rd2"));
    rd2.Imp(2, 30, QStringLiteral("fora das 10 colunas do rd2"));
    rd1.Imp(3, 30, QStringLiteral("do rd1"));
    rd1.Fechar();
    const auto& texts = rd1.lastDocument()->pages.at(0).texts;
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, QStringLiteral("do rd2"));
    EXPECT_EQ(texts[1].text, QStringLiteral("do rd1"));

    // A printer destroyed with its job open takes the job with it.
    {
        MatrixPrinter temporary;
        temporary.Abrir();
    }
    EXPECT_FALSE(MatrixPrinter::jobOpen());
}

TEST_F(MatrixPrinterTest, EmptyJobFeedsNoForm)
{
    MatrixPrinter p;
    smallPage(p, out("empty.prn"));
    p.Abrir();
    p.Novapagina();
    p.Fechar();
    EXPECT_FALSE(QFileInfo::exists(out("empty.prn")));
}

class RawQueueTest : public MatrixPrinterTest {
protected:
    QString fakeLp;
    void SetUp() override
    {
        // A stand-in for lp that records each argument on a line of its own and the job it reads.
        fakeLp = out(QStringLiteral("lp"));
        writeFile(fakeLp, QStringLiteral(
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1/args'\n"
            "if [ \"$2\" = recusa ]; then echo 'lp: Unauthorized' >&2; exit 1; fi\n"
            "cat > '%1/job'\n"
            "if [ \"$2\" = ausente ]; then echo 'lp: The printer or class does not exist.' >&2; exit 1; fi\n")
                              .arg(dir.path()).toUtf8());
        QFile::setPermissions(fakeLp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        setRawPrintProgram(fakeLp);
    }
    void TearDown() override { setRawPrintProgram(QStringLiteral("lp")); }
    QStringList args() const { return QString::fromUtf8(readFile(out("args"))).split(u'\n', Qt::SkipEmptyParts); }
};

TEST_F(RawQueueTest, PortNamesTheQueue)
{
    const std::pair<QString, QString> cases[] = {
        {"LPT1", ""}, {"lpt2:", ""}, {"COM1", ""}, {"PRN", ""}, {"", ""},
        {"\\\\servidor\\Matricial Expedicao", "Matricial Expedicao"}, {"epson_fx", "epson_fx"},
    };
    for (const auto& [port, queue] : cases)
        EXPECT_EQ(queueForPort(port), queue) << port.toStdString();
}

TEST_F(RawQueueTest, JobGoesToTheQueueAsArgumentsNeverThroughAShell)
{
    MatrixPrinter p;
    p.PortaComunicacao = QStringLiteral("fila; touch '%1/pwned'").arg(dir.path());
    p.NumerodeCopias = 2;
    p.title = QStringLiteral("Nota $(id) 123");
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA"));
    p.Fechar();
    EXPECT_EQ(args(), (QStringList{"-d", p.PortaComunicacao, "-n", "2", "-o", "raw", "-t", "Nota $(id) 123"}));
    EXPECT_EQ(readFile(out("job")), p.lastDocument()->toEscP());
    EXPECT_FALSE(QFileInfo::exists(out("pwned")));
}

TEST_F(RawQueueTest, RefusedJobIsAnErrorWithTheReason)
{
    MatrixPrinter p;
    p.PortaComunicacao = QStringLiteral("ausente");
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA"));
    try {
        p.Fechar();
        FAIL() << "a refused job was taken as printed";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("ausente"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("does not exist"))) << e.message().toStdString();
    }

    // A queue that refuses before reading the job: a long job must not break the pipe of the program.
    p.PortaComunicacao = QStringLiteral("recusa");
    p.Abrir();
    for (int line = 1; line <= 999; ++line)
        p.Imp(line, 1, QString(80, u'X'));
    EXPECT_THROW(p.Fechar(), Error);

    setRawPrintProgram(out(QStringLiteral("no-such-program")));
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA"));
    EXPECT_THROW(p.Fechar(), Error);
}

TEST_F(RawQueueTest, SetupAndPreviewFollowTheUsersAnswers)
{
    AnsweringPrintServices ui;
    MatrixPrinter p;
    p.title = QStringLiteral("Nota Fiscal");
    p.Abrir();

    ui.acceptDialog = false;
    EXPECT_FALSE(p.Setup());
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("LPT1"));

    ui.acceptDialog = true;
    ui.dialogAnswer = {QStringLiteral("matricial2"), 3, true};
    EXPECT_TRUE(p.Setup());
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("matricial2"));
    EXPECT_EQ(p.NumerodeCopias, 3);
    EXPECT_TRUE(p.OpcoesPreview.Preview);

    // A previewed note cannot be printed from the preview when the print button is off.
    p.OpcoesPreview.BotaoImprimir = EstadoBotao::Inativo;
    p.Imp(1, 1, QStringLiteral("NOTA"));
    p.Novapagina();
    p.Imp(1, 1, QStringLiteral("NOTA 2"));
    ui.previewAnswer = PrinterChoice{QStringLiteral("matricial2"), 1, false};
    p.Fechar();
    EXPECT_EQ(ui.previewCanPrint, std::vector<bool>{false});
    EXPECT_EQ(ui.previewPages, std::vector<int>{2});
    EXPECT_EQ(ui.previewCaption, QStringLiteral("Nota Fiscal"));
    EXPECT_FALSE(QFileInfo::exists(out("job")));

    // With the button on, printing from the preview sends the job to the queue chosen there.
    p.OpcoesPreview.BotaoImprimir = EstadoBotao::Ativo;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA"));
    p.Fechar();
    EXPECT_EQ(args().mid(0, 4), (QStringList{"-d", "matricial2", "-n", "1"}));

    // Without a preview window a preview cannot be taken for a printed job.
    setPrintServices(nullptr);
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("NOTA"));
    EXPECT_THROW(p.Fechar(), Error);
    EXPECT_TRUE(p.Setup());   // no dialog: the current choice stands
}

TEST_F(RawQueueTest, FecharTellsWhetherTheJobLeft)
{
    AnsweringPrintServices ui;
    MatrixPrinter p;
    EXPECT_FALSE(p.Fechar());   // no job open
    p.Abrir();
    p.Novapagina();
    EXPECT_FALSE(p.Fechar());   // a job without text prints nothing
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("CHEQUE"));
    EXPECT_TRUE(p.Fechar());
    p.OpcoesPreview.Preview = true;
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("CHEQUE"));
    EXPECT_FALSE(p.Fechar());   // previewed, the preview closed
    ui.previewAnswer = PrinterChoice{QStringLiteral("matricial"), 1, false};
    p.Abrir();
    p.Imp(1, 1, QStringLiteral("CHEQUE"));
    EXPECT_TRUE(p.Fechar());    // printed from the preview
    EXPECT_EQ(args().mid(0, 2), (QStringList{"-d", "matricial"}));
}

TEST_F(RawQueueTest, AFolderOfTheSettingsTakesTheJobsAsNumberedFiles)
{
    const QByteArray antes = qgetenv("TULVA_CONFIG");
    const QString ini = out(QStringLiteral("tulva.ini"));
    const QString pasta = out(QStringLiteral("impressos"));
    writeFile(ini, QStringLiteral("[impressao]\npasta_arquivos=%1\n").arg(pasta).toUtf8());
    qputenv("TULVA_CONFIG", ini.toLocal8Bit());
    sendRawToQueue("primeiro", QStringLiteral("fila"), 3, QStringLiteral("Cheques"));
    sendRawToQueue("segundo", QString(), 1, QString());
    qputenv("TULVA_CONFIG", antes);
    EXPECT_EQ(readFile(QDir(pasta).filePath(QStringLiteral("tulva-0001.prn"))), QByteArray("primeiro"));
    EXPECT_EQ(readFile(QDir(pasta).filePath(QStringLiteral("tulva-0002.prn"))), QByteArray("segundo"));
    EXPECT_FALSE(QFileInfo::exists(out(QStringLiteral("job"))));   // nothing reached the print system
}

TEST(MatrixPreviewTest, PageDrawsItsTextsInTheGrid)
{
    MatrixPrinter p;
    p.TamanhoQteLinhas = 10;
    p.TamanhoQteColunas = 40;
    p.Abrir();
    p.ImpF(1, 1, QStringLiteral("MMMMMMMMMM"), {TipoFonte::negrito});
    p.ImpF(10, 31, QStringLiteral("MMMMMMMMMM"), {TipoFonte::comp17});
    QTemporaryDir d;
    p.outputFile = d.filePath(QStringLiteral("x.prn"));
    p.Fechar();
    const MatrixDocument& doc = *p.lastDocument();
    // 40 columns at 10 cpi and 10 lines at 6 lpi, plus 10 mm margins.
    EXPECT_NEAR(doc.pageSizeMm(0).width(), 101.6 + 20, 0.01);
    EXPECT_NEAR(doc.pageSizeMm(0).height(), 42.33 + 20, 0.01);

    const QImage img = pageImage(doc, 0, 50.8);   // 2 pixels per millimetre
    ASSERT_EQ(img.size(), QSize(243, 125));
    auto inked = [&](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    // First line: 10 characters from 10 mm to 35.4 mm; the condensed text of the last line
    // starts at column 31 (86.2 mm) and takes 15 mm.
    EXPECT_TRUE(inked(QRect(21, 21, 48, 6)));
    EXPECT_FALSE(inked(QRect(75, 20, 100, 8)));
    EXPECT_TRUE(inked(QRect(174, 95, 28, 6)));
    EXPECT_FALSE(inked(QRect(206, 95, 30, 10)));
}

} // namespace
