#include "TWSGrid.h"

#include "GridView.h"

#include <QTimer>

#include <algorithm>
#include <cstdlib>

// One drag machinery serves the play selection and the drawing tools. Painting
// happens in the paint box's paint event, which always draws the selection line
// over the current picture, so a scroll or a move only has to ask for a paint.

void TWSGrid::PaintBoxMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    if (Tool == ToolNone)
        return;
    // A second button pressed during a drag starts it again but keeps the
    // timer state from before the first press, so that auto-scroll stops at the end.
    const bool restarted = Dragging;
    Dragging = true;
    PointToCell(X, Y, DragStartCol, DragStartRow);
    DragEndCol = DragStartCol;
    DragEndRow = DragStartRow;
    DragButton = Button;
    ShiftHeld = Shift.testFlag(Qt::ShiftModifier);
    if (Tool == ToolPlaySelection) {
        SelectionVisible = true;
        KeyCursorCol = DragStartCol;
        KeyCursorRow = DragStartRow;
        PaintBoxPaint();
    } else {
        SaveMask();
        ShapeBox = QRect();
        ApplyTool();
    }
    if (!restarted)
        ScrollTimerWasEnabled = ScrollTimer->isActive();
    SetAutoScroll(true);
}

void TWSGrid::PaintBoxMouseMove(Qt::KeyboardModifiers Shift, int X, int Y)
{
    const QPoint scroll = PaintBox->ScrollPosition();
    const QSize client = PaintBox->ViewportSize();
    ViewMouseX = X - scroll.x();
    ViewMouseY = Y - scroll.y();
    if (ViewMouseX < 0 || ViewMouseY < 0 || ViewMouseX > client.width() - 1 || ViewMouseY > client.height() - 1)
        return;
    int col = 0;
    int row = 0;
    PointToCell(X, Y, col, row);
    UpdateStatusPanels(col, row, true, false);
    if (!Dragging || (col == DragEndCol && row == DragEndRow))
        return;
    DragEndCol = col;
    DragEndRow = row;
    UpdateStatusPanels(col, row, false, true);
    ShiftHeld = Shift.testFlag(Qt::ShiftModifier);
    if (Tool == ToolPlaySelection)
        PaintBoxPaint();
    else if (Tool != ToolFill)
        ApplyTool();
}

void TWSGrid::PaintBoxMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    if (!Dragging)
        return;
    // The end cell is the last one a move or an auto-scroll step recorded.
    if (SizePanel)
        SizePanel(QString());
    SetAutoScroll(ScrollTimerWasEnabled);
    Dragging = false;
    if (Tool == ToolPlaySelection) {
        SelectionVisible = false;
        PaintBoxPaint();
        if (OnSelectWord)
            OnSelectWord(DragStartCol, DragStartRow, DragEndCol, DragEndRow);
    } else if (OnChange) {
        OnChange(DragStartCol, DragStartRow, DragEndCol, DragEndRow);
    }
}

void TWSGrid::PointToCell(int X, int Y, int& Col, int& Row) const
{
    // Division truncates toward zero; a grid line's pixels belong to the cell
    // left of or above it, and everything outside to the nearest edge cell.
    const GridGeometry geometry = ScreenGeometry();
    const int pitch = geometry.Pitch();
    const QPoint at = ToPicture({X, Y});
    Col = std::clamp((at.x() - geometry.BorderWidth) / pitch, 0, GridWidth - 1);
    Row = std::clamp((at.y() - geometry.BorderWidth) / pitch, 0, GridHeight - 1);
}

void TWSGrid::UpdateStatusPanels(int Col, int Row, bool ShowPosition, bool ShowSize)
{
    if (ShowPosition && PositionPanel)
        PositionPanel(QStringLiteral("X: %1, Y: %2").arg(Col).arg(Row));
    const bool toolShowsSize =
        Tool == ToolPlaySelection || Tool == ToolLine || Tool == ToolRectangle || Tool == ToolEllipse;
    if (ShowSize && Dragging && SizePanel && toolShowsSize) {
        SizePanel(QStringLiteral("W: %1, H: %2")
                      .arg(std::abs(DragEndCol - DragStartCol) + 1)
                      .arg(std::abs(DragEndRow - DragStartRow) + 1));
    }
}

