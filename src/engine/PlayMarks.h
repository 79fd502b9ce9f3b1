#pragma once

#include <QPoint>

class QPainter;
class QPainterPath;
class TWSGrid;

// The game's marks that show by their shape as well as their colour, so that
// they stay apart in greyscale and for colour-blind players: a solid outline
// round each found word, a dashed one round the selection being made. Only
// the screen draws them, over the grid's picture; prints and exports do not.
class PlayMarks
{
public:
    explicit PlayMarks(const TWSGrid& Grid) : Grid(Grid) {}

    // Round each found word the highlight marks.
    void DrawFoundOutlines(QPainter& Painter) const;
    // Round the cells from one end of a selection to the other.
    void DrawSelectionOutline(QPainter& Painter, QPoint FromCell, QPoint ToCell) const;

private:
    // A band round the cells from one end to the other, rounded at both ends.
    QPainterPath Band(QPoint FromCell, QPoint ToCell) const;
    int OutlineWidth() const;

    const TWSGrid& Grid;
};
