// A page report defined in code: bands of elements laid out into pages.
#include "platform/printing/Report.h"

#include "platform/Error.h"
#include "platform/Settings.h"
#include "platform/printing/RawPrint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <map>

namespace tulva::platform {

namespace {

// Position of a report-level band in Report::bands_. Group headers and footers live in their
// ReportGroup, so asking for one here is an error.
int bandIndex(BandKind kind)
{
    switch (kind) {
    case BandKind::Title: return 0;
    case BandKind::PageHeader: return 1;
    case BandKind::ColumnHeader: return 2;
    case BandKind::Detail: return 3;
    case BandKind::Summary: return 4;
    case BandKind::PageFooter: return 5;
    default: break;
    }
    throw Error(QStringLiteral("Bandas de grupo pertencem ao grupo do relatório."));
}

// Called at two moments: the layout resolves dates and times with page numbers 0, and painting
// resolves page numbers once the page count is known.
QString systemText(SystemValue value, const QDateTime& at, int page, int pages)
{
    switch (value) {
    case SystemValue::Data: return at.toString(QStringLiteral("dd/MM/yyyy"));
    case SystemValue::Hora: return at.toString(QStringLiteral("HH:mm:ss"));
    case SystemValue::DataHora: return at.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case SystemValue::Pagina: return QString::number(page);
    case SystemValue::TotalPaginas: return QString::number(pages);
    case SystemValue::PaginaDeTotal: return QStringLiteral("Página %1 de %2").arg(page).arg(pages);
    }
    return {};
}

// True for the page number and the totals, which can't be resolved during layout because later
// pages don't exist yet. Such elements keep their `system` value until paintPage.
bool dependsOnPage(const ReportElement& e)
{
    return e.system && *e.system != SystemValue::Data && *e.system != SystemValue::Hora
           && *e.system != SystemValue::DataHora;
}

QFont qfont(const ReportFont& f, double unitsPerMm);

// Height in millimetres that a word-wrapped text needs in its element's width, measured at
// a fine scale so that the answer holds for the printer and the preview alike.
double textHeightMm(const ReportElement& e)
{
    // At 20 units a millimetre a 10 pt font is 71 pixels high (10 * 25.4 / 72 * 20 = 70.6,
    // rounded). The 1e7 height leaves the text unbounded downwards, and 0.2 mm is added to the
    // result: 84 units need 4.4 mm.
    constexpr double unitsPerMm = 20;
    const QFontMetricsF fm(qfont(e.font, unitsPerMm));
    const QRectF r = fm.boundingRect(QRectF(0, 0, e.rect.width() * unitsPerMm, 1e7),
                                     int(e.alignment) | Qt::TextWordWrap, e.text);
    return r.height() / unitsPerMm + 0.2;
}

// A band as it prints at one moment: its visible elements with their texts resolved.
struct BandInstance {
    // Zero height with no elements is how a suppressed band is represented; place() skips it.
    double height = 0;
    std::vector<ReportElement> elements;
};

// Lays out one report in a single pass over its rows. instance() freezes a band with the current
// row's values, body() either places it or holds it for a kept group, and place() breaks the page
// when needed. Lengths are millimetres from the top of the sheet. run() appends to the given
// RenderedReport, and startPage() takes the first page to be the one that makes its list one long,
// so the list must start empty.
class Layout {
public:
    Layout(Report& report, RenderedReport& out) : report_(report), out_(out) {}

