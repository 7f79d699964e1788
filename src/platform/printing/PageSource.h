#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace tulva::platform {

// Pages ready to be shown or printed: a matrix job or a rendered report. The preview window
// draws them at any zoom, the printer and the PDF writer at their own resolution.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    // Size of the sheet in millimetres.
    virtual QSizeF pageSizeMm(int page) const = 0;
    // Draws page `page` (0-based) scaled into `target`, in the painter's device coordinates.
    virtual void paintPage(int page, QPainter& painter, const QRectF& target) const = 0;
};

// Page `page` drawn on a white image at `dotsPerInch` (the preview's zoom, a thumbnail).
QImage pageImage(const PageSource& pages, int page, double dotsPerInch);

} // namespace tulva::platform
