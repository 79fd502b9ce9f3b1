/*
 * Checks the settings object: the defaults it starts with, the window position it works out from a
 * screen size, and what its Apply call passes on. Apply has two targets, a grid whose public
 * fields the tests read back and a window, replaced here by a recorder that stores the arguments
 * it is given. Tests that depend on the mode set the grid's PlayMode before Apply, because the
 * same settings give different grid switches in design and in play. Each test builds its own
 * settings, grid and window, so the tests share no state and can run in any order.
 */
#include "GridView.h"
#include "SettingsWindow.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QTest>

#include <tuple>

namespace {

// Records what Apply hands to the window.
struct RecordingWindow : SettingsWindow {
    void SetViewSwitches(bool ShowLetters, bool ShowSolution) override
    {
        Letters = ShowLetters;
        Solution = ShowSolution;
        ++SwitchCalls;
    }
    void SetGridFont(const QFont& Font) override { GridFont = Font; }
    void SetTimeLeftEnabled(bool Enabled) override { TimeLeftEnabled = Enabled; }
    void SetToolbarsVisible(bool MainToolbar, bool DrawingTools) override
    {
        MainBar = MainToolbar;
        DrawingBar = DrawingTools;
    }
    void SetWordListFont(const QFont& Font) override { ListFont = Font; }
    void SetPlayWordsHint(const QString& Hint) override { PlayHint = Hint; }

    // The flags start false, so one that reads true after Apply proves that the call arrived.
    bool Letters = false;
    bool Solution = false;
    // Counts calls as well as keeping the last arguments, so a repeated call shows up even when it
    // passes the same values.
    int SwitchCalls = 0;
    QFont GridFont;
    bool TimeLeftEnabled = false;
    bool MainBar = false;
    bool DrawingBar = false;
    QFont ListFont;
    QString PlayHint;
};

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void startsWithTheFixedDefaults()
    {
        const TSettings s(QSize(1024, 768));
        // Colours hold blue in the high byte and red in the low one: 0xFF0000 is the blue border
        // and 0x00FFFF the yellow of a set cell. The Color braces give both sides the same type,
        // which QCOMPARE needs.
        QCOMPARE(s.BorderColor, Color{0xFF0000});
        QCOMPARE(s.BorderWidth, 4);
        QCOMPARE(s.GridLineColor, Color{0x808080});
        QCOMPARE(s.ClearCellColor, Color{0x808000});
        QCOMPARE(s.SetCellColor, Color{0x00FFFF});
        QCOMPARE(s.HighlightLetterColor, Color{0x0000FF});
        QCOMPARE(s.HighlightLineColor, Color{0xFF0000});
        QCOMPARE(s.SelectionLineColor, Color{0x008000});
        QCOMPARE(s.SelectionLineWidth, 2);
        QVERIFY(s.ShowLetters && s.ShowSolution && s.SolutionLetters && s.SolutionLines);
        QCOMPARE(s.GridFont.family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(s.GridFont.pointSize(), 8);
        QCOMPARE(s.WordListFont, s.GridFont);
        QVERIFY(!s.GridFont.bold() && !s.GridFont.italic());
        QCOMPARE(s.DefaultGridWidth, 20);
        QCOMPARE(s.DefaultGridHeight, 20);
        QCOMPARE(s.DefaultDirections, std::uint8_t{255});
        // Only the sum of the four margins is checked, so a change that moves width from one
        // margin to another still passes.
        QCOMPARE(s.PrintMarginLeft + s.PrintMarginTop + s.PrintMarginRight + s.PrintMarginBottom, 400);
        QVERIFY(s.PrintTitle && s.PrintGrid && s.PrintWordList && !s.PrintHighlighted);
        QCOMPARE(s.PrintHighlightColor, Color{0x0000FF});
        QCOMPARE(s.TimeLevel, std::uint8_t{3});
        QVERIFY(s.ShowWordsToFind && s.AllowPause && s.AllowHints && s.PlaySounds && s.ShowSolutionOnQuit);
        QVERIFY(s.ShowMainToolbar && s.ShowDrawingTools);
        QCOMPARE(s.SplitRatio, 0.6F);
        QCOMPARE(s.AdApplicationId, QStringLiteral("LEXGRV"));
        QCOMPARE(s.AdAccessCode, QStringLiteral("mopt72018"));
    }

    // A new grid already looks as the default settings make it look.
    void newGridStartsWithTheSettingsLook()
    {
        // Gathers the 15 fields that make up the look into one comparable value. A new look field
        // on the grid goes unchecked until it is listed here.
        const auto look = [](const TWSGrid& g) {
            return std::tuple(g.BorderColor, g.BorderWidth, g.GridLineColor, g.GridLineWidth, g.ClearCellColor,
                              g.SetCellColor, g.ShowLetters, g.LetterColor, g.ColorHighlightedLetters,
                              g.HighlightLetterColor, g.ShowHighlightLines, g.HighlightLineWidth, g.HighlightLineColor,
                              g.SelectionLineColor, g.SelectionLineWidth);
        };
        const TWSGrid fresh(nullptr, 20, 20, {}, {});
        TWSGrid applied(nullptr, 20, 20, {}, {});
        RecordingWindow window;
        TSettings(QSize(1024, 768)).Apply(applied, window);
        QVERIFY(look(applied) == look(fresh));
    }

    // The expected numbers follow from a window of 640 x 452: left is (screen width - 640) / 2 and
    // top is (screen height - 452) / 2, with a top below 20 replaced by 0. For 1024 x 768 that
    // gives 384 / 2 = 192 and 316 / 2 = 158.
    void placesTheWindowCentredButNotTooCloseToTheTop_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << 192 << 158;
        QTest::newRow("640 x 480: centred top 14 is below 20") << QSize(640, 480) << 0 << 0;
        // Only the top has a lower limit: left stays at -40 / 2 = -20, while the centred top of
        // -26 becomes 0.
        QTest::newRow("600 x 400: narrower than the window") << QSize(600, 400) << -20 << 0;
        // 385 / 2 and 43 / 2 drop their halves, giving 192 and 21; 21 is just high enough to be
        // kept.
        QTest::newRow("odd sizes truncate") << QSize(1025, 495) << 192 << 21;
    }

