#include "TWSGrid.h"

#include <QTimer>

void TWSGrid::PaintBoxMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TWSGrid::PaintBoxMouseMove(Qt::KeyboardModifiers, int, int) {}
void TWSGrid::PaintBoxMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TWSGrid::PointToCell(int, int, int& Col, int& Row) const
{
    Col = 0;
    Row = 0;
}
void TWSGrid::UpdateStatusPanels(int, int, bool, bool) {}
bool TWSGrid::PointerInView() const
{
    return false;
}
void TWSGrid::SetAutoScroll(bool Enable)
{
    if (Enable)
        ScrollTimer->start();
    else
        ScrollTimer->stop();
}
void TWSGrid::ScrollTimerTimer() {}
void TWSGrid::CheckPointerOutside() {}
bool TWSGrid::ScrollTimerEnabled() const
{
    return ScrollTimer->isActive();
}
int TWSGrid::MatchSelection(int, int, int, int) const
{
    return -1;
}
QString TWSGrid::HintQuadrant(int) const
{
    return {};
}
