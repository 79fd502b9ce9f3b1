#include "GridPainter.h"

#include "CellTiles.h"
#include "TWSGrid.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

// All geometry is in logical pixels; an image with a device pixel ratio above 1
// gets the same picture with finer letters. Rectangles and lines are drawn
// without antialiasing, so every cell, band and line covers exact pixels.
//
// Qt's aliased lines paint their end point (the pen's square cap), and so do
// our own one-pixel lines, so a word line drawn from the centre of its first
// cell to the centre of its last ends exactly there, and a word of one letter
// shows a dot of the pen's width.

namespace {

// A cell image's pixels and the device column of its left edge. The pixel
// pointer is taken once: QImage's line accessors are calls into Qt.
struct PlacedTile {
    PlacedTile(int Left, const QImage& Tile)
        : Left(Left), Pixels(reinterpret_cast<const QRgb*>(Tile.constBits())),
          Stride(Tile.bytesPerLine() / qsizetype(sizeof(QRgb))), Width(Tile.width()), Height(Tile.height())
    {
    }
    int Left;
    const QRgb* Pixels;
    qsizetype Stride; // in pixels
    int Width;
    int Height;
};

// Copies a row of cell images, all as high as the first, into Bitmap with their
// top edge at device row Top, cut at Bitmap's edges; all are Format_RGB32.
// Each line of the picture is written from left to right across the whole
// row of cells, several times faster than copying cell after cell, let alone
// a QPainter::drawImage per cell, and a grid has 2,500 cells.
void CopyCellRow(QImage& Bitmap, int Top, const std::vector<PlacedTile>& Cells)
{
    if (Cells.empty())
        return;
    const int height = Cells.front().Height;
    const int width = Bitmap.width();
    const int bitmapHeight = Bitmap.height();
    const qsizetype stride = Bitmap.bytesPerLine();
    uchar* const bits = Bitmap.bits();
    for (int y = std::max(0, -Top); y < height && Top + y < bitmapHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + qsizetype(Top + y) * stride);
        for (const PlacedTile& tile : Cells) {
            const QRgb* source = tile.Pixels + y * tile.Stride;
            const int from = std::max(0, -tile.Left);
            const int to = std::min(tile.Width, width - tile.Left);
            if (from < to)
                std::copy(source + from, source + to, line + tile.Left + from);
        }
    }
}

// A one-pixel line with both end points, the pixels of a Bresenham line, as
// Qt's aliased pen paints them. Written straight into the pixels: Qt's line
// costs some 30 ns a pixel, and the up to 100 word lines of a puzzle are
// drawn again at every step of a drawing drag.
void DrawThinLine(QImage& Bitmap, const QLine& Line, QRgb Colour)
{
    const QRect bounds = Bitmap.rect();
    uchar* const bits = Bitmap.bits();
    const qsizetype stride = Bitmap.bytesPerLine();
    const int dx = std::abs(Line.dx());
    const int dy = -std::abs(Line.dy());
    const int stepX = Line.dx() > 0 ? 1 : -1;
    const int stepY = Line.dy() > 0 ? 1 : -1;
    int error = dx + dy;
    QPoint at = Line.p1();
    for (;;) {
        if (bounds.contains(at))
            reinterpret_cast<QRgb*>(bits + at.y() * stride)[at.x()] = Colour;
        if (at == Line.p2())
            return;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}

} // namespace

GridPainter::GridPainter(const TWSGrid& Grid, GridStyle Style, QPainter& Painter, QPoint Origin)
    : Grid(Grid), Style(std::move(Style)), Origin(Origin),
      Size(this->Style.Geometry.Size(Grid.GridWidth, Grid.GridHeight)), GivenPainter(&Painter)
{
}

GridPainter::GridPainter(const TWSGrid& Grid, GridStyle Style, QImage& Image, CellTiles& Tiles)
    : Grid(Grid), Style(std::move(Style)), Size(Image.deviceIndependentSize().toSize()), Image(&Image), Tiles(&Tiles)
{
}

GridPainter::~GridPainter() = default;

QPainter& GridPainter::Painter()
{
    if (GivenPainter)
        return *GivenPainter;
    if (!ImagePainter)
        ImagePainter.emplace(Image);
    return *ImagePainter;
}

QRect GridPainter::CellRect(int Col, int Row) const
{
    return Style.Geometry.CellRect(Col, Row).translated(Origin);
}

