// The window on screens of any size and scale: the View menu's zoom in both
// modes, Fit to Window following the window and the splitter, the grid drawn
// in whole device pixels at the screen's scale (CTest runs this program at
// QT_SCALE_FACTOR 1, 1.25, 1.5 and 2, and once on a real X server), and a
// minimum size that fits the screen.
#include "GridPaintBox.h"
#include "GridZoom.h"
#include "MainWindowFixture.h"
#include "PixelRuns.h"
#include "SplitterHandle.h"
#include "TSettings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const QColor Grey(128, 128, 128);
const QColor Yellow(255, 255, 0);

// The paint box as the screen shows it, one pixel a device pixel: what the
// platform has of the window where it grabs its device pixels (X11), the
// widget's own drawing otherwise.
QImage ShownPixels(const TMain& Window, GridPaintBox* Box)
{
    const qreal ratio = Box->devicePixelRatioF();
    const QPoint origin = Box->mapTo(&Window, QPoint(0, 0));
    const QImage window = Window.screen()->grabWindow(Window.winId()).toImage();
    if (window.size() != Window.size() * ratio || ratio == 1.0)
        return Box->grab().toImage();
    const QRect device(QPoint(int(std::lround(origin.x() * ratio)), int(std::lround(origin.y() * ratio))),
                       Box->size() * ratio);
    return window.copy(device);
}

