#pragma once

#include "Graphemes.h"
#include "GridView.h"
#include "TWSGrid.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// A grid without a view, for the model, placement and files: Width x Height
// set cells, Words in DesignWords, words allowed in Directions.
inline std::unique_ptr<TWSGrid> MakeGrid(int Width, int Height, const QStringList& Words = {},
                                         std::uint8_t Directions = AllDirections)
{
    auto grid = std::make_unique<TWSGrid>(nullptr, Width, Height, TWSGrid::GridEvent{}, TWSGrid::GridEvent{});
    grid->AllowedDirections = Directions;
    for (const QString& word : Words)
        grid->DesignWords.Add(word);
    return grid;
}

// The cells placed word Index covers, first letter first: a walk from its
// start cell in its direction, a cell for each letter.
inline QList<QPoint> PlacedWordCells(const TWSGrid& Grid, int Index)
{
    const PlacedWord& entry = Grid.PlacedWordTable[Index];
    const int d = DirectionIndex(entry.Dir);
    const int length = TWSGrid::WordLength(Grid.PlacedWords[Index]);
    QList<QPoint> cells;
    for (int k = 0; k < length; ++k)
        cells.append({entry.StartCol + k * DirectionDeltaCol[d], entry.StartRow + k * DirectionDeltaRow[d]});
    return cells;
}

// Enters Word in PlacedWords and the placed-word table as lying from (Col, Row)
// in direction D, and writes its letters there. A word already placed is left
// as it is.
inline void PlaceByHand(TWSGrid& Grid, const QString& Word, int Col, int Row, Direction D, bool Found = false)
{
    const int i = Grid.PlacedWords.Add(Word);
    if (i < 0)
        return;
    // A word sorted in before others moves their entries along with them.
    const auto table = Grid.PlacedWordTable.begin();
    std::move_backward(table + i, table + Grid.PlacedWords.Count() - 1, table + Grid.PlacedWords.Count());
    Grid.PlacedWordTable[i] = {{Col, Row, Col, Row, D}, Found, {}};
    const QList<QPoint> cells = PlacedWordCells(Grid, i);
    // Characters of Latin-1 are written as their bytes, whatever they are;
    // other letters join the puzzle's alphabet.
    const QStringList letters = Graphemes::Split(TWSGrid::StripWord(Word));
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const QString& letter = letters[k];
        Grid.Letters[cells[k].x()][cells[k].y()] = letter.size() == 1 && letter.front().unicode() < 0x80
                                                       ? letter.front().toLatin1()
                                                       : Grid.Alphabet.Add(letter);
    }
    if (!cells.isEmpty()) {
        Grid.PlacedWordTable[i].EndCol = cells.constLast().x();
        Grid.PlacedWordTable[i].EndRow = cells.constLast().y();
    }
}

// The 5 x 5 puzzle ANIMALS: CAT placed along row 0 going east among filler
// letters, and CAT the one design word.
inline std::unique_ptr<TWSGrid> ExampleGrid()
{
    auto grid = MakeGrid(5, 5, {"CAT"});
    grid->Title = QStringLiteral("ANIMALS");
    const QByteArray letters = "CATQWERTYUIOPASDFGHJKLZXC";
    for (int i = 0; i < letters.size(); ++i)
        grid->Letters[i % 5][i / 5] = letters[i];
    PlaceByHand(*grid, QStringLiteral("CAT"), 0, 0, Direction::E);
    return grid;
}

