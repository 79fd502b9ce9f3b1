// The game on the real main window: New Game, the clock, Pause, Hint, Quit
// Game, found words, completion and the sounds. Message boxes are answered by
// ScriptedDialogs, sounds are recorded, and the clock is ticked by hand.
#include "GridPaintBox.h"
#include "MainWindowFixture.h"
#include "SoundPlayer.h"
#include "TMain.h"
#include "TSettings.h"
#include "TWSGrid.h"
#include "engine/GridFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>

Q_DECLARE_METATYPE(HighlightMode)
Q_DECLARE_METATYPE(Dialogs::MessageAnswer)

namespace {

class RecordingSounds : public SoundOutput
{
public:
    void Play(const QString& Path) override { Paths << Path; }
    void Beep() override { Paths << QStringLiteral("<beep>"); }

    // The file names played, "<beep>" for the alert.
    QStringList Names() const
    {
        QStringList names;
        for (const QString& path : Paths)
            names << QFileInfo(path).fileName();
        return names;
    }

    QStringList Paths;
};

struct WordAt {
    QString Word;
    int Col;
    int Row;
    Direction Dir;
};

// Lays out a placed puzzle by hand: every cell set, filler letters, and the words.
void LayPuzzle(TWSGrid& Grid, int Width, int Height, const QList<WordAt>& Words)
{
    Grid.GridWidth = Width;
    Grid.GridHeight = Height;
    Grid.FillMask(1);
    for (int col = 0; col < Width; ++col) {
        for (int row = 0; row < Height; ++row)
            Grid.Letters[col][row] = static_cast<char>('A' + (col * 7 + row * 3) % 26);
    }
    for (const WordAt& word : Words)
        PlaceByHand(Grid, word.Word, word.Col, word.Row, word.Dir);
}

// Three words on a 6 x 6 grid: 36 x 3 x 3 / 20 = 16.2, so 31 seconds at the default level.
const QList<WordAt> ThreeWords = {
    {QStringLiteral("CAT"), 0, 0, Direction::E},
    {QStringLiteral("DOG"), 5, 1, Direction::S},
    {QStringLiteral("EMU"), 1, 5, Direction::NE},
};

// The window with its sounds recorded.
struct GameWindow : MainWindowFixture {
    GameWindow()
    {
        auto recording = std::make_unique<RecordingSounds>();
        Sounds = recording.get();
        Window->Sounds = std::move(recording);
    }

    // Switches to play mode on a puzzle laid out by hand and starts a game.
    void StartGame(int Width, int Height, const QList<WordAt>& Words)
    {
        LayPuzzle(*Window->Grid, Width, Height, Words);
        Window->cmdPlay->click();
        Window->cmdNewGame->click();
    }

    // Drags on the play grid from the centre of one cell to the centre of another.
    void Drag(QPoint FromCell, QPoint ToCell) const
    {
        const QPoint from = Window->Grid->CellCentre(FromCell.x(), FromCell.y());
        const QPoint to = Window->Grid->CellCentre(ToCell.x(), ToCell.y());
        QTest::mousePress(Window->pntPlay, Qt::LeftButton, {}, from);
        QTest::mouseMove(Window->pntPlay, to);
        QTest::mouseRelease(Window->pntPlay, Qt::LeftButton, {}, to);
    }

    void Tick(int Seconds) const
    {
        for (int i = 0; i < Seconds; ++i)
            Window->timMainTimer();
    }

    QStringList PlayWords() const { return ListBoxWords(Window->lstPlayWords); }

    // The colour the play paint box shows inside a cell, beside its letter.
    QColor ShownInCell(int Col, int Row) const
    {
        const QRect cell = Window->Grid->CellRect(Col, Row);
        return Window->pntPlay->grab().toImage().pixelColor(cell.topLeft() + QPoint(1, 1));
    }