    void run()
    {
        const ReportBand& footer = report_.band(BandKind::PageFooter);
        footerHeight_ = footer.enabled ? footer.height : 0;
        // The footer's declared height is reserved on every page: a 297 mm sheet with a 10 mm
        // margin and an 8 mm footer leaves the body down to 279. The last page keeps the space
        // even when its footer isn't printed.
        bottom_ = out_.sheetMm.height() - report_.marginBottom - footerHeight_;
        if (bottom_ - report_.marginTop <= 0)
            throw Error(QStringLiteral("O relatório \"%1\" não cabe na página: margens e rodapé ocupam a folha toda.")
                            .arg(report_.title));

        RowSource* data = report_.data;
        // Must come before startPage(), whose header and title bands may show fields of the first
        // row.
        if (data)
            data->first();
        // A report without a row source doesn't count as empty: it prints its detail band once.
        // Returning below leaves no pages at all, which print and exportPdf report as false.
        const bool empty = data && data->eof();
        if (empty && !report_.printIfEmpty)
            return;

        startPage();
        auto& groups = report_.groups();
        std::vector<QVariant> keys(groups.size());
        // Group footers print after the cursor has left the group: the fields they show are
        // kept from the group's last row, so a footer never shows the next group's values.
        QStringList footerFields;
        // Gathered once, before the first row, so a footer's field names must be settled by then:
        // instance() looks them up with at(), which throws for a name not in the snapshot.
        for (const auto& g : groups)
            for (const ReportElement& e : g->footer.elements)
                if (!e.field.isEmpty())
                    footerFields << e.field;
        Snapshot lastRow;

        if (data) {
            bool firstRow = true;
            while (!data->eof()) {
                // Index of the outermost group whose key changed; groups.size() means none did.
                // With groups client and order, going from (A, 1) to (B, 1) gives 0, so the order
                // group closes and reopens too although its own key is equal.
                std::size_t changed = groups.size();
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    const QVariant k = groups[g]->key(*data);
                    // The firstRow test is needed because keys start as invalid QVariants, and a
                    // first key could equal one.
                    if (firstRow || k != keys[g])
                        changed = std::min(changed, g);
                    keys[g] = k;
                }
                if (!firstRow)
                    for (std::size_t g = groups.size(); g-- > changed;)
                        groupFooter(g, instance(groups[g]->footer, &lastRow));
                for (std::size_t g = changed; g < groups.size(); ++g) {
                    // Without the bodyOnPage_ test a group opening on a fresh page would leave a
                    // page with headers alone.
                    if (!keeping() && groups[g]->newPage && bodyOnPage_)
                        breakPage();
                    // The outermost keepTogether group takes charge; those nested in it are simply
                    // part of what it holds.
                    if (!keeping() && groups[g]->keepTogether)
                        kept_ = g;
                    // While bands are held no page can be broken, so a nested group's newPage is
                    // recorded with its header and applied on release. The group that began the
                    // holding is excluded, its own page break having been decided above.
                    body(instance(groups[g]->header), keeping() && kept_ != g && groups[g]->newPage);
                }
                body(instance(report_.band(BandKind::Detail)));
                // Taken after the detail and before next(), with lower-case names to match the
                // lookup in instance().
                lastRow.clear();
                for (const QString& f : footerFields)
                    lastRow[f.toLower()] = data->value(f);
                firstRow = false;
                data->next();
            }
            // Closes the groups still open at the end of the data. With no rows none was opened,
            // so no footer is printed.
            if (!firstRow)
                for (std::size_t g = groups.size(); g-- > 0;)
                    groupFooter(g, instance(groups[g]->footer, &lastRow));
        } else {
            place(instance(report_.band(BandKind::Detail)));
        }
        // Can go straight to place(): the loops above have closed every group, so nothing is being
        // held.
        place(instance(report_.band(BandKind::Summary)));
        finishPage(true);
    }

private:
    using Snapshot = std::map<QString, QVariant>;

    // Runs beforePrint ahead of copying the elements, so the callback can still change their text
    // or visibility for this printing. A disabled band doesn't call it, and a false result
    // suppresses this instance alone. `row` replaces the row source for field values.
    BandInstance instance(ReportBand& band, const Snapshot* row = nullptr)
    {
        BandInstance b;
        if (!band.enabled || (band.beforePrint && !band.beforePrint()))
            return b;
        b.height = band.height;
        for (const ReportElement& e : band.elements) {
            if (!e.visible)
                continue;
            ReportElement r = e;
            // Page-dependent texts are copied as they are and completed in paintPage; they take no
            // part in stretching.
            if (e.kind == ElementKind::Text && !dependsOnPage(e)) {
                // The fixed text is a prefix: "Total: " with the value 12.5 gives "Total: 12,5".
                // One source is appended at most, compute before field before system value.
                QString text = e.text;
                if (e.compute)
                    text += e.compute();
                else if (!e.field.isEmpty()) {
                    const QVariant v = row      ? row->at(e.field.toLower())
                                       : report_.data ? report_.data->value(e.field)
                                                      : QVariant();
                    text += e.format ? e.format(v) : displayText(v);
                } else if (e.system)
                    text += systemText(*e.system, out_.printedAt, 0, 0);
                r.text = text;
                if (e.wordWrap && e.stretch) {
                    // Growth only. An element at top 2 that needs 9 mm makes an 8 mm band 11 mm
                    // high; the band's other elements stay where they are.
                    const double needed = textHeightMm(r);
                    if (needed > r.rect.height())
                        r.rect.setHeight(needed);
                    b.height = std::max(b.height, r.rect.bottom());
                }
                // The copy now holds finished text. Leaving `system` set would make paintPage
                // append the date a second time, and the callbacks must not be needed once the
                // rows have moved on.
                r.field.clear();
                r.format = nullptr;
                r.compute = nullptr;
                r.system.reset();
            }
            b.elements.push_back(std::move(r));
        }
        return b;
    }

