#include "PrintJobForwarder.h"

#include <QPainter>
#include <QPainterPath>

namespace {

template <typename Point>
void DrawPolygon(QPainter& target, const Point* points, int count, QPaintEngine::PolygonDrawMode mode)
{
    switch (mode) {
    case QPaintEngine::PolylineMode:
        target.drawPolyline(points, count);
        break;
    case QPaintEngine::ConvexMode:
        target.drawConvexPolygon(points, count);
        break;
    default:
        target.drawPolygon(points, count, mode == QPaintEngine::WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
}

} // namespace

// The base writer has no file and never paints: only its page layout and
// resolution serve, for the metrics the jobs measure with.
PrintJobForwarder::PrintJobForwarder(QPdfWriter& document, QPainter& target)
    : QPdfWriter(QString()), Document(document), Engine(target)
{
    setResolution(document.resolution());
    setPageLayout(document.pageLayout());
}

bool PrintJobForwarder::newPage()
{
    return Document.newPage();
}

QPaintEngine* PrintJobForwarder::paintEngine() const
{
    return &Engine;
}

PrintJobForwarder::ForwardingEngine::ForwardingEngine(QPainter& target) : QPaintEngine(AllFeatures), Target(target)
{
}

// A job leaves the target painter as it found it.
bool PrintJobForwarder::ForwardingEngine::begin(QPaintDevice*)
{
    if (!Target.isActive())
        return false;
    Target.save();
    return true;
}

bool PrintJobForwarder::ForwardingEngine::end()
{
    Target.restore();
    return true;
}

void PrintJobForwarder::ForwardingEngine::updateState(const QPaintEngineState& state)
{
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyPen)
        Target.setPen(state.pen());
    if (dirty & DirtyBrush)
        Target.setBrush(state.brush());
    if (dirty & DirtyBrushOrigin)
        Target.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont)
        Target.setFont(state.font());
    if (dirty & DirtyBackground)
        Target.setBackground(state.backgroundBrush());
    if (dirty & DirtyBackgroundMode)
        Target.setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyTransform)
        Target.setTransform(state.transform());
    if (dirty & DirtyHints) {
        Target.setRenderHints(Target.renderHints(), false);
        Target.setRenderHints(state.renderHints(), true);
    }
    if (dirty & DirtyCompositionMode)
        Target.setCompositionMode(state.compositionMode());
    if (dirty & DirtyOpacity)
        Target.setOpacity(state.opacity());
    // The job's painter knows its whole clip, however it was built up.
    if (dirty & (DirtyClipEnabled | DirtyClipRegion | DirtyClipPath)) {
        if (painter()->hasClipping())
            Target.setClipPath(painter()->clipPath());
        else
            Target.setClipping(false);
    }
}

void PrintJobForwarder::ForwardingEngine::drawRects(const QRect* rects, int count)
{
    Target.drawRects(rects, count);
}

void PrintJobForwarder::ForwardingEngine::drawRects(const QRectF* rects, int count)
{
    Target.drawRects(rects, count);
}

void PrintJobForwarder::ForwardingEngine::drawLines(const QLine* lines, int count)
{
    Target.drawLines(lines, count);
}

void PrintJobForwarder::ForwardingEngine::drawLines(const QLineF* lines, int count)
{
    Target.drawLines(lines, count);
}

void PrintJobForwarder::ForwardingEngine::drawEllipse(const QRectF& rect)
{
    Target.drawEllipse(rect);
}

void PrintJobForwarder::ForwardingEngine::drawEllipse(const QRect& rect)
{
    Target.drawEllipse(rect);
}

void PrintJobForwarder::ForwardingEngine::drawPath(const QPainterPath& path)
{
    Target.drawPath(path);
}

void PrintJobForwarder::ForwardingEngine::drawPoints(const QPointF* points, int count)
{
    Target.drawPoints(points, count);
}

void PrintJobForwarder::ForwardingEngine::drawPoints(const QPoint* points, int count)
{
    Target.drawPoints(points, count);
}

void PrintJobForwarder::ForwardingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    DrawPolygon(Target, points, count, mode);
}

void PrintJobForwarder::ForwardingEngine::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode)
{
    DrawPolygon(Target, points, count, mode);
}

void PrintJobForwarder::ForwardingEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source)
{
    Target.drawPixmap(rect, pixmap, source);
}

void PrintJobForwarder::ForwardingEngine::drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset)
{
    Target.drawTiledPixmap(rect, pixmap, offset);
}

void PrintJobForwarder::ForwardingEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                                    Qt::ImageConversionFlags flags)
{
    Target.drawImage(rect, image, source, flags);
}

// Text stays text: the position is the start of the baseline, as drawText takes it.
void PrintJobForwarder::ForwardingEngine::drawTextItem(const QPointF& position, const QTextItem& item)
{
    Target.drawText(position, item.text());
}
