#include "TWSGrid.h"

#include "GridView.h"

#include <QPainter>

QRect TWSGrid::CellRect(int Col, int Row) const
{
    const int pitch = CellSize + GridLineWidth;
    return QRect(BorderWidth + Col * pitch, BorderWidth + Row * pitch, CellSize, CellSize);
}

QPoint TWSGrid::CellCentre(int Col, int Row) const
{
    const QRect cell = CellRect(Col, Row);
    return {cell.left() + CellSize / 2, cell.top() + CellSize / 2};
}

void TWSGrid::Render() {}
void TWSGrid::Render(QImage&, qreal) const {}
void TWSGrid::DrawGridLines(QImage&) const {}
void TWSGrid::DrawCells(QImage&, int, int, int, int) const {}
void TWSGrid::DrawHighlightLines(QImage&) const {}
void TWSGrid::DrawWordLine(QImage&, const QString&) const {}
void TWSGrid::DrawSelectionLine(QPainter&) const {}

void TWSGrid::PaintBoxPaint()
{
    if (PaintBox)
        PaintBox->RequestPaint();
}

void TWSGrid::PaintBoxPaintEvent(QPainter&) const {}
