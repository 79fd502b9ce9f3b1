#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>

#include <algorithm>

// What the grid engine needs of the surface that shows it: a paint box inside a
// scroll box. The window's paint-box widget implements it; OffscreenGridView
// serves tests and lexigrove-cli. All sizes and positions are logical pixels;
// the engine draws in the device pixels DevicePixelRatio gives.
class GridView
{
public:
    virtual ~GridView() = default;

    // The paint box.
    virtual QFont Font() const = 0;
    virtual qreal DevicePixelRatio() const = 0;
    virtual QSize PaintBoxSize() const = 0;
    virtual void SetPaintBoxSize(QSize size) = 0;
    // Ask the paint box to paint; its paint event calls TWSGrid::PaintBoxPaintEvent.
    virtual void RequestPaint() = 0;

    // The scroll box that holds it.
    virtual QSize ViewportSize() const = 0;
    // What it shows with no scroll bars.
    virtual QSize VisibleSize() const = 0;
    virtual QPoint ScrollPosition() const = 0;
    virtual void SetScrollPosition(QPoint position) = 0;
    // The mouse pointer in the scroll box's client coordinates.
    virtual QPoint PointerInViewport() const = 0;
};

// A view without a window: a fixed font, a scroll position within the range a
// scroll box would allow, paint requests counted.
class OffscreenGridView : public GridView
{
public:
    explicit OffscreenGridView(QFont font = QFont()) : ViewFont(std::move(font)) {}

    QFont Font() const override { return ViewFont; }
    void SetFont(const QFont& font) { ViewFont = font; }
    qreal DevicePixelRatio() const override { return Ratio; }
    void SetDevicePixelRatio(qreal ratio) { Ratio = ratio; }
    QSize PaintBoxSize() const override { return Size; }
    void SetPaintBoxSize(QSize size) override { Size = size; }
    void RequestPaint() override { ++PaintRequests; }
    QSize ViewportSize() const override { return Viewport.isValid() ? Viewport : Size; }
    void SetViewportSize(QSize size) { Viewport = size; }
    QSize VisibleSize() const override { return ViewportSize(); }
    QPoint ScrollPosition() const override { return Scroll; }
    // Kept within the scroll range, as a scroll box does.
    void SetScrollPosition(QPoint position) override
    {
        const QSize range = (Size - ViewportSize()).expandedTo(QSize(0, 0));
        Scroll = {std::clamp(position.x(), 0, range.width()), std::clamp(position.y(), 0, range.height())};
    }
    QPoint PointerInViewport() const override { return Pointer; }
    void SetPointer(QPoint position) { Pointer = position; }

    int PaintRequests = 0;

private:
    QFont ViewFont;
    qreal Ratio = 1.0;
    QSize Size;
    QSize Viewport;
    QPoint Scroll;
    QPoint Pointer;
};