    // A group kept together: its bands wait in `pending_` until its footer, then go on the rest
    // of the page when they fit there, else on a new page when they fit on one.
    static constexpr std::size_t kNone = std::size_t(-1);
    bool keeping() const { return kept_ != kNone; }

    // A band of the body; `breakBefore`: a group inside a kept one that starts a page.
    void body(BandInstance b, bool breakBefore = false)
    {
        if (keeping()) {
            // Held as an already resolved instance, so it still shows its own row when it is
            // placed many rows later.
            pending_.push_back({std::move(b), breakBefore});
            return;
        }
        place(b);
    }

    // Footers of groups nested in the kept one merely join the queue. The kept group's own footer
    // completes the set and releases it.
    void groupFooter(std::size_t g, BandInstance footer)
    {
        body(std::move(footer));
        if (kept_ != g)
            return;
        kept_ = kNone;
        std::vector<Pending> bands = std::move(pending_);
        pending_.clear();
        double height = 0;
        bool breaks = false;
        for (const Pending& p : bands) {
            height += p.band.height;
            breaks = breaks || p.breakBefore;
        }
        // Moves the whole group when it overflows here but fits a fresh page. With the limit at
        // 279, y_ at 250 and a fresh top of 30, a 50 mm group moves, while a 260 mm one exceeds
        // the 249 available and flows on from here. A group with page starts inside can't stay on
        // one page anyway. The 1e-6 absorbs rounding in the summed heights.
        if (!breaks && bodyOnPage_ && y_ + height > bottom_ + 1e-6 && height <= bottom_ - freshPageTop() + 1e-6)
            breakPage();
        for (const Pending& p : bands) {
            if (p.breakBefore && bodyOnPage_)
                breakPage();
            place(p.band);
        }
    }

    // Where the body of a page after the first starts.
    double freshPageTop()
    {
        // Uses declared heights and doesn't run the headers' beforePrint, so it is an estimate
        // when a header stretches or is suppressed; place() still checks the real position. The
        // title is left out because it prints on the first page alone.
        double top = report_.marginTop;
        for (BandKind k : {BandKind::PageHeader, BandKind::ColumnHeader}) {
            const ReportBand& b = report_.band(k);
            if (b.enabled)
                top += b.height;
        }
        return top;
    }

    void put(const BandInstance& b, double top)
    {
        // Turns band coordinates into sheet coordinates without checking the fit or moving y_;
        // that is left to the callers, as the page footer is put at a fixed place.
        auto& page = out_.pages.back();
        for (const ReportElement& e : b.elements) {
            QRectF r = e.rect.translated(report_.marginLeft, top);
            page.push_back({e, r});
        }
    }

    // Bands aren't split. One that overflows goes to a new page if the body has begun; if it still
    // doesn't fit, no page could hold it and an error is raised. The band was resolved before the
    // break, and the new page's headers are resolved during it.
    void place(const BandInstance& b)
    {
        if (b.height <= 0 && b.elements.empty())
            return;
        if (y_ + b.height > bottom_ + 1e-6 && bodyOnPage_)
            breakPage();
        if (y_ + b.height > bottom_ + 1e-6)
            throw Error(QStringLiteral("Uma banda do relatório \"%1\" é mais alta que a página.").arg(report_.title));
        put(b, y_);
        y_ += b.height;
        bodyOnPage_ = true;
    }

    void startPage()
    {
        out_.pages.emplace_back();
        y_ = report_.marginTop;
        // The first page runs page header, title, column header. printOnFirstPage can drop the
        // page header there, and later pages have no title.
        const bool first = out_.pages.size() == 1;
        ReportBand& header = report_.band(BandKind::PageHeader);
        if (!first || header.printOnFirstPage)
            putHeader(instance(header));
        if (first)
            putHeader(instance(report_.band(BandKind::Title)));
        putHeader(instance(report_.band(BandKind::ColumnHeader)));
        // Set after the headers, which don't count as body: the page may not be broken again until
        // a body band is placed.
        bodyOnPage_ = false;
    }

