#include "TWSGrid.h"

#include "BusyReport.h"
#include "GridPainter.h"

#include <QPainter>

#include <algorithm>
#include <vector>

// The tools draw on ShapeBitmap, one pixel per cell (white set, black clear),
// starting from the mask as it was at button-down, and read it back into
// CellMask. Qt's aliased one-pixel pen paints both ends of a line, which is
// the Bresenham line the line tool wants.

void TWSGrid::ApplyTool()
{
    int x1 = std::min(DragStartCol, DragEndCol);
    int x2 = std::max(DragStartCol, DragEndCol);
    int y1 = std::min(DragStartRow, DragEndRow);
    int y2 = std::max(DragStartRow, DragEndRow);
    const QRect dragBox(QPoint(x1, y1), QPoint(x2, y2));
    if (ShiftHeld) {
        // The square grows right and down from the box's top-left corner, cut at the grid's edge.
        const int side = std::max(x2 - x1, y2 - y1) + 1;
        x2 = std::min(x1 + side - 1, GridWidth - 1);
        y2 = std::min(y1 + side - 1, GridHeight - 1);
    }
    const QRect squaredBox(QPoint(x1, y1), QPoint(x2, y2));

    // The left button sets cells, the right one clears them; the middle one does nothing.
    GridPainter drawing = PicturePainter();
    QRect changed;
    if (DragButton == Qt::LeftButton || DragButton == Qt::RightButton) {
        const bool set = DragButton == Qt::LeftButton;
        switch (Tool) {
        case ToolPencil:
            CellMask[DragEndCol][DragEndRow] = set ? 1 : 0;
            drawing.DrawCells(DragEndCol, DragEndRow, DragEndCol, DragEndRow);
            changed = CellRect(DragEndCol, DragEndRow);
            break;
        case ToolLine:
            changed = DrawShape(dragBox, set, drawing);
            break;
        case ToolRectangle:
        case ToolEllipse:
            changed = DrawShape(squaredBox, set, drawing);
            break;
        case ToolFill:
            changed = FloodFill(set, drawing);
            break;
        default:
            break;
        }
    }
    // Elsewhere the lines are still on the picture.
    drawing.DrawHighlightLines(changed);
    PaintBoxPaint();
}

QRect TWSGrid::DrawShape(const QRect& Box, bool Set, GridPainter& Drawing)
{
    const QColor ink = Set ? Qt::white : Qt::black;
    MaskToBitmap();
    {
        QPainter painter(&ShapeBitmap);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(Qt::NoBrush);
        if (Tool == ToolLine) {
            painter.drawLine(QPoint(DragStartCol, DragStartRow), QPoint(DragEndCol, DragEndRow));
        } else if (Tool == ToolRectangle) {
            // The boundary cells of the box; a box one cell wide or high is a solid line.
            painter.fillRect(QRect(Box.left(), Box.top(), Box.width(), 1), ink);
            painter.fillRect(QRect(Box.left(), Box.bottom(), Box.width(), 1), ink);
            painter.fillRect(QRect(Box.left(), Box.top(), 1, Box.height()), ink);
            painter.fillRect(QRect(Box.right(), Box.top(), 1, Box.height()), ink);
        } else if (Box.width() == 1 || Box.height() == 1) {
            // An ellipse one cell across is the line of its box (Qt draws nothing for a single cell).
            painter.fillRect(Box, ink);
        } else {
            // An aliased outline covers its rectangle's right and bottom edge too.
            painter.drawEllipse(Box.adjusted(0, 0, -1, -1));
        }
    }
    const CellBlock<std::uint8_t> shown = CellMask;
    MaskFromBitmap();

    // The picture shows the previous step's shape, which lies in its box: of
    // that box and this one, only the cells that changed since are drawn again.
    const QRect cells = ShapeBox.united(Box);
    ShapeBox = Box;
    QRect changed;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int col = cells.left(); col <= cells.right(); ++col) {
            if (CellMask[col][row] != shown[col][row]) {
                Drawing.DrawCells(col, row, col, row);
                changed |= CellRect(col, row);
            }
        }
    }
    return changed;
}

QRect TWSGrid::FloodFill(bool Set, GridPainter& Drawing)
{
    const BusyReport busy(OnBusy);
    MaskToBitmap();
    const QRgb ink = Set ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    auto* const pixels = reinterpret_cast<QRgb*>(ShapeBitmap.bits());
    const qsizetype stride = ShapeBitmap.bytesPerLine() / qsizetype(sizeof(QRgb));
    const auto pixel = [&](int col, int row) -> QRgb& { return pixels[row * stride + col]; };
    // A pixel the fill may take: inside the grid and of the other colour than the ink.
    const auto takes = [&](int col, int row) { return InGrid(col, row) && ((pixel(col, row) & 0xFFFFFF) != 0) != Set; };
    std::vector<QPoint> pending;
    if (takes(DragEndCol, DragEndRow))
        pending.emplace_back(DragEndCol, DragEndRow);
    // Edge neighbours only: a diagonal chain of cells closes a region.
    while (!pending.empty()) {
        const QPoint cell = pending.back();
        pending.pop_back();
        if (!takes(cell.x(), cell.y()))
            continue;
        pixel(cell.x(), cell.y()) = ink;
        pending.emplace_back(cell.x() + 1, cell.y());
        pending.emplace_back(cell.x() - 1, cell.y());
        pending.emplace_back(cell.x(), cell.y() + 1);
        pending.emplace_back(cell.x(), cell.y() - 1);
    }
    MaskFromBitmap();
    Drawing.DrawCells(0, 0, GridWidth - 1, GridHeight - 1);
    return Picture.rect();
}
