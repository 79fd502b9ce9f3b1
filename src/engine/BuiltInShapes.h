#pragma once

#include "CellBlock.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The named outlines a grid can take (heart, star, ...). Each is drawn from
// curves and polygons scaled to the grid, so a heart is a heart at 10 x 10 and
// at 50 x 50: a cell is set when its centre lies inside the outline.
namespace BuiltInShapes {

QStringList Names();

// Whether the outline is its own mirror image left to right; its cells then are too.
bool IsSymmetric(const QString& Name);

// The cells of outline Name on a Width x Height grid, indexed [column][row];
// none for a name that is no shape.
std::optional<CellBlock<std::uint8_t>> Mask(const QString& Name, int Width, int Height);

} // namespace BuiltInShapes
