// Tests of page reports.
#include "frame/TF_Relatorio_Default.h"
#include "platform/Error.h"
#include "platform/printing/Report.h"
#include "PrintingTestSupport.h"
#include "support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tulva::platform;
using tulva::frame::TF_Relatorio_Default;
using tulva::test::AnsweringPrintServices;

namespace {

// Brazilian form with two decimals: 1037.5 becomes "1.037,50". The listing prints with it and the
// test searches with it, so both sides change together.
QString money(const QVariant& v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2);
}

// 60 customers in four states, ordered by state as the listing's query orders them.
TableRowSource sixtyCustomers()
{
    // The counts add up to 60 and are written again in the listing test, which looks for them in
    // the group footers; change both together.
    const std::pair<const char*, int> states[] = {{"GO", 12}, {"MT", 18}, {"PR", 10}, {"SP", 20}};
    const char* cities[] = {"Goiânia", "Cuiabá", "Maringá", "São José do Rio Preto"};
    std::vector<QVariantList> rows;
    int n = 0;
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < states[s].second; ++i) {
            ++n;
            // Month and day stay within 1 to 12 and 1 to 28, so the date is valid for any n. Row 1
            // has 02/02/2024 and 1.037,50; row 60 has 05/01/2024 and 3.250,00. The number is
            // padded to two digits, so the name of row 1 is not found inside that of row 10.
            rows.push_back({n, QStringLiteral("Frigorífico Cliente %1").arg(n, 2, 10, QLatin1Char('0')),
                            QString::fromUtf8(cities[s]), QString::fromLatin1(states[s].first),
                            QDate(2024, 1 + n % 12, 1 + n % 28), 1000.0 + n * 37.5});
        }
    return TableRowSource({"CODIGO", "NOME", "CIDADE", "UF", "DATA_CADASTRO", "LIMITE"}, std::move(rows));
}

QImage sampleLogo()
{
    QImage logo(420, 150, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the background must be cleared before drawing.
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x8b, 0x1a, 0x1a));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 10, 130, 130), 24, 24);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(30, 40, 70, 70));
    p.setPen(QColor(0x33, 0x33, 0x33));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(50);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(150, 10, 270, 130), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Frigorífico"));
    return logo;
}

// The customer listing: the base report with column heads, a group per state with its count and
// limit, and a summary of the whole listing.
struct CustomerListing {
    // The report points at these rows and the bands' callbacks capture this, so a listing must not
    // be copied or moved. Declared before the report, the rows are destroyed after it.
    TableRowSource rows = sixtyCustomers();
    TF_Relatorio_Default report{QStringLiteral("Listagem de Clientes")};
    // Fed by the detail band and read by the group footer and the summary. The group pair is
    // cleared at each group header, but the total pair is zeroed only here, so one listing serves
    // one render.
    int groupCount = 0, totalCount = 0;
    double groupSum = 0, totalSum = 0;