    void putHeader(const BandInstance& b)
    {
        // Raises instead of breaking the page: breakPage() calls startPage(), which would put the
        // same headers again without end.
        if (y_ + b.height > bottom_ + 1e-6)
            throw Error(QStringLiteral("O cabeçalho do relatório \"%1\" não cabe na página.").arg(report_.title));
        put(b, y_);
        y_ += b.height;
    }

    void finishPage(bool last)
    {
        ReportBand& footer = report_.band(BandKind::PageFooter);
        // Resolved when the page closes, so its fields show the row the cursor is on by then,
        // which can be the one opening the next page.
        if (!last || footer.printOnLastPage)
            put(instance(footer), out_.sheetMm.height() - report_.marginBottom - footerHeight_);
    }

    void breakPage()
    {
        finishPage(false);
        startPage();
    }

    Report& report_;
    RenderedReport& out_;
    // Top of the next band; bottom_ is the line the body may not cross.
    double y_ = 0;
    double bottom_ = 0;
    double footerHeight_ = 0;
    bool bodyOnPage_ = false;
    struct Pending {
        BandInstance band;
        bool breakBefore = false;
    };
    // Index of the group being held, or kNone; pending_ receives bands only while this is set.
    std::size_t kept_ = kNone;
    std::vector<Pending> pending_;
};

// The runs of dark columns of a picture of vertical bars, as [first, end) column pairs; empty
// when a row differs from the first (then it is no picture of bars).
std::vector<std::pair<int, int>> barRuns(const QImage& picture)
{
    // One 32-bit pixel layout allows whole rows to be compared as bytes and read as QRgb. The
    // picture must not be null, which paintPage checks first.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const auto* first = reinterpret_cast<const QRgb*>(image.constScanLine(0));
    for (int y = 1; y < image.height(); ++y)
        if (std::memcmp(image.constScanLine(y), first, std::size_t(w) * sizeof(QRgb)) != 0)
            return {};
    std::vector<std::pair<int, int>> runs;
    // Grey below 128 is dark. Columns dark, dark, light, dark give the pairs (0, 2) and (3, 4).
    for (int x = 0; x < w;) {
        if (qGray(first[x]) >= 128) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < w && qGray(first[x]) < 128)
            ++x;
        runs.emplace_back(start, x);
    }
    return runs;
}

