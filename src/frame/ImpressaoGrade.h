#pragma once

#include <QSizeF>
#include <QString>

namespace tulva::platform {
class DBGrid;
class RenderedReport;
} // namespace tulva::platform

namespace tulva::frame {

// How a grid is laid out on paper.
struct PapelGrade {
    QSizeF papelMm{210, 297};
    double margemMm = 10;
};

// The grid as printed pages: the columns it shows (a hidden one is left out), in its order, with
// widths in the grid's proportions over the width of the sheet; its bands' captions over their
// columns, then the column titles, repeated on every page; one line per row with the texts and
// alignments the grid shows.
platform::RenderedReport PaginasDaGrade(const platform::DBGrid& grade, const QString& titulo, const PapelGrade& papel);

// The listing of a list window (B_Print): the grid under the library's default header (logo and
// title), in the preview.
void ImprimeGrade(const platform::DBGrid& grade, const QString& titulo);

// The grid's pages in a preview shown without waiting, maximised (the window releases itself).
void VisualizaGrade(const platform::DBGrid& grade, const QString& titulo, const PapelGrade& papel);

} // namespace tulva::frame
