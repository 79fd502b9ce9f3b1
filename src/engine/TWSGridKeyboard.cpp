#include "TWSGrid.h"

#include "GridView.h"
#include "GridZoom.h"
#include "PicturePixels.h"
#include "PlayMarks.h"

#include <QPainter>

#include <algorithm>

// Play without a mouse. The cursor cell and a started selection live beside
// the drag state, not in it: a keyboard selection is no drag, so it neither
// blocks shortcuts nor guards the menu commands, and a mouse drag leaves the
// cursor where it was.

namespace {

struct ArrowStep {
    int Key;
    int Col;
    int Row;
};

constexpr ArrowStep ArrowSteps[] = {
    {Qt::Key_Left, -1, 0},
    {Qt::Key_Right, 1, 0},
    {Qt::Key_Up, 0, -1},
    {Qt::Key_Down, 0, 1},
};

const ArrowStep* FindArrowStep(int Key)
{
    const auto* step = std::find_if(std::begin(ArrowSteps), std::end(ArrowSteps),
                                    [Key](const ArrowStep& entry) { return entry.Key == Key; });
    return step == std::end(ArrowSteps) ? nullptr : step;
}

bool IsMarkKey(int Key)
{
    return Key == Qt::Key_Space || Key == Qt::Key_Return || Key == Qt::Key_Enter;
}

constexpr int CursorFrameWidth = 2;

} // namespace

QPoint TWSGrid::KeyCursor() const
{
    // The grid may have shrunk since the cursor was last moved.
    return {std::clamp(KeyCursorCol, 0, std::max(GridWidth - 1, 0)),
            std::clamp(KeyCursorRow, 0, std::max(GridHeight - 1, 0))};
}

bool TWSGrid::PaintBoxKeyWanted(int Key) const
{
    // A mouse drag owns the selection until its release.
    if (Tool != ToolPlaySelection || Dragging)
        return false;
    // Escape is the window's key for Quit Game unless there is a selection to drop.
    if (Key == Qt::Key_Escape)
        return KeySelecting;
    return IsMarkKey(Key) || FindArrowStep(Key) != nullptr;
}

bool TWSGrid::PaintBoxKeyDown(int Key)
{
    if (!PaintBoxKeyWanted(Key))
        return false;
    if (Key == Qt::Key_Escape) {
        DropKeySelection();
        return true;
    }
    const QPoint cursor = KeyCursor();
    KeyCursorCol = cursor.x();
    KeyCursorRow = cursor.y();
    if (const ArrowStep* step = FindArrowStep(Key)) {
        KeyCursorCol = std::clamp(KeyCursorCol + step->Col, 0, GridWidth - 1);
        KeyCursorRow = std::clamp(KeyCursorRow + step->Row, 0, GridHeight - 1);
        UpdateStatusPanels(KeyCursorCol, KeyCursorRow, true, false);
        ScrollToCell(KeyCursorCol, KeyCursorRow);
        PaintBoxPaint();
        return true;
    }
    if (!KeySelecting) {
        KeySelecting = true;
        KeyStartCol = KeyCursorCol;
        KeyStartRow = KeyCursorRow;
        PaintBoxPaint();
        return true;
    }
    // The second mark ends the selection as a mouse release does.
    KeySelecting = false;
    PaintBoxPaint();
    if (OnSelectWord)
        OnSelectWord(KeyStartCol, KeyStartRow, KeyCursorCol, KeyCursorRow);
    return true;
}

void TWSGrid::DropKeySelection()
{
    if (!KeySelecting)
        return;
    KeySelecting = false;
    PaintBoxPaint();
}

void TWSGrid::StartKeyCursor()
{
    KeySelecting = false;
    KeyCursorCol = 0;
    KeyCursorRow = 0;
    for (int cell = 0; cell < GridWidth * GridHeight; ++cell) {
        if (CellMask[cell % GridWidth][cell / GridWidth]) {
            KeyCursorCol = cell % GridWidth;
            KeyCursorRow = cell / GridWidth;
            break;
        }
    }
    PaintBoxPaint();
}

void TWSGrid::ScrollToCell(int Col, int Row)
{
    if (!PaintBox)
        return;
    // With the border's width around it, an edge cell brings the border into view too.
    const int band = ScreenGeometry().BorderWidth;
    const QRect wanted = FromPicture(CellRect(Col, Row).adjusted(-band, -band, band, band));
    const QRect view(PaintBox->ScrollPosition(), PaintBox->ViewportSize());
    QPoint scroll = view.topLeft();
    if (wanted.left() < view.left())
        scroll.setX(wanted.left());
    else if (wanted.right() > view.right())
        scroll.setX(wanted.right() - view.width() + 1);
    if (wanted.top() < view.top())
        scroll.setY(wanted.top());
    else if (wanted.bottom() > view.bottom())
        scroll.setY(wanted.bottom() - view.height() + 1);
    if (scroll != view.topLeft())
        PaintBox->SetScrollPosition(scroll);
}

void TWSGrid::DrawKeyCursor(QPainter& Painter) const
{
    if (!PaintEnabled || Tool != ToolPlaySelection)
        return;
    const qreal ratio = ScreenRatio();
    const PicturePixels pixels(Painter, ratio);
    const QPoint cursor = KeyCursor();
    const QColor colour = HighContrast ? QColor(Qt::black) : ToQColor(SelectionLineColor);
    if (KeySelecting) {
        // In High Contrast the line would hide the black letters; the outline shows the selection.
        if (!HighContrast) {
            Painter.setPen(QPen(colour, GridZoom::DevicePixels(SelectionLineWidth, ratio)));
            Painter.drawLine(CellCentre(KeyStartCol, KeyStartRow), CellCentre(cursor.x(), cursor.y()));
        }
        PlayMarks(*this).DrawSelectionOutline(Painter, {KeyStartCol, KeyStartRow}, cursor);
    }
    // Over the grid lines around the cell and the cell's own outermost pixels,
    // so that the letter stays readable.
    const int out = GridZoom::DevicePixels(1, ratio);
    const QRect frame = CellRect(cursor.x(), cursor.y()).adjusted(-out, -out, out, out);
    const int W = GridZoom::DevicePixels(CursorFrameWidth, ratio);
    Painter.fillRect(QRect(frame.left(), frame.top(), frame.width(), W), colour);
    Painter.fillRect(QRect(frame.left(), frame.bottom() - W + 1, frame.width(), W), colour);
    Painter.fillRect(QRect(frame.left(), frame.top(), W, frame.height()), colour);
    Painter.fillRect(QRect(frame.right() - W + 1, frame.top(), W, frame.height()), colour);
}
