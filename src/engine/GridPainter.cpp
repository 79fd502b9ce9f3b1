#include "GridPainter.h"

#include "CellTiles.h"
#include "TWSGrid.h"

#include <QImage>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

// All geometry is in the pixels of the device drawn on: an image is drawn in
// its own pixels whatever its device pixel ratio, so that a style made for the
// screen's device pixels gives every cell and line whole pixels there.
// Rectangles and lines are drawn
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
    : Grid(Grid), Style(std::move(Style)), Size(Image.size()), Pixels(PixelsOf(Image)), Image(&Pixels), Tiles(&Tiles)
{
}

QImage GridPainter::PixelsOf(QImage& Image)
{
    if (Image.isNull())
        return {};
    QImage pixels(Image.bits(), Image.width(), Image.height(), Image.bytesPerLine(), Image.format());
    pixels.setDotsPerMeterX(Image.dotsPerMeterX());
    pixels.setDotsPerMeterY(Image.dotsPerMeterY());
    return pixels;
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
    return Style.Fills->Lines == GridLineLayout::Lattice && Style.Fills->FillCells && geometry.BorderWidth >= 0
           && geometry.GridLineWidth >= 0 && Size == geometry.Size(Grid.GridWidth, Grid.GridHeight);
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
    DrawingWhole = true;
    DrawCells(0, 0, Grid.GridWidth - 1, Grid.GridHeight - 1);
    DrawingWhole = false;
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
    if (fills.Lines == GridLineLayout::CellOutlines) {
        DrawCellOutlines();
        return;
    }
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
    if (fills.Lines == GridLineLayout::Lattice) {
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

void GridPainter::DrawCellOutlines()
{
    const int LW = Style.Geometry.GridLineWidth;
    if (LW < 1)
        return;
    QPainter& painter = Painter();
    const QColor colour = Style.Fills->GridLine;
    const int pitch = Style.Geometry.Pitch();
    const int reach = Style.Geometry.CellSize + 2 * LW; // a cell and the lines on both sides of it
    const auto set = [this](int col, int row) { return Grid.InGrid(col, row) && Grid.CellMask[col][row] != 0; };
    // Line k runs just before cell k (after the last cell for k = the count);
    // a run covers the cells beside a set cell, crossings included.
    const auto runs = [&](int lines, int cells, const auto& beside, const auto& draw) {
        for (int k = 0; k <= lines; ++k) {
            for (int first = 0; first < cells;) {
                if (!beside(k, first)) {
                    ++first;
                    continue;
                }
                int last = first;
                while (last + 1 < cells && beside(k, last + 1))
                    ++last;
                draw(k, first, last);
                first = last + 1;
            }
        }
    };
    const QPoint corner = CellRect(0, 0).topLeft() - QPoint(LW, LW);
    runs(
        Grid.GridHeight, Grid.GridWidth, [&](int k, int col) { return set(col, k - 1) || set(col, k); },
        [&](int k, int first, int last) {
            painter.fillRect(
                QRect(corner + QPoint(first * pitch, k * pitch), QSize((last - first) * pitch + reach, LW)), colour);
        });
    runs(
        Grid.GridWidth, Grid.GridHeight, [&](int k, int row) { return set(k - 1, row) || set(k, row); },
        [&](int k, int first, int last) {
            painter.fillRect(
                QRect(corner + QPoint(k * pitch, first * pitch), QSize(LW, (last - first) * pitch + reach)), colour);
        });
}

void GridPainter::DrawCells(int Col1, int Row1, int Col2, int Row2)
{
    const int firstCol = std::max(std::min(Col1, Col2), 0);
    const int lastCol = std::min(std::max(Col1, Col2), Grid.GridWidth - 1);
    const int firstRow = std::max(std::min(Row1, Row2), 0);
    const int lastRow = std::min(std::max(Row1, Row2), Grid.GridHeight - 1);
    if (firstCol > lastCol || firstRow > lastRow)
        return;
    // Cell images are opaque and hold their letter as the window places it: a
    // look without cell fills, with bands between fill and letter, or with
    // letters placed otherwise is drawn letter by letter.
    if (Image && Style.Fills && Style.Fills->FillCells && !Style.Solution.Bands
        && Style.Centring == LetterCentring::LineHeight)
        CopyCellTiles(firstCol, lastCol, firstRow, lastRow);
    else
        PaintCells(firstCol, lastCol, firstRow, lastRow);
}

void GridPainter::CopyCellTiles(int FirstCol, int LastCol, int FirstRow, int LastRow)
{
    const QColor text = Style.Letters.value_or(QColor());
    Tiles->Use({Style.Font, Style.Geometry.CellSize, Style.Fills->SetCell, Style.Fills->ClearCell, text,
                Style.Solution.Letters.value_or(text), Grid.Alphabet});
    // Cells are copied line by line into the screen's pixel format; any other goes through QPainter.
    const bool copyLines = Image->format() == QImage::Format_RGB32;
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
                cellRow.emplace_back(left, tile);
            else
                Painter().drawImage(QPoint(left, top), tile);
        }
        if (copyLines)
            CopyCellRow(*Image, top, cellRow);
    }
}

