#include "GridPaintBox.h"

#include "GridAccessible.h"
#include "TWSGrid.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

GridPaintBox::GridPaintBox(QScrollArea* ScrollBox) : Scroll(ScrollBox)
{
    setCursor(Qt::CrossCursor);
    // The position text follows the pointer also without a button held.
    setMouseTracking(true);
    Scroll->setWidget(this);
    Scroll->setWidgetResizable(false);
}

void GridPaintBox::SetGrid(TWSGrid* Grid)
{
    AttachedGrid = Grid;
    RequestPaint();
}

void GridPaintBox::SetFlashFill(std::optional<QColor> Fill)
{
    FlashFill = Fill;
    update();
}

void GridPaintBox::RequestPaint()
{
    update();
    GridAccessible::Refresh(this);
}

void GridPaintBox::SetPaintBoxSize(QSize size)
{
    resize(size);
}

QSize GridPaintBox::ViewportSize() const
{
    return Scroll->viewport()->size();
}

QSize GridPaintBox::VisibleSize() const
{
    return Scroll->maximumViewportSize();
}

QPoint GridPaintBox::ScrollPosition() const
{
    return {Scroll->horizontalScrollBar()->value(), Scroll->verticalScrollBar()->value()};
}

void GridPaintBox::SetScrollPosition(QPoint position)
{
    Scroll->horizontalScrollBar()->setValue(position.x());
    Scroll->verticalScrollBar()->setValue(position.y());
}

QPoint GridPaintBox::PointerInViewport() const
{
    return Scroll->viewport()->mapFromGlobal(QCursor::pos());
}

void GridPaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (FlashFill) {
        painter.fillRect(rect(), *FlashFill);
        return;
    }
    if (AttachedGrid) {
        AttachedGrid->PaintBoxPaintEvent(painter);
        if (hasFocus())
            AttachedGrid->DrawKeyCursor(painter);
    }
}

void GridPaintBox::mousePressEvent(QMouseEvent* event)
{
    if (AttachedGrid) {
        // One selection at a time: the mouse takes over from the keyboard.
        AttachedGrid->DropKeySelection();
        const QPoint at = event->position().toPoint();
        AttachedGrid->PaintBoxMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    }
}

void GridPaintBox::mouseMoveEvent(QMouseEvent* event)
{
    if (AttachedGrid) {
        const QPoint at = event->position().toPoint();
        AttachedGrid->PaintBoxMouseMove(event->modifiers(), at.x(), at.y());
    }
}

void GridPaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (AttachedGrid) {
        const QPoint at = event->position().toPoint();
        AttachedGrid->PaintBoxMouseUp(event->button(), event->modifiers(), at.x(), at.y());
    }
}

void GridPaintBox::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier) || !OnZoomWheel) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    constexpr int Notch = 120;
    WheelTurn += event->angleDelta().y();
    while (WheelTurn >= Notch || WheelTurn <= -Notch) {
        const bool in = WheelTurn > 0;
        WheelTurn -= in ? Notch : -Notch;
        OnZoomWheel(in);
    }
}

bool GridPaintBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && AttachedGrid
        && AttachedGrid->PaintBoxKeyWanted(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void GridPaintBox::keyPressEvent(QKeyEvent* event)
{
    if (AttachedGrid && AttachedGrid->PaintBoxKeyDown(event->key()))
        return;
    // Unused keys go on to the scroll box.
    QWidget::keyPressEvent(event);
}

void GridPaintBox::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
    // After Qt has told of the box's own focus, so that the cursor cell is what is read.
    QTimer::singleShot(0, this, [this] { GridAccessible::Refresh(this, true); });
}

void GridPaintBox::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}
