// A matrix page: lines and columns of text with font sets.
#include "platform/printing/MatrixPage.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tulva::platform {

namespace {

constexpr const char* kFontNames[] = {"negrito", "italico", "sublinhado", "expandido", "normal",
                                      "comp12",  "comp17",  "comp20",     "comp15"};

// Horizontal positions are kept in 1/120 inch: every pitch is a whole number of them.
int unitsPerCharacter(Pitch pitch)
{
    switch (pitch) {
    case Pitch::S05cpp: return 24;
    case Pitch::S10cpp: return 12;
    case Pitch::S12cpp: return 10;
    case Pitch::S15cpp: return 8;
    case Pitch::S17cpp: return 7;
    case Pitch::S20cpp: return 6;
    }
    return 12;
}

QString pitchName(Pitch pitch)
{
    return QStringLiteral("S%1cpp").arg(charactersPerInch(pitch), 2, 10, QLatin1Char('0'));
}

int linesPerInch(LinesPerInch lpp) { return lpp == LinesPerInch::Oito ? 8 : 6; }

// Distance of a line's baseline from the top of the form, in millimetres: the first line one
// line down at the job's spacing, each next one by its own feed.
double lineBottomMm(const MatrixPage& page, int line, LinesPerInch jobDefault)
{
    const double jobMm = 25.4 / linesPerInch(jobDefault);
    if (page.lineSpacing.empty())
        return line * jobMm;
    double mm = jobMm;
    for (int l = 2; l <= line; ++l)
        mm += 25.4 / linesPerInch(page.spacingOf(l, jobDefault));
    return mm;
}

// Width of one character of a text in 1/120 inch; expanded doubles it (5 cpi already is double).
int characterUnits(const MatrixText& t, Pitch pageDefault)
{
    const Pitch p = effectivePitch(t.fonts, pageDefault);
    const int u = unitsPerCharacter(p);
    return t.fonts.has(TipoFonte::expandido) && p != Pitch::S05cpp ? 2 * u : u;
}

// Column just past the end of a text, counted in the page's default pitch.
int endColumn(const MatrixText& t, Pitch pageDefault)
{
    const int units = static_cast<int>(t.text.size()) * characterUnits(t, pageDefault);
    const int perColumn = unitsPerCharacter(pageDefault);
    return t.column + (units + perColumn - 1) / perColumn;
}

constexpr char ESC = 27;

QByteArray esc(std::initializer_list<char> bytes) { return QByteArray(bytes.begin(), qsizetype(bytes.size())); }

// ESC/P pitch selection: DC2 ends condensed mode, SI starts it; ESC P is 10 cpi, ESC M 12,
// ESC g 15; condensed 10 and 12 give 17 and 20; 5 cpi is 10 cpi double width.
QByteArray pitchCodes(Pitch pitch)
{
    switch (pitch) {
    case Pitch::S05cpp: return esc({18, ESC, 'P', ESC, 'W', 1});
    case Pitch::S10cpp: return esc({18, ESC, 'P'});
    case Pitch::S12cpp: return esc({18, ESC, 'M'});
    case Pitch::S15cpp: return esc({18, ESC, 'g'});
    case Pitch::S17cpp: return esc({ESC, 'P', 15});
    case Pitch::S20cpp: return esc({ESC, 'M', 15});
    }
    return {};
}

// ESC 0 feeds 1/8 inch, ESC 2 1/6 inch.
QByteArray spacingCode(LinesPerInch lpp) { return lpp == LinesPerInch::Oito ? esc({ESC, '0'}) : esc({ESC, '2'}); }

char transliterate(QChar c)
{
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
        return static_cast<char>(c.unicode());
    // The base letter of an accented one (ã, ç, º ...); anything else is not printable here.
    const QString d = QString(c).normalized(QString::NormalizationForm_KD);
    if (!d.isEmpty() && d[0].unicode() >= 0x20 && d[0].unicode() < 0x7F)
        return static_cast<char>(d[0].unicode());
    return '?';
}

QByteArray printable(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text)
        out.append(transliterate(c));
    return out;
}

} // namespace

FonteSet::FonteSet(std::initializer_list<TipoFonte> fonts)
{
    for (TipoFonte f : fonts)
        bits_ |= 1u << static_cast<int>(f);
}

QString FonteSet::names() const
{
    QStringList out;
    for (int i = 0; i < int(std::size(kFontNames)); ++i)
        if ((bits_ >> i) & 1u)
            out << QLatin1String(kFontNames[i]);
    return out.join(QLatin1Char(','));
}

int charactersPerInch(Pitch pitch)
{
    switch (pitch) {
    case Pitch::S05cpp: return 5;
    case Pitch::S10cpp: return 10;
    case Pitch::S12cpp: return 12;
    case Pitch::S15cpp: return 15;
    case Pitch::S17cpp: return 17;
    case Pitch::S20cpp: return 20;
    }
    return 10;
}

