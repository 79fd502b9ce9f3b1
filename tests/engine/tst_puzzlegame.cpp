// The game without a window: its allowance, clock, found words, hints and ends.
#include "GridFixture.h"
#include "PuzzleGame.h"
#include "TWSGrid.h"

#include <QTest>

namespace {

GameOptions Timed(int Level = 3, bool WordsShown = true)
{
    return {.TimeLevel = Level, .Timed = true, .WordsShown = WordsShown, .AllowPause = true, .AllowHints = true};
}

// CAT along row 0, DOG down column 5 and EMU up to the north-east, on 6 x 6 set cells.
std::unique_ptr<TWSGrid> ThreeWordGrid()
{
    auto grid = MakeGrid(6, 6);
    grid->FillMask(1);
    PlaceByHand(*grid, QStringLiteral("CAT"), 0, 0, Direction::E);
    PlaceByHand(*grid, QStringLiteral("DOG"), 5, 1, Direction::S);
    PlaceByHand(*grid, QStringLiteral("EMU"), 1, 5, Direction::NE);
    return grid;
}

} // namespace

class TestPuzzleGame : public QObject
{
    Q_OBJECT

private slots:
    void allowance_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("seconds");

        // Set cells x words x level / 20, rounded half to even, x 5 without the list, + 15.
        QTest::newRow("5x5, 1 word, level 1") << QSize(5, 5) << 1 << 1 << true << 16;
        QTest::newRow("5x5, 1 word, level 2: 2.5 to 2") << QSize(5, 5) << 1 << 2 << true << 17;
        QTest::newRow("5x5, 3 words, level 2: 7.5 to 8") << QSize(5, 5) << 3 << 2 << true << 23;
        QTest::newRow("15x15, 10 words, level 4") << QSize(15, 15) << 10 << 4 << true << 465;
        QTest::newRow("15x15, 10 words, level 4, no list") << QSize(15, 15) << 10 << 4 << false << 2265;
        QTest::newRow("50x50, 100 words, untimed level 5") << QSize(50, 50) << 100 << 5 << true << 62515;
        QTest::newRow("10x20, no words") << QSize(10, 20) << 0 << 3 << false << 15;
    }

    void allowance()
    {
        QFETCH(QSize, size);
        QFETCH(int, words);
        QFETCH(int, level);
        QFETCH(bool, shown);
        QFETCH(int, seconds);

        auto grid = MakeGrid(size.width(), size.height());
        grid->FillMask(1);
        for (int i = 0; i < words; ++i)
            PlaceByHand(*grid, QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')), 0, i % size.height(),
                        Direction::E);
        QCOMPARE(PuzzleGame::Allowance(*grid, level, shown), seconds);
        const PuzzleGame game(*grid, Timed(level, shown));
        QCOMPARE(game.AllowedSeconds(), seconds);
        QCOMPARE(game.SecondsLeft(), seconds);
        QCOMPARE(game.WordCount(), words);
    }

    void hintQuadrant_data()
    {
        QTest::addColumn<QSize>("grid");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QString>("quadrant");
        QTest::newRow("top-left") << QSize(10, 10) << QPoint(4, 4) << "TOP-LEFT";
        QTest::newRow("top-right") << QSize(10, 10) << QPoint(5, 0) << "TOP-RIGHT";
        QTest::newRow("bottom-left") << QSize(10, 10) << QPoint(0, 5) << "BOTTOM-LEFT";
        QTest::newRow("bottom-right") << QSize(10, 10) << QPoint(9, 9) << "BOTTOM-RIGHT";
        QTest::newRow("odd size: middle is right and bottom") << QSize(5, 7) << QPoint(2, 3) << "BOTTOM-RIGHT";
        QTest::newRow("odd size: before the middle") << QSize(5, 7) << QPoint(1, 2) << "TOP-LEFT";
    }

    void hintQuadrant()
    {
        QFETCH(QSize, grid);
        QFETCH(QPoint, start);
        QFETCH(QString, quadrant);
        auto puzzle = MakeGrid(grid.width(), grid.height());
        PlaceByHand(*puzzle, "A", start.x(), start.y(), Direction::E);
        QCOMPARE(PuzzleGame::HintQuadrant(*puzzle, 0), quadrant);
        QCOMPARE(PuzzleGame::HintMessage(*puzzle, 0),
                 "'A' is located somewhere in the " + quadrant + " of the word search grid.");
    }

    void hintWord_data()
    {
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("hinted");

        QTest::newRow("none chosen: the first word") << QList<int>{} << -1 << 0;
        QTest::newRow("a word left chosen") << QList<int>{} << 2 << 2;
        QTest::newRow("none chosen, the first found") << QList<int>{0} << -1 << 1;
        QTest::newRow("a found word chosen: the first left") << QList<int>{0, 1} << 0 << 2;
        QTest::newRow("no such word chosen") << QList<int>{} << 7 << 0;
    }

    void hintWord()
    {
        QFETCH(QList<int>, found);
        QFETCH(int, chosen);
        QFETCH(int, hinted);

        auto grid = ThreeWordGrid();
        PuzzleGame game(*grid, Timed());
        for (int index : found) {
            const PlacedWord& word = grid->PlacedWordTable[index];
            QCOMPARE(game.Find(word.StartCol, word.StartRow, word.EndCol, word.EndRow), index);
        }
        QCOMPARE(game.HintWord(chosen), hinted);
    }

    // A word found twice, or read backwards, counts no more; the last word ends the game.
    void foundWordsCountOnceAndComplete()
    {
        auto grid = ThreeWordGrid();
        grid->PlacedWordTable[1].Found = true; // left from an earlier game
        PuzzleGame game(*grid, Timed());
        QCOMPARE(game.FoundCount(), 0);
        QVERIFY(!grid->PlacedWordTable[1].Found);

        QCOMPARE(game.Find(0, 0, 2, 0), 0);
        QCOMPARE(game.Find(0, 0, 2, 0), -1);
        QCOMPARE(game.Find(2, 0, 0, 0), -1);
        QCOMPARE(game.Find(0, 0, 1, 0), -1);
        QCOMPARE(game.FoundCount(), 1);
        QCOMPARE(game.LeftCount(), 2);
        QVERIFY(grid->PlacedWordTable[0].Found);

        QCOMPARE(game.Find(5, 1, 5, 3), 1);
        QVERIFY(game.Running());
        QCOMPARE(game.Find(1, 5, 3, 3), 2);
        QCOMPARE(game.Standing(), PuzzleGame::State::Completed);
        QCOMPARE(game.LeftCount(), 0);
        QCOMPARE(game.HintWord(), -1);
        // A completed game's clock stands still.
        QVERIFY(!game.Tick());
        QCOMPARE(game.SecondsLeft(), game.AllowedSeconds());
    }

    // Level 2 on 36 cells and 3 words: 26 seconds, the last tenth from 2 left.
    void clockWarnsThenTimesOut()
    {
        auto grid = ThreeWordGrid();
        PuzzleGame game(*grid, Timed(2));
        QCOMPARE(game.AllowedSeconds(), 26);
        QList<int> warned;
        while (game.Running()) {
            QVERIFY(game.Tick());
            if (game.LastTenth())
                warned << game.SecondsLeft();
        }
        QCOMPARE(warned, (QList<int>{2, 1, 0}));
        QCOMPARE(game.Standing(), PuzzleGame::State::TimedOut);
        QVERIFY(!game.Tick());
        QCOMPARE(game.SecondsLeft(), 0);
        QCOMPARE(game.Find(0, 0, 2, 0), -1);
    }

    void clockStandsStill_data()
    {
        QTest::addColumn<bool>("timed");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("quit");
        QTest::addColumn<int>("counted");

        QTest::newRow("timed") << true << false << false << 5;
        QTest::newRow("untimed") << false << false << false << 0;
        QTest::newRow("paused") << true << true << false << 0;
        QTest::newRow("quit") << true << false << true << 0;
    }

    void clockStandsStill()
    {
        QFETCH(bool, timed);
        QFETCH(bool, paused);
        QFETCH(bool, quit);
        QFETCH(int, counted);

        auto grid = ThreeWordGrid();
        GameOptions options = Timed();
        options.Timed = timed;
        PuzzleGame game(*grid, options);
        if (paused)
            game.Pause();
        if (quit)
            game.Quit();
        int ticks = 0;
        for (int i = 0; i < 5; ++i)
            ticks += game.Tick() ? 1 : 0;
        QCOMPARE(ticks, counted);
        QCOMPARE(game.SecondsLeft(), game.AllowedSeconds() - counted);
        QCOMPARE(game.Running(), !quit);
        if (paused) {
            game.Resume();
            QVERIFY(game.Tick());
        }
    }
};

QTEST_MAIN(TestPuzzleGame)
#include "tst_puzzlegame.moc"
