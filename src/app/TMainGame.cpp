// The game: New Game, the clock, Pause, Hint, Quit Game, found words, completion.
#include "TMain.h"

#include "GenericFunctions.h"
#include "GridPaintBox.h"
#include "GridSpeech.h"
#include "LiveStatus.h"
#include "SoundPlayer.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <memory>

namespace {

void SetCommandEnabled(QAction* Item, QPushButton* Button, bool Enabled)
{
    Item->setEnabled(Enabled);
    Button->setEnabled(Enabled);
}

// Everything a running game locks: the main tool bar (and with it its buttons)
// and the menus that would leave the game.
void SetOutsideCommandsEnabled(TMain& Window, bool Enabled)
{
    Window.tbMainToolbar->setEnabled(Enabled);
    for (QMenu* menu : {Window.mnuPuzzle, Window.mnuMode, Window.mnuHelp})
        menu->menuAction()->setEnabled(Enabled);
}

// Inserts Word where the list's case-insensitive order puts it.
void InsertSorted(QListWidget* List, const QString& Word)
{
    int row = 0;
    while (row < List->count() && WordList::Compare(List->item(row)->text(), Word) < 0)
        ++row;
    List->insertItem(row, Word);
}

void RemoveWord(QListWidget* List, const QString& Word)
{
    const QList<QListWidgetItem*> items = List->findItems(Word, Qt::MatchExactly);
    if (!items.isEmpty())
        std::unique_ptr<QListWidgetItem>(List->takeItem(List->row(items.first())));
}

} // namespace

void TMain::cmdNewGameClick()
{
    // A word beyond a grid made smaller after placement could never be found.
    for (int i = 0; i < Grid->PlacedWords.Count(); ++i) {
        if (!Grid->PlacedWordInGrid(i)) {
            Warn(QStringLiteral("Some of the placed words lie outside the word search grid, so they cannot be found."
                                "\r\n\r\nTo overcome this you could...\r\n\r\n* Place the words again.\r\n"
                                "* Use a larger sized grid."));
            return;
        }
    }
    for (int i = 0; i < Grid->PlacedWords.Count(); ++i)
        Grid->PlacedWordTable[i].Found = false;
    Grid->SetHighlight(HighlightMode::FoundWords);
    Grid->UpdateCellSize();
    Grid->Render();
    pntPlay->show();
    Grid->PaintBoxPaint();

    lstPlayWords->clear();
    if (Settings->ShowWordsToFind)
        lstPlayWords->addItems(Grid->PlacedWords.Items());

    prgTimeLeft->setMaximum(GameSeconds());
    prgTimeLeft->setValue(prgTimeLeft->maximum());
    prgWordsLeft->setMaximum(Grid->PlacedWords.Count());
    prgWordsLeft->setValue(prgWordsLeft->maximum());
    UpdateGameStatus(false);
    BeginGame();
}

void TMain::mnuNewGameClick()
{
    if (!Grid->Dragging)
        cmdNewGameClick();
}

int TMain::GameSeconds() const
{
    return Grid->GameSeconds(Settings->TimeLevel, Settings->ShowWordsToFind);
}

void TMain::BeginGame()
{
    GameInProgress = true;
    SetOutsideCommandsEnabled(*this, false);
    NewGameWasEnabled = cmdNewGame->isEnabled();
    SetCommandEnabled(mnuNewGame, cmdNewGame, false);
    SetCommandEnabled(mnuPause, cmdPause, Settings->AllowPause);
    SetCommandEnabled(mnuHint, cmdHint, Settings->AllowHints);
    SetCommandEnabled(mnuQuitGame, cmdQuitGame, true);
    timMain->start();
    Grid->Tool = ToolPlaySelection;
    // Keyboard play: no selection is left from the last game, and the grid takes the keys.
    Grid->DropKeySelection();
    pntPlay->setFocus();
}

void TMain::EndGame()
{
    GameInProgress = false;
    // The clock can run out while a selection is being dragged. The selection
    // ends with the game: left running, its release would reach the grid after
    // the tool is gone and be taken for the end of a drawing.
    if (Grid->Dragging) {
        Grid->Dragging = false;
        Grid->SelectionVisible = false;
        Grid->SetAutoScroll(Grid->ScrollTimerWasEnabled);
        if (Grid->SizePanel)
            Grid->SizePanel(QString());
        Grid->PaintBoxPaint();
    }
    Grid->Tool = ToolNone;
    timMain->stop();
    SetOutsideCommandsEnabled(*this, true);
    SetCommandEnabled(mnuNewGame, cmdNewGame, NewGameWasEnabled);
    SetCommandEnabled(mnuPause, cmdPause, false);
    SetCommandEnabled(mnuHint, cmdHint, false);
    SetCommandEnabled(mnuQuitGame, cmdQuitGame, false);
    // The blinking of the last tenth may have left it hidden.
    prgTimeLeft->show();
}

void TMain::timMainTimer()
{
    if (Settings->TimeLevel == TSettings::UntimedLevel)
        return;
    prgTimeLeft->setValue(prgTimeLeft->value() - 1);
    UpdateGameStatus(false);
    if (prgTimeLeft->value() <= prgTimeLeft->maximum() / 10) {
        if (prgTimeLeft->value() == prgTimeLeft->maximum() / 10)
            Announcer->Announce(GridSpeech::LittleTimeLeft(prgTimeLeft->value()));
        prgTimeLeft->setHidden(!prgTimeLeft->isHidden());
        PlaySound(QStringLiteral("Little Time Left.wav"));
    }
    if (prgTimeLeft->value() == 0) {
        timMain->stop();
        EndGame();
        PlaySound(QStringLiteral("Time Out.wav"));
        Announcer->Announce(TWSGrid::OutOfTimeMessage);
        Warn(TWSGrid::OutOfTimeMessage);
    }
}