QFont qfont(const ReportFont& f, double unitsPerMm)
{
    QFont font(f.family);
    // A pixel size worked out from the caller's scale, so the text keeps its millimetre size
    // whatever resolution the device reports. The floor of 1 is there because Qt refuses a pixel
    // size of 0.
    font.setPixelSize(std::max(1, qRound(f.size * 25.4 / 72.0 * unitsPerMm)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

} // namespace

double textWidthMm(const ReportFont& font, const QString& text)
{
    // The same scale as textHeightMm, so measured widths and heights agree. The text is taken as
    // one line, without wrapping.
    constexpr double unitsPerMm = 20;
    return QFontMetricsF(qfont(font, unitsPerMm)).horizontalAdvance(text) / unitsPerMm;
}

QString displayText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: {
        // Brazilian decimals without thousands separators and with the fewest digits that give the
        // same number back: 1234.5 becomes "1234,5" and 0.1 becomes "0,1".
        QLocale br(QLocale::Portuguese, QLocale::Brazil);
        br.setNumberOptions(QLocale::OmitGroupSeparator);
        return br.toString(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    }
    default: return value.toString();
    }
}

ReportElement& ReportBand::add(ReportElement e)
{
    elements.push_back(std::move(e));
    // The builders below all end here, directly or through label() and line(), and return the
    // stored element so that the caller can go on setting it.
    return elements.back();
}

ReportElement& ReportBand::label(double l, double t, double w, double h, const QString& text, ReportFont font,
                                 Qt::Alignment align)
{
    ReportElement e;
    e.rect = {l, t, w, h};
    e.text = text;
    e.font = std::move(font);
    e.alignment = align;
    return add(std::move(e));
}

ReportElement& ReportBand::field(double l, double t, double w, double h, const QString& name, ReportFont font,
                                 Qt::Alignment align)
{
    // The text starts empty; a caller that sets it afterwards gets it as a prefix to the field's
    // value.
    ReportElement& e = label(l, t, w, h, {}, std::move(font), align);
    e.field = name;
    return e;
}

ReportElement& ReportBand::system(double l, double t, double w, double h, SystemValue value, ReportFont font,
                                  Qt::Alignment align)
{
    ReportElement& e = label(l, t, w, h, {}, std::move(font), align);
    e.system = value;
    return e;
}

ReportElement& ReportBand::image(double l, double t, double w, double h, const QImage& img)
{
    ReportElement e;
    e.kind = ElementKind::Image;
    e.rect = {l, t, w, h};
    e.image = img;
    return add(std::move(e));
}

ReportElement& ReportBand::line(double l, double t, double w, double h, double pen)
{
    ReportElement e;
    e.kind = ElementKind::Line;
    // Painted from the rectangle's top left to its bottom right: height 0 gives a horizontal line,
    // width 0 a vertical one.
    e.rect = {l, t, w, h};
    e.penWidth = pen;
    return add(std::move(e));
}

ReportElement& ReportBand::rectangle(double l, double t, double w, double h, double pen)
{
    ReportElement& e = line(l, t, w, h, pen);
    e.kind = ElementKind::Rectangle;
    return e;
}

ReportElement& ReportBand::ellipse(double l, double t, double w, double h, double pen)
{
    ReportElement& e = line(l, t, w, h, pen);
    e.kind = ElementKind::Ellipse;
    return e;
}

ReportElement& ReportBand::element(const QString& name)
{
    // The first element with the name wins. An unknown name raises, so the reference is valid
    // without a check.
    for (ReportElement& e : elements)
        if (e.name == name)
            return e;
    throw Error(QStringLiteral("Elemento %1 não existe na banda do relatório.").arg(name));
}

Report::Report()
{
    // The group kinds are absent because bandIndex() refuses them.
    const BandKind kinds[] = {BandKind::Title,   BandKind::PageHeader, BandKind::ColumnHeader,
                              BandKind::Detail,  BandKind::Summary,    BandKind::PageFooter};
    for (BandKind k : kinds)
        bands_[bandIndex(k)].kind = k;
}

ReportBand& Report::band(BandKind kind) { return bands_[bandIndex(kind)]; }

// The order of the calls is the nesting: the first group added is the outermost. Each is allocated
// on its own, so a returned reference survives later additions.
ReportGroup& Report::addGroup(std::function<QVariant(const RowSource&)> key)
{
    auto g = std::make_unique<ReportGroup>();
    g->key = std::move(key);
    groups_.push_back(std::move(g));
    return *groups_.back();
}

ReportGroup& Report::addGroup(const QString& field)
{
    return addGroup([field](const RowSource& rows) { return rows.value(field); });
}

QSizeF Report::sheetMm() const { return landscape ? paperMm.transposed() : paperMm; }

double Report::contentWidth() const { return sheetMm().width() - marginLeft - marginRight; }

RenderedReport Report::render(const QDateTime& now)
{
    RenderedReport out;
    // Read before prepare() and beforePrint, so the paper size and orientation must be settled by
    // then; the title may still change in either.
    out.sheetMm = sheetMm();
    out.printedAt = now;
    prepare();
    if (beforePrint)
        beforePrint();
    out.title = title;   // as the start of the rendering leaves it
    Layout(*this, out).run();
    return out;
}

void ImageOnce::placeIn(ReportElement& element)
{
    if (done_ || !read_)
        return;
    // Set before the read, so a read that throws isn't tried again. Later calls return early and
    // leave the element with what it already has.
    done_ = true;
    QImage image;
    try {
        image = read_();
    } catch (...) {
        // left without the picture
    }
    element.image = image;
}

bool exportPdf(const RenderedReport& pages, const QString& path)
{
    if (pages.pageCount() == 0)
        return false;
    writePdf(pages, path, pages.title);
    return true;
}

bool print(const std::function<RenderedReport()>& render, std::optional<PrinterChoice> choice)
{
    // Asks before rendering, so a cancelled choice costs no layout. Without print services the
    // default PrinterChoice is used.
    if (!choice) {
        PrinterChoice asked;
        if (PrintServices* services = printServices(); services && !services->choosePrinter(asked, false))
            return false;
        choice = asked;
    }
    RenderedReport pages = render();
    pages.keepPages(choice->fromPage, choice->toPage);
    if (pages.pageCount() == 0)
        return false;
    printPages(pages, *choice, pages.title);
    return true;
}

void preview(const RenderedReport& pages)
{
    if (const auto chosen = showPreview(pages, pages.title, true))
        printPages(pages, *chosen, pages.title);
}

bool Report::exportPdf(const QString& path) { return platform::exportPdf(render(), path); }

bool Report::print(std::optional<PrinterChoice> choice)
{
    // The qualified name is required: inside the class, plain print would find this member and
    // hide the free function.
    return platform::print([this] { return render(); }, choice);
}

void RenderedReport::keepPages(int fromPage, int toPage)
{
    const int count = pageCount();
    // Pages are numbered from 1, both ends included, and a toPage of 0 means up to the end. Of
    // five pages, 2 to 3 keeps the second and third. Page numbers and totals are worked out when
    // painting, so those two then print as 1 and 2 of 2.
    const int last = toPage > 0 ? std::min(toPage, count) : count;
    const int first = std::max(fromPage, 1);
    if (first > last) {
        pages.clear();
        return;
    }
    // The tail goes first, while `last` still matches the positions; erasing the front would shift
    // them.
    pages.erase(pages.begin() + last, pages.end());
    pages.erase(pages.begin(), pages.begin() + (first - 1));
}

void Report::preview() { platform::preview(render()); }

void RenderedReport::paintPage(int page, QPainter& painter, const QRectF& target) const
{
    if (page < 0 || page >= pageCount())
        return;
    // The scale comes from the width alone, so the target needs the sheet's proportions to be
    // filled exactly.
    const double s = target.width() / sheetMm.width();   // device units per millimetre
    auto map = [&](const QRectF& r) {
        return QRectF(target.left() + r.left() * s, target.top() + r.top() * s, r.width() * s, r.height() * s);
    };
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A page uses a handful of fonts: each is made once per page and set only when it changes,
    // not made and resolved again for every text.
    std::vector<std::pair<ReportFont, QFont>> fonts;
    // Positions are kept instead of pointers because fonts may reallocate as it grows. This
    // starting value matches no position, so the first text sets its font.
    std::size_t current = std::size_t(-1);
    auto fontOf = [&](const ReportFont& f) {
        for (std::size_t i = 0; i < fonts.size(); ++i) {
            const ReportFont& k = fonts[i].first;
            if (k.size == f.size && k.bold == f.bold && k.italic == f.italic && k.underline == f.underline
                && k.family == f.family)
                return i;
        }
        fonts.emplace_back(f, qfont(f, s));
        return fonts.size() - 1;
    };
    for (const PlacedElement& p : pages[page]) {
        const ReportElement& e = p.element;
        const QRectF r = map(p.rect);
        // A width of 0 is Qt's cosmetic pen, drawn one pixel wide at any scale.
        QPen pen(Qt::black, std::max(0.0, e.penWidth * s));
        switch (e.kind) {
        case ElementKind::Text: {
            QString text = e.text;
            // Only page numbers and totals still carry a system value here. pageTexts() builds its
            // text the same way, and the two must stay in step.
            if (e.system)
                text += systemText(*e.system, printedAt, page + 1, pageCount());
            painter.setPen(Qt::black);
            if (const std::size_t font = fontOf(e.font); font != current) {
                painter.setFont(fonts[font].second);
                current = font;
            }
            painter.drawText(r, int(e.alignment) | (e.wordWrap ? Qt::TextWordWrap : 0), text);
            break;
        }
        case ElementKind::Image: {
            if (e.image.isNull())
                break;
            QRectF to = r;
            if (e.keepAspect) {
                // Fitted inside the box and held to its top left corner: a 400x200 picture in a
                // 30x30 mm box takes 30x15 mm.
                const QSizeF fit = QSizeF(e.image.size()).scaled(r.size(), Qt::KeepAspectRatio);
                to = QRectF(r.topLeft(), fit);
            }
            if (e.bars) {
                if (const auto runs = barRuns(e.image); !runs.empty()) {
                    // Bars are drawn as filled rectangles, so their edges aren't softened by image
                    // smoothing. A 100-column picture 50 mm wide has 0.5 mm columns, and the run
                    // (3, 5) becomes a bar 1 mm wide starting at 1.5 mm. A picture without runs is
                    // drawn as an ordinary image.
                    const double column = to.width() / e.image.width();
                    for (const auto& [from, end] : runs)
                        painter.fillRect(QRectF(to.left() + from * column, to.top(), (end - from) * column, to.height()),
                                         Qt::black);
                    break;
                }
            }
            painter.drawImage(to, e.image);
            break;
        }
        case ElementKind::Line:
            painter.setPen(pen);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        case ElementKind::Rectangle:
        case ElementKind::Ellipse:
            painter.setPen(pen);
            painter.setBrush(e.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
            if (e.kind == ElementKind::Rectangle)
                painter.drawRect(r);
            else
                painter.drawEllipse(r);
            painter.setBrush(Qt::NoBrush);
            break;
        }
    }
    painter.restore();
}

QStringList RenderedReport::pageTexts(int page) const
{
    QStringList out;
    // at() throws for a page out of range, unlike paintPage, which then paints nothing.
    for (const PlacedElement& p : pages.at(page))
        if (p.element.kind == ElementKind::Text)
            out << p.element.text
                       + (p.element.system ? systemText(*p.element.system, printedAt, page + 1, pageCount()) : QString());
    return out;
}

void writePdf(const PageSource& pages, const QString& path, const QString& title)
{
    if (pages.pageCount() == 0)
        throw Error(QStringLiteral("Não há páginas para gravar em %1.").arg(path));
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("TULVA"));
    writer.setResolution(600);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Set before the painter begins, since that opens the first page; in the loop the new size
    // likewise comes before newPage(), to apply to the page being opened.
    writer.setPageSize(QPageSize(pages.pageSizeMm(0), QPageSize::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(QStringLiteral("Não foi possível gravar o arquivo PDF %1.").arg(path));
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(pages.pageSizeMm(i), QPageSize::Millimeter));
            writer.newPage();
        }
        // Width and height are asked again for each page because they follow the page size just
        // set.
        pages.paintPage(i, painter, QRectF(0, 0, writer.width(), writer.height()));
    }
    // Ending the painter completes the document, so a failure here is raised like one at the
    // start.
    if (!painter.end())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo PDF %1.").arg(path));
}

