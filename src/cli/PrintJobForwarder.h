#pragma once

#include <QPaintEngine>
#include <QPdfWriter>

class QPainter;

// A paged device for TWSGrid::PrintPuzzle that hands everything painted on it
// to a painter already active on a PDF writer, so that several print jobs fill
// one document: each job begins and ends its own painter, which a PDF writer
// allows only once. Page size and resolution are the writer's, and a new page
// of the job is a new page of the document.
class PrintJobForwarder : public QPdfWriter
{
public:
    // Target must stay active on Document while jobs run.
    PrintJobForwarder(QPdfWriter& document, QPainter& target);

    bool newPage() override;

protected:
    QPaintEngine* paintEngine() const override;

private:
    // Replays every primitive and state change on the target painter.
    class ForwardingEngine : public QPaintEngine
    {
    public:
        explicit ForwardingEngine(QPainter& target);

        bool begin(QPaintDevice* device) override;
        bool end() override;
        void updateState(const QPaintEngineState& state) override;
        Type type() const override { return User; }

        void drawRects(const QRect* rects, int count) override;
        void drawRects(const QRectF* rects, int count) override;
        void drawLines(const QLine* lines, int count) override;
        void drawLines(const QLineF* lines, int count) override;
        void drawEllipse(const QRectF& rect) override;
        void drawEllipse(const QRect& rect) override;
        void drawPath(const QPainterPath& path) override;
        void drawPoints(const QPointF* points, int count) override;
        void drawPoints(const QPoint* points, int count) override;
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
        void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
        void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
        void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override;
        void drawImage(const QRectF& rect, const QImage& image, const QRectF& source, Qt::ImageConversionFlags flags) override;
        void drawTextItem(const QPointF& position, const QTextItem& item) override;

    private:
        QPainter& Target;
    };

    QPdfWriter& Document;
    mutable ForwardingEngine Engine;
};