    RecordingSounds* Sounds = nullptr;
};

const QString WordFound = QStringLiteral("Word Found [123]\\.wav");

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void modeSwitchesHidePlayGridAndRestoreTool();
    void wholeGameByDragging();
    void timeAllowance_data();
    void timeAllowance();
    void timeHintCountsDown();
    void lastTenthBlinksThenTimesOut();
    void timeOutEndsSelectionBeingDragged();
    void untimedLevelNeverRunsOut();
    void clockStandsStillWhileGameMessageIsOpen_data();
    void clockStandsStillWhileGameMessageIsOpen();
    void quitGameShowsSolutionAsSet_data();
    void quitGameShowsSolutionAsSet();
    void escapeClicksQuitGameOnlyDuringGame();
    void hintNamesQuadrant_data();
    void hintNamesQuadrant();
    void hintChoosesWord_data();
    void hintChoosesWord();
    void withoutWordListFoundWordsAreCollected();
    void soundSettingAndMissingFiles_data();
    void soundSettingAndMissingFiles();
    void closingDuringGameIsRefused();
    void newGameRefusesWordsOutsideTheGrid();

private:
    QTemporaryDir SoundFolder; // the current directory, with a planted Sounds folder of all six names
};

void TestGame::initTestCase()
{
    QVERIFY(SoundFolder.isValid());
    QVERIFY(QDir(SoundFolder.path()).mkdir(QStringLiteral("Sounds")));
    for (const char* name : {"Word Found 1.wav", "Word Found 2.wav", "Word Found 3.wav", "Puzzle Completed.wav",
                             "Little Time Left.wav", "Time Out.wav"}) {
        QFile file(SoundFolder.filePath(QStringLiteral("Sounds/") + QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void TestGame::init()
{
    QDir::setCurrent(SoundFolder.path());
}

void TestGame::modeSwitchesHidePlayGridAndRestoreTool()
{
    GameWindow w;
    TMain& main = *w.Window;
    main.cmdRectangleClick();
    LayPuzzle(*main.Grid, 6, 6, ThreeWords);

    main.cmdPlay->click();
    QCOMPARE(main.Grid->PlayMode, 1);
    QCOMPARE(main.Grid->Tool, ToolNone);
    QCOMPARE(main.Grid->PaintBox, static_cast<GridView*>(main.pntPlay));
    QVERIFY(main.pntPlay->isHidden());
    QCOMPARE(main.pntPlay->geometry(), QRect(0, 0, 1, 1));
    QVERIFY(!main.mnuDesign->menuAction()->isVisible() && !main.mnuDesign->menuAction()->isEnabled());
    QVERIFY(!main.mnuDrawingTools->menuAction()->isVisible());
    QVERIFY(main.mnuPlay->menuAction()->isVisible() && main.mnuPlay->menuAction()->isEnabled());
    QVERIFY(!main.cmdPause->isEnabled() && !main.cmdHint->isEnabled() && !main.cmdQuitGame->isEnabled());
    QVERIFY(main.cmdNewGame->isEnabled());
    QCOMPARE(main.StatusPanel[1]->text(), QStringLiteral("PLAY Mode"));
    QCOMPARE(main.grpPlay2->title(), QStringLiteral("Play:"));
    QCOMPARE(main.prgTimeLeft->statusTip(), QStringLiteral("Shows the time left to complete the puzzle"));

    main.cmdDesign->click();
    QCOMPARE(main.Grid->PlayMode, 0);
    QCOMPARE(main.Grid->Tool, ToolRectangle);
    QCOMPARE(main.pntDesign->Grid(), main.Grid.get());
    QCOMPARE(main.pntPlay->Grid(), nullptr);
    QCOMPARE(main.Grid->Highlight, HighlightMode::AllWords);
    QVERIFY(main.mnuDesign->menuAction()->isVisible() && !main.mnuPlay->menuAction()->isVisible());
}

void TestGame::wholeGameByDragging()
{
    GameWindow w;
    TMain& main = *w.Window;
    w.StartGame(6, 6, ThreeWords);

    QVERIFY(main.GameInProgress());
    QVERIFY(main.timMain->isActive());
    QVERIFY(main.pntPlay->isVisible());
    const TWSGrid& grid = *main.Grid;
    const int side = 2 * grid.BorderWidth + 6 * grid.CellSize + 5 * grid.GridLineWidth;
    QCOMPARE(main.pntPlay->size(), QSize(side, side));
    QCOMPARE(main.Grid->Tool, ToolPlaySelection);
    QCOMPARE(w.PlayWords(), (QStringList{"CAT", "DOG", "EMU"}));
    QVERIFY(!main.tbMainToolbar->isEnabled() && !main.cmdDesign->isEnabled() && !main.cmdOpen->isEnabled());
    QVERIFY(!main.mnuPuzzle->menuAction()->isEnabled() && !main.mnuMode->menuAction()->isEnabled());
    QVERIFY(!main.mnuHelp->menuAction()->isEnabled());
    QVERIFY(!main.cmdNewGame->isEnabled() && !main.mnuNewGame->isEnabled());
    QVERIFY(main.cmdPause->isEnabled() && main.cmdHint->isEnabled() && main.cmdQuitGame->isEnabled());
    QCOMPARE(main.grpPlay2->title(), QStringLiteral("Play (Word(s) Found: 0/3)"));

    // Backwards over CAT: nothing at all happens.
    w.Drag({2, 0}, {0, 0});
    QVERIFY(w.Sounds->Paths.isEmpty());
    QCOMPARE(w.PlayWords(), (QStringList{"CAT", "DOG", "EMU"}));
    QCOMPARE(main.prgWordsLeft->value(), 3);

    w.Drag({0, 0}, {2, 0});
    QVERIFY(main.Grid->PlacedWordTable[0].Found);
    QCOMPARE(w.PlayWords(), (QStringList{"DOG", "EMU"}));
    QCOMPARE(main.prgWordsLeft->value(), 2);
    QCOMPARE(main.grpPlay2->title(), QStringLiteral("Play (Word(s) Found: 1/3)"));
    QCOMPARE(main.prgWordsLeft->statusTip(), QStringLiteral("Word(s) Found: 1, Word(s) to Find: 2, Total Word(s): 3"));
    QCOMPARE(w.Sounds->Names().size(), 1);
    QVERIFY(
        QRegularExpression(QRegularExpression::anchoredPattern(WordFound)).match(w.Sounds->Names().last()).hasMatch());

    // A found word cannot be found again.
    w.Drag({0, 0}, {2, 0});
    QCOMPARE(main.prgWordsLeft->value(), 2);

    w.Drag({5, 1}, {5, 3});
    QCOMPARE(w.PlayWords(), QStringList{"EMU"});
    QCOMPARE(main.grpPlay2->title(), QStringLiteral("Play (Word(s) Found: 2/3)"));
    QCOMPARE(w.Sounds->Names().size(), 2);

    // The last word: the congratulation stays open while the flash timer ticks.
    const QColor shown = ToQColor(main.Grid->SetCellColor);
    const QColor empty = ToQColor(main.Grid->ClearCellColor);
    bool flashing = false;
    bool gameStillOn = true;
    QColor firstTick;
    QColor secondTick;
    QColor thirdTick;
    w.Script->WhileNextMessage([&] {
        flashing = main.timFlashPuzzle->isActive();
        gameStillOn = main.timMain->isActive() || main.GameInProgress();
        main.timFlashPuzzleTimer();
        firstTick = w.ShownInCell(4, 4);
        main.timFlashPuzzleTimer();
        secondTick = w.ShownInCell(4, 4);
        main.timFlashPuzzleTimer();
        thirdTick = w.ShownInCell(4, 4);
    });
    w.Script->AnswerMessage(Dialogs::MessageAnswer::OK);
    w.Drag({1, 5}, {3, 3});
    QVERIFY(flashing);
    QVERIFY(!gameStillOn);
    QCOMPARE(firstTick, shown);
    QCOMPARE(secondTick, empty);
    QCOMPARE(thirdTick, shown);
    QCOMPARE(w.Script->MessageTexts(), QStringList{"Congratulations! - You have completed this word search puzzle."});
    QCOMPARE(w.Script->Boxes.back().Title, QStringLiteral("Information"));
    QCOMPARE(w.Sounds->Names().size(), 3);
    QCOMPARE(w.Sounds->Names().last(), QStringLiteral("Puzzle Completed.wav"));
    QCOMPARE(w.Sounds->Names().filter(QRegularExpression(WordFound)).size(), 2);

    QVERIFY(!main.timFlashPuzzle->isActive());
    QCOMPARE(w.ShownInCell(4, 4), shown);
    QCOMPARE(main.grpPlay2->title(), QStringLiteral("Play (Word(s) Found: 3/3)"));
    QVERIFY(w.PlayWords().isEmpty());
    QVERIFY(!main.GameInProgress());
    QCOMPARE(main.Grid->Tool, ToolNone);
    QVERIFY(main.tbMainToolbar->isEnabled() && main.mnuMode->menuAction()->isEnabled());
    QVERIFY(main.cmdNewGame->isEnabled() && main.mnuNewGame->isEnabled());
    QVERIFY(!main.cmdPause->isEnabled() && !main.cmdHint->isEnabled() && !main.cmdQuitGame->isEnabled());
    QVERIFY(w.Script->Mismatches.isEmpty());

    // After the game the grid takes no clicks until the next New Game.
    w.Drag({0, 0}, {2, 0});
    QCOMPARE(w.Sounds->Names().size(), 3);

    main.cmdNewGame->click();
    QCOMPARE(w.PlayWords(), (QStringList{"CAT", "DOG", "EMU"}));
    QVERIFY(!main.Grid->PlacedWordTable[0].Found);
    QCOMPARE(main.Grid->Highlight, HighlightMode::FoundWords);
}

void TestGame::timeAllowance_data()
{
    QTest::addColumn<int>("setCells");
    QTest::addColumn<int>("words");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("showWords");
    QTest::addColumn<int>("seconds");

    QTest::newRow("20x20, 10 words") << 400 << 10 << 3 << true << 615;
    QTest::newRow("20x20, 10 words, no list") << 400 << 10 << 3 << false << 3015;
    QTest::newRow("0.5 rounds to 0") << 5 << 1 << 2 << true << 15;
    QTest::newRow("0.55 rounds up") << 11 << 1 << 1 << true << 16;
    QTest::newRow("1.5 rounds to 2") << 10 << 1 << 3 << true << 17;
    QTest::newRow("2.5 rounds to 2") << 25 << 2 << 1 << true << 17;
    QTest::newRow("2.5, no list: 5 x 2") << 25 << 2 << 1 << false << 25;
}

void TestGame::timeAllowance()
{
    QFETCH(int, setCells);
    QFETCH(int, words);
    QFETCH(int, level);
    QFETCH(bool, showWords);
    QFETCH(int, seconds);

    GameWindow w;
    TMain& main = *w.Window;
    QList<WordAt> placed;
    for (int i = 0; i < words; ++i)
        placed.append({QStringLiteral("WORD") + QChar(u'A' + i), 0, i, Direction::E});
    LayPuzzle(*main.Grid, 20, 20, placed);
    main.Grid->FillMask(0);
    for (int i = 0; i < setCells; ++i)
        main.Grid->CellMask[i % 20][i / 20] = 1;
    main.Settings->TimeLevel = static_cast<std::uint8_t>(level);
    main.Settings->ShowWordsToFind = showWords;

    main.cmdPlay->click();
    main.cmdNewGame->click();
    QCOMPARE(main.Game->AllowedSeconds(), seconds);
    QCOMPARE(main.prgTimeLeft->maximum(), seconds);
    QCOMPARE(main.prgTimeLeft->value(), seconds);
    QCOMPARE(main.prgWordsLeft->maximum(), words);
}

void TestGame::timeHintCountsDown()
{
    GameWindow w;
    QList<WordAt> placed;
    for (int i = 0; i < 10; ++i)
        placed.append({QStringLiteral("WORD") + QChar(u'A' + i), 0, i, Direction::E});
    w.StartGame(20, 20, placed);
    QCOMPARE(w.Window->prgTimeLeft->statusTip(), QStringLiteral("Time Left: 10:15"));
    QVERIFY(w.Window->prgTimeLeft->toolTip().isEmpty());
    w.Tick(610);
    QCOMPARE(w.Window->prgTimeLeft->statusTip(), QStringLiteral("Time Left: 0:05"));
    QVERIFY(w.Window->GameInProgress());
}

void TestGame::lastTenthBlinksThenTimesOut()
{
    GameWindow w;
    TMain& main = *w.Window;
    // 36 x 3 x 2 / 20 = 10.8: 26 seconds, the last tenth from 2 left. The toggle at
    // 0 would hide the bar again; the end of the game shows it.
    main.Settings->TimeLevel = 2;
    w.StartGame(6, 6, ThreeWords);
    QCOMPARE(main.prgTimeLeft->maximum(), 26);

    w.Tick(23);
    QVERIFY(!main.prgTimeLeft->isHidden());
    QVERIFY(w.Sounds->Paths.isEmpty());

    QList<bool> hidden;
    for (int i = 0; i < 2; ++i) {
        w.Tick(1);
        hidden << main.prgTimeLeft->isHidden();
    }
    QCOMPARE(hidden, (QList<bool>{true, false}));
    QCOMPARE(w.Sounds->Names(), QStringList(2, QStringLiteral("Little Time Left.wav")));
    QVERIFY(w.Script->Boxes.empty());

    bool clockRunning = true;
    w.Script->WhileNextMessage([&] { clockRunning = main.timMain->isActive(); });
    w.Script->AnswerMessage(Dialogs::MessageAnswer::OK);
    w.Tick(1);
    QCOMPARE(main.prgTimeLeft->value(), 0);
    QCOMPARE(w.Script->MessageTexts(), QStringList{"Out of time!"});
    QCOMPARE(w.Script->Boxes.back().Title, QStringLiteral("Warning"));
    QVERIFY(!clockRunning);
    QCOMPARE(w.Sounds->Names().mid(2), (QStringList{"Little Time Left.wav", "Time Out.wav"}));
    QVERIFY(!main.prgTimeLeft->isHidden());
    QVERIFY(!main.GameInProgress());
    QVERIFY(!main.timMain->isActive());
    QVERIFY(!main.cmdQuitGame->isEnabled());
    QVERIFY(main.cmdNewGame->isEnabled());
}

void TestGame::timeOutEndsSelectionBeingDragged()
{
    GameWindow w;
    TMain& main = *w.Window;
    w.StartGame(6, 6, ThreeWords);
    main.Changed = false;
    const QPoint start = main.Grid->CellCentre(0, 0);
    QTest::mousePress(main.pntPlay, Qt::LeftButton, {}, start);
    QTest::mouseMove(main.pntPlay, main.Grid->CellCentre(2, 0));
    w.Script->AnswerMessage(Dialogs::MessageAnswer::OK);
    w.Tick(main.prgTimeLeft->maximum());
    QCOMPARE(w.Script->MessageTexts(), QStringList{"Out of time!"});
    QVERIFY(!main.Grid->Dragging);
    QVERIFY(!main.Grid->SelectionVisible);

    // The release after the box is not taken for the end of a drawing-tool drag.
    QTest::mouseRelease(main.pntPlay, Qt::LeftButton, {}, main.Grid->CellCentre(2, 0));
    QVERIFY(!main.Changed);
    QVERIFY(!main.Grid->PlacedWordTable[0].Found);
}

void TestGame::untimedLevelNeverRunsOut()
{
    GameWindow w;
    w.Window->Settings->TimeLevel = TSettings::UntimedLevel;
    w.StartGame(6, 6, ThreeWords);
    const int full = w.Window->prgTimeLeft->maximum();
    w.Tick(full + 5);
    QCOMPARE(w.Window->prgTimeLeft->value(), full);
    QVERIFY(w.Window->GameInProgress());
    QVERIFY(w.Window->timMain->isActive());
    QVERIFY(w.Sounds->Paths.isEmpty());
    QVERIFY(w.Script->Boxes.empty());
}

void TestGame::clockStandsStillWhileGameMessageIsOpen_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Dialogs::MessageAnswer>("answer");
    QTest::addColumn<QString>("text");

    QTest::newRow("pause") << "cmdPause" << Dialogs::MessageAnswer::OK << QStringLiteral("Game Paused.");
    QTest::newRow("hint") << "cmdHint" << Dialogs::MessageAnswer::OK
                          << QStringLiteral("'CAT' is located somewhere in the TOP-LEFT of the word search grid.");
    QTest::newRow("quit, answered No") << "cmdQuitGame" << Dialogs::MessageAnswer::No
                                       << QStringLiteral("Are you sure you want to quit this game?");
}

void TestGame::clockStandsStillWhileGameMessageIsOpen()
{
    QFETCH(QString, button);
    QFETCH(Dialogs::MessageAnswer, answer);
    QFETCH(QString, text);

    GameWindow w;
    TMain& main = *w.Window;
    w.StartGame(6, 6, ThreeWords);
    w.Tick(5);
    bool clockRunning = true;
    w.Script->WhileNextMessage([&] { clockRunning = main.timMain->isActive(); });
    w.Script->AnswerMessage(answer);
    main.findChild<QPushButton*>(button)->click();
    QCOMPARE(w.Script->MessageTexts(), QStringList{text});
    QVERIFY(w.Script->Mismatches.isEmpty());
    QVERIFY(!clockRunning);
    QVERIFY(main.timMain->isActive());
    QVERIFY(main.GameInProgress());
    QCOMPARE(main.prgTimeLeft->value(), 31 - 5);
}

void TestGame::quitGameShowsSolutionAsSet_data()
{
    QTest::addColumn<bool>("showSolution");
    QTest::addColumn<HighlightMode>("highlight");

    QTest::newRow("solution shown") << true << HighlightMode::AllWords;
    QTest::newRow("found words only") << false << HighlightMode::FoundWords;
}

void TestGame::quitGameShowsSolutionAsSet()
{
    QFETCH(bool, showSolution);
    QFETCH(HighlightMode, highlight);

    GameWindow w;
    TMain& main = *w.Window;
    main.Settings->ShowSolutionOnQuit = showSolution;
    w.StartGame(6, 6, ThreeWords);
    w.Script->AnswerMessage(Dialogs::MessageAnswer::Yes);
    main.cmdQuitGame->click();
    QCOMPARE(w.Script->Boxes.back().Buttons, Dialogs::MessageButtons::YesNo);
    QCOMPARE(w.Script->Boxes.back().Title, QStringLiteral("Warning"));
    QCOMPARE(main.Grid->Highlight, highlight);
    QVERIFY(!main.GameInProgress());
    QVERIFY(!main.timMain->isActive());
    QCOMPARE(main.Grid->Tool, ToolNone);
    QVERIFY(main.tbMainToolbar->isEnabled());
}

void TestGame::escapeClicksQuitGameOnlyDuringGame()
{
    GameWindow w;
    TMain& main = *w.Window;
    LayPuzzle(*main.Grid, 6, 6, ThreeWords);
    main.cmdPlay->click();
    QVERIFY(w.Activate());

    QTest::keyClick(&main, Qt::Key_Escape);
    QVERIFY(w.Script->Boxes.empty());

    main.cmdNewGame->click();
    w.Script->AnswerMessage(Dialogs::MessageAnswer::No);
    QTest::keyClick(&main, Qt::Key_Escape);
    QCOMPARE(w.Script->MessageTexts(), QStringList{"Are you sure you want to quit this game?"});
    QVERIFY(main.GameInProgress());
}

void TestGame::hintNamesQuadrant_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("quadrant");

    // 7 x 5: column 3 and row 2 are the middle ones and count as right and bottom.
    QTest::newRow("(0, 0)") << 0 << 0 << QStringLiteral("TOP-LEFT");
    QTest::newRow("(2, 1)") << 2 << 1 << QStringLiteral("TOP-LEFT");
    QTest::newRow("(3, 1)") << 3 << 1 << QStringLiteral("TOP-RIGHT");
    QTest::newRow("(2, 2)") << 2 << 2 << QStringLiteral("BOTTOM-LEFT");
    QTest::newRow("(3, 2)") << 3 << 2 << QStringLiteral("BOTTOM-RIGHT");
    QTest::newRow("(6, 4)") << 6 << 4 << QStringLiteral("BOTTOM-RIGHT");
}

void TestGame::hintNamesQuadrant()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, quadrant);

    GameWindow w;
    w.StartGame(7, 5, {{QStringLiteral("Q"), col, row, Direction::E}});
    w.Script->AnswerMessage(Dialogs::MessageAnswer::OK);
    w.Window->cmdHint->click();
    QCOMPARE(w.Script->MessageTexts(),
             QStringList{"'Q' is located somewhere in the " + quadrant + " of the word search grid."});
    QCOMPARE(w.Script->Boxes.back().Title, QStringLiteral("Information"));
}

