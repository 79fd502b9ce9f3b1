// Playing the grid from the keyboard on the real main window: the cursor
// cell, marking a word's first and last letter, dropping a started selection
// with Escape, and the cursor shown only while the grid has the focus.
#include "GridPaintBox.h"
#include "MainWindowFixture.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QApplication>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

const QColor SelectionGreen(0, 128, 0);

// A game on a placed puzzle of Width x Height cells, the window active and silent.
struct Game : MainWindowFixture {
    Game(int Width, int Height, const QStringList& Words)
    {
        TWSGrid& grid = *Window->Grid;
        grid.GridWidth = Width;
        grid.GridHeight = Height;
        grid.FillMask(1);
        for (const QString& word : Words)
            grid.DesignWords.Add(word);
        Placed = grid.PlaceWords();
        Window->Settings->PlaySounds = false;
        Window->cmdPlay->click();
        Active = Activate();
        Window->cmdNewGame->click();
    }

    TWSGrid& Grid() const { return *Window->Grid; }
    GridPaintBox* Box() const { return Window->pntPlay; }

    void Key(Qt::Key Key) const { QTest::keyClick(QApplication::focusWidget(), Key); }

    // Arrow keys from wherever the cursor is to (Col, Row).
    void MoveTo(int Col, int Row) const
    {
        while (Grid().KeyCursor().x() < Col)
            Key(Qt::Key_Right);
        while (Grid().KeyCursor().x() > Col)
            Key(Qt::Key_Left);
        while (Grid().KeyCursor().y() < Row)
            Key(Qt::Key_Down);
        while (Grid().KeyCursor().y() > Row)
            Key(Qt::Key_Up);
    }

    QColor Shown(QPoint At) const { return Box()->grab().toImage().pixelColor(At); }
    // A pixel of the cursor's frame around cell (Col, Row): on the grid line left of the cell.
    QPoint FramePixel(int Col, int Row) const
    {
        const QRect cell = Grid().CellRect(Col, Row);
        return {cell.left() - 1, cell.center().y()};
    }

    bool Placed = false;
    bool Active = false;
};

} // namespace

class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private slots:
    void findingWordWithKeyboard_data();
    void findingWordWithKeyboard();
    void gameMessagesGiveTheKeysBackToTheGrid_data();
    void gameMessagesGiveTheKeysBackToTheGrid();
    void escapeDropsSelectionAndKeepsGame();
    void mousePressDropsKeyboardSelection();
    void cursorStaysInGridAndInView();
    void cursorOnlyWithFocusDuringGame_data();
    void cursorOnlyWithFocusDuringGame();
};

void TestKeyboardPlay::findingWordWithKeyboard_data()
{
    QTest::addColumn<Qt::Key>("firstMark");
    QTest::addColumn<Qt::Key>("lastMark");
    QTest::addColumn<bool>("backwards");

    QTest::newRow("Space, Space") << Qt::Key_Space << Qt::Key_Space << false;
    QTest::newRow("Return, keypad Enter") << Qt::Key_Return << Qt::Key_Enter << false;
    QTest::newRow("last letter to first finds nothing") << Qt::Key_Space << Qt::Key_Space << true;
}