    CustomerListing()
    {
        report.data = &rows;
        report.setLogotipo(sampleLogo());
        // Right-hand columns are placed back from this width, as in w - 25 for a column 25 wide,
        // so that they end at the right margin.
        const double w = report.contentWidth();
        ReportFont head;
        head.size = 9;
        head.bold = true;
        ReportFont body;
        body.size = 9;

        ReportBand& cols = report.band(BandKind::ColumnHeader);
        cols.height = 7;
        cols.label(0, 1, 15, 5, QStringLiteral("Código"), head, Qt::AlignRight | Qt::AlignVCenter);
        cols.label(18, 1, 70, 5, QStringLiteral("Nome"), head);
        cols.label(90, 1, 50, 5, QStringLiteral("Cidade"), head);
        cols.label(142, 1, 20, 5, QStringLiteral("Cadastro"), head);
        cols.label(w - 25, 1, 25, 5, QStringLiteral("Limite"), head, Qt::AlignRight | Qt::AlignVCenter);
        cols.line(0, 6.5, w, 0, 0.2);

        ReportGroup& uf = report.addGroup(QStringLiteral("UF"));
        uf.header.height = 7;
        uf.header.label(0, 1.5, 8, 5, QStringLiteral("UF:"), head);
        uf.header.field(8, 1.5, 20, 5, QStringLiteral("UF"), head);
        // Runs before the group's first row is counted, so each state starts from zero.
        uf.header.beforePrint = [this] {
            groupCount = 0;
            groupSum = 0;
            return true;
        };
        uf.footer.height = 8;
        uf.footer.line(w - 60, 0.5, 60, 0, 0.2);
        // The element's text goes before the field's value, giving "Clientes da UF GO".
        uf.footer.field(90, 1.5, 50, 5, QStringLiteral("UF"), head).text = QStringLiteral("Clientes da UF ");
        ReportElement& count = uf.footer.label(142, 1.5, 20, 5, {}, head);
        // The count is read when the footer prints, after the group's last row was added. A text
        // set here directly would keep the zero of construction time.
        count.compute = [this] { return QString::number(groupCount); };
        uf.footer.label(w - 35, 1.5, 35, 5, {}, head, Qt::AlignRight | Qt::AlignVCenter).compute = [this] {
            return money(groupSum);
        };

        ReportBand& detail = report.band(BandKind::Detail);
        detail.height = 5;
        detail.field(0, 0, 15, 5, QStringLiteral("CODIGO"), body, Qt::AlignRight | Qt::AlignVCenter);
        detail.field(18, 0, 70, 5, QStringLiteral("NOME"), body);
        detail.field(90, 0, 50, 5, QStringLiteral("CIDADE"), body);
        detail.field(142, 0, 20, 5, QStringLiteral("DATA_CADASTRO"), body);
        detail.field(w - 25, 0, 25, 5, QStringLiteral("LIMITE"), body, Qt::AlignRight | Qt::AlignVCenter).format = money;
        // Adds up once per row, with the source standing on the row being printed. GO ends with 12
        // customers and 12 × 1000 + 37.5 × 78 = 14.925,00.
        detail.beforePrint = [this] {
            const double v = rows.value(QStringLiteral("LIMITE")).toDouble();
            ++groupCount;
            ++totalCount;
            groupSum += v;
            totalSum += v;
            return true;
        };

        ReportBand& summary = report.band(BandKind::Summary);
        summary.height = 10;
        summary.line(0, 1, w, 0, 0.4);
        summary.label(90, 3, 50, 5, QStringLiteral("Total de clientes"), head);
        summary.label(142, 3, 20, 5, {}, head).compute = [this] { return QString::number(totalCount); };
        summary.label(w - 35, 3, 35, 5, {}, head, Qt::AlignRight | Qt::AlignVCenter).compute = [this] {
            return money(totalSum);
        };
    }
};

