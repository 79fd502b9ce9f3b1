#include "MainWindowFixture.h"

#include "SplitterHandle.h"
#include "TSettings.h"
#include "UpDown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

// The window at a chosen client size. The smallest window size is lifted so
// that the rules can be checked at any size, also below 640 x 452.
struct SizedWindow : MainWindowFixture {
    explicit SizedWindow(QSize ClientSize)
    {
        Window->setMinimumSize(0, 0);
        Window->setWindowState(Qt::WindowNoState);
        Resize(ClientSize);
    }

    void Resize(QSize ClientSize)
    {
        const QSize extra = Window->size() - Window->centralWidget()->size();
        Window->resize(ClientSize + extra);
        QTRY_COMPARE(Window->centralWidget()->size(), ClientSize);
    }
};

class TestMainLayout : public QObject
{
    Q_OBJECT

private slots:
    void leftGroupBoxTakesTheRoundedShareOfThePanel_data()
    {
        QTest::addColumn<float>("ratio");
        QTest::addColumn<int>("panelWidth");
        QTest::addColumn<int>("leftWidth");
        QTest::newRow("0.6 of 615") << 0.6F << 615 << 369; // 369.0000123
        QTest::newRow("0.6 of 616") << 0.6F << 616 << 370; // 369.6
        QTest::newRow("half goes down to even") << 0.5F << 625 << 312;
        QTest::newRow("half goes up to even") << 0.5F << 627 << 314;
    }

    void leftGroupBoxTakesTheRoundedShareOfThePanel()
    {
        QFETCH(float, ratio);
        QFETCH(int, panelWidth);
        QFETCH(int, leftWidth);
        SizedWindow f({640, 500});
        f.Window->Settings->SplitRatio = ratio;
        f.Resize({panelWidth + 16, 500});
        QCOMPARE(f.Window->pnlDesign->width(), panelWidth);
        QCOMPARE(f.Window->grpDesign1->width(), leftWidth);
        QCOMPARE(f.Window->grpPlay1->width(), leftWidth);
        QCOMPARE(f.Window->splDesign->x(), leftWidth);
        QCOMPARE(f.Window->grpDesign2->x(), leftWidth + 3);
        QCOMPARE(f.Window->grpDesign2->width(), panelWidth - leftWidth - 3);
    }

    void panelsSitBetweenTheToolBarAndTheBottomAdBar()
    {
        SizedWindow f({700, 500});
        TMain& w = *f.Window;
        QCOMPARE(w.tbMainToolbar->geometry(), QRect(0, 68, 700, 29));
        QCOMPARE(w.pnlDesign->geometry(), QRect(8, 105, 684, 500 - 8 - 105 - 39));
        QCOMPARE(w.pnlPlay->geometry(), w.pnlDesign->geometry());

        w.Settings->ShowMainToolbar = false;
        w.FormResize();
        QCOMPARE(w.pnlDesign->geometry(), QRect(8, 76, 684, 500 - 8 - 76 - 39));
    }

