#include "BuiltInShapes.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace BuiltInShapes {

namespace {

    // Outlines in a unit square, x to the right and y down.
    using Outline = std::function<QPainterPath()>;

    struct Shape {
        const char* Name;
        bool Symmetric;
        Outline Draw;
    };

    QPainterPath Polygon(std::initializer_list<QPointF> points)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points)));
        path.closeSubpath();
        return path;
    }

    QPainterPath Ellipse(qreal x, qreal y, qreal w, qreal h)
    {
        QPainterPath path;
        path.addEllipse(QRectF(x, y, w, h));
        return path;
    }

    // Points alternating between the outer and the inner radius around the centre, the first straight up.
    QPainterPath Rays(int Points, qreal CentreY, qreal Outer, qreal Inner)
    {
        QPolygonF polygon;
        for (int k = 0; k < 2 * Points; ++k) {
            const qreal angle = -std::numbers::pi / 2 + k * std::numbers::pi / Points;
            const qreal radius = k % 2 == 0 ? Outer : Inner;
            polygon << QPointF(0.5 + radius * std::cos(angle), CentreY + radius * std::sin(angle));
        }
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        return path;
    }

    QPainterPath Heart()
    {
        QPainterPath path(QPointF(0.5, 0.27));
        path.cubicTo(0.5, 0.02, 0.0, -0.02, 0.0, 0.33);
        path.cubicTo(0.0, 0.6, 0.3, 0.76, 0.5, 1.0);
        path.cubicTo(0.7, 0.76, 1.0, 0.6, 1.0, 0.33);
        path.cubicTo(1.0, -0.02, 0.5, 0.02, 0.5, 0.27);
        path.closeSubpath();
        return path;
    }

    QPainterPath Moon()
    {
        // The tips are cut blunt: a point thinner than a cell would leave cells apart.
        return Ellipse(0.0, 0.0, 1.0, 1.0)
            .subtracted(Ellipse(0.34, 0.08, 0.84, 0.84))
            .intersected(Polygon({{0.0, 0.06}, {1.0, 0.06}, {1.0, 0.94}, {0.0, 0.94}}));
    }

    QPainterPath Cloud()
    {
        return Ellipse(0.0, 0.38, 0.42, 0.42)
            .united(Ellipse(0.18, 0.12, 0.5, 0.52))
            .united(Ellipse(0.5, 0.26, 0.46, 0.46))
            .united(Ellipse(0.66, 0.46, 0.34, 0.34))
            .united(Polygon({{0.2, 0.55}, {0.85, 0.55}, {0.85, 0.8}, {0.2, 0.8}}));
    }

    QPainterPath Tree()
    {
        return Polygon({{0.5, 0.0},
                        {0.78, 0.3},
                        {0.68, 0.3},
                        {0.9, 0.55},
                        {0.76, 0.55},
                        {1.0, 0.8},
                        {0.62, 0.8},
                        {0.62, 1.0},
                        {0.38, 1.0},
                        {0.38, 0.8},
                        {0.0, 0.8},
                        {0.24, 0.55},
                        {0.1, 0.55},
                        {0.32, 0.3},
                        {0.22, 0.3}});
    }

    QPainterPath Apple()
    {
        return Ellipse(0.02, 0.22, 0.6, 0.76)
            .united(Ellipse(0.38, 0.22, 0.6, 0.76))
            .united(Polygon({{0.44, 0.0}, {0.58, 0.0}, {0.58, 0.3}, {0.44, 0.3}}))
            .united(Ellipse(0.52, 0.02, 0.34, 0.16));
    }

    QPainterPath Fish()
    {
        return Ellipse(0.22, 0.16, 0.78, 0.68).united(Polygon({{0.0, 0.12}, {0.42, 0.5}, {0.0, 0.88}}));
    }

    QPainterPath Butterfly()
    {
        return Ellipse(0.0, 0.02, 0.56, 0.56)
            .united(Ellipse(0.44, 0.02, 0.56, 0.56))
            .united(Ellipse(0.1, 0.5, 0.42, 0.46))
            .united(Ellipse(0.48, 0.5, 0.42, 0.46))
            .united(Polygon({{0.42, 0.1}, {0.58, 0.1}, {0.58, 0.96}, {0.42, 0.96}}));
    }

    QPainterPath Cat()
    {
        return Ellipse(0.08, 0.28, 0.84, 0.72)
            .united(Polygon({{0.1, 0.5}, {0.14, 0.0}, {0.48, 0.34}}))
            .united(Polygon({{0.9, 0.5}, {0.86, 0.0}, {0.52, 0.34}}));
    }

    QPainterPath Sun()
    {
        // Broad, blunt rays: a thin or pointed one would come apart from the disc at small sizes.
        QPainterPath sun = Ellipse(0.16, 0.16, 0.68, 0.68);
        const QPainterPath ray = Polygon({{-0.09, 0.0}, {0.09, 0.0}, {0.09, 0.48}, {-0.09, 0.48}});
        for (int k = 0; k < 8; ++k)
            sun = sun.united(QTransform().translate(0.5, 0.5).rotate(45.0 * k).map(ray));
        return sun;
    }

    const std::vector<Shape>& Shapes()
    {
        static const std::vector<Shape> shapes{
            {"heart", true, Heart},
            {"star", true, [] { return Rays(5, 0.54, 0.52, 0.24); }},
            {"circle", true, [] { return Ellipse(0.0, 0.0, 1.0, 1.0); }},
            {"diamond", true,
             [] {
                 return Polygon({{0.5, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}});
             }},
            {"triangle", true,
             [] {
                 return Polygon({{0.5, 0.0}, {1.0, 1.0}, {0.0, 1.0}});
             }},
            {"hexagon", true,
             [] {
                 return Polygon({{0.25, 0.0}, {0.75, 0.0}, {1.0, 0.5}, {0.75, 1.0}, {0.25, 1.0}, {0.0, 0.5}});
             }},
            {"cross", true,
             [] {
                 return Polygon({{0.34, 0.0},
                                 {0.66, 0.0},
                                 {0.66, 0.34},
                                 {1.0, 0.34},
                                 {1.0, 0.66},
                                 {0.66, 0.66},
                                 {0.66, 1.0},
                                 {0.34, 1.0},
                                 {0.34, 0.66},
                                 {0.0, 0.66},
                                 {0.0, 0.34},
                                 {0.34, 0.34}});
             }},
            {"moon", false, Moon},
            {"cloud", false, Cloud},
            {"tree", true, Tree},
            {"house", true,
             [] {
                 return Polygon(
                     {{0.5, 0.0}, {1.0, 0.46}, {0.88, 0.46}, {0.88, 1.0}, {0.12, 1.0}, {0.12, 0.46}, {0.0, 0.46}});
             }},
            {"apple", false, Apple},
            {"fish", false, Fish},
            {"butterfly", true, Butterfly},
            {"cat", true, Cat},
            {"sun", true, Sun},
        };
        return shapes;
    }

    const Shape* Find(const QString& Name)
    {
        for (const Shape& shape : Shapes()) {
            if (Name == QLatin1String(shape.Name))
                return &shape;
        }
        return nullptr;
    }

} // namespace

