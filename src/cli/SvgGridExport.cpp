#include "SvgGridExport.h"

#include "TWSGrid.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>

namespace SvgGridExport {

namespace {

    // XML holds no control character but tab, line feed and carriage return.
    bool XmlCannotHold(char byte)
    {
        const auto code = static_cast<unsigned char>(byte);
        return code < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
    }

} // namespace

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
    // The generator writes the title as it is given, and a puzzle's title may
    // hold any text: as markup it could make a script run where the drawing is
    // opened.
    generator.setTitle(grid.Title.toHtmlEscaped());
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    grid.Draw(painter, style);
    if (!painter.end())
        return {};
    // A title or a cell's letter may be a control character, which would leave
    // the file no XML at all. In UTF-8 such a byte is never part of another
    // character, so it is dropped wherever it stands.
    QByteArray bytes = svg.data();
    bytes.removeIf(XmlCannotHold);
    return bytes;
}

} // namespace SvgGridExport
