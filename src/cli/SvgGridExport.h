#pragma once

#include <QString>

class TWSGrid;

// The grid as the bitmap export shows it, as an SVG drawing: the same
// geometry, colours and lines as TWSGrid::Render, but every letter is text
// and every band, line and cell a shape. The engine's renderer draws only into
// images (its letters are pre-drawn tiles), so this follows its layout rather
// than sharing its code. Call UpdateCellSize first.
namespace SvgGridExport {

// Writes through a temporary file; false when it could not be written.
bool Write(const TWSGrid& grid, const QString& fileName);

} // namespace SvgGridExport
