#include "GridStyle.h"

QRect GridGeometry::CellRect(int Col, int Row) const
{
    return QRect(BorderWidth + Col * Pitch(), BorderWidth + Row * Pitch(), CellSize, CellSize);
}

QPoint GridGeometry::CellCentre(int Col, int Row) const
{
    const QRect cell = CellRect(Col, Row);
    return {cell.left() + CellSize / 2, cell.top() + CellSize / 2};
}

QSize GridGeometry::Size(int Columns, int Rows) const
{
    return {2 * BorderWidth + CellSize * Columns + (Columns - 1) * GridLineWidth,
            2 * BorderWidth + CellSize * Rows + (Rows - 1) * GridLineWidth};
}

GridStyle GridStyle::Printed(const QFont& Font, int Cell, const QColor& Letter, std::optional<QColor> Highlighted)
{
    GridStyle style;
    style.Geometry = {Cell, 0, 0};
    style.Font = Font;
    style.Letters = Letter;
    style.Solution.Letters = Highlighted;
    return style;
}
