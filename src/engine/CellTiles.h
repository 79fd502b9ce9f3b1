#pragma once

#include <QColor>
#include <QFont>
#include <QImage>

#include <array>

// Images of set cells with their letter, each drawn once and then copied into
// every cell that looks the same. Drawing a letter costs far more than copying
// a cell-sized block, and a grid repeats at most 36 letters in two colours.
class CellTiles
{
public:
    // Everything a tile's pixels depend on besides its letter and colour.
    struct Style {
        QFont Font;
        int CellSize = 0;
        qreal DevicePixelRatio = 1.0;
        QColor Fill;
        QColor Text;
        QColor HighlightText;
        bool operator==(const Style&) const = default;
    };

    // Makes the tiles follow Style, dropping those drawn for another one.
    void Use(const Style& style);
    // The cell's fill with Letter centred on it, in the highlight colour when Highlighted.
    const QImage& Tile(char Letter, bool Highlighted);

private:
    QImage DrawTile(char Letter, const QColor& TextColor) const;

    Style Current;
    std::array<QImage, 2 * 256> Tiles; // [Highlighted * 256 + letter code]
};
