#include "PlayMarks.h"

#include "GridZoom.h"
#include "TWSGrid.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace {

// Across the band, in cells: wide enough to go round a letter, narrow enough
// to leave the neighbouring rows' letters clear.
constexpr double BandWidth = 0.85;

} // namespace

void PlayMarks::DrawFoundOutlines(QPainter& Painter) const
{
    const QColor colour = Grid.HighContrast ? QColor(Qt::black) : ToQColor(Grid.HighlightLineColor);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(colour, OutlineWidth()));
    Painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& word = Grid.PlacedWordTable[i];
        if (word.Found && Grid.PlacedWordMarked(i))
            Painter.drawPath(Band({word.StartCol, word.StartRow}, {word.EndCol, word.EndRow}));
    }
    Painter.restore();
}

void PlayMarks::DrawSelectionOutline(QPainter& Painter, QPoint FromCell, QPoint ToCell) const
{
    const QColor colour = Grid.HighContrast ? QColor(Qt::black) : ToQColor(Grid.SelectionLineColor);
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(colour, OutlineWidth(), Qt::DashLine));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawPath(Band(FromCell, ToCell));
    Painter.restore();
}

QPainterPath PlayMarks::Band(QPoint FromCell, QPoint ToCell) const
{
    QPainterPath line(Grid.CellCentre(FromCell.x(), FromCell.y()));
    line.lineTo(Grid.CellCentre(ToCell.x(), ToCell.y()));
    QPainterPathStroker stroker;
    stroker.setWidth(BandWidth * Grid.ScreenGeometry().CellSize);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(line);
}

int PlayMarks::OutlineWidth() const
{
    return GridZoom::DevicePixels(Grid.HighContrast ? 3 : 2, Grid.ScreenRatio());
}
