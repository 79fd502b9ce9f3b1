#pragma once

#include "GridView.h"
#include "TWSGrid.h"

#include <QImage>

#include <algorithm>
#include <functional>

// A grid on an off-screen view with a fixed cell size, so that pixel positions
// do not depend on the font.
struct GridFixture {
    explicit GridFixture(int Width = 20, int Height = 20, int Border = 4, int LineWidth = 1, int Cell = 16)
        : Grid(&View, Width, Height, {}, {})
    {
        Grid.BorderWidth = Border;
        Grid.GridLineWidth = LineWidth;
        Grid.CellSize = Cell;
        View.SetPaintBoxSize({2 * Border + Cell * Width + (Width - 1) * LineWidth,
                              2 * Border + Cell * Height + (Height - 1) * LineWidth});
        Grid.PaintEnabled = true;
    }

    QImage Rendered(qreal Ratio = 1.0) const
    {
        QImage image;
        Grid.Render(image, Ratio);
        return image;
    }

    // Places Word by hand from (Col, Row) in direction D and writes its letters.
    void PlaceByHand(const QString& Word, int Col, int Row, Direction D)
    {
        const int i = Grid.PlacedWords.Add(Word);
        if (i < 0)
            return; // already placed
        // A word sorted in before others moves their entries along with them.
        const auto table = Grid.PlacedWordTable.begin();
        std::move_backward(table + i, table + Grid.PlacedWords.Count() - 1, table + Grid.PlacedWords.Count());
        const int d = DirectionIndex(D);
        for (int k = 0; k < Word.size(); ++k)
            Grid.Letters[Col + k * DirectionDeltaCol[d]][Row + k * DirectionDeltaRow[d]] = Word[k].toLatin1();
        Grid.PlacedWordTable[i] = {Col, Row, Col + (int(Word.size()) - 1) * DirectionDeltaCol[d],
                                   Row + (int(Word.size()) - 1) * DirectionDeltaRow[d], D, false};
    }

    OffscreenGridView View;
    TWSGrid Grid;
};

inline int CountPixels(const QImage& Image, const QRect& Area, const std::function<bool(QColor)>& Matches)
{
    int count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x)
            count += Matches(Image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}
