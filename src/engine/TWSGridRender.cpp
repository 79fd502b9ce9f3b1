#include "TWSGrid.h"

#include "GridView.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// All geometry is in logical pixels; a bitmap with a device pixel ratio above 1
// gets the same picture with finer letters. Rectangles and lines are drawn
// without antialiasing, so every cell, band and line covers exact pixels.
//
// Qt's aliased lines paint their end point (the pen's square cap), and so do
// our own one-pixel lines, so a word line drawn from the centre of its first
// cell to the centre of its last ends exactly there, and a word of one letter
// shows a dot of the pen's width.

QRect TWSGrid::CellRect(int Col, int Row) const
{
    const int pitch = CellSize + GridLineWidth;
    return QRect(BorderWidth + Col * pitch, BorderWidth + Row * pitch, CellSize, CellSize);
}

QPoint TWSGrid::CellCentre(int Col, int Row) const
{
    const QRect cell = CellRect(Col, Row);
    return {cell.left() + CellSize / 2, cell.top() + CellSize / 2};
}

void TWSGrid::Render()
{
    Render(Picture, PaintBox ? PaintBox->DevicePixelRatio() : 1.0);
}

void TWSGrid::Render(QImage& Bitmap, qreal DevicePixelRatio) const
{
    const QSize size = PaintBox ? PaintBox->PaintBoxSize() : QSize();
    // A bitmap of the right size keeps its memory: a fresh one of several
    // megabytes costs more to fault in than the whole drawing.
    const QSize pixels = size * DevicePixelRatio;
    if (Bitmap.size() != pixels || Bitmap.format() != QImage::Format_RGB32)
        Bitmap = QImage(pixels, QImage::Format_RGB32);
    Bitmap.setDevicePixelRatio(DevicePixelRatio);
    if (Bitmap.isNull())
        return;
    // The background shows only between cells without lines and around a grid
    // smaller than the bitmap; elsewhere band, lines and cells cover every pixel.
    const QSize grid(2 * BorderWidth + CellSize * GridWidth + (GridWidth - 1) * GridLineWidth,
                     2 * BorderWidth + CellSize * GridHeight + (GridHeight - 1) * GridLineWidth);
    const bool covered = !ShapeGridLines && BorderWidth >= 0 && GridLineWidth >= 0 && size == grid;
    if (!covered)
        Bitmap.fill(ToQColor(ClearCellColor));
    DrawGridLines(Bitmap);
    DrawCells(Bitmap, 0, 0, GridWidth - 1, GridHeight - 1);
    DrawHighlightLines(Bitmap);
}

void TWSGrid::DrawGridLines(QImage& Bitmap) const
{
    const QSize size = Bitmap.deviceIndependentSize().toSize();
    const int W = size.width();
    const int H = size.height();
    const int BW = BorderWidth;
    const int LW = GridLineWidth;
    QPainter painter(&Bitmap);
    if (BW > 0) {
        const QColor border = ToQColor(BorderColor);
        painter.fillRect(QRect(0, 0, W, BW), border);
        painter.fillRect(QRect(W - BW, 0, BW, H), border);
        painter.fillRect(QRect(0, H - BW, W, BW), border);
        painter.fillRect(QRect(0, 0, BW, H), border);
    }
    if (LW < 1)
        return;
    const QColor line = ToQColor(GridLineColor);
    if (!ShapeGridLines) {
        for (int k = 1; k < GridWidth; ++k)
            painter.fillRect(QRect(BW + k * CellSize + (k - 1) * LW, BW, LW, H - 2 * BW), line);
        for (int k = 1; k < GridHeight; ++k)
            painter.fillRect(QRect(BW, BW + k * CellSize + (k - 1) * LW, W - 2 * BW, LW), line);
        return;
    }
    // Only the segments beside a set cell; each reaches one pixel past the
    // cell's far edge so that thin lines meet at the crossings.
    for (int row = 0; row < GridHeight; ++row) {
        for (int col = 0; col < GridWidth; ++col) {
            const QRect cell = CellRect(col, row);
            const bool set = CellMask[col][row] != 0;
            if (col < GridWidth - 1 && (set || CellMask[col + 1][row]))
                painter.fillRect(QRect(cell.left() + CellSize, cell.top(), LW, CellSize + 1), line);
            if (row < GridHeight - 1 && (set || CellMask[col][row + 1]))
                painter.fillRect(QRect(cell.left(), cell.top() + CellSize, CellSize + 1, LW), line);
        }
    }
}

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

