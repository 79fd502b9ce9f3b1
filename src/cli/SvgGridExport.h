#pragma once

#include <QByteArray>

class TWSGrid;

// The grid in the bitmap export's look as an SVG drawing, every letter as text
// and every band, line and cell a shape. Call UpdateCellSize first.
namespace SvgGridExport {

// The SVG file's bytes; empty when it could not be drawn.
QByteArray Render(const TWSGrid& grid);

} // namespace SvgGridExport