    void designPanelFollowsTheGroupBoxes()
    {
        SizedWindow f({800, 560});
        TMain& w = *f.Window;
        const int w1 = w.grpDesign1->width();
        const int h1 = w.grpDesign1->height();
        const int w2 = w.grpDesign2->width();
        const int h2 = w.grpDesign2->height();
        QCOMPARE(w.scrDesign->geometry(), QRect(8, 16, w1 - 16, h1 - 81));
        QCOMPARE(w.txtWidth->pos(), QPoint(48, h1 - 59));
        QCOMPARE(w.ckSolution->pos(), QPoint(248, h1 - 59));
        QCOMPARE(w.tbDrawingTools->geometry(), QRect(8, h1 - 32, w1 - 16, 26));
        QCOMPARE(w.ckNW->pos(), QPoint(8, h2 - 56));
        QCOMPARE(w.ckE->pos(), QPoint(40, h2 - 40));
        QCOMPARE(w.ckS->pos(), QPoint(24, h2 - 24));
        QCOMPARE(w.cmdPlaceWords->geometry(), QRect(112, h2 - 56, w2 - 120, 48));
        const int listWidth = w2 - 24 - w.cmdDeleteWords->width();
        QCOMPARE(w.lstDesignWords->geometry(), QRect(8, 48, listWidth, h2 - 160));
        QCOMPARE(w.cmdDeleteWords->pos(), QPoint(8 + listWidth + 7, 48));
        QCOMPARE(w.cmdExportPuzzle->pos(), QPoint(8 + listWidth + 7, 144));
        QCOMPARE(w.txtAddWord->geometry().topLeft(), QPoint(8, h2 - 104));
        QCOMPARE(w.txtAddWord->width(), listWidth);
        QCOMPARE(w.cmdAddWord->pos(), QPoint(8 + listWidth + 7, h2 - 104));
        QCOMPARE(RightEdge(w.txtDesignPuzzleTitle), w2 - 8);

        // Without the drawing tool bar its row moves down into its place.
        w.Settings->ShowDrawingTools = false;
        w.pnlDesignResize();
        QCOMPARE(w.scrDesign->height(), h1 - 49);
        QCOMPARE(w.txtWidth->y(), h1 - 27);
    }

    void playPanelFollowsTheGroupBoxes()
    {
        SizedWindow f({800, 560});
        TMain& w = *f.Window;
        const int w1 = w.grpPlay1->width();
        const int h1 = w.grpPlay1->height();
        const int w2 = w.grpPlay2->width();
        const int h2 = w.grpPlay2->height();
        QCOMPARE(w.scrPlay->geometry(), QRect(8, 16, w1 - 16, h1 - 72));
        QCOMPARE(w.lblTimeLeft->pos(), QPoint(8, h1 - 48));
        QCOMPARE(w.prgWordsLeft->y(), h1 - 24);
        QCOMPARE(RightEdge(w.prgTimeLeft), w1 - 8);
        const int listWidth = w2 - 24 - w.cmdNewGame->width();
        QCOMPARE(w.lstPlayWords->geometry(), QRect(8, 48, listWidth, h2 - 56));
        QCOMPARE(w.cmdQuitGame->pos(), QPoint(8 + listWidth + 7, 144));
        QCOMPARE(RightEdge(w.txtPlayPuzzleTitle), w2 - 8);
    }

    // Each caption is as wide as its text with its underlined letter, and its
    // control starts at least 4 pixels right of it; both title edits start at
    // the same place.
    void captionsHaveTheRoomTheirTextNeeds()
    {
        SizedWindow f({800, 560});
        TMain& w = *f.Window;
        const std::pair<QLabel*, QWidget*> pairs[] = {
            {w.lblWidth, w.txtWidth},
            {w.lblHeight, w.txtHeight},
            {w.lblTimeLeft, w.prgTimeLeft},
            {w.lblWordsLeft, w.prgWordsLeft},
            {w.lblDesignPuzzleTitle, w.txtDesignPuzzleTitle},
            {w.lblPlayPuzzleTitle, w.txtPlayPuzzleTitle},
        };
        for (const auto& [caption, control] : pairs) {
            QVERIFY2(caption->width() >= caption->sizeHint().width(), qPrintable(caption->objectName()));
            QVERIFY2(caption->width() <= caption->sizeHint().width() + 1, qPrintable(caption->objectName()));
            QVERIFY2(RightEdge(caption) + 4 <= control->x(), qPrintable(caption->objectName()));
        }
        QCOMPARE(w.txtPlayPuzzleTitle->x(), w.txtDesignPuzzleTitle->x());
        QCOMPARE(w.udHeight->x(), RightEdge(w.txtHeight));
        QVERIFY(RightEdge(w.udHeight) < w.ckLetters->x());
    }

    void importAndExportHideWhenTheyPassTheListsBottom_data()
    {
        QTest::addColumn<int>("boxHeight");
        QTest::addColumn<bool>("import");
        QTest::addColumn<bool>("exportShown");
        QTest::newRow("248") << 248 << false << false;
        QTest::newRow("249") << 249 << true << false;
        QTest::newRow("280") << 280 << true << false;
        QTest::newRow("281") << 281 << true << true;
    }

