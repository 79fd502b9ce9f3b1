#include "SvgGridExport.h"

#include "TWSGrid.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>

namespace SvgGridExport {

QByteArray Render(const TWSGrid& grid, GridStyle style)
{
    const QSize size = style.Geometry.Size(grid.GridWidth, grid.GridHeight);
    // The SVG names the family the letters were measured with, not the one asked for.
    style.Font.setFamily(QFontInfo(style.Font).family());
    QBuffer svg;
    if (!svg.open(QIODevice::WriteOnly))
        return {};

    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Letters are measured at the screen's resolution, as the bitmap's are.
    generator.setResolution(qRound(QFontMetrics(style.Font).fontDpi()));
    generator.setTitle(grid.Title);
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    grid.Draw(painter, style);
    if (!painter.end())
        return {};
    return svg.data();
}

} // namespace SvgGridExport