int maxColumn(const MatrixPageSetup& setup)
{
    return std::max(setup.columns, setup.columns * charactersPerInch(setup.pitch) / 10);
}

Pitch effectivePitch(FonteSet fonts, Pitch pageDefault)
{
    if (fonts.has(TipoFonte::comp20)) return Pitch::S20cpp;
    if (fonts.has(TipoFonte::comp17)) return Pitch::S17cpp;
    if (fonts.has(TipoFonte::comp15)) return Pitch::S15cpp;
    if (fonts.has(TipoFonte::comp12)) return Pitch::S12cpp;
    if (fonts.has(TipoFonte::normal)) return Pitch::S10cpp;
    return pageDefault;
}

QString cleanMatrixText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !(c.unicode() >= 0x80 && c.unicode() < 0xA0))
            out.append(c);
    return out;
}

LinesPerInch MatrixPage::spacingOf(int line, LinesPerInch jobDefault) const
{
    const auto it = lineSpacing.find(line);
    return it == lineSpacing.end() ? jobDefault : it->second;
}

bool MatrixDocument::hasText() const
{
    return std::any_of(pages.begin(), pages.end(), [](const MatrixPage& p) { return !p.texts.empty(); });
}

QString MatrixDocument::picture() const
{
    QString out;
    const int total = pageCount();
    for (int n = 0; n < total; ++n) {
        const MatrixPage& page = pages[n];
        int lines = setup.lines;
        int width = setup.columns;
        for (const MatrixText& t : page.texts) {
            lines = std::max(lines, t.line);
            width = std::max(width, t.column + int(t.text.size()) - 1);
        }
        std::vector<QString> grid(lines, QString(width, QLatin1Char(' ')));
        for (const MatrixText& t : page.texts)
            grid[t.line - 1].replace(t.column - 1, t.text.size(), t.text);

        out += QStringLiteral("page %1 of %2: %3 lines x %4 columns, %5, %6 lines per inch\n")
                   .arg(n + 1).arg(total).arg(setup.lines).arg(setup.columns)
                   .arg(pitchName(setup.pitch)).arg(linesPerInch(setup.lpp));
        QString tens, units;
        for (int c = 1; c <= width; ++c) {
            tens += c % 10 == 0 ? QChar(u'0' + (c / 10) % 10) : QChar(u' ');
            units += QChar(u'0' + c % 10);
        }
        // Runs of consecutive lines at one spacing other than the job's.
        for (auto it = page.lineSpacing.begin(); it != page.lineSpacing.end();) {
            if (it->second == setup.lpp) {
                ++it;
                continue;
            }
            const int first = it->first;
            int last = first;
            const LinesPerInch lpp = it->second;
            while (++it != page.lineSpacing.end() && it->first == last + 1 && it->second == lpp)
                ++last;
            out += QStringLiteral("lines %1-%2 at %3 lines per inch\n").arg(first).arg(last).arg(linesPerInch(lpp));
        }
        out += QStringLiteral("    |") + tens + u'\n' + QStringLiteral("    |") + units + u'\n';
        for (int l = 0; l < lines; ++l) {
            QString row = grid[l];
            while (row.endsWith(u' '))
                row.chop(1);
            out += QStringLiteral("%1|").arg(l + 1, 4) + row + u'\n';
        }
        bool header = false;
        for (const MatrixText& t : page.texts) {
            if (t.fonts.empty())
                continue;
            if (!header) {
                out += QStringLiteral("fonts:\n");
                header = true;
            }
            out += QStringLiteral("  %1,%2 [%3] \"%4\"\n").arg(t.line).arg(t.column).arg(t.fonts.names(), t.text);
        }
    }
    return out;
}