void GridPainter::PaintCells(int FirstCol, int LastCol, int FirstRow, int LastRow)
{
    QPainter& painter = Painter();
    painter.setFont(Style.Font);
    LetterMetrics metrics(painter.fontMetrics(), QFontMetricsF(Style.Font, painter.device()), Grid.Alphabet);
    const bool fills = Style.Fills && (Style.Fills->FillCells || !DrawingWhole);
    const auto fill = [&](int col, int row) {
        if (fills)
            painter.fillRect(CellRect(col, row),
                             Grid.CellMask[col][row] ? Style.Fills->SetCell : Style.Fills->ClearCell);
    };
    // Bands lie between the fills and the letters; without them each cell is
    // drawn whole in turn.
    const bool bands = Style.Solution.Bands.has_value();
    for (int row = FirstRow; row <= LastRow; ++row) {
        for (int col = FirstCol; col <= LastCol; ++col) {
            fill(col, row);
            if (!bands)
                PaintLetter(col, row, metrics);
        }
    }
    if (!bands)
        return;
    DrawWordBands(CellRect(FirstCol, FirstRow).united(CellRect(LastCol, LastRow)));
    for (int row = FirstRow; row <= LastRow; ++row) {
        for (int col = FirstCol; col <= LastCol; ++col)
            PaintLetter(col, row, metrics);
    }
}

GridPainter::LetterMetrics::LetterMetrics(const QFontMetrics& Whole, const QFontMetricsF& Exact,
                                          const CellAlphabet& Alphabet)
    : Alphabet(Alphabet), Whole(Whole), Exact(Exact), CapHeight(Exact.capHeight())
{
}

int GridPainter::LetterMetrics::WholeAdvance(char Letter)
{
    std::optional<int>& advance = WholeAdvances[static_cast<unsigned char>(Letter)];
    if (!advance)
        advance = Whole.horizontalAdvance(Alphabet.CellText(Letter));
    return *advance;
}

qreal GridPainter::LetterMetrics::ExactAdvance(char Letter)
{
    std::optional<qreal>& advance = ExactAdvances[static_cast<unsigned char>(Letter)];
    if (!advance)
        advance = Exact.horizontalAdvance(Alphabet.CellText(Letter));
    return *advance;
}

void GridPainter::PaintLetter(int Col, int Row, LetterMetrics& Metrics)
{
    const char letter = Grid.Letters[Col][Row];
    if (!Grid.CellMask[Col][Row] || !Style.Letters || letter == 0)
        return;
    QPainter& painter = Painter();
    const QRect cell = CellRect(Col, Row);
    const int cellSize = Style.Geometry.CellSize;
    const bool highlighted = Style.Solution.Letters && Grid.HighlightLayer[Col][Row];
    painter.setPen(highlighted ? *Style.Solution.Letters : *Style.Letters);
    // Each letter is a text of its own, so a reader of the page finds every cell's letter.
    const QString text = Grid.Alphabet.CellText(letter);
    if (Style.Centring == LetterCentring::CapitalHeight) {
        painter.drawText(QPointF(cell.left() + (cellSize - Metrics.ExactAdvance(letter)) / 2,
                                 cell.top() + (cellSize + Metrics.CapHeight) / 2),
                         text);
        return;
    }
    // Centred by the letter's advance and the font's line height, truncating.
    const QFontMetrics& metrics = Metrics.Whole;
    const int dx = (cellSize - Metrics.WholeAdvance(letter)) / 2;
    const int dy = (cellSize - metrics.height()) / 2;
    painter.drawText(QPoint(cell.left() + dx, cell.top() + dy + metrics.ascent()), text);
}

