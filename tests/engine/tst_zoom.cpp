// The grid on screen at other cell sides and pixel ratios: zoom steps, Fit to
// Window, whole device pixels for every cell and line, and the pointer and
// keyboard finding the cells they point at. Printing and exports stay at
// Actual Size.
#include "GridFixture.h"
#include "GridZoom.h"
#include "PixelRuns.h"

#include <QTest>

#include <cmath>

namespace {

const QColor Grey(128, 128, 128);
const QColor Yellow(255, 255, 0);

// A lattice grid of set cells without letters in the program's font, on a view of pixel ratio Ratio.
struct ScreenFixture : GridFixture {
    ScreenFixture(int Columns, int Rows, qreal Ratio) : GridFixture(Columns, Rows)
    {
        View.SetFont(Defaults::Font());
        View.SetDevicePixelRatio(Ratio);
        Grid.FillMask(1);
        Grid.UpdateCellSize();
        Grid.Render();
    }
};

// The side Steps zoom commands give from Actual Size: In for positive numbers, Out for negative.
int ZoomedSide(int Actual, int Steps)
{
    int side = Actual;
    for (int k = 0; k < std::abs(Steps); ++k)
        side = Steps > 0 ? GridZoom::In(side, Actual) : GridZoom::Out(side, Actual);
    return side;
}

// A point of the paint box (logical pixels) inside the picture pixel At.
QPoint Logical(QPoint At, qreal Ratio)
{
    return {int(std::ceil(At.x() / Ratio)), int(std::ceil(At.y() / Ratio))};
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT

private slots:
    void zoomStepsRunFromHalfToEightTimesActualSize_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<double>("factor");
        QTest::newRow("actual size") << 0 << 1.0;
        QTest::newRow("in once") << 1 << 1.25;
        QTest::newRow("in three times") << 3 << 2.0;
        QTest::newRow("in to the end") << 30 << 8.0;
        QTest::newRow("out once") << -1 << 0.75;
        QTest::newRow("out to the end") << -30 << 0.5;
    }

    void zoomStepsRunFromHalfToEightTimesActualSize()
    {
        QFETCH(int, steps);
        QFETCH(double, factor);
        ScreenFixture f(20, 20, 1.0);
        const int actual = f.Grid.CellSize;
        f.Grid.SetZoom(ZoomedSide(actual, steps));
        QCOMPARE(f.Grid.CellSize, actual); // the font's cell, as measured
        QCOMPARE(f.Grid.ShownCellSize(), std::max(1, int(std::lround(factor * actual))));
        const QSize whole = f.Grid.ScreenGeometry().Size(20, 20);
        QCOMPARE(f.View.PaintBoxSize(), whole);
        QCOMPARE(f.Grid.Picture.size(), whole);
    }