QStringList Names()
{
    QStringList names;
    for (const Shape& shape : Shapes())
        names.append(QLatin1String(shape.Name));
    return names;
}

bool IsSymmetric(const QString& Name)
{
    const Shape* shape = Find(Name);
    return shape && shape->Symmetric;
}

std::optional<CellBlock<std::uint8_t>> Mask(const QString& Name, int Width, int Height)
{
    const Shape* shape = Find(Name);
    if (!shape)
        return std::nullopt;
    // Scaled to fill the grid, whatever margin the outline's curves leave.
    const QPainterPath drawn = shape->Draw();
    const QRectF bounds = drawn.boundingRect();
    const QPainterPath outline = QTransform()
                                     .scale(1.0 / bounds.width(), 1.0 / bounds.height())
                                     .translate(-bounds.left(), -bounds.top())
                                     .map(drawn);
    CellBlock<std::uint8_t> mask{};
    // A symmetric outline is sampled on its left half and mirrored, so that
    // rounding never makes one side a cell wider than the other.
    const int sampledColumns = shape->Symmetric ? (Width + 1) / 2 : Width;
    for (int col = 0; col < sampledColumns; ++col) {
        for (int row = 0; row < Height; ++row) {
            const QPointF centre((col + 0.5) / Width, (row + 0.5) / Height);
            const std::uint8_t set = outline.contains(centre) ? 1 : 0;
            mask[col][row] = set;
            if (shape->Symmetric)
                mask[Width - 1 - col][row] = set;
        }
    }
    return mask;
}

} // namespace BuiltInShapes
