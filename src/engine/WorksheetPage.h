#pragma once

#include "PageLayout.h"

#include <QRectF>
#include <QSize>
#include <QString>

#include <optional>

// How the puzzles of a worksheet share its pages, and what the pages show
// besides the puzzles.
struct WorksheetOptions {
    int PerPage = 1;      // 1; 2, the halves along the page's long side; or 4, its quarters
    bool NameLine = true; // a line for the pupil's name and the date on every puzzle
    // One puzzle a page (PerPage 1) in large type: capitals of at least
    // WorksheetPage::LargePrintLetterPt and words of at least LargePrintListPt.
    bool LargePrint = false;
    std::optional<QString> Title; // printed as given instead of each puzzle's own title
    QString Footer;               // at the foot of every page, such as a school's name
};

// Where one puzzle of a sheet goes.
struct SheetPlace {
    int Slot = 0;   // its part of the page, from 0, left to right, then top to bottom
    int Number = 0; // "Puzzle 3"; 0 on a sheet of one puzzle
    int Page = 0;   // "Page 2 of 5" at the foot of the page, from 1; 0 on a sheet of one page
    int Pages = 0;
};

// A worksheet: one puzzle in its part of a page (the whole page, a half or a
// quarter), scaled to fill it. From the top: the puzzle's number ("Puzzle 3",
// or "Answer key" with the number) beside a line for the pupil's name and the
// date, the title, the sentence saying which directions words run in, and the
// grid in large bold capitals with the words in balanced columns, each with a
// box to tick, below the grid or beside it, whichever lets the grid be larger.
// The grid takes the room the list leaves it, up to a largest cell; a long
// list is set in smaller type before the grid is made smaller for it. An
// answer key is laid out as its puzzle is, so that the two can be laid one
// over the other: it marks the words the grid's highlight mode marks with
// bands, ticks their boxes and has no name line. The first puzzle of a page
// also prints the page's foot: the footer at the left, the page number at the
// right. Lines, boxes and outlines all stay in a black-and-white copy.
class WorksheetPage : public PageLayout
{
public:
    WorksheetPage(WorksheetOptions Options, SheetPlace Place, bool AnswerKey);

    // False when the words cannot be listed in the puzzle's part of the page
    // even in the smallest type, with room left for the grid, and in large
    // print when the grid's letters would be smaller than large print's.
    bool Fits(const TWSGrid& Grid, const QPagedPaintDevice& Device) const override;
    bool Print(const TWSGrid& Grid, QPainter& Painter, QPagedPaintDevice& Device) const override;
    bool StartsPage() const override { return Place.Slot == 0; }

    // The longest title or footer given for the paper, in characters.
    static constexpr int MostTextLength = 80;
    // Large print's type, in points, and the largest grid it takes, in cells
    // each way: one that size keeps its letters that large on A4 and Letter,
    // upright or sideways.
    static constexpr double LargePrintLetterPt = 18;
    static constexpr double LargePrintListPt = 16;
    static constexpr int LargePrintMostCells = 15;

    // What lexigrove-cli says when Fits is false.
    inline static const QString ListFailure =
        QStringLiteral("the word list leaves no room for the grid on its part of the page.");
    // Why large print refuses a grid of Cells (columns x rows); empty when it takes it.
    static QString LargePrintRefusal(QSize Cells);

private:
    struct Measures;
    Measures Measure(const TWSGrid& Grid, const QPagedPaintDevice& Device) const;
    // The puzzle's part of the page, in device pixels.
    QRectF PartOfPage(const QPagedPaintDevice& Device) const;
    QString Label() const;
    // The footer and the page number along the page's bottom margin.
    void DrawFoot(QPainter& Painter, const QPagedPaintDevice& Device) const;

    WorksheetOptions Options;
    SheetPlace Place;
    bool AnswerKey;
};
