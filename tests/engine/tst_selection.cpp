#include "GridFixture.h"

#include <QTest>

// A 20 x 20 grid (cells 16 pixels, pitch 17, paint box 347 pixels) seen through a
// 100 x 100 view, with the status texts and the events recorded.
struct DragFixture : GridFixture {
    DragFixture()
    {
        View.SetViewportSize({100, 100});
        Grid.PositionPanel = [this](const QString& text) { Position = text; };
        Grid.SizePanel = [this](const QString& text) { Size = text; };
        Grid.OnSelectWord = [this](int c1, int r1, int c2, int r2) {
            Selections.append(QRect(QPoint(c1, r1), QPoint(c2, r2)));
        };
        Grid.OnChange = [this](int, int, int, int) { ++Changes; };
        Grid.FillMask(0);
        Grid.Render();
    }

    // Pointer positions in paint-box pixels; the view's pointer follows them.
    void Press(QPoint At, Qt::MouseButton Button = Qt::LeftButton)
    {
        View.SetPointer(At - View.ScrollPosition());
        Grid.PaintBoxMouseDown(Button, Qt::NoModifier, At.x(), At.y());
    }
    void Move(QPoint At)
    {
        View.SetPointer(At - View.ScrollPosition());
        Grid.PaintBoxMouseMove(Qt::NoModifier, At.x(), At.y());
    }
    void Release(QPoint At, Qt::MouseButton Button = Qt::LeftButton)
    {
        Grid.PaintBoxMouseUp(Button, Qt::NoModifier, At.x(), At.y());
    }
    QPoint Centre(int Col, int Row) const { return Grid.CellCentre(Col, Row); }

    QString Position;
    QString Size;
    QList<QRect> Selections; // start cell as top-left, end cell as bottom-right
    int Changes = 0;
};

