#pragma once

#include <QPainter>

// While it lives, Painter, a painter of the paint box, draws in the picture's
// pixels: the device pixels the paint box covers at Ratio.
class PicturePixels
{
public:
    PicturePixels(QPainter& Painter, qreal Ratio) : Painter(Painter), Scaled(Ratio != 1.0)
    {
        if (Scaled) {
            Painter.save();
            Painter.scale(1 / Ratio, 1 / Ratio);
        }
    }
    ~PicturePixels()
    {
        if (Scaled)
            Painter.restore();
    }
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

private:
    QPainter& Painter;
    const bool Scaled;
};
