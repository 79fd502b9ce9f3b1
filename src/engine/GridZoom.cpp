#include "GridZoom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The zoom steps, as multiples of Actual Size.
constexpr std::array Steps{0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0};

int StepSide(double Step, int Actual)
{
    return std::clamp(int(std::lround(Step * Actual)), GridZoom::Smallest(Actual), GridZoom::Largest(Actual));
}

} // namespace

int GridZoom::Smallest(int Actual)
{
    return std::max(1, (Actual + 1) / 2);
}

int GridZoom::Largest(int Actual)
{
    return std::max(1, 8 * Actual);
}

int GridZoom::In(int Side, int Actual)
{
    for (const double step : Steps) {
        if (StepSide(step, Actual) > Side)
            return StepSide(step, Actual);
    }
    return std::min(Side, Largest(Actual));
}

int GridZoom::Out(int Side, int Actual)
{
    for (auto step = Steps.rbegin(); step != Steps.rend(); ++step) {
        if (StepSide(*step, Actual) < Side)
            return StepSide(*step, Actual);
    }
    return std::max(Side, Smallest(Actual));
}

int GridZoom::DevicePixels(int Pixels, qreal Ratio)
{
    if (Pixels <= 0 || Ratio == 1.0)
        return Pixels;
    return std::max(1, int(std::lround(Pixels * Ratio)));
}

GridGeometry GridZoom::OnScreen(GridGeometry Lines, int Side, qreal Ratio)
{
    return {DevicePixels(Side, Ratio), DevicePixels(Lines.BorderWidth, Ratio),
            DevicePixels(Lines.GridLineWidth, Ratio)};
}

QSize GridZoom::LogicalSize(QSize Pixels, qreal Ratio)
{
    if (Ratio == 1.0)
        return Pixels;
    // Rounded up, so that the box shows every device pixel of the picture.
    return {int(std::ceil(Pixels.width() / Ratio - 1e-9)), int(std::ceil(Pixels.height() / Ratio - 1e-9))};
}

int GridZoom::Fit(int Actual, GridGeometry Lines, int Columns, int Rows, QSize View, qreal Ratio)
{
    for (int side = Largest(Actual); side > Smallest(Actual); --side) {
        const QSize box = LogicalSize(OnScreen(Lines, side, Ratio).Size(Columns, Rows), Ratio);
        if (box.width() <= View.width() && box.height() <= View.height())
            return side;
    }
    return Smallest(Actual);
}