void TestKeyboardPlay::findingWordWithKeyboard()
{
    QFETCH(Qt::Key, firstMark);
    QFETCH(Qt::Key, lastMark);
    QFETCH(bool, backwards);

    Game game(8, 8, {QStringLiteral("LYNX"), QStringLiteral("OTTER")});
    QVERIFY(game.Placed && game.Active);
    QCOMPARE(QApplication::focusWidget(), game.Box());
    const int index = game.Grid().PlacedWords.IndexOf(QStringLiteral("LYNX"));
    const PlacedWord word = game.Grid().PlacedWordTable[index];
    const QPoint first = backwards ? QPoint(word.EndCol, word.EndRow) : QPoint(word.StartCol, word.StartRow);
    const QPoint last = backwards ? QPoint(word.StartCol, word.StartRow) : QPoint(word.EndCol, word.EndRow);

    game.MoveTo(first.x(), first.y());
    game.Key(firstMark);
    game.MoveTo(last.x(), last.y());
    // Between the marks the selection line runs from the first letter to the cursor.
    QCOMPARE(game.Shown(game.Grid().CellCentre(first.x(), first.y())), SelectionGreen);
    game.Key(lastMark);

    // The same road as a drag's release: the window's word check, list and bars.
    QCOMPARE(game.Grid().PlacedWordTable[index].Found, !backwards);
    QCOMPARE(game.Window->lstPlayWords->findItems(QStringLiteral("LYNX"), Qt::MatchExactly).isEmpty(), !backwards);
    QCOMPARE(game.Window->prgWordsLeft->value(), backwards ? 2 : 1);
    QVERIFY(!game.Grid().KeySelecting);
    QVERIFY(game.Script->Boxes.empty());
}

void TestKeyboardPlay::gameMessagesGiveTheKeysBackToTheGrid_data()
{
    QTest::addColumn<Qt::Key>("letter"); // with Alt, or Space on the button
    QTest::addColumn<bool>("onButton");
    QTest::addColumn<QString>("message");
    QTest::newRow("Alt+H, the hint") << Qt::Key_H << false << "";
    QTest::newRow("Alt+P, the pause") << Qt::Key_P << false << "Game Paused.";
    QTest::newRow("Alt+Q, the quit question answered No")
        << Qt::Key_Q << false << "Are you sure you want to quit this game?";
    QTest::newRow("Space on the Hint button") << Qt::Key_H << true << "";
}

// The keyboard game, with a game message between the two marks: once it is
// answered the arrow keys move the cursor cell again and the word is found.
void TestKeyboardPlay::gameMessagesGiveTheKeysBackToTheGrid()
{
    QFETCH(Qt::Key, letter);
    QFETCH(bool, onButton);
    QFETCH(QString, message);

    Game game(8, 8, {QStringLiteral("LYNX"), QStringLiteral("OTTER")});
    QVERIFY(game.Placed && game.Active);
    const int index = game.Grid().PlacedWords.IndexOf(QStringLiteral("LYNX"));
    const PlacedWord word = game.Grid().PlacedWordTable[index];
    game.MoveTo(word.StartCol, word.StartRow);
    game.Key(Qt::Key_Space);

    game.Script->AnswerMessage(letter == Qt::Key_Q ? Dialogs::MessageAnswer::No : Dialogs::MessageAnswer::OK);
    if (onButton) {
        game.Window->cmdHint->setFocus(Qt::TabFocusReason);
        game.Key(Qt::Key_Space);
    } else {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
    }
    QCOMPARE(game.Script->Boxes.size(), size_t(1));
    if (!message.isEmpty())
        QCOMPARE(game.Script->MessageTexts(), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), game.Box());

    game.MoveTo(word.EndCol, word.EndRow);
    game.Key(Qt::Key_Space);
    QVERIFY(game.Grid().PlacedWordTable[index].Found);
    QVERIFY(game.Window->GameInProgress());
}

void TestKeyboardPlay::escapeDropsSelectionAndKeepsGame()
{
    Game game(8, 8, {QStringLiteral("LYNX")});
    QVERIFY(game.Placed && game.Active);
    game.MoveTo(1, 1);
    game.Key(Qt::Key_Space);
    game.MoveTo(4, 1);
    QCOMPARE(game.Shown(game.Grid().CellCentre(2, 1)), SelectionGreen);

    game.Key(Qt::Key_Escape);
    QVERIFY(!game.Grid().KeySelecting);
    QVERIFY(game.Shown(game.Grid().CellCentre(2, 1)) != SelectionGreen);
    QVERIFY2(game.Script->Boxes.empty(), "Escape dropping a selection does not reach Quit Game");
    QVERIFY(game.Window->GameInProgress());

    // A new first mark starts from the cursor, not from the dropped selection.
    game.Key(Qt::Key_Space);
    QCOMPARE(QPoint(game.Grid().KeyStartCol, game.Grid().KeyStartRow), QPoint(4, 1));
    game.Key(Qt::Key_Space);

    // Without a started selection Escape is Quit Game's again.
    game.Script->AnswerMessage(Dialogs::MessageAnswer::No);
    game.Key(Qt::Key_Escape);
    QCOMPARE(game.Script->MessageTexts(), QStringList{"Are you sure you want to quit this game?"});
    QVERIFY(game.Window->GameInProgress());
}

