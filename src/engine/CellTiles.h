#pragma once

#include "CellAlphabet.h"

#include <QColor>
#include <QFont>
#include <QImage>

#include <array>

// Images of cells, each drawn once and then copied into every cell that looks
// the same: a set cell with its letter, a set cell without one, a clear cell.
// Drawing a letter costs far more than copying a cell-sized block, and a grid
// repeats at most its alphabet's letters and digits in two colours.
class CellTiles
{
public:
    // Everything a tile's pixels depend on besides its letter and colour.
    struct Style {
        QFont Font;
        int CellSize = 0;
        QColor Fill; // of set cells
        QColor ClearFill;
        QColor Text;
        QColor HighlightText;
        CellAlphabet Alphabet; // what the letters' codes stand for
        bool operator==(const Style&) const = default;
    };

    // Makes the tiles follow Style, dropping those drawn for another one.
    void Use(const Style& style);
    // The cell's fill with Letter centred on it, in the highlight colour when Highlighted.
    const QImage& Tile(char Letter, bool Highlighted);
    // A cell without a letter.
    const QImage& Blank(bool Set);

private:
    QImage NewTile(const QColor& Fill) const;
    QImage DrawTile(char Letter, const QColor& TextColor) const;

    Style Current;
    std::array<QImage, 2 * 256> Tiles; // [Highlighted * 256 + letter code]
    std::array<QImage, 2> Blanks;      // [Set]
};
