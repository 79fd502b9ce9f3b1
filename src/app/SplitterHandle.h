#pragma once

#include <QWidget>

#include <functional>

// The thin bar between a mode panel's two group boxes. Dragging it proposes a
// new width for the left box; the window accepts or refuses each proposal and
// places the boxes itself.
class SplitterHandle : public QWidget
{
public:
    explicit SplitterHandle(QWidget* Parent);

    // Answers whether the left box may take this width.
    std::function<bool(int LeftWidth)> CanResize;
    // Gives the left box the accepted width and re-lays out the panel.
    std::function<void(int LeftWidth)> Moved;

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    int GrabOffset = -1; // where in the handle the button went down; -1 when not dragging
};