    void placesTheWindowCentredButNotTooCloseToTheTop()
    {
        QFETCH(QSize, screen);
        QFETCH(int, left);
        QFETCH(int, top);
        TSettings s(QSize(1, 1));
        // A stale value that no row expects, so SetDefaults must write the top even when the
        // result is 0.
        s.WindowTop = 999;
        s.SetDefaults(screen);
        QCOMPARE(s.WindowLeft, left);
        QCOMPARE(s.WindowTop, top);
        QCOMPARE(s.WindowWidth, 640);
        QCOMPARE(s.WindowHeight, 452);
        QCOMPARE(s.WindowState, std::uint8_t{TSettings::StateMaximized});
    }

    void applyGivesTheViewSwitchesByMode_data()
    {
        QTest::addColumn<bool>("play");
        QTest::addColumn<bool>("showLetters");
        QTest::addColumn<bool>("showSolution");
        QTest::addColumn<bool>("gridLetters");
        QTest::addColumn<bool>("gridSolution"); // coloured letters and lines, with both settings on
        QTest::newRow("design, all on") << false << true << true << true << true;
        QTest::newRow("design, solution off") << false << true << false << true << false;
        QTest::newRow("design, letters off") << false << false << true << false << true;
        // Play mode overrides both settings: the grid shows letters and solution marks although
        // the user switched them off for design.
        QTest::newRow("play, both off") << true << false << false << true << true;
    }

