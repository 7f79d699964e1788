// Tests of a title's output: PDF, preview, printing and the private PDF folder.
#include "boleto/SaidaBoleto.h"
#include "boleto/TBoleto104.h"

#include "boleto/BoletoTestSupport.h"
#include "frame/TF_Preview.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tulva::boleto;
using tulva::platform::Error;

namespace {

// A title of each form, ready to print: its wallet and number as the bank's form asks.
TgbTitulo Titulo(const char* banco)
{
    // The base title supplies everything not overwritten below. The document number 000123-1 that
    // the tests look for, for instance, is not set here.
    TgbTitulo t = test::TituloImpresso(banco);
    const QLatin1StringView b(banco);
    // Only 341 gets a wallet. The other banks get an empty one, whatever the base title held.
    t.Carteira = b == "341" ? QStringLiteral("109") : QString();
    // The length of the number depends on the bank: 17 digits for 104, 5 for 399 and 8 for the
    // rest, which here are 341, 021 and 237.
    t.NossoNumero = b == "104" ? QStringLiteral("14000000000000123") : b == "399" ? QStringLiteral("12345")
                                                                                 : QStringLiteral("12345678");
    if (b == "399") {
        t.CobrancaRegistrada = 0;
        t.DataJuliana = QStringLiteral("0745");
    }
    return t;
}

// Runs a program to its end and returns its standard output alone; the exit code and the error
// stream are not looked at. A program that cannot start or overruns the limit gives a sentence in
// parentheses, which a comparison with a barcode or an expected text then shows in its failure
// message.
QString Executa(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    // The limit is in milliseconds, so one minute per program. waitForFinished is also false when
    // the program never started, so both cases end here.
    if (!p.waitForFinished(60000)) return QStringLiteral("(%1 did not finish)").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The bars of the first page of a PDF, as a reader sees them on a 300-dpi scan.
QString LeBarrasDoPdf(const QString& pdf, const QString& pasta)
{
    // The path has no extension because pdftoppm adds .png itself, and -singlefile keeps it from
    // adding a page number. The name is fixed, so each call overwrites the page of the call
    // before.
    const QString raiz = QDir(pasta).filePath(QStringLiteral("pagina"));
    Executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"), pdf, raiz});
    // --raw leaves out the symbology prefix and -q the statistics. With the final newline trimmed,
    // what remains can be compared directly with the barcode's digits.
    return Executa(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), raiz + QStringLiteral(".png")}).trimmed();
}

// Looks the programs up in the PATH. pdfimages is not among them: the one test that needs it
// checks for it separately.
bool Ferramentas()
{
    for (const char* p : {"pdftotext", "pdftoppm", "zbarimg"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(p)).isEmpty()) return false;
    return true;
}

// For each bank the barcode is computed from the title first, then looked for twice in the PDF: as
// the typeable line in the extracted text, and as bars decoded from the rendered page.
TEST(SaidaBoleto, PdfOfEveryFormCarriesItsTextsAndBarsThatScanBack)
{
    // An assertion, not a skip: without the tools this test fails.
    ASSERT_TRUE(Ferramentas()) << "poppler-utils and zbar-tools are missing (scripts/ensure-deps installs them)";
    QTemporaryDir trabalho;
    for (const char* banco : {"341", "104", "021", "399"}) {
        SCOPED_TRACE(banco);
        TgbTitulo t = Titulo(banco);
        const TgbCobCodBar codigo = t.CodigoBarra();
        // The old entry shows that GerarPDF replaces the caller's list and does not append to it:
        // afterwards the list must hold the one printed instruction and nothing else.
        QStringList instrucoes{QStringLiteral("antiga")};
        const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);

        EXPECT_EQ(QFileInfo(pdf).absolutePath(), QFileInfo(PastaPdfBoleto()).absoluteFilePath());
        // The name is Tit, the bank's number, the document number and 14 digits of date and time.
        // For 341 it begins Tit12345678000123-1. The number can go into the pattern unescaped
        // because it is all digits.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tit") + t.NossoNumero + QStringLiteral("000123-1\\d{14}\\.pdf$"))
                        .match(QFileInfo(pdf).fileName()).hasMatch())
            << QFileInfo(pdf).fileName().toStdString();
        EXPECT_EQ(instrucoes, QStringList{QStringLiteral("Não receber após 30 dias do vencimento.")});

        // -layout keeps texts that share a printed row on one line, so the typeable line can be
        // found whole. The final dash sends the text to standard output, where Executa reads it.
        const QString texto = Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        for (const QString& esperado : {codigo.LinhaDigitavel(), QStringLiteral("MERCADO CENTRAL DE ALIMENTOS S.A."),
                                        QStringLiteral("CNPJ: 04.252.011/0001-10"), QStringLiteral("CPF: 123.456.789-09"),
                                        QStringLiteral("1.234,56"), QStringLiteral("15/03/2025"),
                                        QStringLiteral("Não receber após 30 dias do vencimento."),
                                        QStringLiteral("Autenticação mecânica - Ficha de Compensação")})
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
        EXPECT_EQ(LeBarrasDoPdf(pdf, trabalho.path()), codigo.Codigo);
        // The PDF lies in the boleto folder, not in the test's temporary one, so it has to be
        // deleted by hand.
        QFile::remove(pdf);
    }
}

