#pragma once

#include "platform/printing/PageSource.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <map>
#include <vector>

namespace tulva::platform {

// Line spacing of a matrix page: 6 or 8 lines per inch.
enum class LinesPerInch { Seis, Oito };

// Default pitch of a matrix page, in characters per inch.
enum class Pitch { S05cpp, S10cpp, S12cpp, S15cpp, S17cpp, S20cpp };

// The font set a layout passes with a text: styles and, optionally, a pitch of its own
// (`normal` is 10 cpi; the comp* members are the condensed pitches).
enum class TipoFonte { negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15 };

class FonteSet {
public:
    FonteSet() = default;
    FonteSet(std::initializer_list<TipoFonte> fonts);
    bool has(TipoFonte f) const { return (bits_ >> static_cast<int>(f)) & 1u; }
    bool empty() const { return bits_ == 0; }
    // The members' names joined by ",", in declaration order ("" when empty).
    QString names() const;
    friend bool operator==(FonteSet, FonteSet) = default;

private:
    unsigned bits_ = 0;
};

struct MatrixPageSetup {
    int lines = 66;     // lines per sheet
    int columns = 80;   // declared width (see maxColumn)
    LinesPerInch lpp = LinesPerInch::Seis;
    Pitch pitch = Pitch::S10cpp;
    // Margins of the drawn sheet (preview), in millimetres; the raw job starts where the form sits.
    double marginTop = 10, marginBottom = 10, marginLeft = 10, marginRight = 10;
};

int charactersPerInch(Pitch pitch);
// Highest column a text may start at. Layouts declare the width in columns of a 10-pitch
// carriage and then place text in columns of their own default pitch (80 declared columns hold
// 136 characters at 17 cpi), so the grid is the wider of the two readings.
int maxColumn(const MatrixPageSetup& setup);
// Pitch a text is printed in: the most condensed pitch of its set, `normal` (10 cpi), or the page's.
Pitch effectivePitch(FonteSet fonts, Pitch pageDefault);

// One text placed at (line, column), both 1-based; an empty font set is the page's default font.
struct MatrixText {
    int line = 0;
    int column = 0;
    QString text;
    FonteSet fonts;
};

struct MatrixPage {
    std::vector<MatrixText> texts;   // in the order they were placed
    // Lines fed at a spacing of their own (the feed that brings the paper to that line); every
    // other line is fed at the job's. The sheet's length stays the job's.
    std::map<int, LinesPerInch> lineSpacing;

    LinesPerInch spacingOf(int line, LinesPerInch jobDefault) const;
};

// A matrix print job as plain data: what was placed on which page. It is compared with golden
// files in tests, drawn in the preview and encoded for the printer.
class MatrixDocument : public PageSource {
public:
    QString title;
    MatrixPageSetup setup;
    std::vector<MatrixPage> pages;

    bool hasText() const;

    // Readable picture of every page: a ruler, each line's characters from their column on, one
    // character per column whatever its pitch (a later text covers an earlier one), then the
    // texts placed with a font set; a page with lines at a spacing of their own names them under
    // its heading. Golden files of layouts are written in it.
    QString picture() const;

    // The job for an ESC/P (Epson-compatible) printer: set-up, one text line per page line with
    // absolute positions where the pitch requires them, the line spacing switched before the feed
    // into a line of a spacing of its own and back after it, a form feed after each page. Accented
    // letters are transliterated; characters the printer cannot print become '?'.
    QByteArray toEscP() const;

    int pageCount() const override { return static_cast<int>(pages.size()); }
    QSizeF pageSizeMm(int page) const override;
    void paintPage(int page, QPainter& painter, const QRectF& target) const override;
};

// Control characters would move the print head or switch printer modes behind the layout's
// back: they are removed from every placed text.
QString cleanMatrixText(const QString& text);

} // namespace tulva::platform