    void importAndExportHideWhenTheyPassTheListsBottom()
    {
        QFETCH(int, boxHeight);
        QFETCH(bool, import);
        QFETCH(bool, exportShown);
        SizedWindow f({640, 500});
        TMain& w = *f.Window;
        f.Resize({640, boxHeight + 105 + 8 + 39});
        QCOMPARE(w.grpDesign2->height(), boxHeight);
        QCOMPARE(w.cmdImportWords->isVisible(), import);
        QCOMPARE(w.cmdExportPuzzle->isVisible(), exportShown);
        QVERIFY(w.cmdClearAllWords->isVisible());
    }

    void splitterAcceptsOnlyWidthsThatLeaveBothBoxesRoom_data()
    {
        QTest::addColumn<int>("clientWidth");
        QTest::addColumn<int>("proposed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("309") << 640 << 309 << false;
        QTest::newRow("310") << 640 << 310 << true;
        QTest::newRow("right keeps 220") << 640 << 404 << true;
        QTest::newRow("right would get 219") << 640 << 405 << false;
        QTest::newRow("wider window") << 1000 << 764 << true;
    }

    void splitterAcceptsOnlyWidthsThatLeaveBothBoxesRoom()
    {
        QFETCH(int, clientWidth);
        QFETCH(int, proposed);
        QFETCH(bool, accepted);
        SizedWindow f({clientWidth, 500});
        QCOMPARE(f.Window->splDesignCanResize(proposed), accepted);
        QCOMPARE(f.Window->splPlayCanResize(proposed), accepted);
    }

    void draggingTheSplitterSetsTheRatioForBothPanels()
    {
        SizedWindow f({800, 500});
        TMain& w = *f.Window;
        const int before = w.grpDesign1->width();
        QTest::mousePress(w.splDesign, Qt::LeftButton, {}, QPoint(1, 50));
        QTest::mouseMove(w.splDesign, QPoint(1 + 300 - before, 50)); // left box 300: refused
        QCOMPARE(w.grpDesign1->width(), before);
        QTest::mouseMove(w.splDesign, QPoint(1 + 392 - before, 50));
        QTest::mouseRelease(w.splDesign, Qt::LeftButton, {}, QPoint(1 + 392 - before, 50));
        QCOMPARE(w.grpDesign1->width(), 392);
        QCOMPARE(w.splDesign->x(), 392);
        QCOMPARE(w.grpPlay1->width(), 392);
        QCOMPARE(w.Settings->SplitRatio, 392.0F / 784.0F);

        // The window keeps the new proportion, and does not apply the limits.
        f.Resize({656, 500});
        QCOMPARE(w.grpDesign1->width(), 320);
        f.Resize({500, 500});
        QCOMPARE(w.grpDesign1->width(), 242);
    }

    void statusPanelsGiveAllButTheLast270PixelsToTheHint_data()
    {
        QTest::addColumn<int>("clientWidth");
        QTest::newRow("640") << 640;
        QTest::newRow("1280") << 1280;
    }

    void statusPanelsGiveAllButTheLast270PixelsToTheHint()
    {
        QFETCH(int, clientWidth);
        SizedWindow f({clientWidth, 500});
        TMain& w = *f.Window;
        const int barWidth = w.StatusBar->width();
        QCOMPARE(barWidth, clientWidth);
        QCOMPARE(w.StatusPanel[0]->geometry(), QRect(0, 0, barWidth - 270, w.StatusBar->height()));
        for (int i = 1; i < 4; ++i)
            QCOMPARE(w.StatusPanel[i]->geometry(), QRect(barWidth - 270 + 90 * (i - 1), 0, 90, w.StatusBar->height()));
    }

private:
    static int RightEdge(const QWidget* Control) { return Control->x() + Control->width(); }
};

QTEST_MAIN(TestMainLayout)
#include "tst_mainlayout.moc"
