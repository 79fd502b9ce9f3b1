#pragma once

#include "GridView.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class TWSGrid;

// A paint box that shows the grid engine's picture inside its scroll box
// (pntDesign in scrDesign, pntPlay in scrPlay). While a grid is attached, its
// mouse and paint events go to that grid.
class GridPaintBox : public QWidget, public GridView
{
public:
    // Becomes ScrollBox's widget.
    explicit GridPaintBox(QScrollArea* ScrollBox);

    // Attach the grid's mouse and paint handlers (a grid), or detach them (nullptr).
    void SetGrid(TWSGrid* Grid);
    TWSGrid* Grid() const { return AttachedGrid; }

    // The completion flashing: while set, the box is filled with this colour instead of the picture.
    void SetFlashFill(std::optional<QColor> Fill);

    QScrollArea* ScrollBox() const { return Scroll; }

    // Ctrl and the wheel over the box: called once a notch, In when turned away from the user.
    std::function<void(bool In)> OnZoomWheel;

    // GridView
    QFont Font() const override { return font(); }
    qreal DevicePixelRatio() const override { return devicePixelRatioF(); }
    QSize PaintBoxSize() const override { return size(); }
    void SetPaintBoxSize(QSize size) override;
    // Also tells a screen reader what changed.
    void RequestPaint() override;
    QSize ViewportSize() const override;
    QSize VisibleSize() const override;
    QPoint ScrollPosition() const override;
    void SetScrollPosition(QPoint position) override;
    QPoint PointerInViewport() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Forwarded to the attached grid in paint-box pixels. While a button is held,
    // Qt's implicit grab keeps delivering moves and the release here, also from
    // outside the box.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // With Ctrl, zooms instead of scrolling; a touchpad's small steps add up to notches.
    void wheelEvent(QWheelEvent* event) override;
    // Keyboard play: the keys the grid uses go to it, ahead of the window's
    // shortcuts (Escape drops a started selection instead of quitting the game).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The keyboard cursor shows only while the box has the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QScrollArea* Scroll;
    TWSGrid* AttachedGrid = nullptr;
    std::optional<QColor> FlashFill;
    int WheelTurn = 0; // of the notch being turned, in eighths of a degree
};