// The pictures a PDF holds, as pdfimages lists them: width x height of each object, a picture
// drawn twice being one object.
QStringList ImagensDoPdf(const QString& pdf)
{
    QStringList imagens, objetos;
    const QStringList linhas = Executa(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(u'\n');
    // The first two lines of the listing are the column titles and a rule.
    for (const QString& linha : linhas.mid(2)) {
        const QStringList c = linha.simplified().split(u' ');
        // Columns 3 and 4 are width and height, and column 10 is the object number. Shorter lines,
        // such as the empty one after the last newline, are dropped, and an object number already
        // seen is not counted again.
        if (c.size() < 11 || objetos.contains(c[10])) continue;
        objetos << c[10];
        imagens << c[3] + u'x' + c[4];
    }
    return imagens;
}

TEST(SaidaBoleto, PdfHoldsTheShownLogoAloneAndBarsAsVectorsThatScanToTheTypeableLine)
{
    ASSERT_TRUE(Ferramentas() && !QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        << "poppler-utils and zbar-tools are missing (scripts/ensure-deps installs them)";
    QTemporaryDir trabalho;
    // 341 prints its logo, 237 none: the PDF holds the one picture of the bank's logo and no
    // picture of the bars, which a scan at a reader's resolutions decodes to the barcode the
    // printed typeable line stands for.
    for (const auto& [banco, imagens] : {std::pair{"341", QStringList{QStringLiteral("584x104")}}, std::pair{"237", QStringList{}}}) {
        SCOPED_TRACE(banco);
        TgbTitulo t = Titulo(banco);
        QStringList instrucoes;
        const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
        EXPECT_EQ(ImagensDoPdf(pdf), imagens);

        const QString texto = Executa(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // The groups hold 10 + 11 + 11 + 1 + 14 = 47 digits, against the 44 of the barcode. The
        // expected code is taken from the printed text and not from the title, so the test ties
        // together the two things a payer can use.
        const QRegularExpressionMatch linha = QRegularExpression(QStringLiteral(
            "\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}")).match(texto);
        ASSERT_TRUE(linha.hasMatch()) << texto.toStdString();
        // The line's own check must pass before it is converted, as everything below compares
        // against the result.
        ASSERT_EQ(ConfereLinhaDigitavel(test::Algarismos(linha.captured())), RecusaCodigo::Nenhuma);
        const QString codigo = LinhaDigitavelParaCodBarra(test::Algarismos(linha.captured()));
        ASSERT_EQ(codigo.size(), 44) << linha.captured().toStdString();
        // At 150 dpi each bar has half the pixels it has at 300, so the coarser scan is the harder
        // case.
        for (const char* resolucao : {"150", "300"}) {
            SCOPED_TRACE(resolucao);
            const QString raiz = trabalho.filePath(QStringLiteral("pagina"));
            Executa(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::fromLatin1(resolucao), QStringLiteral("-png"),
                                                 QStringLiteral("-singlefile"), pdf, raiz});
            EXPECT_EQ(Executa(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), raiz + QStringLiteral(".png")})
                          .trimmed(),
                      codigo);
        }
        QFile::remove(pdf);
    }

    // Each logo is drawn once in the process: every form that shows it shares the one picture,
    // and a hidden logo holds none.
    TgbTitulo t = Titulo("341");
    TBoleto um, outro;
    // Two separate forms are filled from the same title. Equal cache keys mean that both images
    // share the same data, so two identical but separately drawn logos would fail here.
    PreencheBoleto(t, um);
    PreencheBoleto(t, outro);
    EXPECT_EQ(um.Controle(QStringLiteral("imgNomeBancoItau3")).image.cacheKey(),
              outro.Controle(QStringLiteral("imgNomeBancoItau3")).image.cacheKey());
    EXPECT_TRUE(um.Controle(QStringLiteral("imgNomeBancoSantander3")).image.isNull());
}

