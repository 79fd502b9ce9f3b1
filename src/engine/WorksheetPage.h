#pragma once

#include "PageLayout.h"

#include <QRectF>
#include <QString>

#include <cstdint>

// How the puzzles of a worksheet share its pages.
struct WorksheetOptions {
    int PerPage = 1;      // 1; 2, the halves along the page's long side; or 4, its quarters
    bool NameLine = true; // a line for the pupil's name and the date on every puzzle
};

// A worksheet: one puzzle in its part of a page (the whole page, a half or a
// quarter), scaled to fill it. From the top: the puzzle's number ("Puzzle 3",
// or "Answer key" with the number) beside a line for the pupil's name and the
// date, the title, the grid in large bold capitals, a line saying which
// directions words run in when not all eight are allowed, and the words in
// balanced columns, each with a box to tick. The grid takes the width the
// part gives and the height the rest leaves it, up to a largest cell; a long
// list is set in smaller type before the grid is made smaller for it. An
// answer key marks the words the grid's highlight mode marks with bands and
// has neither the name line nor the boxes.
class WorksheetPage : public PageLayout
{
public:
    // The puzzle goes in part Slot (from 0, left to right, then top to
    // bottom) of its page. Number 0 shows no number: the sheet has one puzzle.
    WorksheetPage(WorksheetOptions Options, int Slot, int Number, bool AnswerKey);

    // False when the words cannot be listed in the puzzle's part of the page
    // even in the smallest type, with room left for the grid.
    bool Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const override;
    bool Print(TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const override;
    bool StartsPage() const override { return Slot == 0; }

    // What lexigrove-cli says when Fits is false.
    inline static const QString ListFailure =
        QStringLiteral("the word list leaves no room for the grid on its part of the page.");

    // The sentence that says which directions words run in; empty when all
    // eight (or none) are allowed.
    static QString DirectionsText(std::uint8_t AllowedDirections);

private:
    struct Measures;
    Measures Measure(const TWSGrid& Grid, const QPagedPaintDevice& Device) const;
    // The puzzle's part of the page, in device pixels.
    QRectF PartOfPage(const QPagedPaintDevice& Device) const;
    QString Label() const;

    WorksheetOptions Options;
    int Slot;
    int Number;
    bool AnswerKey;
};