void TWSGrid::DrawCells(QImage& Bitmap, int Col1, int Row1, int Col2, int Row2) const
{
    const int firstCol = std::max(std::min(Col1, Col2), 0);
    const int lastCol = std::min(std::max(Col1, Col2), GridWidth - 1);
    const int firstRow = std::max(std::min(Row1, Row2), 0);
    const int lastRow = std::min(std::max(Row1, Row2), GridHeight - 1);
    if (firstCol > lastCol || firstRow > lastRow)
        return;
    const qreal ratio = Bitmap.devicePixelRatio();
    Tiles.Use({PaintBox ? PaintBox->Font() : QFont(), CellSize, ratio, ToQColor(SetCellColor),
               ToQColor(ClearCellColor), ToQColor(LetterColor), ToQColor(HighlightLetterColor)});
    // Whole device pixels per logical pixel let cells be copied line by line;
    // any other ratio goes through QPainter, which scales.
    const int scale = int(ratio);
    const bool copyLines = scale == ratio && Bitmap.format() == QImage::Format_RGB32;
    std::optional<QPainter> painter;
    if (!copyLines)
        painter.emplace(&Bitmap);
    std::vector<PlacedTile> cellRow;
    cellRow.reserve(MaxGridSize);
    for (int row = firstRow; row <= lastRow; ++row) {
        cellRow.clear();
        for (int col = firstCol; col <= lastCol; ++col) {
            // A clear cell never shows its letter; highlighting colours only the letter.
            const char letter = Letters[col][row];
            const bool set = CellMask[col][row] != 0;
            const QImage& tile = set && ShowLetters && letter != 0
                                     ? Tiles.Tile(letter, ColorHighlightedLetters && HighlightLayer[col][row])
                                     : Tiles.Blank(set);
            const QPoint at = CellRect(col, row).topLeft();
            if (copyLines)
                cellRow.emplace_back(at.x() * scale, tile);
            else
                painter->drawImage(at, tile);
        }
        if (copyLines)
            CopyCellRow(Bitmap, CellRect(firstCol, row).top() * scale, cellRow);
    }
}

void TWSGrid::DrawHighlightLines(QImage& Bitmap) const
{
    DrawHighlightLines(Bitmap, QRect(QPoint(0, 0), Bitmap.deviceIndependentSize().toSize()));
}

void TWSGrid::DrawHighlightLines(QImage& Bitmap, const QRect& Area) const
{
    if (!ShowHighlightLines || Highlight == HighlightMode::None || Area.isEmpty())
        return;
    // Lines that miss Area are skipped; the others are drawn whole rather than
    // clipped, since a clipped wide line may differ in a few pixels.
    const int reach = HighlightLineWidth;
    std::vector<int> words;
    for (int i = 0; i < PlacedWords.Count(); ++i) {
        const PlacedWord& entry = PlacedWordTable[i];
        const QRect bounds = CellRect(entry.StartCol, entry.StartRow)
                                 .united(CellRect(entry.EndCol, entry.EndRow))
                                 .adjusted(-reach, -reach, reach, reach);
        if ((Highlight == HighlightMode::AllWords || entry.Found) && bounds.intersects(Area))
            words.push_back(i);
    }
    DrawWordLines(Bitmap, words);
}

void TWSGrid::DrawWordLine(QImage& Bitmap, const QString& Word) const
{
    const int i = PlacedWords.IndexOf(Word);
    if (i >= 0)
        DrawWordLines(Bitmap, {i});
}

void TWSGrid::DrawWordLines(QImage& Bitmap, const std::vector<int>& Words) const
{
    const QColor colour = ToQColor(HighlightLineColor);
    const auto ends = [this](int i) {
        const PlacedWord& entry = PlacedWordTable[i];
        return QLine(CellCentre(entry.StartCol, entry.StartRow), CellCentre(entry.EndCol, entry.EndRow));
    };
    if (HighlightLineWidth <= 1 && Bitmap.devicePixelRatio() == 1.0 && Bitmap.format() == QImage::Format_RGB32) {
        for (const int i : Words)
            DrawThinLine(Bitmap, ends(i), colour.rgb());
        return;
    }
    QPainter painter(&Bitmap);
    painter.setPen(QPen(colour, HighlightLineWidth));
    for (const int i : Words)
        painter.drawLine(ends(i));
}

void TWSGrid::DrawSelectionLine(QPainter& Painter) const
{
    if (!SelectionVisible || !ShowSelectionLine)
        return;
    Painter.setPen(QPen(ToQColor(SelectionLineColor), SelectionLineWidth));
    Painter.drawLine(CellCentre(DragStartCol, DragStartRow), CellCentre(DragEndCol, DragEndRow));
}

void TWSGrid::PaintBoxPaint()
{
    if (PaintEnabled && PaintBox)
        PaintBox->RequestPaint();
}

void TWSGrid::PaintBoxPaintEvent(QPainter& Painter) const
{
    if (!PaintEnabled)
        return;
    Painter.drawImage(QPoint(0, 0), Picture);
    DrawSelectionLine(Painter);
}