bool TWSGrid::PointerInView() const
{
    if (!PaintBox)
        return false;
    const QPoint pointer = PaintBox->PointerInViewport();
    const QSize client = PaintBox->ViewportSize();
    if (pointer.x() < 0 || pointer.y() < 0 || pointer.x() >= client.width() || pointer.y() >= client.height())
        return false;
    // Right of or below a grid smaller than the view is empty scroll box, not grid.
    const QPoint onBox = pointer + PaintBox->ScrollPosition();
    const QSize box = PaintBox->PaintBoxSize();
    return onBox.x() < box.width() && onBox.y() < box.height();
}

void TWSGrid::SetAutoScroll(bool Enable)
{
    if (Enable) {
        // No edge zone counts until the pointer has moved.
        const QSize box = PaintBox ? PaintBox->PaintBoxSize() : QSize();
        ViewMouseX = box.width() / 2;
        ViewMouseY = box.height() / 2;
        ScrollTimer->start();
    } else {
        ScrollTimer->stop();
    }
}

void TWSGrid::ScrollTimerTimer()
{
    if (!PointerInView())
        return;
    // A cell's pitch, in the paint box's pixels.
    const int step = std::max(1, FromPicture(QRect(0, 0, ScreenGeometry().Pitch(), 1)).width());
    const QSize client = PaintBox->ViewportSize();
    const QSize box = PaintBox->PaintBoxSize();
    const QPoint scroll = PaintBox->ScrollPosition();
    const int VX = ViewMouseX;
    const int VY = ViewMouseY;
    int dx = 0;
    int dy = 0;
    bool scrolls = false;
    // In this order; a later rule overrides the step of an earlier one.
    if (scroll.y() > 0 && VY >= 0 && VY < step) {
        if (Dragging)
            DragEndRow = std::max(DragEndRow - 1, 0);
        dy = -step;
        scrolls = true;
    }
    if (scroll.x() < box.width() - client.width() && VX >= client.width() - step && VX < client.width()) {
        if (Dragging)
            DragEndCol = std::min(DragEndCol + 1, GridWidth - 1);
        dx = step;
        scrolls = true;
    }
    if (scroll.y() < box.height() - client.height() && VY >= client.height() - step && VY < client.height()) {
        if (Dragging)
            DragEndRow = std::min(DragEndRow + 1, GridHeight - 1);
        dy = step;
        scrolls = true;
    }
    if (scroll.x() > 0 && VX >= 0 && VX < step) {
        if (Dragging)
            DragEndCol = std::max(DragEndCol - 1, 0);
        dx = -step;
        scrolls = true;
    }
    if (!scrolls)
        return;
    const QPoint pointer = PaintBox->PointerInViewport() + scroll;
    int col = 0;
    int row = 0;
    PointToCell(pointer.x(), pointer.y(), col, row);
    UpdateStatusPanels(col, row, true, true);
    if (Dragging && Tool >= ToolPencil && Tool <= ToolEllipse)
        ApplyTool();
    PaintBox->SetScrollPosition(scroll + QPoint(dx, dy));
    if (Dragging && Tool == ToolPlaySelection)
        PaintBoxPaint();
}

void TWSGrid::CheckPointerOutside()
{
    if (PointerInView())
        return;
    if (PositionPanel)
        PositionPanel(QString());
    if (SizePanel)
        SizePanel(QString());
    CancelDrag();
}

void TWSGrid::CancelDrag()
{
    if (!Dragging)
        return;
    if (SizePanel)
        SizePanel(QString());
    if (Tool == ToolPlaySelection) {
        SelectionVisible = false;
        PaintBoxPaint();
    } else {
        RestoreMask();
        Redraw();
    }
    SetAutoScroll(ScrollTimerWasEnabled);
    Dragging = false;
}

bool TWSGrid::ScrollTimerEnabled() const
{
    return ScrollTimer->isActive();
}

int TWSGrid::MatchSelection(int StartCol, int StartRow, int EndCol, int EndRow) const
{
    // Only the placed start and end count, in the direction of placement; the
    // letters under the selection are never compared.
    for (int i = 0; i < PlacedWords.Count(); ++i) {
        const PlacedWord& entry = PlacedWordTable[i];
        if (!entry.Found && entry.StartCol == StartCol && entry.StartRow == StartRow && entry.EndCol == EndCol
            && entry.EndRow == EndRow)
            return i;
    }
    return -1;
}
