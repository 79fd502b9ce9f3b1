#include "SvgGridExport.h"

#include "TWSGrid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace SvgGridExport {

bool Write(const TWSGrid& grid, const QString& fileName)
{
    GridStyle style = grid.ExportStyle();
    const QSize size = style.Geometry.Size(grid.GridWidth, grid.GridHeight);
    // The SVG names the family the letters were measured with, not the one asked for.
    style.Font.setFamily(QFontInfo(style.Font).family());
    QSaveFile file(fileName);
    // Unbuffered, so a short write (a full disk) fails the drawing, not a silent final flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;

    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Letters are measured at the screen's resolution, as the bitmap's are.
    generator.setResolution(qRound(QFontMetrics(style.Font).fontDpi()));
    generator.setTitle(grid.Title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    grid.Draw(painter, style);
    return painter.end() && file.commit();
}

} // namespace SvgGridExport