QByteArray MatrixDocument::toEscP() const
{
    const Pitch base = setup.pitch;
    const int baseUnits = unitsPerCharacter(base);
    const int lpi = linesPerInch(setup.lpp);

    QByteArray out = esc({ESC, '@'});
    out += spacingCode(setup.lpp);
    LinesPerInch spacing = setup.lpp;   // the printer's line spacing now
    // Page length in lines (1-127), or in whole inches for a longer form.
    if (setup.lines >= 1 && setup.lines <= 127)
        out += esc({ESC, 'C', char(setup.lines)});
    else if (setup.lines > 127)
        out += esc({ESC, 'C', 0, char(std::min(22, (setup.lines + lpi - 1) / lpi))});
    out += pitchCodes(base);

    for (const MatrixPage& page : pages) {
        int last = 0;
        for (const MatrixText& t : page.texts)
            last = std::max(last, t.line);
        for (int line = 1; line <= last; ++line) {
            std::vector<const MatrixText*> texts;
            for (const MatrixText& t : page.texts)
                if (t.line == line)
                    texts.push_back(&t);
            std::stable_sort(texts.begin(), texts.end(),
                             [](const MatrixText* a, const MatrixText* b) { return a->column < b->column; });
            int head = 0;   // print head position, 1/120 inch from the left margin
            for (const MatrixText* t : texts) {
                const int target = (t->column - 1) * baseUnits;
                if (target >= head && (target - head) % baseUnits == 0) {
                    out += QByteArray((target - head) / baseUnits, ' ');
                    head = target;
                } else {
                    // ESC $ places the head absolutely, in 1/60 inch: used where blanks of the
                    // default pitch cannot reach the column (after a condensed or expanded text,
                    // or over a text that runs into the next field, which then prints over it).
                    // The 17 cpi grid falls on half steps; the nearest one is within 0.2 mm.
                    const int n = (target + 1) / 2;
                    out += esc({ESC, '$', char(n & 0xFF), char(n >> 8)});
                    head = target;
                }
                const Pitch p = effectivePitch(t->fonts, base);
                const bool wide = t->fonts.has(TipoFonte::expandido);
                const bool pitchChange = p != base;
                if (pitchChange) {
                    out += pitchCodes(p);
                    if (base == Pitch::S05cpp && p != Pitch::S05cpp && !wide)
                        out += esc({ESC, 'W', 0});
                }
                if (wide)
                    out += esc({ESC, 'W', 1});
                if (t->fonts.has(TipoFonte::negrito)) out += esc({ESC, 'E'});
                if (t->fonts.has(TipoFonte::italico)) out += esc({ESC, '4'});
                if (t->fonts.has(TipoFonte::sublinhado)) out += esc({ESC, '-', 1});
                out += printable(t->text);
                if (t->fonts.has(TipoFonte::sublinhado)) out += esc({ESC, '-', 0});
                if (t->fonts.has(TipoFonte::italico)) out += esc({ESC, '5'});
                if (t->fonts.has(TipoFonte::negrito)) out += esc({ESC, 'F'});
                if (wide || pitchChange) {
                    if (wide)
                        out += esc({ESC, 'W', 0});
                    out += pitchCodes(base);
                }
                head += static_cast<int>(t->text.size()) * characterUnits(*t, base);
            }
            // The feed into the next line at that line's spacing.
            const LinesPerInch next = page.spacingOf(line + 1, setup.lpp);
            if (next != spacing) {
                out += spacingCode(next);
                spacing = next;
            }
            out += "\r\n";
        }
        out += '\f';
    }
    out += esc({ESC, '@'});
    return out;
}

QSizeF MatrixDocument::pageSizeMm(int) const
{
    int width = setup.columns;
    for (const MatrixPage& page : pages)
        for (const MatrixText& t : page.texts)
            width = std::max(width, endColumn(t, setup.pitch) - 1);
    const double w = width * 25.4 / charactersPerInch(setup.pitch);
    const double h = setup.lines * 25.4 / linesPerInch(setup.lpp);
    return {w + setup.marginLeft + setup.marginRight, h + setup.marginTop + setup.marginBottom};
}

void MatrixDocument::paintPage(int page, QPainter& painter, const QRectF& target) const
{
    if (page < 0 || page >= pageCount())
        return;
    const QSizeF size = pageSizeMm(page);
    const double scale = target.width() / size.width();   // device units per millimetre
    const double lineMm = 25.4 / linesPerInch(setup.lpp);
    const double baseMm = 25.4 / charactersPerInch(setup.pitch);

    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setPen(Qt::black);
    for (const MatrixText& t : pages[page].texts) {
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPixelSize(std::max(1, qRound(lineMm * 0.72 * scale)));
        font.setBold(t.fonts.has(TipoFonte::negrito));
        font.setItalic(t.fonts.has(TipoFonte::italico));
        font.setUnderline(t.fonts.has(TipoFonte::sublinhado));
        const double charMm = characterUnits(t, setup.pitch) * 25.4 / 120.0;
        const QFontMetricsF fm(font);
        const double advance = fm.horizontalAdvance(QLatin1Char('M'));
        const double x = target.left() + (setup.marginLeft + (t.column - 1) * baseMm) * scale;
        const double baseline =
            target.top() + (setup.marginTop + lineBottomMm(pages[page], t.line, setup.lpp)) * scale - fm.descent();
        painter.save();
        painter.setFont(font);
        painter.translate(x, baseline);
        // A monospaced face stretched to the pitch, so each character sits in its cell.
        if (advance > 0)
            painter.scale(charMm * scale / advance, 1.0);
        painter.drawText(QPointF(0, 0), t.text);
        painter.restore();
    }
    painter.restore();
}

} // namespace tulva::platform
