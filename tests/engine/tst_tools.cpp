#include "GridFixture.h"

#include <QTest>

#include <vector>

namespace {
// The set cells inside the grid.
std::vector<QPoint> SetCells(const TWSGrid& Grid)
{
    std::vector<QPoint> cells;
    for (int row = 0; row < Grid.GridHeight; ++row) {
        for (int col = 0; col < Grid.GridWidth; ++col) {
            if (Grid.CellMask[col][row])
                cells.emplace_back(col, row);
        }
    }
    return cells;
}

QRect BoundingBox(const std::vector<QPoint>& Cells)
{
    QRect box;
    for (const QPoint& cell : Cells)
        box = box.united(QRect(cell, QSize(1, 1)));
    return box;
}
} // namespace

// A grid whose cells are all clear (or all set), for drawing on with the mouse.
struct ToolFixture : GridFixture {
    explicit ToolFixture(std::uint8_t Mask = 0, int Width = 20, int Height = 20) : GridFixture(Width, Height)
    {
        Grid.OnChange = [this](int, int, int, int) { ++Changes; };
        Grid.FillMask(Mask);
        Grid.Render();
    }

    void Press(int Tool, Qt::MouseButton Button, QPoint Cell, Qt::KeyboardModifiers Keys = Qt::NoModifier)
    {
        Grid.Tool = std::uint8_t(Tool);
        const QPoint at = Grid.CellCentre(Cell.x(), Cell.y());
        Grid.PaintBoxMouseDown(Button, Keys, at.x(), at.y());
    }
    void Move(QPoint Cell, Qt::KeyboardModifiers Keys = Qt::NoModifier)
    {
        const QPoint at = Grid.CellCentre(Cell.x(), Cell.y());
        Grid.PaintBoxMouseMove(Keys, at.x(), at.y());
    }
    void Release(Qt::MouseButton Button) { Grid.PaintBoxMouseUp(Button, Qt::NoModifier, 0, 0); }

    int Changes = 0;
};