TEST(SaidaBoleto, OperationDecidesWhetherThePdfIsAlsoPreviewedOrPrinted)
{
    // Stands in for the print services during this test and records the previews and dialogs asked
    // for, so no window opens.
    tulva::test::AnsweringPrintServices servicos;
    TgbTitulo t = Titulo("341");
    QStringList instrucoes;

    // Each of these yields the file alone. A lower-case v does not count as a preview, and neither
    // an empty nor an unknown operation is an error.
    for (const char* operacao : {"X", "", "v", "Arquivo"}) {
        const QString pdf = t.GerarPDF(QString::fromLatin1(operacao), QStringLiteral("A"), instrucoes);
        EXPECT_TRUE(QFileInfo::exists(pdf)) << operacao;
        QFile::remove(pdf);
    }
    EXPECT_TRUE(servicos.previewPages.empty());

    const QString pdf = t.GerarPDF(QStringLiteral("Visualizar"), QString(), instrucoes);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // The record grows by one entry per preview, holding its page count. The direct call to
    // Visualizar below therefore makes it {1, 1}.
    EXPECT_EQ(servicos.previewPages, std::vector<int>{1});
    EXPECT_EQ(servicos.previewCaption, QStringLiteral(" Cobrança - 000123-1  Banco Itaú S.A. - Sacado: Mercado Central de Alimentos S.A."));

    t.Visualizar();
    EXPECT_EQ(servicos.previewPages, (std::vector<int>{1, 1}));
    EXPECT_EQ(servicos.previewCanPrint, (std::vector<bool>{true, true}));

    // Printing goes to the print system; with no printer installed the failure reaches the
    // caller instead of passing for a printed boleto.
    if (tulva::platform::availablePrinters().isEmpty()) {
        // Tried only where no printer is installed; elsewhere these calls would send a boleto to a
        // real queue.
        EXPECT_THROW(t.Imprimir(), Error);
        EXPECT_THROW(t.GerarPDF(QStringLiteral("I"), QString(), instrucoes), Error);
        EXPECT_EQ(ImpressoraPdf(), QString());
    }
    // Counts over the whole test, so it covers the previews as well as any printing attempted
    // above.
    EXPECT_EQ(servicos.dialogs, 0) << "printing a boleto asks for no printer";
}

TEST(SaidaBoleto, PdfFolderIsPrivateAndItsNameUnpredictable)
{
    const QString pasta = PastaPdfBoleto();
    const QFileInfo info(pasta);
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // Every permission bit of group and others. None may be set, while the owner must hold all
    // three of its own.
    const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(info.permissions() & outros, QFile::Permissions()) << "only its owner may list, read or write the boletos";
    EXPECT_TRUE(info.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tulva-boletos-\\w{6,}$")).match(info.fileName()).hasMatch())
        << info.fileName().toStdString();
    // As long as the folder exists, repeated calls return the same one.
    EXPECT_EQ(PastaPdfBoleto(), pasta);

    // Removed from under us (a temporary-folder cleaner): a new one is made, never the old name.
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    TgbTitulo t = Titulo("341");
    QStringList instrucoes;
    // The PDF is made before PastaPdfBoleto is called again, which shows that GerarPDF itself
    // brings the missing folder back.
    const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_NE(PastaPdfBoleto(), pasta);
    EXPECT_EQ(QFileInfo(pdf).absolutePath(), PastaPdfBoleto());
}

TEST(SaidaBoleto, FileNameIsTheTitleAndTheMomentWithUnsafeCharactersReplaced)
{
    TgbTitulo t = Titulo("341");
    t.NumeroDocumento = QStringLiteral("NF 12/3:4*");
    const QDateTime momento(QDate(2026, 12, 17), QTime(14, 30, 5));
    // Slash, colon and asterisk each become an underscore while the blank stays, so "NF 12/3:4*"
    // gives "NF 12_3_4_". The moment follows as day, month, year, hour, minute and second:
    // 17122026143005.
    EXPECT_EQ(NomeArquivoPdfBoleto(t, momento), QStringLiteral("Tit12345678NF 12_3_4_17122026143005.pdf"));
    t.NossoNumero = QStringLiteral("../../x");
    EXPECT_FALSE(NomeArquivoPdfBoleto(t, momento).contains(u'/')) << "the file stays in the private folder";
}

TEST(SaidaBoleto, PicturesAreOfTheGenericFormInBlackAndWhite)
{
    TgbTitulo t = Titulo("104");
    const QImage boleto = t.ImagemBoleto();
    EXPECT_EQ(boleto.format(), QImage::Format_Mono);
    // An A4 page at 96 dpi: 210 mm / 25.4 x 96 is about 794 pixels, and 297 mm gives about 1123.
    EXPECT_EQ(boleto.size(), QSize(794, 1123));

    // Bank 104 too is drawn on the generic form, not on its own.
    TBoleto generico;
    PreencheBoleto(t, generico);
    TBoleto104 proprio;
    PreencheBoleto104(t, proprio);
    // Renders a form's first page just as the expected picture is, at 96 dpi and with each pixel
    // cut to black or white by threshold. Another resolution or dithering would break the
    // pixel-by-pixel comparison.
    const auto mono = [](TBoleto& f) {
        return tulva::platform::pageImage(f.QRBoleto.render(), 0, 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    };
    EXPECT_EQ(boleto, mono(generico));
    // Without this the equality above would prove little, since the two forms might look alike.
    EXPECT_NE(boleto, mono(proprio));

    // The compensation sheet's picture is the lower part of the boleto's, bars included.
    const QImage ficha = t.ImagemFichaCompensacao();
    ASSERT_FALSE(ficha.isNull());
    EXPECT_EQ(ficha.width(), boleto.width());
    EXPECT_LT(ficha.height(), boleto.height() - 367) << "it starts below the receipt";
    // With equal widths, the sheet must match the boleto's last rows exactly, starting at row 1123
    // minus the sheet's own height.
    EXPECT_EQ(ficha, boleto.copy(0, boleto.height() - ficha.height(), boleto.width(), ficha.height()));
    // Here the scan is an extra: without the tools it is left out and the picture checks above
    // still count.
    if (Ferramentas()) {
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("ficha.png"));
        ASSERT_TRUE(ficha.save(arquivo));
        EXPECT_EQ(Executa(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), arquivo}).trimmed(),
                  t.CodigoBarra().Codigo);
    }
}

