// Pages ready to be shown or printed.
#include "platform/printing/PageSource.h"

#include <QPainter>

namespace tulva::platform {

QImage pageImage(const PageSource& pages, int page, double dotsPerInch)
{
    // A page out of range or a resolution of zero or less gives a null image.
    if (page < 0 || page >= pages.pageCount() || dotsPerInch <= 0)
        return {};
    const QSizeF mm = pages.pageSizeMm(page);
    const double perMm = dotsPerInch / 25.4;
    // A 210 x 297 mm sheet at 96 dpi becomes 794 x 1123 pixels; qMax keeps a tiny sheet at one
    // pixel.
    QImage image(qMax(1, qRound(mm.width() * perMm)), qMax(1, qRound(mm.height() * perMm)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(perMm * 1000));
    image.setDotsPerMeterY(qRound(perMm * 1000));
    image.fill(Qt::white);
    QPainter painter(&image);
    pages.paintPage(page, painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

} // namespace tulva::platform
