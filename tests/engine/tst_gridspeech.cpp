// What a screen reader is told of the grid: cell names and places, the
// states of found and selected cells, and the game's sentences.
#include "GridFixture.h"
#include "GridSpeech.h"

#include <QTest>

class TestGridSpeech : public QObject
{
    Q_OBJECT

private slots:
    void cellsAreNamedByWhatTheyShow();
    void foundWordsAndTheSelectionMarkTheirCells_data();
    void foundWordsAndTheSelectionMarkTheirCells();
    void timeLeftInWords_data();
    void timeLeftInWords();
    void sentences();
};

void TestGridSpeech::cellsAreNamedByWhatTheyShow()
{
    auto grid = MakeGrid(6, 4);
    grid->FillMask(1);
    PlaceByHand(*grid, QStringLiteral("CAT"), 1, 0, Direction::S);
    grid->CellMask[5][3] = 0;
    const GridSpeech speech(*grid);
    QCOMPARE(speech.TableName(), QStringLiteral("Word search grid, 6 by 4"));
    QCOMPARE(speech.CellName(1, 2), QStringLiteral("T"));
    QCOMPARE(speech.CellName(0, 0), QStringLiteral("blank"));
    QCOMPARE(speech.CellName(5, 3), QStringLiteral("clear"));
    // A letter left in a cell made clear is not shown, so not said either.
    grid->CellMask[1][2] = 0;
    QCOMPARE(speech.CellName(1, 2), QStringLiteral("clear"));
    QCOMPARE(speech.CellDescription(4, 2), QStringLiteral("row 3, column 5"));
}

using Cells = QList<QPoint>;

void TestGridSpeech::foundWordsAndTheSelectionMarkTheirCells_data()
{
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<Cells>("selected");
    QTest::newRow("one cell") << QPoint(2, 2) << QPoint(2, 2) << Cells{{2, 2}};
    QTest::newRow("across") << QPoint(0, 1) << QPoint(3, 1) << Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    QTest::newRow("up and left") << QPoint(3, 3) << QPoint(1, 1) << Cells{{3, 3}, {2, 2}, {1, 1}};
    // No word runs so: only the two ends are under the selection.
    QTest::newRow("in no direction") << QPoint(0, 0) << QPoint(2, 1) << Cells{{0, 0}, {2, 1}};
}

void TestGridSpeech::foundWordsAndTheSelectionMarkTheirCells()
{
    QFETCH(QPoint, start);
    QFETCH(QPoint, end);
    QFETCH(Cells, selected);
    auto grid = MakeGrid(5, 5);
    grid->FillMask(1);
    PlaceByHand(*grid, QStringLiteral("DOG"), 4, 0, Direction::S, true);
    PlaceByHand(*grid, QStringLiteral("EMU"), 0, 4, Direction::E);
    grid->Tool = ToolPlaySelection;
    grid->KeySelecting = true;
    grid->KeyStartCol = start.x();
    grid->KeyStartRow = start.y();
    grid->KeyCursorCol = end.x();
    grid->KeyCursorRow = end.y();

    const GridSpeech speech(*grid);
    for (int col = 0; col < 5; ++col) {
        for (int row = 0; row < 5; ++row) {
            const GridSpeech::CellState state = speech.StateOf(col, row);
            const QPoint cell(col, row);
            QCOMPARE(state.Selected, selected.contains(cell));
            QCOMPARE(state.Found, col == 4 && row < 3);
            QCOMPARE(state.Cursor, cell == end);
            QCOMPARE(speech.CellDescription(col, row).endsWith(QStringLiteral(", found")), state.Found);
        }
    }
    // A mouse drag marks the same cells as long as its line is shown.
    grid->KeySelecting = false;
    grid->Dragging = true;
    grid->SelectionVisible = true;
    grid->DragStartCol = start.x();
    grid->DragStartRow = start.y();
    grid->DragEndCol = end.x();
    grid->DragEndRow = end.y();
    QCOMPARE(speech.StateOf(end.x(), end.y()).Selected, true);
    grid->SelectionVisible = false;
    QCOMPARE(speech.StateOf(end.x(), end.y()).Selected, false);
}

void TestGridSpeech::timeLeftInWords_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("words");
    QTest::newRow("minutes and seconds") << 506 << QStringLiteral("8 minutes 26 seconds left");
    QTest::newRow("one of each") << 61 << QStringLiteral("1 minute 1 second left");
    QTest::newRow("whole minutes") << 120 << QStringLiteral("2 minutes left");
    QTest::newRow("seconds only") << 59 << QStringLiteral("59 seconds left");
    QTest::newRow("none") << 0 << QStringLiteral("0 seconds left");
}

void TestGridSpeech::timeLeftInWords()
{
    QFETCH(int, seconds);
    QFETCH(QString, words);
    QCOMPARE(GridSpeech::TimeLeft(seconds), words);
}

void TestGridSpeech::sentences()
{
    auto grid = MakeGrid(5, 5);
    grid->FillMask(1);
    PlaceByHand(*grid, QStringLiteral("EMU"), 0, 4, Direction::E);
    QCOMPARE(GridSpeech(*grid).FirstLetterMarked(0, 4), QStringLiteral("E marked, row 5, column 1"));
    QCOMPARE(GridSpeech::WordFound(QStringLiteral("TIGER"), 5, 20), QStringLiteral("Found TIGER, 5 of 20"));
    QCOMPARE(GridSpeech::PuzzleCompleted(QStringLiteral("Found EMU, 3 of 3")),
             QStringLiteral("Found EMU, 3 of 3. Congratulations! - You have completed this word search puzzle."));
    QCOMPARE(GridSpeech::WordsLeft(12, 20), QStringLiteral("12 of 20 words left"));
    QCOMPARE(GridSpeech::LittleTimeLeft(30), QStringLiteral("Little time left, 30 seconds left"));
}

QTEST_GUILESS_MAIN(TestGridSpeech)
#include "tst_gridspeech.moc"