std::vector<int> GridPainter::MarkedWords(const QRect& Area, int Reach) const
{
    std::vector<int> words;
    if (Grid.Highlight == HighlightMode::None || Area.isEmpty())
        return words;
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        const QRect bounds = CellRect(entry.StartCol, entry.StartRow)
                                 .united(CellRect(entry.EndCol, entry.EndRow))
                                 .adjusted(-Reach, -Reach, Reach, Reach);
        if (Grid.PlacedWordMarked(i) && bounds.intersects(Area))
            words.push_back(i);
    }
    return words;
}

void GridPainter::DrawWordBands(const QRect& Area)
{
    const WordBands& bands = *Style.Solution.Bands;
    // A word left beyond a grid made smaller after placement gets no band: on
    // paper it would run off the grid into the page.
    std::vector<int> words = MarkedWords(Area, 0);
    std::erase_if(words, [this](int i) { return !Grid.PlacedWordInGrid(i); });
    if (words.empty() || bands.Palette.empty())
        return;
    const double cell = Style.Geometry.CellSize;
    const double width = bands.Width * cell;
    const auto centre = [&](int col, int row) {
        const QRect rect = CellRect(col, row);
        return QPointF(rect.left() + cell / 2, rect.top() + cell / 2);
    };
    std::vector<QPainterPath> shapes;
    shapes.reserve(words.size());
    for (const int i : words) {
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        shapes.push_back(BandPath(centre(entry.StartCol, entry.StartRow), centre(entry.EndCol, entry.EndRow), width));
    }
    QPainter& painter = Painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A redraw of some cells paints their part of each band only.
    const QRect whole(Origin + QPoint(Style.Geometry.BorderWidth, Style.Geometry.BorderWidth),
                      Size - QSize(2 * Style.Geometry.BorderWidth, 2 * Style.Geometry.BorderWidth));
    if (!Area.contains(whole))
        painter.setClipRect(Area);
    const auto colours = [&](std::size_t k) { return bands.Palette[std::size_t(words[k]) % bands.Palette.size()]; };
    // All fills first, then all outlines: where words cross, both outlines show.
    for (std::size_t k = 0; k < shapes.size(); ++k)
        painter.fillPath(shapes[k], colours(k).Fill);
    const double outline = std::max(bands.LeastOutline, bands.OutlineWidth * cell);
    for (std::size_t k = 0; k < shapes.size(); ++k)
        painter.strokePath(shapes[k], QPen(colours(k).Outline, outline));
    painter.restore();
}

QPainterPath GridPainter::BandPath(QPointF From, QPointF To, double Width)
{
    const QLineF axis(From, To);
    QPainterPath band;
    band.addRoundedRect(QRectF(-Width / 2, -Width / 2, axis.length() + Width, Width), Width / 2, Width / 2);
    return QTransform().translate(axis.x1(), axis.y1()).rotate(-axis.angle()).map(band);
}

void GridPainter::DrawHighlightLines(const QRect& Area)
{
    if (!Style.Solution.Lines)
        return;
    // Lines that miss Area are skipped; the others are drawn whole rather than
    // clipped, since a clipped wide line may differ in a few pixels.
    DrawWordLines(MarkedWords(Area, Style.Solution.LineWidth));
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
    if (Image && width <= 1 && Image->format() == QImage::Format_RGB32) {
        for (const int i : Words)
            DrawThinLine(*Image, ends(i), colour.rgb());
        return;
    }
    QPainter& painter = Painter();
    painter.setPen(QPen(colour, width));
    for (const int i : Words)
        painter.drawLine(ends(i));
}