QStringList availablePrinters() { return QPrinterInfo::availablePrinterNames(); }

void printPages(const PageSource& pages, const PrinterChoice& choice, const QString& title)
{
    if (PrintServices* services = printServices())
        services->print(pages, choice, title);
    else
        printOnSystem(pages, choice, title);
}

void printOnSystem(const PageSource& pages, const PrinterChoice& choice, const QString& title)
{
    if (pages.pageCount() == 0)
        return;
    // A workstation printing into impressao/pasta_arquivos (a test run through the host) keeps
    // the pages as a PDF there, the road raw jobs and files already take.
    if (!setting(QStringLiteral("impressao/pasta_arquivos")).trimmed().isEmpty()) {
        // Must outlive sendFileToQueue(), which reads the same setting and copies the PDF into the
        // configured folder before returning. The temporary folder is removed when this block
        // ends.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw Error(QStringLiteral("Não foi possível criar a pasta temporária da impressão."));
        const QString pdf = folder.filePath(QStringLiteral("impressao.pdf"));
        writePdf(pages, pdf, title);
        sendFileToQueue(pdf, choice.printer, choice.copies, title);
        return;
    }
    const QPrinterInfo info = choice.printer.isEmpty() ? QPrinterInfo::defaultPrinter()
                                                       : QPrinterInfo::printerInfo(choice.printer);
    // A null info means no default printer or an unknown name; the message tells which.
    if (info.isNull())
        throw Error(choice.printer.isEmpty()
                        ? QStringLiteral("Nenhuma impressora padrão está configurada.")
                        : QStringLiteral("A impressora %1 não foi encontrada.").arg(choice.printer));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setCopyCount(std::max(1, choice.copies));
    // Puts the origin at the paper's corner instead of the printable area. The layout already
    // includes its margins, which would otherwise be added twice.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(pages.pageSizeMm(0), QPageSize::Millimeter));
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(QStringLiteral("Não foi possível iniciar a impressão em %1.").arg(info.printerName()));
    const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
    for (int i = 0; i < pages.pageCount(); ++i) {
        if (i > 0 && !printer.newPage())
            throw Error(QStringLiteral("A impressão em %1 foi interrompida.").arg(info.printerName()));
        pages.paintPage(i, painter, QRectF(0, 0, sheet.width(), sheet.height()));
    }
    painter.end();
}

} // namespace tulva::platform