TEST(ReportTest, SixtyRowListingToPdfHoldsTitleFooterAndEveryRow)
{
    QTemporaryDir dir;
    CustomerListing listing;
    const QDateTime printed(QDate(2026, 12, 17), QTime(14, 30, 5));
    const RenderedReport pages = listing.report.render(printed);
    ASSERT_GE(pages.pageCount(), 2);
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));
    writePdf(pages, pdf, listing.report.title);
    // When the variable names a path, a copy of the PDF is left there, since the temporary
    // directory goes away with the test. QFile::copy does not overwrite, so an earlier copy is
    // removed first.
    if (const QString keep = qEnvironmentVariable("TULVA_SAMPLE_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(pdf, keep);
    }

    // A form feed separates the pages in the extracted text. One after the last page would leave
    // an empty piece at the end, which is dropped so that the pieces can be compared with the page
    // count.
    QStringList pdfPages = tulva::test::TextoDoPdf(pdf).split(u'\f');
    if (!pdfPages.isEmpty() && pdfPages.last().trimmed().isEmpty())
        pdfPages.removeLast();
    ASSERT_EQ(pdfPages.size(), pages.pageCount());

    static const QRegularExpression pageNumber(QStringLiteral("Página:\\s+(\\d+)"));
    int rowsSeen = 0;
    for (int i = 0; i < pdfPages.size(); ++i) {
        const QString& text = pdfPages[i];
        EXPECT_EQ(text.count(QStringLiteral("Listagem de Clientes")), 1) << "page " << i + 1;
        const auto m = pageNumber.match(text);
        ASSERT_TRUE(m.hasMatch()) << "page " << i + 1;
        EXPECT_EQ(m.captured(1).toInt(), i + 1);
        EXPECT_TRUE(text.contains(QStringLiteral("Emissão:"))) << "page " << i + 1;
        EXPECT_TRUE(text.contains(QStringLiteral("17/12/2026 14:30:05"))) << "page " << i + 1;
        EXPECT_TRUE(text.contains(QStringLiteral("Código"))) << "page " << i + 1;
        // The phrase comes only from the customers' names: the title and footers say "Clientes"
        // without the first word, and the logo's word is drawn as pixels.
        rowsSeen += int(text.count(QStringLiteral("Frigorífico Cliente")));
    }
    EXPECT_EQ(rowsSeen, 60);

    // Every row once, in order, on a line with its city and its limit.
    const QString all = pdfPages.join(u'\n');
    // The search resumes after the name last found, so a row out of order stops the test. Together
    // with the 60 occurrences counted above, this also rules out repeated rows.
    qsizetype from = 0;
    for (int n = 1; n <= 60; ++n) {
        const QString name = QStringLiteral("Frigorífico Cliente %1").arg(n, 2, 10, QLatin1Char('0'));
        const qsizetype at = all.indexOf(name, from);
        ASSERT_GE(at, 0) << name.toStdString() << " missing or out of order";
        const QString line = all.mid(at, all.indexOf(u'\n', at) - at);
        EXPECT_TRUE(line.contains(money(1000.0 + n * 37.5))) << line.toStdString();
        EXPECT_TRUE(line.contains(QDate(2024, 1 + n % 12, 1 + n % 28).toString(QStringLiteral("dd/MM/yyyy"))))
            << line.toStdString();
        from = at + name.size();
    }

    // Each state's footer counts its own rows and names its own state, not the next one's.
    for (const auto& [uf, n] : {std::pair{"GO", 12}, {"MT", 18}, {"PR", 10}, {"SP", 20}}) {
        // The space required after the count ends the number, so an expected 12 does not accept
        // 120.
        const QRegularExpression footer(QStringLiteral("Clientes da UF %1\\s+%2\\s").arg(QLatin1String(uf)).arg(n));
        EXPECT_TRUE(footer.match(all).hasMatch()) << uf;
    }
    // 1830 is the sum of 1 to 60, so the total is 60.000 + 68.625 = 128.625,00. The amount is
    // escaped because its thousands dot would otherwise match any character.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Total de clientes\\s+60\\s+%1").arg(QRegularExpression::escape(money(60 * 1000.0 + 37.5 * 1830))))
                    .match(all).hasMatch());
}

// A small page where every band's place can be followed.
struct BandTrace {
    // Holds N from 0 to count - 1; a count of 0 leaves the column without rows. The report points
    // at this member, so a trace must not be copied or moved.
    TableRowSource rows;
    Report report;

    explicit BandTrace(int count)
        : rows({"N"}, [count] {
              std::vector<QVariantList> r;
              for (int i = 0; i < count; ++i)
                  r.push_back({i});
              return r;
          }())
    {
        report.data = &rows;
        report.paperMm = {100, 70};
        report.marginTop = report.marginBottom = report.marginLeft = report.marginRight = 5;
        // Gives a band one element as tall as itself, whose letter marks the band in pageTexts.
        // With a field, the letter goes before the value: the detail of N = 3 prints "D3".
        auto band = [&](ReportBand& b, double h, const QString& text, const QString& field = {}) {
            b.height = h;
            ReportElement& e = field.isEmpty() ? b.label(0, 0, 50, h, text) : b.field(0, 0, 50, h, field);
            e.text = text;
        };
        band(report.band(BandKind::Title), 5, "T");
        band(report.band(BandKind::PageHeader), 5, "H");
        // The first page is headed by T and C, later ones by H and C. Either pair takes 10 mm, so
        // each page leaves the same 45 mm above its footer.
        report.band(BandKind::PageHeader).printOnFirstPage = false;
        band(report.band(BandKind::ColumnHeader), 5, "C");
        band(report.band(BandKind::Detail), 8, "D", "N");
        band(report.band(BandKind::Summary), 5, "S");
        band(report.band(BandKind::PageFooter), 5, "P");
        report.band(BandKind::PageFooter).elements[0].system = SystemValue::PaginaDeTotal;
        // Integer division groups N 0 to 2, 3 to 5, and so on. The header prints N of the group's
        // first row and the footer that of its last, as in G3 and F5.
        ReportGroup& g = report.addGroup([](const RowSource& r) { return r.value("N").toInt() / 3; });
        band(g.header, 5, "G", "N");
        band(g.footer, 5, "F", "N");
    }
};

