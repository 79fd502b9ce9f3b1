#pragma once

#include "GridStyle.h"

#include <QSize>

// The cell sides the screen may show a grid at. Actual Size is the side the
// grid's font measures; zoom picks another whole number of pixels, from half
// of it to eight times it. Sides are in the paint box's (logical) pixels; the
// picture's own pixels follow from them and the screen's pixel ratio.
class GridZoom
{
public:
    static int Smallest(int Actual);
    static int Largest(int Actual);
    // The next side of the zoom steps above Side, or below it; Side itself at either end.
    static int In(int Side, int Actual);
    static int Out(int Side, int Actual);
    // One of the screen's widths (a cell, a grid line, the band) in device
    // pixels: whole, and at least one where there is any.
    static int DevicePixels(int Pixels, qreal Ratio);
    // Lines in logical pixels as the screen shows them at Ratio, with cells of Side.
    static GridGeometry OnScreen(GridGeometry Lines, int Side, qreal Ratio);
    // The logical size of a paint box that holds Pixels device pixels.
    static QSize LogicalSize(QSize Pixels, qreal Ratio);
    // The largest side from Smallest to Largest at which Columns x Rows cells,
    // with Lines' band and grid lines, fit in View; Smallest when none does.
    static int Fit(int Actual, GridGeometry Lines, int Columns, int Rows, QSize View, qreal Ratio);
};
