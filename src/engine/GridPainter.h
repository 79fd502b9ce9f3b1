#pragma once

#include "CellAlphabet.h"
#include "GridStyle.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <optional>
#include <vector>

class CellTiles;
class TWSGrid;

// Draws a grid's cells, lines and marked words in a GridStyle, in layers from
// the bottom: background, band, grid lines, cell fills, word bands, letters,
// word lines. With a painter it draws on any device (a printer, a PDF or SVG
// file, a widget). Into an image of the screen's pixel format it draws the
// same picture without a painter where it can: cells are copied from images
// drawn once per letter, and thin word lines are written pixel by pixel.
class GridPainter
{
public:
    // Draws with Painter, the grid's drawing starting at Origin; it leaves the
    // painter's font and pen as the drawing set them.
    GridPainter(const TWSGrid& Grid, GridStyle Style, QPainter& Painter, QPoint Origin = {});
    // Draws into Image (Format_RGB32) in its own pixels, Style being in them,
    // taking cell images from Tiles.
    GridPainter(const TWSGrid& Grid, GridStyle Style, QImage& Image, CellTiles& Tiles);
    GridPainter(const GridPainter&) = delete;
    GridPainter& operator=(const GridPainter&) = delete;
    ~GridPainter();

    // Every layer; the band runs along the edges of the image, or round the grid on a painter.
    void DrawGrid();
    // The band and the grid lines.
    void DrawGridLines();
    // The fills and letters of the cells in the rectangle spanned by the two corner cells, cut to the grid.
    void DrawCells(int Col1, int Row1, int Col2, int Row2);
    // The lines of the words the grid's highlight mode marks that reach into Area.
    void DrawHighlightLines(const QRect& Area);
    // The lines of the placed words numbered Words.
    void DrawWordLines(const std::vector<int>& Words);

    // An answer key's band: a rectangle Width across with round ends, laid
    // from the centre From of a word's first cell to the centre To of its last.
    static QPainterPath BandPath(QPointF From, QPointF To, double Width);

private:
    QPainter& Painter();
    QRect CellRect(int Col, int Row) const;
    QPoint CellCentre(int Col, int Row) const;
    // Whether band, lines and cells cover every pixel of the image.
    bool CoversImage() const;
    void CopyCellTiles(int FirstCol, int LastCol, int FirstRow, int LastRow);
    // The lines of GridLineLayout::CellOutlines.
    void DrawCellOutlines();
    // The font's measures in whole pixels and exactly, on the painter's device.
    // Measuring a text shapes it anew each time, so each letter's advance is
    // measured once, when first drawn.
    struct LetterMetrics {
        LetterMetrics(const QFontMetrics& Whole, const QFontMetricsF& Exact, const CellAlphabet& Alphabet);
        int WholeAdvance(char Letter);
        qreal ExactAdvance(char Letter);

        const CellAlphabet& Alphabet;
        const QFontMetrics Whole;
        const QFontMetricsF Exact;
        const qreal CapHeight;

    private:
        std::array<std::optional<int>, 256> WholeAdvances;
        std::array<std::optional<qreal>, 256> ExactAdvances;
    };
    // Fills, bands and letters of the cells, with the painter.
    void PaintCells(int FirstCol, int LastCol, int FirstRow, int LastRow);
    void PaintLetter(int Col, int Row, LetterMetrics& Metrics);
    // The placed words the grid's highlight mode marks whose cells, widened by Reach pixels, meet Area.
    std::vector<int> MarkedWords(const QRect& Area, int Reach) const;
    // The bands of the marked words, as far as they fall in Area.
    void DrawWordBands(const QRect& Area);

    const TWSGrid& Grid;
    const GridStyle Style;
    const QPoint Origin;
    const QSize Size; // of the whole drawing
    // A view of the given image's pixels without its pixel ratio; Image points to it.
    static QImage PixelsOf(QImage& Image);
    QImage Pixels;
    QImage* const Image = nullptr;
    CellTiles* const Tiles = nullptr;
    QPainter* const GivenPainter = nullptr;
    std::optional<QPainter> ImagePainter; // begun on Image when a layer needs one
    bool DrawingWhole = false;            // DrawGrid is drawing the cells over the background
};