QPoint GridPainter::CellCentre(int Col, int Row) const
{
    return Style.Geometry.CellCentre(Col, Row) + Origin;
}

bool GridPainter::CoversImage() const
{
    const GridGeometry& geometry = Style.Geometry;
    return !Style.Fills->ShapeGridLines && geometry.BorderWidth >= 0 && geometry.GridLineWidth >= 0
           && Size == geometry.Size(Grid.GridWidth, Grid.GridHeight);
}

void GridPainter::DrawGrid()
{
    // On an image the background shows only between cells without lines and
    // round a grid smaller than the image; elsewhere band, lines and cells
    // cover every pixel.
    if (Style.Fills && !(Image && CoversImage())) {
        if (Image)
            Image->fill(Style.Fills->ClearCell);
        else
            Painter().fillRect(QRect(Origin, Size), Style.Fills->ClearCell);
    }
    DrawGridLines();
    DrawCells(0, 0, Grid.GridWidth - 1, Grid.GridHeight - 1);
    DrawHighlightLines(QRect(Origin, Size));
}

void GridPainter::DrawGridLines()
{
    if (!Style.Fills)
        return;
    const GridFills& fills = *Style.Fills;
    const int W = Size.width();
    const int H = Size.height();
    const int BW = Style.Geometry.BorderWidth;
    const int LW = Style.Geometry.GridLineWidth;
    const int cellSize = Style.Geometry.CellSize;
    if (BW > 0) {
        QPainter& painter = Painter();
        painter.fillRect(QRect(0, 0, W, BW).translated(Origin), fills.Border);
        painter.fillRect(QRect(W - BW, 0, BW, H).translated(Origin), fills.Border);
        painter.fillRect(QRect(0, H - BW, W, BW).translated(Origin), fills.Border);
        painter.fillRect(QRect(0, 0, BW, H).translated(Origin), fills.Border);
    }
    if (LW < 1)
        return;
    QPainter& painter = Painter();
    if (!fills.ShapeGridLines) {
        for (int k = 1; k < Grid.GridWidth; ++k) {
            const QRect line(BW + k * cellSize + (k - 1) * LW, BW, LW, H - 2 * BW);
            painter.fillRect(line.translated(Origin), fills.GridLine);
        }
        for (int k = 1; k < Grid.GridHeight; ++k) {
            const QRect line(BW, BW + k * cellSize + (k - 1) * LW, W - 2 * BW, LW);
            painter.fillRect(line.translated(Origin), fills.GridLine);
        }
        return;
    }
    // Only the segments beside a set cell; each reaches one pixel past the
    // cell's far edge so that thin lines meet at the crossings.
    for (int row = 0; row < Grid.GridHeight; ++row) {
        for (int col = 0; col < Grid.GridWidth; ++col) {
            const QRect cell = CellRect(col, row);
            const bool set = Grid.CellMask[col][row] != 0;
            if (col < Grid.GridWidth - 1 && (set || Grid.CellMask[col + 1][row]))
                painter.fillRect(QRect(cell.left() + cellSize, cell.top(), LW, cellSize + 1), fills.GridLine);
            if (row < Grid.GridHeight - 1 && (set || Grid.CellMask[col][row + 1]))
                painter.fillRect(QRect(cell.left(), cell.top() + cellSize, cellSize + 1, LW), fills.GridLine);
        }
    }
}

void GridPainter::DrawCells(int Col1, int Row1, int Col2, int Row2)
{
    const int firstCol = std::max(std::min(Col1, Col2), 0);
    const int lastCol = std::min(std::max(Col1, Col2), Grid.GridWidth - 1);
    const int firstRow = std::max(std::min(Row1, Row2), 0);
    const int lastRow = std::min(std::max(Row1, Row2), Grid.GridHeight - 1);
    if (firstCol > lastCol || firstRow > lastRow)
        return;
    // Cell images are opaque: a look without fills is drawn letter by letter.
    if (Image && Style.Fills)
        CopyCellTiles(firstCol, lastCol, firstRow, lastRow);
    else
        PaintCells(firstCol, lastCol, firstRow, lastRow);
}

