#pragma once

#include <QString>

class TWSGrid;

// The grid in the bitmap export's look as an SVG drawing, every letter as text
// and every band, line and cell a shape. Call UpdateCellSize first.
namespace SvgGridExport {

// Writes through a temporary file; false when it could not be written.
bool Write(const TWSGrid& grid, const QString& fileName);

} // namespace SvgGridExport