TEST(SaidaBoleto, VisualizarOpensThePreviewWindowOnTheBoleto)
{
    // This test uses the application's own preview window, with ScriptedUi answering the dialogs.
    // The services installed here are removed again at the end.
    tulva::frame::InstalaServicosImpressao();
    tulva::test::ScriptedUi ui;
    TgbTitulo t = Titulo("341");
    t.SacadoAvalista = {};
    t.Cedente.EnderecoCedente = QStringLiteral("Rodovia BR 163, km 12 - Distrito Industrial - Rondonópolis/MT");
    QString titulo;
    int paginas = 0;
    // The handler runs while Visualizar has the window open, so it copies what is to be checked
    // into locals that outlive the window. The cast is to a reference: a dialog of another type
    // throws and fails the test.
    ui.onModal([&](QDialog& d) {
        auto& preview = dynamic_cast<tulva::frame::TF_Preview&>(d);
        titulo = preview.windowTitle();
        paginas = preview.E_Pagina->maximum();
        preview.resize(1000, 760);
        preview.CB_Zoom->setCurrentIndex(tulva::frame::TF_Preview::LarguraPagina);
        // TULVA_SCREENSHOT names a PNG to keep the window as the user sees it.
        if (const QString foto = qEnvironmentVariable("TULVA_SCREENSHOT"); !foto.isEmpty()) preview.grab().save(foto);
        // Ends the window as if it had been closed without printing.
        return int(QDialog::Rejected);
    });
    t.Visualizar();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(titulo, QStringLiteral(" Cobrança - 000123-1  Banco Itaú S.A. - Sacado: Mercado Central de Alimentos S.A."));
    EXPECT_EQ(paginas, 1);

    // Printing from the preview goes to the queue chosen in its printer dialog: one that does not
    // exist is reported, not passed over.
    ui.onModal([](QDialog& d) {
        // Two dialogs are nested here. The click opens the printer dialog while the preview is
        // still running, and the handler registered next answers it, so both must be in place, in
        // this order, before Visualizar is called.
        auto& preview = dynamic_cast<tulva::frame::TF_Preview&>(d);
        preview.B_Imprime->click();
        return preview.result();
    });
    ui.onModal([](QDialog& d) {
        auto& dialogo = dynamic_cast<tulva::frame::TF_Impressora&>(d);
        dialogo.CB_Impressora->addItem(QStringLiteral("fila-inexistente"), QStringLiteral("fila-inexistente"));
        // The invented queue is appended after any real printers, so it is picked as the last
        // entry, not by a fixed index.
        dialogo.CB_Impressora->setCurrentIndex(dialogo.CB_Impressora->count() - 1);
        return int(QDialog::Accepted);
    });
    try {
        // The error has to travel from the print button through the preview and out of Visualizar;
        // the line after it is reached only if nothing was thrown.
        t.Visualizar();
        ADD_FAILURE() << "printed on a queue that does not exist";
    } catch (const Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("A impressora fila-inexistente não foi encontrada."));
    }
    // One run from the first preview, plus the second preview and its printer dialog.
    EXPECT_EQ(ui.modalRuns(), 3);
    tulva::frame::RemoveServicosImpressao();
}

} // namespace