class TestSelection : public QObject
{
    Q_OBJECT

private slots:
    void pointToCell_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("cell");
        QTest::newRow("first pixel of cell (2, 1)") << QPoint(38, 21) << QPoint(2, 1);
        QTest::newRow("last pixel of cell (2, 1)") << QPoint(53, 36) << QPoint(2, 1);
        QTest::newRow("grid line belongs left and above") << QPoint(54, 37) << QPoint(2, 1);
        QTest::newRow("next cell") << QPoint(55, 38) << QPoint(3, 2);
        QTest::newRow("border band") << QPoint(1, 2) << QPoint(0, 0);
        QTest::newRow("left of the box") << QPoint(-40, 100) << QPoint(0, 5);
        QTest::newRow("beyond the box") << QPoint(5000, 5000) << QPoint(19, 19);
    }

    void pointToCell()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, cell);
        DragFixture f;
        int col = -1;
        int row = -1;
        f.Grid.PointToCell(point.x(), point.y(), col, row);
        QCOMPARE(QPoint(col, row), cell);
    }

    void selectionReportsStartAndEndCells()
    {
        DragFixture f;
        f.Grid.Tool = ToolPlaySelection;
        f.Press(f.Centre(1, 2));
        QVERIFY(f.Grid.Dragging);
        QVERIFY(f.Grid.SelectionVisible);
        QVERIFY(f.Grid.ScrollTimerEnabled());
        f.Move(f.Centre(4, 4));
        QCOMPARE(f.Position, "X: 4, Y: 4");
        QCOMPARE(f.Size, "W: 4, H: 3");
        // The release position is not converted again.
        f.Release(f.Centre(5, 5));
        QCOMPARE(f.Selections, QList<QRect>{QRect(QPoint(1, 2), QPoint(4, 4))});
        QVERIFY(!f.Grid.Dragging);
        QVERIFY(!f.Grid.SelectionVisible);
        QVERIFY(!f.Grid.ScrollTimerEnabled());
        QCOMPARE(f.Size, "");
        QCOMPARE(f.Changes, 0);
    }

    void withoutAToolOnlyThePositionFollows()
    {
        DragFixture f;
        f.Grid.Tool = ToolNone;
        f.Press(f.Centre(1, 1));
        f.Move(f.Centre(3, 0));
        f.Release(f.Centre(3, 0));
        QVERIFY(!f.Grid.Dragging);
        QCOMPARE(f.Position, "X: 3, Y: 0");
        QVERIFY(f.Selections.isEmpty());
        QCOMPARE(f.Changes, 0);
    }

    void sizeTextForTheToolsThatSpanABox_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("size");
        QTest::newRow("selection") << int(ToolPlaySelection) << "W: 1, H: 1";
        QTest::newRow("line") << int(ToolLine) << "W: 1, H: 1";
        QTest::newRow("rectangle") << int(ToolRectangle) << "W: 1, H: 1";
        QTest::newRow("ellipse") << int(ToolEllipse) << "W: 1, H: 1";
        QTest::newRow("pencil") << int(ToolPencil) << "";
    }

    void sizeTextForTheToolsThatSpanABox()
    {
        QFETCH(int, tool);
        QFETCH(QString, size);
        DragFixture f;
        f.Grid.Tool = std::uint8_t(tool);
        f.Press(f.Centre(2, 2));
        f.Move(f.Centre(4, 1));
        f.Move(f.Centre(2, 2)); // back to the start
        QCOMPARE(f.Size, size);
    }

    void pointerInView_data()
    {
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<bool>("inView");
        QTest::newRow("inside") << QSize(347, 347) << QPoint(0, 0) << QPoint(50, 50) << true;
        QTest::newRow("last view pixel") << QSize(347, 347) << QPoint(0, 0) << QPoint(99, 99) << true;
        QTest::newRow("right of the view") << QSize(347, 347) << QPoint(0, 0) << QPoint(100, 50) << false;
        QTest::newRow("above the view") << QSize(347, 347) << QPoint(0, 0) << QPoint(50, -1) << false;
        QTest::newRow("right of a small grid") << QSize(60, 60) << QPoint(0, 0) << QPoint(70, 30) << false;
        QTest::newRow("last pixel of a small grid") << QSize(60, 60) << QPoint(0, 0) << QPoint(59, 59) << true;
        QTest::newRow("scrolled") << QSize(347, 347) << QPoint(247, 247) << QPoint(99, 99) << true;
    }

    void pointerInView()
    {
        QFETCH(QSize, box);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, pointer);
        QFETCH(bool, inView);
        DragFixture f;
        f.View.SetPaintBoxSize(box);
        f.View.SetScrollPosition(scroll);
        f.View.SetPointer(pointer);
        QCOMPARE(f.Grid.PointerInView(), inView);
    }

    // The pointer rests at a position of the 100 x 100 view scrolled to Scroll
    // during a selection drag; one timer tick follows.
    void autoScrollByOnePitchPerTick_data()
    {
        QTest::addColumn<QSize>("view");
        QTest::addColumn<QPoint>("scroll");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("scrolled");
        QTest::addColumn<QPoint>("endMoves");
        const QSize view(100, 100);
        QTest::newRow("up") << view << QPoint(0, 170) << QPoint(50, 5) << QPoint(0, 153) << QPoint(0, -1);
        QTest::newRow("up, zone is 17 deep")
            << view << QPoint(0, 170) << QPoint(50, 16) << QPoint(0, 153) << QPoint(0, -1);
        QTest::newRow("below the up zone")
            << view << QPoint(0, 170) << QPoint(50, 17) << QPoint(0, 170) << QPoint(0, 0);
        QTest::newRow("up at the top") << view << QPoint(0, 0) << QPoint(50, 5) << QPoint(0, 0) << QPoint(0, 0);
        QTest::newRow("right") << view << QPoint(0, 0) << QPoint(83, 50) << QPoint(17, 0) << QPoint(1, 0);
        QTest::newRow("right at the end") << view << QPoint(247, 0) << QPoint(95, 50) << QPoint(247, 0) << QPoint(0, 0);
        QTest::newRow("down") << view << QPoint(0, 0) << QPoint(50, 95) << QPoint(0, 17) << QPoint(0, 1);
        QTest::newRow("left") << view << QPoint(170, 0) << QPoint(5, 50) << QPoint(153, 0) << QPoint(-1, 0);
        QTest::newRow("corner") << view << QPoint(0, 0) << QPoint(95, 95) << QPoint(17, 17) << QPoint(1, 1);
        QTest::newRow("middle") << view << QPoint(100, 100) << QPoint(50, 50) << QPoint(100, 100) << QPoint(0, 0);
        // Less than two pitches high: the pointer is in both zones and down wins.
        QTest::newRow("top and bottom zone")
            << QSize(100, 30) << QPoint(0, 100) << QPoint(50, 15) << QPoint(0, 117) << QPoint(0, 0);
    }

    void autoScrollByOnePitchPerTick()
    {
        QFETCH(QSize, view);
        QFETCH(QPoint, scroll);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, scrolled);
        QFETCH(QPoint, endMoves);
        DragFixture f;
        f.View.SetViewportSize(view);
        f.View.SetScrollPosition(scroll);
        f.Grid.Tool = ToolPlaySelection;
        f.Press(scroll + QPoint(40, 10));
        f.Move(scroll + pointer);
        const QPoint end(f.Grid.DragEndCol, f.Grid.DragEndRow);
        const int requests = f.View.PaintRequests;
        f.Grid.ScrollTimerTimer();
        QCOMPARE(f.View.ScrollPosition(), scrolled);
        QCOMPARE(QPoint(f.Grid.DragEndCol, f.Grid.DragEndRow), end + endMoves);
        QCOMPARE(f.View.PaintRequests > requests, scrolled != scroll);
    }

    void autoScrollKeepsGoingUntilTheEdge()
    {
        DragFixture f;
        f.View.SetScrollPosition({0, 68});
        f.Grid.Tool = ToolRectangle;
        f.Press(QPoint(50, 100)); // cell (2, 5)
        f.Move(QPoint(50, 75));   // cell (2, 4), 7 pixels below the view's top
        for (int tick = 0; tick < 2; ++tick)
            f.Grid.ScrollTimerTimer();
        QCOMPARE(f.View.ScrollPosition(), QPoint(0, 34));
        QCOMPARE(f.Grid.DragEndRow, 2);
        for (int tick = 0; tick < 3; ++tick)
            f.Grid.ScrollTimerTimer();
        QCOMPARE(f.View.ScrollPosition(), QPoint(0, 0));
        QCOMPARE(f.Grid.DragEndRow, 0);
        // The drawing tool followed the end cell: a box one cell wide is a solid line.
        QCOMPARE(f.Grid.SetCellCount(), 6);
        QCOMPARE(f.Grid.CellMask[2][0], 1);
        QCOMPARE(f.Size, "W: 1, H: 6");
    }

    void autoScrollWaitsForThePointerToMove()
    {
        // The press counts the pointer as in the middle of the paint box.
        DragFixture f;
        f.View.SetScrollPosition({0, 170});
        f.Grid.Tool = ToolPlaySelection;
        f.Press(QPoint(50, 175));
        f.Grid.ScrollTimerTimer();
        QCOMPARE(f.View.ScrollPosition(), QPoint(0, 170));
    }

    void leavingTheGridCancelsTheDrag_data()
    {
        QTest::addColumn<int>("tool");
        QTest::newRow("selection") << int(ToolPlaySelection);
        QTest::newRow("line") << int(ToolLine);
    }

    void leavingTheGridCancelsTheDrag()
    {
        QFETCH(int, tool);
        DragFixture f;
        f.Grid.Tool = std::uint8_t(tool);
        f.Press(f.Centre(1, 1));
        f.Move(f.Centre(3, 2));
        f.Grid.CheckPointerOutside(); // still inside: nothing happens
        QVERIFY(f.Grid.Dragging);
        QCOMPARE(f.Position, "X: 3, Y: 2");

        f.View.SetPointer({150, 40});
        f.Grid.CheckPointerOutside();
        QVERIFY(!f.Grid.Dragging);
        QVERIFY(!f.Grid.SelectionVisible);
        QVERIFY(!f.Grid.ScrollTimerEnabled());
        QCOMPARE(f.Position, "");
        QCOMPARE(f.Size, "");
        QCOMPARE(f.Grid.SetCellCount(), 0);
        f.Release(f.Centre(3, 2));
        QVERIFY(f.Selections.isEmpty());
        QCOMPARE(f.Changes, 0);
    }

    void secondButtonRestartsTheDragAndAutoScrollStillStops()
    {
        DragFixture f;
        f.Grid.Tool = ToolPlaySelection;
        f.Press(f.Centre(1, 1));
        f.Move(f.Centre(2, 1));
        f.Press(f.Centre(3, 3), Qt::RightButton);
        f.Release(f.Centre(3, 3), Qt::RightButton);
        QCOMPARE(f.Selections, QList<QRect>{QRect(QPoint(3, 3), QPoint(3, 3))});
        QVERIFY(!f.Grid.ScrollTimerEnabled());
        f.Release(f.Centre(3, 3)); // the other button: the drag is over already
        QCOMPARE(f.Selections.size(), 1);
    }

    void matchSelection_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<int>("word");
        // "CAT" runs east from (1, 1) to (3, 1); "I" sits on (5, 5); "OX" was found.
        QTest::newRow("first to last letter") << QRect(QPoint(1, 1), QPoint(3, 1)) << 0;
        QTest::newRow("last to first letter") << QRect(QPoint(3, 1), QPoint(1, 1)) << -1;
        QTest::newRow("too short") << QRect(QPoint(1, 1), QPoint(2, 1)) << -1;
        QTest::newRow("one letter, start = end") << QRect(QPoint(5, 5), QPoint(5, 5)) << 1;
        QTest::newRow("already found") << QRect(QPoint(0, 7), QPoint(0, 6)) << -1;
    }

    void matchSelection()
    {
        QFETCH(QRect, selection);
        QFETCH(int, word);
        DragFixture f;
        PlaceByHand(f.Grid, "CAT", 1, 1, Direction::E);
        PlaceByHand(f.Grid, "I", 5, 5, Direction::E);
        PlaceByHand(f.Grid, "OX", 0, 7, Direction::N);
        f.Grid.PlacedWordTable[2].Found = true;
        QCOMPARE(f.Grid.MatchSelection(selection.left(), selection.top(), selection.right(), selection.bottom()), word);
    }
};

QTEST_MAIN(TestSelection)
#include "tst_selection.moc"