class TestTools : public QObject
{
    Q_OBJECT

private slots:
    void clickWithoutMoveChangesTheClickedCell_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        for (const int tool : {ToolPencil, ToolLine, ToolRectangle, ToolEllipse}) {
            QTest::addRow("tool %d, left sets", tool) << tool << int(Qt::LeftButton);
            QTest::addRow("tool %d, right clears", tool) << tool << int(Qt::RightButton);
        }
    }

    void clickWithoutMoveChangesTheClickedCell()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        const bool sets = button == Qt::LeftButton;
        ToolFixture f(sets ? 0 : 1);
        f.Press(tool, Qt::MouseButton(button), {7, 4});
        f.Release(Qt::MouseButton(button));
        QCOMPARE(f.Changes, 1);
        const std::vector<QPoint> set = SetCells(f.Grid);
        if (sets)
            QCOMPARE(set, std::vector<QPoint>{QPoint(7, 4)});
        else
            QCOMPARE(int(set.size()), 20 * 20 - 1);
        QCOMPARE(f.Grid.CellMask[7][4], sets ? 1 : 0);
    }

    void shiftMakesASquareGrowingRightAndDown_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("box");
        // Dragged from (10, 10) up and left to (5, 8): side 6 from (5, 8).
        QTest::newRow("rectangle") << int(ToolRectangle) << 20 << QRect(QPoint(5, 8), QPoint(10, 13));
        QTest::newRow("rectangle cut at the bottom") << int(ToolRectangle) << 12 << QRect(QPoint(5, 8), QPoint(10, 11));
        QTest::newRow("circle") << int(ToolEllipse) << 20 << QRect(QPoint(5, 8), QPoint(10, 13));
        QTest::newRow("circle cut at the bottom") << int(ToolEllipse) << 12 << QRect(QPoint(5, 8), QPoint(10, 11));
    }

    void shiftMakesASquareGrowingRightAndDown()
    {
        QFETCH(int, tool);
        QFETCH(int, height);
        QFETCH(QRect, box);
        ToolFixture f(0, 20, height);
        f.Press(tool, Qt::LeftButton, {10, 10}, Qt::ShiftModifier);
        f.Move({5, 8}, Qt::ShiftModifier);
        const std::vector<QPoint> set = SetCells(f.Grid);
        if (tool == ToolRectangle) {
            // Exactly the boundary of the box.
            const int frame = 2 * box.width() + 2 * box.height() - 4;
            QCOMPARE(int(set.size()), frame);
            for (const QPoint& cell : set)
                QVERIFY(cell.x() == box.left() || cell.x() == box.right() || cell.y() == box.top()
                        || cell.y() == box.bottom());
        }
        QCOMPARE(BoundingBox(set), box);
        QCOMPARE(f.Grid.CellMask[box.center().x()][box.center().y()], 0); // an outline, not filled
    }

    void liveShapeStartsFromTheMaskAtButtonDown()
    {
        ToolFixture f(0);
        f.Grid.CellMask[3][3] = 1;
        f.Press(ToolRectangle, Qt::LeftButton, {2, 2});
        f.Move({9, 9});
        QCOMPARE(f.Grid.CellMask[9][9], 1);
        f.Move({4, 4});
        // The larger frame is gone; the cell set before the drag stays set.
        QCOMPARE(f.Grid.CellMask[9][9], 0);
        QCOMPARE(BoundingBox(SetCells(f.Grid)), QRect(QPoint(2, 2), QPoint(4, 4)));
        QCOMPARE(f.Grid.CellMask[3][3], 1);
        f.Release(Qt::LeftButton);
        QCOMPARE(int(SetCells(f.Grid).size()), 9);
    }

    void lineIncludesBothEnds()
    {
        ToolFixture f(0);
        f.Press(ToolLine, Qt::LeftButton, {2, 3});
        f.Move({12, 7}, Qt::ShiftModifier); // Shift does not square a line
        const std::vector<QPoint> set = SetCells(f.Grid);
        QCOMPARE(int(set.size()), 11);
        QCOMPARE(set.front(), QPoint(2, 3));
        QCOMPARE(BoundingBox(set), QRect(QPoint(2, 3), QPoint(12, 7)));
        QCOMPARE(f.Grid.CellMask[12][7], 1);
    }

    void fillTakesEdgeNeighboursWithinTheGrid_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<int>("setCells");
        // The chain (k, 5 - k) closes the triangle c + r < 5 (15 cells) against the grid's corner.
        QTest::newRow("inside the chain") << int(Qt::LeftButton) << QPoint(1, 1) << 6 + 15;
        QTest::newRow("outside the chain") << int(Qt::LeftButton) << QPoint(8, 8) << 10 * 10 - 15;
        QTest::newRow("already set: nothing") << int(Qt::LeftButton) << QPoint(2, 3) << 6;
        QTest::newRow("right clears the chain's one cell") << int(Qt::RightButton) << QPoint(2, 3) << 5;
        QTest::newRow("middle: nothing") << int(Qt::MiddleButton) << QPoint(1, 1) << 6;
    }

    void fillTakesEdgeNeighboursWithinTheGrid()
    {
        QFETCH(int, button);
        QFETCH(QPoint, seed);
        QFETCH(int, setCells);
        ToolFixture f(0, 10, 10);
        for (int k = 0; k <= 5; ++k)
            f.Grid.CellMask[k][5 - k] = 1;
        f.Press(ToolFill, Qt::MouseButton(button), seed);
        f.Release(Qt::MouseButton(button));
        QCOMPARE(int(SetCells(f.Grid).size()), setCells);
        QCOMPARE(f.Changes, 1); // marked as changed even when nothing changed
        // Cells beyond the grid's width and height are never touched.
        QCOMPARE(f.Grid.CellMask[10][0], 0);
        QCOMPARE(f.Grid.CellMask[0][10], 0);
    }

    void cancelledDragRestoresTheMask_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("pencil") << int(ToolPencil);
        QTest::newRow("rectangle") << int(ToolRectangle);
        QTest::newRow("fill") << int(ToolFill);
    }

    void cancelledDragRestoresTheMask()
    {
        QFETCH(int, tool);
        ToolFixture f(0);
        f.Grid.CellMask[0][0] = 1;
        f.Grid.Render();
        const auto before = f.Grid.CellMask;
        const QImage pictureBefore = f.Grid.Picture;
        f.Press(tool, Qt::LeftButton, {5, 5});
        f.Move({6, 6});
        f.Move({7, 6});
        QVERIFY(f.Grid.CellMask != before);
        f.View.SetPointer({-3, 40}); // the pointer has left the grid
        f.Grid.CheckPointerOutside();
        QVERIFY(!f.Grid.Dragging);
        QVERIFY(f.Grid.CellMask == before);
        QCOMPARE(f.Grid.Picture, pictureBefore);
        f.Release(Qt::LeftButton);
        QCOMPARE(f.Changes, 0);
    }

    void middleButtonDoesNothing_data()
    {
        QTest::addColumn<int>("tool");
        for (const int tool : {ToolPencil, ToolLine, ToolRectangle, ToolEllipse, ToolFill})
            QTest::addRow("tool %d", tool) << tool;
    }

    void middleButtonDoesNothing()
    {
        QFETCH(int, tool);
        ToolFixture f(0);
        f.Grid.CellMask[6][6] = 1;
        const auto before = f.Grid.CellMask;
        f.Press(tool, Qt::MiddleButton, {4, 4});
        f.Move({8, 9});
        f.Release(Qt::MiddleButton);
        QVERIFY(f.Grid.CellMask == before);
    }

    // Each step redraws only part of the picture, with the word lines that
    // cross it; the result must be the whole picture.
    void partialRedrawEqualsAFullRender_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("button");
        QTest::addColumn<qreal>("ratio");
        for (const int tool : {ToolPencil, ToolLine, ToolRectangle, ToolEllipse, ToolFill}) {
            QTest::addRow("tool %d left", tool) << tool << int(Qt::LeftButton) << 1.0;
            QTest::addRow("tool %d right", tool) << tool << int(Qt::RightButton) << 1.0;
            QTest::addRow("tool %d left, ratio 2", tool) << tool << int(Qt::LeftButton) << 2.0;
        }
    }

    void partialRedrawEqualsAFullRender()
    {
        QFETCH(int, tool);
        QFETCH(int, button);
        QFETCH(qreal, ratio);
        ToolFixture f(1, 12, 12);
        f.View.SetDevicePixelRatio(ratio);
        FillBlock<char>(f.Grid.Letters, 'Q');
        for (int k = 0; k < 12; ++k)
            f.Grid.CellMask[k][k] = 0;
        // Lines at many slopes across the boxes of the drag below.
        PlaceByHand(f.Grid, "ABCDE", 1, 2, Direction::SE);
        PlaceByHand(f.Grid, "FGHIJKLMNOP", 0, 6, Direction::E);
        PlaceByHand(f.Grid, "QRSTUVWX", 11, 0, Direction::SW);
        PlaceByHand(f.Grid, "YZ", 3, 10, Direction::N);
        f.Grid.PlacedWords.Add("ZZ");
        f.Grid.PlacedWordTable[4] = {{0, 11, 11, 3, Direction::NE}, false, {}}; // a steep line off the eight directions
        f.Grid.SetHighlight(HighlightMode::AllWords);
        f.Grid.Render();
        f.Press(tool, Qt::MouseButton(button), {6, 1});
        for (const QPoint end : {QPoint(2, 9), QPoint(4, 5), QPoint(9, 7), QPoint(7, 3)}) {
            f.Move(end);
            QCOMPARE(f.Grid.Picture, f.Rendered(ratio));
        }
    }
};

QTEST_MAIN(TestTools)
#include "tst_tools.moc"
