#include "SvgGridExport.h"

#include "GridView.h"
#include "TWSGrid.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

void DrawBorderAndLines(QPainter& painter, const TWSGrid& grid, QSize size)
{
    const int bw = grid.BorderWidth;
    const int lw = grid.GridLineWidth;
    if (bw > 0) {
        const QColor border = ToQColor(grid.BorderColor);
        painter.fillRect(QRect(0, 0, size.width(), bw), border);
        painter.fillRect(QRect(size.width() - bw, 0, bw, size.height()), border);
        painter.fillRect(QRect(0, size.height() - bw, size.width(), bw), border);
        painter.fillRect(QRect(0, 0, bw, size.height()), border);
    }
    if (lw < 1)
        return;
    const QColor line = ToQColor(grid.GridLineColor);
    const int cellSize = grid.CellSize;
    if (!grid.ShapeGridLines) {
        for (int k = 1; k < grid.GridWidth; ++k)
            painter.fillRect(QRect(bw + k * cellSize + (k - 1) * lw, bw, lw, size.height() - 2 * bw), line);
        for (int k = 1; k < grid.GridHeight; ++k)
            painter.fillRect(QRect(bw, bw + k * cellSize + (k - 1) * lw, size.width() - 2 * bw, lw), line);
        return;
    }
    // Only beside set cells, each segment one pixel past the cell so that lines meet.
    for (int row = 0; row < grid.GridHeight; ++row) {
        for (int col = 0; col < grid.GridWidth; ++col) {
            const QRect cell = grid.CellRect(col, row);
            const bool set = grid.CellMask[col][row] != 0;
            if (col < grid.GridWidth - 1 && (set || grid.CellMask[col + 1][row]))
                painter.fillRect(QRect(cell.left() + cellSize, cell.top(), lw, cellSize + 1), line);
            if (row < grid.GridHeight - 1 && (set || grid.CellMask[col][row + 1]))
                painter.fillRect(QRect(cell.left(), cell.top() + cellSize, cellSize + 1, lw), line);
        }
    }
}

void DrawCells(QPainter& painter, const TWSGrid& grid, const QFont& font)
{
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QColor setFill = ToQColor(grid.SetCellColor);
    const QColor clearFill = ToQColor(grid.ClearCellColor);
    for (int row = 0; row < grid.GridHeight; ++row) {
        for (int col = 0; col < grid.GridWidth; ++col) {
            const QRect cell = grid.CellRect(col, row);
            const bool set = grid.CellMask[col][row] != 0;
            painter.fillRect(cell, set ? setFill : clearFill);
            const char letter = grid.Letters[col][row];
            if (!set || !grid.ShowLetters || letter == 0)
                continue;
            const bool highlighted = grid.ColorHighlightedLetters && grid.HighlightLayer[col][row];
            painter.setPen(ToQColor(highlighted ? grid.HighlightLetterColor : grid.LetterColor));
            const QString text(QChar::fromLatin1(letter));
            const int dx = (grid.CellSize - metrics.horizontalAdvance(text)) / 2;
            const int dy = (grid.CellSize - metrics.height()) / 2;
            painter.drawText(QPoint(cell.left() + dx, cell.top() + dy + metrics.ascent()), text);
        }
    }
}

void DrawHighlightLines(QPainter& painter, const TWSGrid& grid)
{
    if (!grid.ShowHighlightLines || grid.Highlight == HighlightMode::None)
        return;
    painter.setPen(QPen(ToQColor(grid.HighlightLineColor), grid.HighlightLineWidth, Qt::SolidLine, Qt::SquareCap));
    for (int i = 0; i < grid.PlacedWords.Count(); ++i) {
        const PlacedWord& entry = grid.PlacedWordTable[i];
        if (grid.Highlight == HighlightMode::AllWords || entry.Found)
            painter.drawLine(grid.CellCentre(entry.StartCol, entry.StartRow), grid.CellCentre(entry.EndCol, entry.EndRow));
    }
}

} // namespace

namespace SvgGridExport {

bool Write(const TWSGrid& grid, const QString& fileName)
{
    if (!grid.PaintBox)
        return false;
    const QSize size = grid.PaintBox->PaintBoxSize();
    // The SVG names the family the letters were measured with, not the one asked for.
    QFont font = grid.PaintBox->Font();
    font.setFamily(QFontInfo(font).family());
    QSaveFile file(fileName);
    // Unbuffered, so a short write (a full disk) fails the drawing, not a silent final flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;

    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // Letters are measured at the screen's resolution, as the bitmap's are.
    generator.setResolution(qRound(QFontMetrics(font).fontDpi()));
    generator.setTitle(grid.Title);
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    painter.fillRect(QRect(QPoint(0, 0), size), ToQColor(grid.ClearCellColor));
    DrawBorderAndLines(painter, grid, size);
    DrawCells(painter, grid, font);
    DrawHighlightLines(painter, grid);
    return painter.end() && file.commit();
}

} // namespace SvgGridExport