void TestGame::hintChoosesWord_data()
{
    QTest::addColumn<bool>("showWords");
    QTest::addColumn<bool>("catFound");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("hinted");

    QTest::newRow("list, none selected: first item") << true << false << QString() << QStringLiteral("CAT");
    QTest::newRow("list, selected word") << true << false << QStringLiteral("EMU") << QStringLiteral("EMU");
    QTest::newRow("list, first found") << true << true << QString() << QStringLiteral("DOG");
    QTest::newRow("no list: first unfound") << false << false << QString() << QStringLiteral("CAT");
    QTest::newRow("no list, first found") << false << true << QString() << QStringLiteral("DOG");
}

void TestGame::hintChoosesWord()
{
    QFETCH(bool, showWords);
    QFETCH(bool, catFound);
    QFETCH(QString, selected);
    QFETCH(QString, hinted);

    GameWindow w;
    TMain& main = *w.Window;
    main.Settings->ShowWordsToFind = showWords;
    w.StartGame(6, 6, ThreeWords);
    if (catFound)
        w.Drag({0, 0}, {2, 0});
    if (!selected.isEmpty())
        main.lstPlayWords->findItems(selected, Qt::MatchExactly).first()->setSelected(true);
    main.cmdHint->click();
    QVERIFY(w.Script->MessageTexts().last().startsWith("'" + hinted + "' is located somewhere in the "));
}

