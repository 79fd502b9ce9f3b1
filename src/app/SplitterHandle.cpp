#include "SplitterHandle.h"

#include <QMouseEvent>

SplitterHandle::SplitterHandle(QWidget* Parent) : QWidget(Parent)
{
    setCursor(Qt::SplitHCursor);
}

void SplitterHandle::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        GrabOffset = Event->position().toPoint().x();
}

void SplitterHandle::mouseMoveEvent(QMouseEvent* Event)
{
    if (GrabOffset < 0)
        return;
    // The left box ends where the handle begins.
    const int leftWidth = mapToParent(Event->position().toPoint()).x() - GrabOffset;
    if (leftWidth != x() && CanResize && CanResize(leftWidth) && Moved)
        Moved(leftWidth);
}

void SplitterHandle::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        GrabOffset = -1;
}