// Everything a successful placement promises, checked from the outside: every
// set cell holds a letter of the puzzle's alphabet or a digit and every clear
// cell none; every design word is placed, in an allowed direction, spelled on
// set cells inside the grid from its start cell to its end cell.
inline void VerifyPlacedPuzzle(const TWSGrid& Grid)
{
    for (int col = 0; col < MaxGridSize; ++col) {
        for (int row = 0; row < MaxGridSize; ++row) {
            const char letter = Grid.Letters[col][row];
            if (Grid.CellMask[col][row])
                QVERIFY2(!Grid.Alphabet.Letter(letter).isEmpty(), qPrintable(QString("cell %1,%2").arg(col).arg(row)));
            else
                QCOMPARE(letter, char(0));
        }
    }
    QCOMPARE(Grid.PlacedWords.Items(), Grid.DesignWords.Items());
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i) {
        const QByteArray stripped = Grid.WordCells(Grid.PlacedWords[i]);
        const PlacedWord& entry = Grid.PlacedWordTable[i];
        QVERIFY(Grid.AllowedDirections & (1u << DirectionIndex(entry.Dir)));
        const QList<QPoint> cells = PlacedWordCells(Grid, i);
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const int col = cells[k].x();
            const int row = cells[k].y();
            QVERIFY(Grid.InGrid(col, row));
            QVERIFY(Grid.CellMask[col][row]);
            QCOMPARE(Grid.Letters[col][row], stripped[k]);
        }
        const QPoint last = cells.isEmpty() ? QPoint(entry.StartCol, entry.StartRow) : cells.constLast();
        QCOMPARE(last, QPoint(entry.EndCol, entry.EndRow));
    }
}

// The two grids hold the same puzzle: title, size, cells, letters, directions,
// both word lists and where each placed word lies.
inline void VerifySameModel(const TWSGrid& Actual, const TWSGrid& Expected)
{
    QCOMPARE(Actual.Title, Expected.Title);
    QCOMPARE(Actual.GridWidth, Expected.GridWidth);
    QCOMPARE(Actual.GridHeight, Expected.GridHeight);
    for (int col = 0; col < Expected.GridWidth; ++col) {
        for (int row = 0; row < Expected.GridHeight; ++row) {
            QCOMPARE(Actual.CellMask[col][row], Expected.CellMask[col][row]);
            QCOMPARE(Actual.Letters[col][row], Expected.Letters[col][row]);
        }
    }
    QCOMPARE(Actual.AllowedDirections, Expected.AllowedDirections);
    QCOMPARE(Actual.PlacedWords.Items(), Expected.PlacedWords.Items());
    QCOMPARE(Actual.DesignWords.Items(), Expected.DesignWords.Items());
    for (int i = 0; i < Expected.PlacedWords.Count(); ++i) {
        const PlacedWord& a = Actual.PlacedWordTable[i];
        const PlacedWord& e = Expected.PlacedWordTable[i];
        QCOMPARE(a.StartCol, e.StartCol);
        QCOMPARE(a.StartRow, e.StartRow);
        QCOMPARE(a.EndCol, e.EndCol);
        QCOMPARE(a.EndRow, e.EndRow);
        QCOMPARE(a.Dir, e.Dir);
    }
}

// A grid on an off-screen view with a fixed cell size, so that pixel positions
// do not depend on the font.
struct GridFixture {
    explicit GridFixture(int Width = 20, int Height = 20, int Border = 4, int LineWidth = 1, int Cell = 16)
        : Grid(&View, Width, Height, {}, {})
    {
        Grid.BorderWidth = Border;
        Grid.GridLineWidth = LineWidth;
        Grid.CellSize = Cell;
        View.SetPaintBoxSize({2 * Border + Cell * Width + (Width - 1) * LineWidth,
                              2 * Border + Cell * Height + (Height - 1) * LineWidth});
        Grid.PaintEnabled = true;
    }

    QImage Rendered(qreal Ratio = 1.0) const
    {
        QImage image;
        Grid.Render(image, Ratio);
        return image;
    }

    OffscreenGridView View;
    TWSGrid Grid;
};

inline int CountPixels(const QImage& Image, const QRect& Area, const std::function<bool(QColor)>& Matches)
{
    int count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y) {
        for (int x = Area.left(); x <= Area.right(); ++x)
            count += Matches(Image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}