    void applyGivesTheViewSwitchesByMode()
    {
        QFETCH(bool, play);
        QFETCH(bool, showLetters);
        QFETCH(bool, showSolution);
        QFETCH(bool, gridLetters);
        QFETCH(bool, gridSolution);
        OffscreenGridView view;
        TWSGrid grid(&view, 20, 20, {}, {});
        // Must be set before Apply, which reads the mode to choose the grid's switches.
        grid.PlayMode = play ? 1 : 0;
        TSettings s(QSize(1024, 768));
        s.ShowLetters = showLetters;
        s.ShowSolution = showSolution;
        RecordingWindow window;
        s.Apply(grid, window);
        QCOMPARE(grid.ShowLetters, gridLetters);
        QCOMPARE(grid.ColorHighlightedLetters, gridSolution);
        QCOMPARE(grid.ShowHighlightLines, gridSolution);
        // The boxes always show the settings themselves.
        QCOMPARE(window.Letters, showLetters);
        QCOMPARE(window.Solution, showSolution);
        QCOMPARE(window.SwitchCalls, 1);
    }

    // ShowSolution keeps its default of true here, so the two finer settings alone decide. Letters
    // are switched off in design mode and lines in play mode, which shows that play mode does not
    // override these two.
    void applyFollowsSolutionLettersAndLinesApart()
    {
        OffscreenGridView view;
        TWSGrid grid(&view, 20, 20, {}, {});
        TSettings s(QSize(1024, 768));
        s.SolutionLetters = false;
        RecordingWindow window;
        s.Apply(grid, window);
        QVERIFY(!grid.ColorHighlightedLetters);
        QVERIFY(grid.ShowHighlightLines);
        grid.PlayMode = 1;
        s.SolutionLetters = true;
        s.SolutionLines = false;
        s.Apply(grid, window);
        QVERIFY(grid.ColorHighlightedLetters);
        QVERIFY(!grid.ShowHighlightLines);
    }

    void applyCopiesColoursFontsAndWindowOptions()
    {
        OffscreenGridView view;
        TWSGrid grid(&view, 20, 20, {}, {});
        TSettings s(QSize(1024, 768));
        s.BorderColor = 0x123456;
        s.GridLineWidth = 3;
        s.SetCellColor = 0x010203;
        s.HighlightLineWidth = 5;
        s.SelectionLineColor = 0x0A0B0C;
        // The two fonts start equal, so each gets a different change; a mix-up between grid and
        // word list would then be noticed.
        s.GridFont.setPointSize(12);
        s.WordListFont.setBold(true);
        s.TimeLevel = TSettings::UntimedLevel;
        s.ShowWordsToFind = false;
        s.ShowDrawingTools = false;
        RecordingWindow window;
        s.Apply(grid, window);
        QCOMPARE(grid.BorderColor, Color{0x123456});
        QCOMPARE(grid.GridLineWidth, 3);
        QCOMPARE(grid.SetCellColor, Color{0x010203});
        QCOMPARE(grid.HighlightLineWidth, std::uint8_t{5});
        QCOMPARE(grid.SelectionLineColor, Color{0x0A0B0C});
        QVERIFY(!grid.ScrollTimerEnabled());
        QCOMPARE(window.GridFont.pointSize(), 12);
        QVERIFY(window.ListFont.bold());
        QVERIFY(!window.TimeLeftEnabled);
        // One bar on and one off also catches the two arguments being passed in the wrong order.
        QVERIFY(window.MainBar);
        QVERIFY(!window.DrawingBar);
        QCOMPARE(window.PlayHint, QStringLiteral("|Shows the words found"));

        // The second Apply reuses the same grid and window, so it must reverse what the first one
        // left: a timed level turns the time display on again and the hint text changes back.
        s.TimeLevel = 4;
        s.ShowWordsToFind = true;
        s.Apply(grid, window);
        QVERIFY(window.TimeLeftEnabled);
        QCOMPARE(window.PlayHint, QStringLiteral("|Shows the words to find"));
    }
};

// Supplies main and creates the application object before the tests run, which the fonts need. As
// the Q_OBJECT class is defined in this source file, the moc output has to be included after it.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
