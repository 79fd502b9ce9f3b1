#include "GridPaintBox.h"
#include "TWSGrid.h"

#include <QApplication>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The paint box in a small scroll area showing a 20 x 20 grid with 16-pixel
// cells (pitch 17, 347 pixels square), the events and status texts recorded.
class TestGridPaintBox : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QScrollArea> Area;
    GridPaintBox* Box = nullptr;
    std::unique_ptr<TWSGrid> Grid;
    QList<QRect> Selections;
    QString SizeText;

    QPoint Centre(int Col, int Row) const { return Grid->CellCentre(Col, Row); }

private slots:
    void init()
    {
        Area = std::make_unique<QScrollArea>();
        Area->resize(150, 150);
        Box = new GridPaintBox(Area.get());
        Selections.clear();
        SizeText.clear();
        Grid = std::make_unique<TWSGrid>(
            Box, 20, 20, [](int, int, int, int) {},
            [this](int c1, int r1, int c2, int r2) { Selections.append(QRect(QPoint(c1, r1), QPoint(c2, r2))); });
        Grid->SizePanel = [this](const QString& text) { SizeText = text; };
        Grid->CellSize = 16;
        Box->SetPaintBoxSize({347, 347});
        Grid->PaintEnabled = true;
        Grid->Render();
        Box->SetGrid(Grid.get());
        Area->show();
        QVERIFY(QTest::qWaitForWindowExposed(Area.get()));
    }

    void cleanup()
    {
        Grid.reset();
        Area.reset();
    }

    void selectionReportsStartAndEndCells()
    {
        Grid->Tool = ToolPlaySelection;
        QTest::mousePress(Box, Qt::LeftButton, {}, Centre(1, 1));
        QTest::mouseMove(Box, Centre(4, 2));
        // While dragging, the paint box shows the selection line over the picture.
        const QImage shown = Box->grab().toImage();
        QCOMPARE(shown.pixelColor(Centre(1, 1)), QColor(0, 128, 0));
        QCOMPARE(shown.pixelColor(Centre(4, 2)), QColor(0, 128, 0));
        QTest::mouseRelease(Box, Qt::LeftButton, {}, Centre(4, 2));
        QCOMPARE(Selections, QList<QRect>{QRect(QPoint(1, 1), QPoint(4, 2))});
        QCOMPARE(Box->grab().toImage().pixelColor(Centre(1, 1)), QColor(255, 255, 0));
    }

    void dragBackToItsStartReadsOneByOne()
    {
        Grid->Tool = ToolLine;
        QTest::mousePress(Box, Qt::LeftButton, {}, Centre(2, 2));
        QTest::mouseMove(Box, Centre(5, 4));
        QCOMPARE(SizeText, "W: 4, H: 3");
        QTest::mouseMove(Box, Centre(2, 2));
        QCOMPARE(SizeText, "W: 1, H: 1");
        QTest::mouseRelease(Box, Qt::LeftButton, {}, Centre(2, 2));
        QCOMPARE(SizeText, "");
    }

    void autoScrollsOnePitchPerTick()
    {
        QScrollBar* vertical = Area->verticalScrollBar();
        vertical->setValue(vertical->maximum());
        const int top = vertical->value();
        QVERIFY(top > 17);
        Grid->Tool = ToolPlaySelection;
        // Rest the pointer 5 pixels below the top of the visible area.
        const QPoint near(60, top + 5);
        QTest::mousePress(Box, Qt::LeftButton, {}, near + QPoint(0, 40));
        QTest::mouseMove(Box, near);
        QCursor::setPos(Box->mapToGlobal(near));
        QVERIFY(Grid->PointerInView());
        const int endRow = Grid->DragEndRow;
        Grid->ScrollTimerTimer();
        QCOMPARE(vertical->value(), top - 17);
        QCOMPARE(Grid->DragEndRow, endRow - 1);
        QTest::mouseRelease(Box, Qt::LeftButton, {}, near);
        QCOMPARE(Selections.size(), 1);
        QCOMPARE(Selections.front().bottom(), endRow - 1);
    }

    void detachedBoxIgnoresTheMouse()
    {
        Box->SetGrid(nullptr);
        Grid->Tool = ToolPlaySelection;
        QTest::mousePress(Box, Qt::LeftButton, {}, Centre(1, 1));
        QVERIFY(!Grid->Dragging);
        QTest::mouseRelease(Box, Qt::LeftButton, {}, Centre(1, 1));
        QVERIFY(Selections.isEmpty());
    }
};

QTEST_MAIN(TestGridPaintBox)
#include "tst_gridpaintbox.moc"