    // A press and a drag find the cells under the pointer at every zoom and ratio.
    void pointerFindsItsCells_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<qreal>("ratio");
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            for (const int steps : {-30, 0, 2, 5, 30})
                QTest::addRow("zoom %d, ratio %g", steps, ratio) << steps << ratio;
        }
    }

    void pointerFindsItsCells()
    {
        QFETCH(int, steps);
        QFETCH(qreal, ratio);
        ScreenFixture f(12, 9, ratio);
        f.Grid.SetZoom(ZoomedSide(f.Grid.CellSize, steps));
        for (const QPoint cell : {QPoint(0, 0), QPoint(11, 8), QPoint(5, 3), QPoint(0, 8)}) {
            const QRect pixels = f.Grid.CellRect(cell.x(), cell.y());
            for (const QPoint at : {pixels.topLeft(), pixels.bottomRight(), pixels.center()}) {
                int col = -1;
                int row = -1;
                const QPoint logical = Logical(at, ratio);
                // A logical pixel may straddle the cell's edge: its first device pixel counts.
                if (!pixels.contains(
                        QPoint(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)))))
                    continue;
                f.Grid.PointToCell(logical.x(), logical.y(), col, row);
                QCOMPARE(QPoint(col, row), cell);
            }
        }
        f.Grid.Tool = ToolPlaySelection;
        const QPoint from = Logical(f.Grid.CellCentre(2, 1), ratio);
        const QPoint to = Logical(f.Grid.CellCentre(9, 6), ratio);
        f.View.SetViewportSize(f.View.PaintBoxSize());
        f.Grid.PaintBoxMouseDown(Qt::LeftButton, {}, from.x(), from.y());
        f.Grid.PaintBoxMouseMove({}, to.x(), to.y());
        QCOMPARE(QPoint(f.Grid.DragStartCol, f.Grid.DragStartRow), QPoint(2, 1));
        QCOMPARE(QPoint(f.Grid.DragEndCol, f.Grid.DragEndRow), QPoint(9, 6));
        // The press also puts the keyboard's cursor on its cell.
        QCOMPARE(f.Grid.KeyCursor(), QPoint(2, 1));
        f.Grid.PaintBoxMouseUp(Qt::LeftButton, {}, to.x(), to.y());
    }

    // Every cell and every grid line covers the same whole number of device
    // pixels, and the picture is one device pixel a pixel of the paint box.
    void cellsAndLinesAreWholeDevicePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("lineWidth");
        for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
            QTest::addRow("ratio %g", ratio) << ratio << 0 << 1;
            QTest::addRow("ratio %g, zoomed in", ratio) << ratio << 3 << 1;
            QTest::addRow("ratio %g, lines 3", ratio) << ratio << 0 << 3;
        }
    }

    void cellsAndLinesAreWholeDevicePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(int, steps);
        QFETCH(int, lineWidth);
        ScreenFixture f(9, 7, ratio);
        f.Grid.GridLineWidth = lineWidth;
        f.Grid.SetZoom(ZoomedSide(f.Grid.CellSize, steps));
        const QImage& picture = f.Grid.Picture;
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QVERIFY(picture.width() >= f.Grid.ScreenGeometry().Size(9, 7).width());
        const int cell = f.Grid.ScreenGeometry().CellSize;
        const int line = f.Grid.ScreenGeometry().GridLineWidth;
        QCOMPARE(cell, int(std::lround(f.Grid.ShownCellSize() * ratio)));
        QCOMPARE(line, int(std::lround(lineWidth * ratio)));
        const QPoint middle = f.Grid.CellCentre(4, 3);
        for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
            const QPoint start = step.x() ? QPoint(0, middle.y()) : QPoint(middle.x(), 0);
            QCOMPARE(PixelRuns(picture, start, step, Yellow), QList<int>(step.x() ? 9 : 7, cell));
            QCOMPARE(PixelRuns(picture, start, step, Grey), QList<int>(step.x() ? 8 : 6, line));
        }
    }

    void fitShowsTheWholeGridAsLargeAsItCan_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<QSize>("view");
        QTest::addColumn<qreal>("ratio");
        for (const int cells : {5, 20, 50}) {
            for (const QSize view : {QSize(294, 271), QSize(640, 480), QSize(1500, 900)}) {
                for (const qreal ratio : {1.0, 1.5})
                    QTest::addRow("%d cells in %dx%d, ratio %g", cells, view.width(), view.height(), ratio)
                        << cells << view << ratio;
            }
        }
    }

    void fitShowsTheWholeGridAsLargeAsItCan()
    {
        QFETCH(int, cells);
        QFETCH(QSize, view);
        QFETCH(qreal, ratio);
        ScreenFixture f(cells, cells, ratio);
        f.View.SetViewportSize(view);
        f.Grid.SetFitToView(true);
        const int side = f.Grid.ShownCellSize();
        const QSize fitted = f.View.PaintBoxSize();
        // One pixel more and it would not fit, unless the zoom's range ends there.
        f.Grid.ZoomedCellSize = side + 1;
        f.Grid.FitToView = false;
        f.Grid.UpdateCellSize();
        const QSize larger = f.View.PaintBoxSize();
        if (side > GridZoom::Smallest(f.Grid.CellSize))
            QVERIFY2(fitted.width() <= view.width() && fitted.height() <= view.height(),
                     qPrintable(QString::number(side)));
        if (side < GridZoom::Largest(f.Grid.CellSize))
            QVERIFY(larger.width() > view.width() || larger.height() > view.height());
    }

    void fitFollowsTheViewAndZoomEndsIt()
    {
        ScreenFixture f(20, 20, 1.0);
        f.View.SetViewportSize({400, 400});
        f.Grid.SetFitToView(true);
        const int side = f.Grid.ShownCellSize();
        f.View.SetViewportSize({800, 800});
        f.Grid.RefitToView();
        QVERIFY(f.Grid.ShownCellSize() > side);
        QCOMPARE(f.Grid.Picture.size(), f.View.PaintBoxSize());
        f.Grid.SetZoom(0);
        QVERIFY(!f.Grid.FitToView);
        f.View.SetViewportSize({300, 300});
        f.Grid.RefitToView();
        QCOMPARE(f.Grid.ShownCellSize(), f.Grid.CellSize);
    }

    // Actual Size shows exactly the picture the grid had before any zoom, and
    // neither zoom nor the pixel ratio reaches the exported picture.
    void actualSizeAndExportsStayAsTheyWere()
    {
        ScreenFixture f(10, 8, 1.0);
        FillBlock<char>(f.Grid.Letters, 'W');
        PlaceByHand(f.Grid, "WAX", 1, 1, Direction::SE);
        f.Grid.SetHighlight(HighlightMode::AllWords);
        f.Grid.Render();
        const QImage before = f.Grid.Picture;
        const QByteArray exported = f.Grid.ImageExportBytes("BMP");
        f.Grid.SetZoom(ZoomedSide(f.Grid.CellSize, 4));
        QVERIFY(f.Grid.Picture.size() != before.size());
        QCOMPARE(f.Grid.ImageExportBytes("BMP"), exported);
        f.View.SetDevicePixelRatio(2.0);
        QCOMPARE(f.Grid.ImageExportBytes("BMP"), exported);
        f.View.SetDevicePixelRatio(1.0);
        f.Grid.SetZoom(0);
        QCOMPARE(f.Grid.Picture, before);
    }

    // Zoomed letters grow with their cells instead of staying at the font's size.
    void lettersGrowWithTheCells()
    {
        const auto inkWidth = [](qreal Ratio, int Steps) {
            ScreenFixture f(1, 1, Ratio);
            f.Grid.Letters[0][0] = 'W';
            f.Grid.SetZoom(ZoomedSide(f.Grid.CellSize, Steps));
            const QRect cell = f.Grid.CellRect(0, 0);
            const QList<int> gaps = PixelRuns(f.Grid.Picture, {cell.left(), cell.center().y()}, {1, 0}, Yellow);
            return cell.width() - gaps.first() - gaps.last();
        };
        const int actual = inkWidth(1.0, 0);
        QVERIFY(actual > 2);
        QVERIFY2(inkWidth(1.0, 5) > 2 * actual, "zoomed three times");
        QVERIFY2(inkWidth(2.0, 0) > 3 * actual / 2, "on a screen of twice the pixels");
    }

    void keyboardCursorStartsOnTheFirstSetCell_data()
    {
        QTest::addColumn<QList<QPoint>>("setCells");
        QTest::addColumn<QPoint>("cursor");
        QTest::newRow("all clear") << QList<QPoint>{} << QPoint(0, 0);
        QTest::newRow("first cell") << QList<QPoint>{{0, 0}, {3, 2}} << QPoint(0, 0);
        QTest::newRow("in reading order") << QList<QPoint>{{1, 3}, {4, 1}} << QPoint(4, 1);
    }

    void keyboardCursorStartsOnTheFirstSetCell()
    {
        QFETCH(QList<QPoint>, setCells);
        QFETCH(QPoint, cursor);
        ScreenFixture f(6, 5, 1.0);
        f.Grid.FillMask(0);
        for (const QPoint cell : setCells)
            f.Grid.CellMask[cell.x()][cell.y()] = 1;
        f.Grid.KeyCursorCol = 5;
        f.Grid.KeySelecting = true;
        f.Grid.StartKeyCursor();
        QCOMPARE(f.Grid.KeyCursor(), cursor);
        QVERIFY(!f.Grid.KeySelecting);
    }
};

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