void GridPainter::CopyCellTiles(int FirstCol, int LastCol, int FirstRow, int LastRow)
{
    const qreal ratio = Image->devicePixelRatio();
    const QColor text = Style.Letters.value_or(QColor());
    Tiles->Use({Style.Font, Style.Geometry.CellSize, ratio, Style.Fills->SetCell, Style.Fills->ClearCell, text,
                Style.Solution.Letters.value_or(text)});
    // Whole device pixels per logical pixel let cells be copied line by line;
    // any other ratio goes through QPainter, which scales.
    const int scale = int(ratio);
    const bool copyLines = scale == ratio && Image->format() == QImage::Format_RGB32;
    const bool letters = Style.Letters.has_value();
    const bool highlighting = Style.Solution.Letters.has_value();
    const int pitch = Style.Geometry.Pitch();
    const QPoint first = CellRect(FirstCol, FirstRow).topLeft();
    std::vector<PlacedTile> cellRow;
    cellRow.reserve(MaxGridSize);
    for (int row = FirstRow, top = first.y(); row <= LastRow; ++row, top += pitch) {
        cellRow.clear();
        for (int col = FirstCol, left = first.x(); col <= LastCol; ++col, left += pitch) {
            // A clear cell never shows its letter; highlighting colours only the letter.
            const char letter = Grid.Letters[col][row];
            const bool set = Grid.CellMask[col][row] != 0;
            const QImage& tile = set && letters && letter != 0
                                     ? Tiles->Tile(letter, highlighting && Grid.HighlightLayer[col][row])
                                     : Tiles->Blank(set);
            if (copyLines)
                cellRow.emplace_back(left * scale, tile);
            else
                Painter().drawImage(QPoint(left, top), tile);
        }
        if (copyLines)
            CopyCellRow(*Image, top * scale, cellRow);
    }
}

void GridPainter::PaintCells(int FirstCol, int LastCol, int FirstRow, int LastRow)
{
    QPainter& painter = Painter();
    painter.setFont(Style.Font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int cellSize = Style.Geometry.CellSize;
    for (int row = FirstRow; row <= LastRow; ++row) {
        for (int col = FirstCol; col <= LastCol; ++col) {
            const QRect cell = CellRect(col, row);
            const bool set = Grid.CellMask[col][row] != 0;
            if (Style.Fills)
                painter.fillRect(cell, set ? Style.Fills->SetCell : Style.Fills->ClearCell);
            const char letter = Grid.Letters[col][row];
            if (!set || !Style.Letters || letter == 0)
                continue;
            const bool highlighted = Style.Solution.Letters && Grid.HighlightLayer[col][row];
            painter.setPen(highlighted ? *Style.Solution.Letters : *Style.Letters);
            // Centred by the letter's advance and the font's line height, truncating.
            const QString text(QChar::fromLatin1(letter));
            const int dx = (cellSize - metrics.horizontalAdvance(text)) / 2;
            const int dy = (cellSize - metrics.height()) / 2;
            painter.drawText(QPoint(cell.left() + dx, cell.top() + dy + metrics.ascent()), text);
        }
    }
}

void GridPainter::DrawHighlightLines(const QRect& Area)
{
    if (!Style.Solution.Lines || Grid.Highlight == HighlightMode::None || Area.isEmpty())
        return;
    // Lines that miss Area are skipped; the others are drawn whole rather than
    // clipped, since a clipped wide line may differ in a few pixels.
    const int reach = Style.Solution.LineWidth;
    std::vector<int> words;
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        const QRect bounds = CellRect(entry.StartCol, entry.StartRow)
                                 .united(CellRect(entry.EndCol, entry.EndRow))
                                 .adjusted(-reach, -reach, reach, reach);
        if ((Grid.Highlight == HighlightMode::AllWords || entry.Found) && bounds.intersects(Area))
            words.push_back(i);
    }
    DrawWordLines(words);
}

void GridPainter::DrawWordLines(const std::vector<int>& Words)
{
    if (!Style.Solution.Lines)
        return;
    const QColor colour = *Style.Solution.Lines;
    const int width = Style.Solution.LineWidth;
    const auto ends = [this](int i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        return QLine(CellCentre(entry.StartCol, entry.StartRow), CellCentre(entry.EndCol, entry.EndRow));
    };
    if (Image && width <= 1 && Image->devicePixelRatio() == 1.0 && Image->format() == QImage::Format_RGB32) {
        for (const int i : Words)
            DrawThinLine(*Image, ends(i), colour.rgb());
        return;
    }
    QPainter& painter = Painter();
    painter.setPen(QPen(colour, width));
    for (const int i : Words)
        painter.drawLine(ends(i));
}
