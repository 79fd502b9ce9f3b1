#pragma once

#include "CellBlock.h"
#include "Color.h"
#include "Direction.h"

#include <QFont>
#include <QStringList>

#include <cstdint>

// The values every run starts with, where the grid engine, the settings record
// and lexigrove-cli share them: the grid's display fields start with them,
// TSettings::SetDefaults copies them, and lexigrove-cli makes its puzzles with
// them. The names are the settings' (the grid calls SolutionLetters
// ColorHighlightedLetters and SolutionLines ShowHighlightLines).
namespace Defaults {

inline constexpr Color BorderColor = 0xFF0000; // blue
inline constexpr int BorderWidth = 4;
inline constexpr Color GridLineColor = 0x808080; // grey
inline constexpr int GridLineWidth = 1;
inline constexpr Color ClearCellColor = 0x808000; // teal
inline constexpr Color SetCellColor = 0x00FFFF;   // yellow
inline constexpr bool ShowLetters = true;
inline constexpr Color LetterColor = 0x000000; // black
inline constexpr bool SolutionLetters = true;
inline constexpr Color HighlightLetterColor = 0x0000FF; // red
inline constexpr bool SolutionLines = true;
inline constexpr std::uint8_t HighlightLineWidth = 1;
inline constexpr Color HighlightLineColor = 0xFF0000; // blue
inline constexpr Color SelectionLineColor = 0x008000; // green
inline constexpr int SelectionLineWidth = 2;

// The window's size at its first start, which is also the smallest it takes.
inline constexpr int WindowWidth = 640;
inline constexpr int WindowHeight = 452;

// The size and directions of a new puzzle.
inline constexpr int GridWidth = 20;
inline constexpr int GridHeight = 20;
inline constexpr std::uint8_t Directions = AllDirections;

// The grid's letters and the word lists, on screen and on paper. Windows
// finds its own stand-in for MS Sans Serif. Elsewhere DejaVu Sans (which the
// program is installed with) stands in, whatever other fonts the system's own
// fallback would pick, so that the grid and every export look the same on
// every such system.
inline QFont Font()
{
#ifdef Q_OS_WIN
    return QFont(QStringLiteral("MS Sans Serif"), 8);
#else
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    return font;
#endif
}

} // namespace Defaults
