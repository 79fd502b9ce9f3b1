#pragma once

#include "Color.h"

#include <QFont>

class QPagedPaintDevice;
class QPainter;
class TWSGrid;

// What the Print command takes from the settings record (TSettings::Printing):
// margins in printer pixels, the two fonts, the sections and the letter colours.
struct PrintOptions {
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    QFont GridFont;
    QFont ListFont;
    bool PrintTitle = false;
    bool PrintGrid = false;
    bool PrintWordList = false;
    bool PrintHighlighted = false; // the letters the highlight layer marks in HighlightColor
    Color LetterColor = 0;
    Color HighlightColor = 0;
};

// How one puzzle is laid out on the pages of a print job (PrintJob). The page
// the Print command prints is one layout (ClassicPage), a worksheet another
// (WorksheetPage); any other arrangement of a puzzle on paper is another class
// of this kind beside them.
class PageLayout
{
public:
    virtual ~PageLayout() = default;

    // Whether the puzzle can be laid out on Device's pages at all; asked
    // before anything reaches the device.
    virtual bool Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const = 0;
    // Prints the puzzle from the top of the current page on as many pages as
    // it takes, or in its own part of the page, with Painter active on Device.
    // False when the device could not start a new page.
    virtual bool Print(const TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const = 0;
    // Whether the puzzle starts on a page of its own. A layout that puts
    // several puzzles on one page says false for all but the first of them.
    virtual bool StartsPage() const { return true; }
};
