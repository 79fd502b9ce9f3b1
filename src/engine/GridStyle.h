#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <vector>

// Where the cells of a drawn grid lie: squares of CellSize pixels with a gap of
// GridLineWidth between neighbours, inside a band BorderWidth wide.
struct GridGeometry {
    int CellSize = 0;
    int BorderWidth = 0;
    int GridLineWidth = 0;

    int Pitch() const { return CellSize + GridLineWidth; }
    // The cell's pixels; right and bottom edges are exclusive.
    QRect CellRect(int Col, int Row) const;
    // Where lines through the cell run: its top-left corner plus half a cell, truncated.
    QPoint CellCentre(int Col, int Row) const;
    // The whole drawing of Columns x Rows cells, the band included.
    QSize Size(int Columns, int Rows) const;
};

// Where grid lines run.
enum class GridLineLayout : std::uint8_t {
    Lattice,       // every line inside the band, across the whole grid
    ShapeSegments, // only the segments between cells beside a set cell, as the window draws them
    CellOutlines,  // every side of every set cell, the outer ones too, in whole runs with whole
                   // crossings; the band is only room for the outer lines and is not drawn
};

// The background, band, grid lines and cell fills of a drawn grid.
struct GridFills {
    QColor Border;
    QColor GridLine;
    QColor SetCell;
    QColor ClearCell; // also the background
    GridLineLayout Lines = GridLineLayout::Lattice;
    // False: a drawing of the whole grid leaves every cell on the background
    // (white on white makes no shapes in a vector file); a redraw of some cells
    // fills them with the background.
    bool FillCells = true;
};

// An answer key's marks: a rounded band from each word's first letter to its
// last, drawn under the letters, a light fill inside a dark outline. The
// colours go round the placed words in turn, so that neighbours differ; every
// fill is light and every outline dark, so the bands stay clear on a
// black-and-white printer, and all fills are drawn before any outline, so
// that both outlines show where words cross.
struct WordBands {
    struct Colours {
        QColor Fill;
        QColor Outline;
    };
    std::vector<Colours> Palette;
    double Width = 0.8;         // across the band, in cells
    double OutlineWidth = 0.04; // in cells, at least LeastOutline
    double LeastOutline = 1;    // in pixels

    // Light fills with dark outlines of the same hues.
    static WordBands AnswerKey();
};

// How the words the highlight layer marks are shown. Each mark is drawn only
// when it has a colour (or, for bands, a palette).
struct SolutionStyle {
    std::optional<QColor> Letters; // the marked cells' letters take this colour
    std::optional<QColor> Lines;   // a line of LineWidth through each marked word
    int LineWidth = 1;
    std::optional<WordBands> Bands; // a band under each marked word
};

// Where a letter sits in its cell: centred by its advance and the font's line
// height, in whole pixels (the window's rule), or by its advance and the
// height of a capital, which centres capitals truly and suits large letters.
enum class LetterCentring : std::uint8_t { LineHeight, CapitalHeight };

// The look of a drawn grid: its geometry, font and colours, and how the
// solution is marked. The screen's look follows the grid's display fields
// (TWSGrid::ScreenStyle); Printed is the look of the window's printed page,
// Worksheet the look of images made for print and WorksheetOnPaper that of
// the worksheet's pages.
struct GridStyle {
    GridGeometry Geometry;
    QFont Font;
    std::optional<GridFills> Fills; // none: the letters alone, on the page as it is
    std::optional<QColor> Letters;  // none: no letters
    LetterCentring Centring = LetterCentring::LineHeight;
    SolutionStyle Solution;

    // Font made Scale times as large, in pixels or in points as it is given.
    static QFont ScaledFont(QFont Font, double Scale);
    // Letters alone in squares of Cell pixels, without band, lines or fills,
    // in Letter, and the solution's letters in Highlighted when there is one.
    static GridStyle Printed(const QFont& Font, int Cell, const QColor& Letter, std::optional<QColor> Highlighted);
    // Bold black capitals centred in white cells of Cell pixels, thin grey
    // lines beside set cells and round the grid; an answer key adds the bands.
    static GridStyle Worksheet(int Cell, bool AnswerKey);
    // The screen's look Screen in black on white for low vision: white set
    // cells and black clear cells, black lines and bold black letters, the
    // solution's marks black. Only the window shows it.
    static GridStyle HighContrast(const GridStyle& Screen);
    // Worksheet's geometry alone.
    static GridGeometry WorksheetGeometry(int Cell);
    // The worksheet's letters for cells of Cell pixels: bold, a little over
    // half a cell high, in pixels of the device drawn on.
    static QFont WorksheetFont(int Cell);
    // WorksheetFont's pixel size.
    static int WorksheetLetterPixels(int Cell);
    // Worksheet's look on a page of Dpi dots per inch, made to be photocopied:
    // capitals over half a cell high, and black lines and band outlines
    // no thinner than a 1-bit copy at 150 dpi keeps.
    static GridStyle WorksheetOnPaper(int Cell, int Dpi, bool AnswerKey);
    // WorksheetOnPaper's geometry alone.
    static GridGeometry WorksheetOnPaperGeometry(int Cell, int Dpi);
    // WorksheetOnPaper's letter size in pixels: capitals of DejaVu Sans Bold
    // or Arial Bold are then 0.53 to 0.55 of the cell high.
    static int WorksheetOnPaperLetterPixels(int Cell);
};
