#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>

// The lengths of the runs of Colour along a line of Image from Start in the
// direction Step, to the image's edge: how wide each cell or line is that the line crosses.
inline QList<int> PixelRuns(const QImage& Image, QPoint Start, QPoint Step, const QColor& Colour)
{
    QList<int> runs;
    int run = 0;
    for (QPoint at = Start; Image.rect().contains(at); at += Step) {
        if (Image.pixelColor(at) == Colour) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    if (run > 0)
        runs << run;
    return runs;
}