void TestKeyboardPlay::mousePressDropsKeyboardSelection()
{
    Game game(8, 8, {QStringLiteral("LYNX")});
    QVERIFY(game.Placed && game.Active);
    game.MoveTo(2, 2);
    game.Key(Qt::Key_Space);
    game.MoveTo(5, 5);
    const QPoint cell = game.Grid().CellCentre(0, 7);
    QTest::mousePress(game.Box(), Qt::LeftButton, {}, cell);
    QVERIFY(!game.Grid().KeySelecting);
    QTest::mouseRelease(game.Box(), Qt::LeftButton, {}, cell);
    // The line between the keyboard's marks is gone with the selection.
    QVERIFY(game.Shown(game.Grid().CellCentre(3, 3)) != SelectionGreen);
}

void TestKeyboardPlay::cursorStaysInGridAndInView()
{
    Game game(50, 50, {QStringLiteral("LYNX")});
    QVERIFY(game.Placed && game.Active);
    const QScrollArea* scroll = game.Window->scrPlay;
    QVERIFY2(game.Box()->width() > scroll->viewport()->width(), "the grid is wider than its view");

    for (int i = 0; i < 60; ++i)
        game.Key(Qt::Key_Right);
    game.Key(Qt::Key_Down);
    QCOMPARE(game.Grid().KeyCursor(), QPoint(49, 1));
    const QRect view(QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()),
                     scroll->viewport()->size());
    QVERIFY(view.contains(game.Grid().CellRect(49, 1)));

    for (int i = 0; i < 60; ++i)
        game.Key(Qt::Key_Left);
    for (int i = 0; i < 3; ++i)
        game.Key(Qt::Key_Up);
    QCOMPARE(game.Grid().KeyCursor(), QPoint(0, 0));
    QCOMPARE(scroll->horizontalScrollBar()->value(), 0);
    QCOMPARE(scroll->verticalScrollBar()->value(), 0);
}

void TestKeyboardPlay::cursorOnlyWithFocusDuringGame_data()
{
    QTest::addColumn<bool>("gameRunning");
    QTest::addColumn<bool>("gridFocused");
    QTest::addColumn<bool>("cursorShown");

    QTest::newRow("game, grid focused") << true << true << true;
    QTest::newRow("game, word list focused") << true << false << false;
    QTest::newRow("after the game, grid focused") << false << true << false;
}

void TestKeyboardPlay::cursorOnlyWithFocusDuringGame()
{
    QFETCH(bool, gameRunning);
    QFETCH(bool, gridFocused);
    QFETCH(bool, cursorShown);

    Game game(8, 8, {QStringLiteral("LYNX")});
    QVERIFY(game.Placed && game.Active);
    game.MoveTo(3, 2);
    if (!gameRunning) {
        game.Script->AnswerMessage(Dialogs::MessageAnswer::Yes);
        game.Window->cmdQuitGame->click();
        QVERIFY(!game.Window->GameInProgress());
    }
    if (gridFocused)
        game.Box()->setFocus();
    else
        game.Window->lstPlayWords->setFocus();
    QCOMPARE(game.Box()->hasFocus(), gridFocused);
    QCOMPARE(game.Shown(game.FramePixel(3, 2)) == SelectionGreen, cursorShown);
    // Keys reach the grid only during a game.
    game.Key(Qt::Key_Right);
    QCOMPARE(game.Grid().KeyCursor(), QPoint(gameRunning && gridFocused ? 4 : 3, 2));
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboard_play.moc"
