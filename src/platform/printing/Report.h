#pragma once

#include "platform/printing/PageSource.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/RowSource.h"

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tulva::platform {

// A page report defined in code: bands of elements placed in millimetres, walked over a
// RowSource, laid out into pages and drawn with QPainter to the preview, a printer or PDF.

struct ReportFont {
    QString family = QStringLiteral("Arial");
    double size = 10;   // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Values the report knows when it prints: the moment it was run and the page.
enum class SystemValue { Data, Hora, DataHora, Pagina, TotalPaginas, PaginaDeTotal };

enum class ElementKind { Text, Image, Line, Rectangle, Ellipse };

struct ReportElement {
    QString name;
    ElementKind kind = ElementKind::Text;
    // Millimetres: left from the left margin, top from the top of the band.
    QRectF rect;
    bool visible = true;

    // Text: the label's text, or the text before a field or system value.
    QString text;
    QString field;                                    // data field of the current row
    std::function<QString(const QVariant&)> format;   // display of the field (default: displayText)
    std::function<QString()> compute;                 // text computed when the band prints
    std::optional<SystemValue> system;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap = false;
    // With wordWrap: the element grows to show every line, and its band with it (a memo).
    bool stretch = false;

    QImage image;
    bool keepAspect = false;   // false: stretched into the rectangle
    // A picture of vertical bars (every row the same, dark columns on light): drawn as one filled
    // rectangle a bar, so a PDF or a printer gets exact edges at any scale instead of a resampled
    // or compressed picture. A picture that is not of bars is drawn as a picture.
    bool bars = false;

    double penWidth = 0.25;    // lines and shape borders, millimetres
    bool filled = false;       // shapes: filled in black
};

enum class BandKind { Title, PageHeader, ColumnHeader, Detail, Summary, PageFooter, GroupHeader, GroupFooter };

struct ReportBand {
    BandKind kind = BandKind::Detail;
    double height = 0;   // millimetres; a band of height 0 with no elements is not printed
    bool enabled = true;
    // Page header and footer: whether they also appear on the first and on the last page.
    bool printOnFirstPage = true;
    bool printOnLastPage = true;
    std::deque<ReportElement> elements;   // a deque: references to elements stay valid as more are added
    // Called each time the band is about to print; false skips it this time.
    std::function<bool()> beforePrint;

    ReportElement& add(ReportElement e);
    ReportElement& label(double left, double top, double width, double height, const QString& text,
                         ReportFont font = {}, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    ReportElement& field(double left, double top, double width, double height, const QString& field,
                         ReportFont font = {}, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    ReportElement& system(double left, double top, double width, double height, SystemValue value,
                          ReportFont font = {}, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    ReportElement& image(double left, double top, double width, double height, const QImage& image = {});
    // A line from (left, top) to (left + width, top + height): width 0 is vertical, height 0 horizontal.
    ReportElement& line(double left, double top, double width, double height, double penWidth = 0.25);
    ReportElement& rectangle(double left, double top, double width, double height, double penWidth = 0.25);
    ReportElement& ellipse(double left, double top, double width, double height, double penWidth = 0.25);

    // The element of that name; throws platform::Error when there is none.
    ReportElement& element(const QString& name);
};

// A group: header before its first row, footer after its last, a new group when the key changes.
struct ReportGroup {
    ReportGroup() { header.kind = BandKind::GroupHeader; footer.kind = BandKind::GroupFooter; }
    std::function<QVariant(const RowSource&)> key;
    bool newPage = false;   // each group starts a page
    // The group (header, rows, footer) stays on one page: one that does not fit in the rest of
    // the page starts a new one, unless it is taller than a page, which then runs on as usual.
    bool keepTogether = false;
    ReportBand header;
    ReportBand footer;
};

// A picture read the first time a report renders and kept for the report's life (a company's
// logo): the read runs once; a read that throws, or none given, leaves the element without a
// picture, as a report is still useful without it.
class ImageOnce {
public:
    explicit ImageOnce(std::function<QImage()> read = {}) : read_(std::move(read)) {}
    void placeIn(ReportElement& element);

private:
    std::function<QImage()> read_;
    bool done_ = false;
};

// Width in millimetres of a one-line text in a report font, as the report draws it.
double textWidthMm(const ReportFont& font, const QString& text);

// Text of a value as a report shows it without a mask: dates dd/mm/yyyy, numbers with a
// decimal comma and no grouping, texts as they are.
QString displayText(const QVariant& value);

// One element placed on a page, in millimetres from the sheet's corner.
struct PlacedElement {
    ReportElement element;   // texts already resolved, except page-dependent system values
    QRectF rect;
};

// A report laid out: pages ready to draw, with the page number and count known on every page.
class RenderedReport : public PageSource {
public:
    QString title;
    QSizeF sheetMm;
    QDateTime printedAt;
    std::vector<std::vector<PlacedElement>> pages;

    int pageCount() const override { return static_cast<int>(pages.size()); }
    QSizeF pageSizeMm(int) const override { return sheetMm; }
    void paintPage(int page, QPainter& painter, const QRectF& target) const override;
    // All texts of a page as drawn, in placing order (for tests and searches).
    QStringList pageTexts(int page) const;
    // Keeps pages fromPage to toPage (from 1; 0: from the first, up to the last), none when the
    // range holds no page of the report.
    void keepPages(int fromPage, int toPage);
};

class Report {
public:
    Report();
    virtual ~Report() = default;

    QString title;                     // the document's title (print queue, PDF, preview caption)
    QSizeF paperMm{210, 297};          // A4 unless the report gives its size
    bool landscape = false;
    double marginTop = 10, marginBottom = 10, marginLeft = 10, marginRight = 10;
    RowSource* data = nullptr;         // not owned; without data the detail band prints once
    bool printIfEmpty = true;          // false: no rows, no pages
    std::function<void()> beforePrint; // runs once at the start of every rendering

    ReportBand& band(BandKind kind);   // title, page/column header, detail, summary, page footer
    ReportGroup& addGroup(std::function<QVariant(const RowSource&)> key);
    ReportGroup& addGroup(const QString& field);
    std::vector<std::unique_ptr<ReportGroup>>& groups() { return groups_; }

    // Width between the margins, in millimetres.
    double contentWidth() const;
    QSizeF sheetMm() const;

    // Lays the report out; `now` is the moment printed as date and time.
    RenderedReport render(const QDateTime& now = QDateTime::currentDateTime());

    // Writes the report as PDF; false (and no file) when there is nothing to print.
    bool exportPdf(const QString& path);
    // Prints on `choice` (or asks for it with the printer dialog); false when there is nothing
    // to print or the dialog was cancelled.
    bool print(std::optional<PrinterChoice> choice = std::nullopt);
    // Shows the report in the preview window; printing from there goes to the printer chosen in it.
    void preview();

protected:
    // Runs at the start of every rendering, before beforePrint: base reports prepare here what
    // the reports derived from them must not be able to switch off by replacing beforePrint.
    virtual void prepare() {}

private:
    std::array<ReportBand, 6> bands_;
    std::vector<std::unique_ptr<ReportGroup>> groups_;
};

// What Report's exportPdf, print and preview do, for pages laid out elsewhere (the pages of
// several reports one after the other), under the pages' own title. print asks for the printer
// (when no choice is given) before `render` runs, and keeps the chosen page range.
bool exportPdf(const RenderedReport& pages, const QString& path);
bool print(const std::function<RenderedReport()>& render, std::optional<PrinterChoice> choice = std::nullopt);
void preview(const RenderedReport& pages);

// Output of any pages: PDF file, or a printer of the print system.
void writePdf(const PageSource& pages, const QString& path, const QString& title);
// Through the installed print services when there are any, else straight to the print system.
void printPages(const PageSource& pages, const PrinterChoice& choice, const QString& title);
// The print system itself: the chosen queue, or the default one.
void printOnSystem(const PageSource& pages, const PrinterChoice& choice, const QString& title);
QStringList availablePrinters();

} // namespace tulva::platform