void WheelOver(QWidget* Box, int Degrees, Qt::KeyboardModifiers Modifiers)
{
    const QPointF at(5, 5);
    QWheelEvent wheel(at, Box->mapToGlobal(at), {}, QPoint(0, Degrees * 8), Qt::NoButton, Modifiers, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(Box, &wheel);
}

// The whole grid shows in the scroll box, or its cells are as small as zoom makes them.
bool Fits(const GridPaintBox* Box)
{
    const QSize view = Box->ScrollBox()->maximumViewportSize();
    const TWSGrid& grid = *Box->Grid();
    return (Box->width() <= view.width() && Box->height() <= view.height())
           || grid.ShownCellSize() == GridZoom::Smallest(grid.CellSize);
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT

private slots:
    void viewMenuFollowsModeWithTheZoomCommands()
    {
        MainWindowFixture f;
        const QList<QAction*> menus = f.Window->menuBar()->actions();
        QCOMPARE(menus.indexOf(f.Window->mnuView->menuAction()), menus.indexOf(f.Window->mnuMode->menuAction()) + 1);
        QCOMPARE(f.Window->mnuView->title(), QStringLiteral("&View"));
        const QList<QAction*> items = f.Window->mnuView->actions();
        QCOMPARE(items.first(4), (QList<QAction*>{f.Window->mnuZoomIn, f.Window->mnuZoomOut, f.Window->mnuActualSize,
                                                  f.Window->mnuFitToWindow}));
        // Then, apart, the high-contrast look.
        QCOMPARE(items.mid(4), (QList<QAction*>{items.at(4), f.Window->mnuHighContrast}));
        QVERIFY(items.at(4)->isSeparator());
        QCOMPARE(f.Window->mnuZoomIn->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
        QCOMPARE(f.Window->mnuZoomOut->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(f.Window->mnuActualSize->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(f.Window->mnuFitToWindow->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_9));
        QVERIFY(f.Window->mnuFitToWindow->isCheckable());
        QVERIFY(!f.Window->mnuFitToWindow->isChecked());
        // The program starts at Actual Size.
        QCOMPARE(f.Window->Grid->ShownCellSize(), f.Window->Grid->CellSize);
    }

    // Keys, menu items and the wheel with Ctrl zoom the grid of both modes.
    void zoomReachesBothModes()
    {
        MainWindowFixture f;
        f.PlacePuzzle(10);
        TMain& w = *f.Window;
        TWSGrid& grid = *w.Grid;
        QVERIFY(f.Activate());
        const int actual = grid.CellSize;
        QTest::keyClick(&w, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(grid.ShownCellSize(), GridZoom::In(actual, actual));
        WheelOver(w.pntDesign, 15, Qt::ControlModifier);
        QCOMPARE(grid.ShownCellSize(), GridZoom::In(GridZoom::In(actual, actual), actual));
        const int zoomed = grid.ShownCellSize();
        WheelOver(w.pntDesign, 15, Qt::NoModifier); // scrolls, does not zoom
        QCOMPARE(grid.ShownCellSize(), zoomed);
        QCOMPARE(w.pntDesign->size(), GridZoom::LogicalSize(grid.ScreenGeometry().Size(10, 10), w.devicePixelRatioF()));

        w.cmdPlay->click();
        w.cmdNewGame->click();
        QCOMPARE(grid.ShownCellSize(), zoomed);
        QCOMPARE(w.pntPlay->size(), w.pntDesign->size());
        // Keyboard play and a mouse press find their cells at the zoom.
        const QPoint cell(3, 4);
        const QPointF centre = QPointF(grid.CellCentre(cell.x(), cell.y())) / w.devicePixelRatioF();
        QTest::mousePress(w.pntPlay, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(QPoint(grid.DragStartCol, grid.DragStartRow), cell);
        QTest::mouseRelease(w.pntPlay, Qt::LeftButton, {}, centre.toPoint());
        QCOMPARE(grid.KeyCursor(), cell);

        w.mnuZoomOut->trigger();
        QCOMPARE(grid.ShownCellSize(), GridZoom::Out(zoomed, actual));
        w.mnuActualSize->trigger();
        QCOMPARE(grid.ShownCellSize(), actual);
        w.EndGame();
        w.cmdDesign->click();
        QCOMPARE(w.pntDesign->size(), GridZoom::LogicalSize(grid.ScreenGeometry().Size(10, 10), w.devicePixelRatioF()));
    }

    void fitToWindowFollowsWindowAndSplitter_data()
    {
        QTest::addColumn<int>("cells");
        for (const int cells : {6, 20, 50})
            QTest::addRow("%d x %d", cells, cells) << cells;
    }

    void fitToWindowFollowsWindowAndSplitter()
    {
        QFETCH(int, cells);
        MainWindowFixture f;
        f.PlacePuzzle(cells);
        TMain& w = *f.Window;
        w.resize(w.minimumSize());
        w.mnuFitToWindow->trigger();
        QVERIFY(w.Grid->FitToView);
        QVERIFY(Fits(w.pntDesign));
        const int small = w.Grid->ShownCellSize();

        const QSize room = w.screen()->availableSize();
        w.resize(room.boundedTo(QSize(1400, 1000)));
        QVERIFY(Fits(w.pntDesign));
        QVERIFY(w.Grid->ShownCellSize() >= small);
        if (cells <= 20 && w.size().height() > w.minimumSize().height() + 100)
            QVERIFY(w.Grid->ShownCellSize() > small);

        // A splitter moved to the right leaves the grid more room.
        const int large = w.Grid->ShownCellSize();
        w.grpDesign1->resize(w.grpDesign1->width() / 2, w.grpDesign1->height());
        w.splDesignMoved();
        QVERIFY(Fits(w.pntDesign));
        QVERIFY(w.Grid->ShownCellSize() <= large);

        // In play mode too, until a zoom command ends it.
        w.cmdPlay->click();
        w.cmdNewGame->click();
        QVERIFY(Fits(w.pntPlay));
        w.EndGame();
        w.mnuZoomIn->trigger();
        QVERIFY(!w.mnuFitToWindow->isChecked());
        QVERIFY(!w.Grid->FitToView);
    }

    // At every scale every cell and every grid line is as wide as the others,
    // on the device pixels the screen shows.
    void gridIsSharpAtTheScreensScale_data()
    {
        QTest::addColumn<bool>("zoomed");
        QTest::newRow("actual size") << false;
        QTest::newRow("zoomed in") << true;
    }

    void gridIsSharpAtTheScreensScale()
    {
        QFETCH(bool, zoomed);
        MainWindowFixture f;
        f.PlacePuzzle(12);
        TMain& w = *f.Window;
        // Lines through the words would cross the rows measured.
        if (w.ckSolution->isChecked())
            w.ckSolution->click();
        if (zoomed)
            w.mnuZoomIn->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::processEvents();
        const QImage shown = ShownPixels(w, w.pntDesign);
        const GridGeometry geometry = w.Grid->ScreenGeometry();
        for (const int row : {0, 5, 11}) {
            const QRect first = w.Grid->CellRect(0, row);
            const QRect last = w.Grid->CellRect(11, row);
            // From the first cell's left edge to the last one's right edge.
            const QImage pixels = shown.copy(first.left(), first.top(), last.right() - first.left() + 1, 1);
            const QList<int> lines = PixelRuns(pixels, {0, 0}, {1, 0}, Grey);
            const QList<int> fills = PixelRuns(pixels, {0, 0}, {1, 0}, Yellow);
            QCOMPARE(lines, QList<int>(11, geometry.GridLineWidth));
            QCOMPARE(fills, QList<int>(12, geometry.CellSize));
        }
    }

    void minimumSizeFitsTheScreen()
    {
        MainWindowFixture f;
        const QSize room = f.Window->screen()->availableSize();
        QCOMPARE(f.Window->minimumSize(), QSize(640, 452).boundedTo(room));
        QVERIFY(f.Window->width() <= room.width() && f.Window->height() <= room.height());
    }
};

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