void TestGame::withoutWordListFoundWordsAreCollected()
{
    GameWindow w;
    TMain& main = *w.Window;
    main.Settings->ShowWordsToFind = false;
    w.StartGame(6, 6, ThreeWords);
    QVERIFY(w.PlayWords().isEmpty());
    main.GridWordSelected(1, 5, 3, 3);
    main.GridWordSelected(0, 0, 2, 0);
    QCOMPARE(w.PlayWords(), (QStringList{"CAT", "EMU"}));
    QCOMPARE(main.grpPlay2->title(), QStringLiteral("Play (Word(s) Found: 2/3)"));
}

void TestGame::soundSettingAndMissingFiles_data()
{
    QTest::addColumn<bool>("playSounds");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("played from the program's Sounds/")
        << true << QStringLiteral("Time Out.wav") << QStringList{"Time Out.wav"};
    QTest::newRow("sounds off") << false << QStringLiteral("Time Out.wav") << QStringList{};
    QTest::newRow("missing file: beep") << true << QStringLiteral("No Such Sound.wav") << QStringList{"<beep>"};
}

void TestGame::soundSettingAndMissingFiles()
{
    QFETCH(bool, playSounds);
    QFETCH(QString, name);
    QFETCH(QStringList, heard);

    GameWindow w;
    w.Window->Settings->PlaySounds = playSounds;
    w.Window->PlaySound(name);
    QCOMPARE(w.Sounds->Names(), heard);
    // Never the one planted in the current directory.
    if (heard == QStringList{name})
        QCOMPARE(w.Sounds->Paths.first(),
                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Sounds/") + name));
}

void TestGame::closingDuringGameIsRefused()
{
    GameWindow w;
    TMain& main = *w.Window;
    w.StartGame(6, 6, ThreeWords);
    bool clockRunning = true;
    w.Script->WhileNextMessage([&] { clockRunning = main.timMain->isActive(); });
    w.Script->AnswerMessage(Dialogs::MessageAnswer::OK);
    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QCOMPARE(w.Script->MessageTexts(), QStringList{"Can't quit whilst a game is in progress."});
    QCOMPARE(w.Script->Boxes.back().Title, QStringLiteral("Warning"));
    QVERIFY(!clockRunning);
    QVERIFY(main.timMain->isActive());
    QVERIFY(main.GameInProgress());
}

void TestGame::newGameRefusesWordsOutsideTheGrid()
{
    // DOG runs down column 5: narrowing the grid to 5 leaves it outside.
    GameWindow w;
    TMain& main = *w.Window;
    LayPuzzle(*main.Grid, 6, 6, ThreeWords);
    main.txtWidth->setText(QStringLiteral("5"));
    main.txtWidthExit();
    QCOMPARE(main.Grid->GridWidth, 5);
    main.cmdPlay->click();
    w.Script->AnswerMessage(Dialogs::MessageAnswer::OK);
    main.cmdNewGame->click();
    QCOMPARE(w.Script->MessageTexts(),
             QStringList{"Some of the placed words lie outside the word search grid, so they cannot be found.\r\n\r\n"
                         "To overcome this you could...\r\n\r\n* Place the words again.\r\n"
                         "* Use a larger sized grid."});
    QCOMPARE(w.Script->Boxes.back().Title, QStringLiteral("Warning"));
    QVERIFY(!main.GameInProgress());
    QCOMPARE(main.Grid->Tool, ToolNone);
    QVERIFY(main.pntPlay->isHidden());

    main.cmdDesign->click();
    main.txtWidth->setText(QStringLiteral("6"));
    main.txtWidthExit();
    main.cmdPlay->click();
    main.cmdNewGame->click();
    QVERIFY(main.GameInProgress());
    QCOMPARE(w.Script->Boxes.size(), std::size_t(1));
}

QTEST_MAIN(TestGame)
#include "tst_game.moc"