// Page 1 takes G0 to F2 in 34 mm, then G3 up to 39. D3 would reach 47 of the 45 mm available, so
// it opens page 2, where the bands from D3 to D6 fill 42 mm. F6 and S go to page 3. A group that
// runs over a page break does not print its header again.
TEST(ReportTest, BandsKeepTheirOrderAndPlacesAcrossPages)
{
    BandTrace t(7);
    const RenderedReport r = t.report.render();
    // 60 mm of body per page minus the footer: 55 mm; headers take 10 (first page) or 10 mm.
    QStringList body;
    for (int p = 0; p < r.pageCount(); ++p) {
        QStringList texts = r.pageTexts(p);
        const QString pageFooter = QStringLiteral("PPágina %1 de %2").arg(p + 1).arg(r.pageCount());
        ASSERT_EQ(texts.last(), pageFooter);
        EXPECT_EQ(texts.mid(0, 2), p == 0 ? QStringList({"T", "C"}) : QStringList({"H", "C"})) << "page " << p + 1;
        // Drops the two headings and the page footer, so the pages join into one sequence of
        // bands.
        body += texts.mid(2, texts.size() - 3);
        // The footer sits at the bottom of the sheet whatever the body holds.
        EXPECT_DOUBLE_EQ(r.pages[p].back().rect.top(), 70 - 5 - 5);
    }
    EXPECT_EQ(body, (QStringList{"G0", "D0", "D1", "D2", "F2", "G3", "D3", "D4", "D5", "F5", "G6", "D6", "F6", "S"}));
    EXPECT_EQ(r.pageCount(), 3);

    // A group that starts a page: every group heads its own page.
    BandTrace paged(7);
    // No blank page comes before the first group: three groups give three pages. Index 2 is the
    // first text after the two headings.
    paged.report.groups()[0]->newPage = true;
    const RenderedReport q = paged.report.render();
    ASSERT_EQ(q.pageCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(q.pageTexts(p).at(2), QStringLiteral("G%1").arg(p * 3));
}

TEST(ReportTest, AGroupKeptTogetherStartsAPageWhereItDoesNotFit)
{
    // Groups of three rows take 34 mm; a page's body holds 45 mm.
    const auto corpo = [](const RenderedReport& r, int p) {
        QStringList texts = r.pageTexts(p);
        return texts.mid(2, texts.size() - 3);
    };
    BandTrace t(7);
    // The group of G3 would end at 34 + 34 = 68 mm, past 45, so it moves whole to page 2. That of
    // G6 needs 18 mm and would end at 52, so it moves to page 3.
    t.report.groups()[0]->keepTogether = true;
    const RenderedReport r = t.report.render();
    ASSERT_EQ(r.pageCount(), 3);
    EXPECT_EQ(corpo(r, 0), (QStringList{"G0", "D0", "D1", "D2", "F2"}));
    EXPECT_EQ(corpo(r, 1), (QStringList{"G3", "D3", "D4", "D5", "F5"}));
    EXPECT_EQ(corpo(r, 2), (QStringList{"G6", "D6", "F6", "S"}));

    // A group taller than a page runs on from where it is, as without the option.
    BandTrace longo(12);
    // Row 0 is a group of its own and rows 1 to 11 are the other: 5 + 11 × 8 + 5 = 98 mm, more
    // than a page holds. The first group ends at 18 mm, and G1 follows right there.
    longo.report.groups()[0]->key = [](const RowSource& rows) { return rows.value("N").toInt() == 0 ? 0 : 1; };
    longo.report.groups()[0]->keepTogether = true;
    const RenderedReport q = longo.report.render();
    const QStringList primeira = corpo(q, 0);
    EXPECT_EQ(primeira.mid(0, 4), (QStringList{"G0", "D0", "F0", "G1"})) << primeira.join(' ').toStdString();

    // Off by default: the second group begins on the first page.
    BandTrace solto(7);
    EXPECT_TRUE(corpo(solto.report.render(), 0).contains("G3"));
}

TEST(ReportTest, MemoGrowsItsBandToShowEveryLine)
{
    QStringList words;
    for (int i = 0; i < 40; ++i)
        words << QStringLiteral("palavra%1").arg(i);
    // The long text comes first, to show that its band grows and that the growth does not carry
    // over to the next row.
    TableRowSource rows({"OBS"}, {{words.join(u' ')}, {QStringLiteral("curta")}});
    Report report;
    report.data = &rows;
    ReportBand& detail = report.band(BandKind::Detail);
    detail.height = 5;
    ReportElement& memo = detail.field(0, 0, 60, 5, QStringLiteral("OBS"));
    memo.wordWrap = true;
    memo.stretch = true;
    const RenderedReport r = report.render();
    const auto& page = r.pages.at(0);
    // One element per row. A 10-point size is 3.53 mm, so ten lines pass 35 mm even without
    // spacing between them.
    ASSERT_EQ(page.size(), 2u);
    // 40 words of about 16 mm in 60 mm: ten or more lines of a 10-point font.
    EXPECT_GT(page[0].rect.height(), 35);
    EXPECT_DOUBLE_EQ(page[1].rect.top(), page[0].rect.bottom());
    EXPECT_DOUBLE_EQ(page[1].rect.height(), 5);   // a short text keeps the band's height
}

TEST(ReportTest, EmptyDataPrintsHeadersOrNothingAsTheReportSays)
{
    QTemporaryDir dir;
    // Without rows, the group's header and footer and the detail are left out, while the other
    // bands still make a page.
    BandTrace t(0);
    RenderedReport r = t.report.render();
    ASSERT_EQ(r.pageCount(), 1);
    EXPECT_EQ(r.pageTexts(0), (QStringList{"T", "C", "S", "PPágina 1 de 1"}));

    t.report.printIfEmpty = false;
    EXPECT_EQ(t.report.render().pageCount(), 0);
    EXPECT_FALSE(t.report.exportPdf(dir.filePath("vazio.pdf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("vazio.pdf")));
}

TEST(ReportTest, LogoIsReadOnceAndAFailureLeavesItEmpty)
{
    TF_Relatorio_Default report(QStringLiteral("Logo"));
    int reads = 0;
    // Two renders share one call of the loader; the image stays in QRImage1.
    report.setCarregaLogotipo([&] {
        ++reads;
        return sampleLogo();
    });
    report.render();
    report.render();
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(report.QRImage1.image.isNull());

    TF_Relatorio_Default failing(QStringLiteral("Sem logo"));
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void. The Error does not leave render(), and the page keeps its title.
    failing.setCarregaLogotipo([]() -> QImage { throw Error(QStringLiteral("empresa sem logotipo")); });
    RenderedReport r;
    EXPECT_NO_THROW(r = failing.render());
    EXPECT_TRUE(failing.QRImage1.image.isNull());
    EXPECT_TRUE(r.pageTexts(0).contains(QStringLiteral("Sem logo")));
}

TEST(ReportTest, DefinitionFaultsAreClearErrors)
{
    {
        BandTrace t(2);
        // Stands outside the try because the fault is expected from render(), not from defining
        // the field.
        t.report.band(BandKind::Detail).field(60, 0, 20, 5, QStringLiteral("NAO_EXISTE"));
        try {
            t.report.render();
            FAIL() << "an unknown field was printed";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("NAO_EXISTE")));
        }
    }
    {
        BandTrace t(2);
        // Taller than the whole 70 mm sheet, so the band fits on no page, however empty.
        t.report.band(BandKind::Detail).height = 80;
        EXPECT_THROW(t.report.render(), Error);   // would otherwise break pages forever
    }
    {
        BandTrace t(2);
        EXPECT_THROW(printPages(t.report.render(), {QStringLiteral("impressora-que-nao-existe"), 1, false}, "x"), Error);
        EXPECT_THROW(t.report.preview(), Error);   // no preview window installed
    }
}

TEST(ReportTest, PreviewAndPrinterDialogFollowTheUser)
{
    AnsweringPrintServices ui;
    BandTrace t(7);
    t.report.title = QStringLiteral("Rastreio");
    t.report.preview();
    // The single entry shows that the preview opened once, with the three pages that seven rows
    // fill.
    EXPECT_EQ(ui.previewPages, std::vector<int>{3});
    EXPECT_EQ(ui.previewCanPrint, std::vector<bool>{true});
    EXPECT_EQ(ui.previewCaption, QStringLiteral("Rastreio"));

    ui.acceptDialog = false;
    EXPECT_FALSE(t.report.print());
    EXPECT_EQ(ui.dialogs, 1);

    // Printing from the preview goes to the printer chosen there.
    ui.previewAnswer = PrinterChoice{QStringLiteral("impressora-que-nao-existe"), 1, false};
    // This printer does not exist, so the Error shows that the choice made in the preview was
    // used.
    EXPECT_THROW(t.report.preview(), Error);
}

} // namespace

TEST(ReportTest, KeepPagesTakesTheChosenRangeOfTheReport)
{
    struct Caso {
        int de, ate;
        std::vector<int> paginas;   // the pages kept, from 1
    };
    // First page, last page, pages kept. A zero leaves its end open, a last page beyond the report
    // stops at its end, and a negative first page counts as the beginning. A first page beyond the
    // report or after the last one keeps nothing.
    const std::vector<Caso> casos{
        {0, 0, {1, 2, 3}}, {2, 0, {2, 3}}, {0, 2, {1, 2}}, {2, 2, {2}}, {1, 9, {1, 2, 3}},
        {4, 0, {}}, {3, 2, {}}, {-1, 1, {1}},
    };
    for (const Caso& c : casos) {
        RenderedReport r;
        // Each page carries its own number as text, so the ones that remain can be told apart.
        for (int p = 1; p <= 3; ++p) {
            PlacedElement e;
            e.element.kind = ElementKind::Text;
            e.element.text = QString::number(p);
            r.pages.push_back({e});
        }
        r.keepPages(c.de, c.ate);
        std::vector<int> ficou;
        for (int p = 0; p < r.pageCount(); ++p) ficou.push_back(r.pageTexts(p).value(0).toInt());
        EXPECT_EQ(ficou, c.paginas) << c.de << ".." << c.ate;
    }
}

TEST(ReportTest, PrintingSendsOnlyThePagesChosen)
{
    std::vector<int> impressas;
    struct Guarda : AnsweringPrintServices {
        std::vector<int>* paginas;
        // Notes how many pages were handed over instead of printing them, so the test needs no
        // printer.
        void print(const PageSource& p, const PrinterChoice&, const QString&) override { paginas->push_back(p.pageCount()); }
    } guarda;
    // The pointer has no initial value and must be set before the first print.
    guarda.paginas = &impressas;
    BandTrace t(7);   // three pages
    PrinterChoice escolha;
    escolha.fromPage = 2;
    EXPECT_TRUE(t.report.print(escolha));
    escolha.fromPage = 9;   // no page in the range: nothing sent
    EXPECT_FALSE(t.report.print(escolha));
    // The report's own dialog does not ask the pages: every page goes.
    guarda.dialogAnswer.fromPage = 2;
    EXPECT_TRUE(t.report.print());
    // Pages 2 and 3 make the first entry, the range from 9 adds none, and the whole report gives
    // the 3.
    EXPECT_EQ(impressas, (std::vector<int>{2, 3}));
}
