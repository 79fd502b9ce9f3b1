#pragma once

#include "GridStyle.h"

#include <QByteArray>
#include <QString>

class TWSGrid;

// The grid as an SVG drawing, every letter as text and every band, line and
// cell a shape.
namespace SvgGridExport {

// The SVG file's bytes for the grid drawn in Style, the size of the style's
// drawing; empty when it could not be drawn.
QByteArray Render(const TWSGrid& grid, GridStyle style);

// What lexigrove-cli says when the drawing cannot be written.
inline const QString Failure = QStringLiteral("Error exporting to SVG file.");

} // namespace SvgGridExport