// The clock stands still while a game message is open: timers keep firing under a modal box.
void TMain::cmdPauseClick()
{
    timMain->stop();
    DialogBoxes->Message(Dialogs::MessageKind::Information, TWSGrid::PausedMessage, Dialogs::MessageButtons::OK);
    timMain->start();
}

void TMain::mnuPauseClick()
{
    cmdPauseClick();
}

void TMain::cmdHintClick()
{
    timMain->stop();
    int index = 0;
    if (Settings->ShowWordsToFind) {
        const QList<QListWidgetItem*> selected = lstPlayWords->selectedItems();
        const QListWidgetItem* item = selected.isEmpty() ? lstPlayWords->item(0) : selected.first();
        index = Grid->PlacedWords.IndexOf(item->text());
    } else {
        while (Grid->PlacedWordTable[index].Found)
            ++index;
    }
    Announcer->Announce(Grid->HintMessage(index));
    DialogBoxes->Message(Dialogs::MessageKind::Information, Grid->HintMessage(index), Dialogs::MessageButtons::OK);
    timMain->start();
}

void TMain::mnuHintClick()
{
    if (!Grid->Dragging)
        cmdHintClick();
}

void TMain::cmdQuitGameClick()
{
    timMain->stop();
    if (Warn(QStringLiteral("Are you sure you want to quit this game?"), Dialogs::MessageButtons::YesNo)
        != Dialogs::MessageAnswer::Yes) {
        timMain->start();
        return;
    }
    if (Settings->ShowSolutionOnQuit) {
        Grid->SetHighlight(HighlightMode::AllWords);
        Grid->Render();
        Grid->PaintBoxPaint();
    }
    EndGame();
}

void TMain::mnuQuitGameClick()
{
    if (!Grid->Dragging)
        cmdQuitGameClick();
}

void TMain::GridWordSelected(int StartCol, int StartRow, int EndCol, int EndRow)
{
    const int index = Grid->MatchSelection(StartCol, StartRow, EndCol, EndRow);
    if (index < 0) {
        Announcer->Announce(GridSpeech::Missed);
        return;
    }
    Grid->PlacedWordTable[index].Found = true;
    Grid->SetHighlight(HighlightMode::FoundWords);
    Grid->Render();
    Grid->PaintBoxPaint();

    const QString& word = Grid->PlacedWords[index];
    if (Settings->ShowWordsToFind)
        RemoveWord(lstPlayWords, word);
    else
        InsertSorted(lstPlayWords, word);
    prgWordsLeft->setValue(prgWordsLeft->value() - 1);
    UpdateGameStatus(false);
    Announcer->Announce(
        GridSpeech::WordFound(word, prgWordsLeft->maximum() - prgWordsLeft->value(), prgWordsLeft->maximum()));

    const auto words = Grid->PlacedWordTable.cbegin();
    const bool completed =
        std::all_of(words, words + Grid->PlacedWords.Count(), [](const PlacedWord& placed) { return placed.Found; });
    if (!completed) {
        Grid->Random.Reseed();
        PlaySound(QStringLiteral("Word Found %1.wav").arg(1 + Grid->Random.Draw(3)));
        return;
    }

    EndGame();
    PlaySound(QStringLiteral("Puzzle Completed.wav"));
    FlashPhase = false;
    timFlashPuzzle->start();
    Announcer->Announce(TWSGrid::CompletedMessage);
    DialogBoxes->Message(Dialogs::MessageKind::Information, TWSGrid::CompletedMessage, Dialogs::MessageButtons::OK);
    timFlashPuzzle->stop();
    pntPlay->SetFlashFill(std::nullopt);
    Grid->PaintBoxPaint();
}

void TMain::timFlashPuzzleTimer()
{
    if (FlashPhase) {
        pntPlay->SetFlashFill(ToQColor(Grid->ClearCellColor));
    } else {
        pntPlay->SetFlashFill(std::nullopt);
        Grid->PaintBoxPaint();
    }
    FlashPhase = !FlashPhase;
}

void TMain::PlaySound(const QString& Name)
{
    if (!Settings->PlaySounds)
        return;
    const QString path = Data.Find(QStringLiteral("Sounds/") + Name);
    if (path.isEmpty())
        Sounds->Beep();
    else
        Sounds->Play(path);
}

void TMain::UpdateGameStatus(bool Reset)
{
    if (Reset) {
        SetHint(prgTimeLeft, QStringLiteral("|Shows the time left to complete the puzzle"));
        SetHint(prgWordsLeft, QStringLiteral("|Shows the number of words left to find"));
        grpPlay2->setTitle(QStringLiteral("Play:"));
        prgTimeLeft->setAccessibleDescription(QString());
        prgWordsLeft->setAccessibleDescription(QString());
        return;
    }
    const int secondsLeft = prgTimeLeft->value();
    SetHint(prgTimeLeft,
            QStringLiteral("|Time Left: %1:%2").arg(secondsLeft / 60).arg(secondsLeft % 60, 2, 10, QLatin1Char('0')));
    prgTimeLeft->setAccessibleDescription(GridSpeech::TimeLeft(secondsLeft));
    const int total = prgWordsLeft->maximum();
    const int toFind = prgWordsLeft->value();
    SetHint(prgWordsLeft, QStringLiteral("|Word(s) Found: %1, Word(s) to Find: %2, Total Word(s): %3")
                              .arg(total - toFind)
                              .arg(toFind)
                              .arg(total));
    prgWordsLeft->setAccessibleDescription(GridSpeech::WordsLeft(toFind, total));
    grpPlay2->setTitle(QStringLiteral("Play (Word(s) Found: %1/%2)").arg(total - toFind).arg(total));
}
