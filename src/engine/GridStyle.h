#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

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

// The background, band, grid lines and cell fills of a drawn grid.
struct GridFills {
    QColor Border;
    QColor GridLine;
    QColor SetCell;
    QColor ClearCell;            // also the background
    bool ShapeGridLines = false; // lines only beside set cells instead of the full lattice
};

// How the words the highlight layer marks are shown. Each mark is drawn only
// when it has a colour; an answer key's bands round the words would be one
// more mark of this kind, drawn under the letters.
struct SolutionStyle {
    std::optional<QColor> Letters; // the marked cells' letters take this colour
    std::optional<QColor> Lines;   // a line of LineWidth through each marked word
    int LineWidth = 1;
};

// The look of a drawn grid: its geometry, font and colours, and how the
// solution is marked. The screen's look follows the grid's display fields
// (TWSGrid::ScreenStyle); Printed is the look on paper.
struct GridStyle {
    GridGeometry Geometry;
    QFont Font;
    std::optional<GridFills> Fills; // none: the letters alone, on the page as it is
    std::optional<QColor> Letters;  // none: no letters
    SolutionStyle Solution;

    // Letters alone in squares of Cell pixels, without band, lines or fills,
    // in Letter, and the solution's letters in Highlighted when there is one.
    static GridStyle Printed(const QFont& Font, int Cell, const QColor& Letter, std::optional<QColor> Highlighted);
};
