// The game: New Game, the clock, Pause, Hint, Quit Game, found words, completion.
#include "TMain.h"

#include "HiddenMessage.h"

#include "GenericFunctions.h"
#include "GridPaintBox.h"
#include "GridSpeech.h"
#include "LiveStatus.h"
#include "PuzzleGame.h"
#include "SoundPlayer.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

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
    Game.emplace(*Grid, Settings->Game());
    Grid->SetHighlight(HighlightMode::FoundWords);
    Grid->UpdateCellSize();
    pntPlay->show();
    Grid->Redraw();

    lstPlayWords->clear();
    if (Game->Options().WordsShown)
        lstPlayWords->addItems(Grid->PlacedWords.Items());

    prgTimeLeft->setMaximum(Game->AllowedSeconds());
    prgWordsLeft->setMaximum(Game->WordCount());
    UpdateGameStatus(false);
    BeginGame();
}

bool TMain::GameInProgress() const
{
    return Game && Game->Running();
}

void TMain::BeginGame()
{
    SetOutsideCommandsEnabled(*this, false);
    NewGameWasEnabled = mnuNewGame->isEnabled();
    mnuNewGame->setEnabled(false);
    mnuPause->setEnabled(Game->Options().AllowPause);
    mnuHint->setEnabled(Game->Options().AllowHints);
    mnuQuitGame->setEnabled(true);
    timMain->start();
    Grid->Tool = ToolPlaySelection;
    // Keyboard play: no selection is left from the last game, and the grid takes the keys.
    Grid->StartKeyCursor();
    pntPlay->setFocus();
}

void TMain::EndGame()
{
    // The clock can run out while a selection is being dragged. The selection
    // ends with the game: left running, its release would reach the grid after
    // the tool is gone and be taken for the end of a drawing.
    Grid->CancelDrag();
    Grid->Tool = ToolNone;
    timMain->stop();
    SetOutsideCommandsEnabled(*this, true);
    mnuNewGame->setEnabled(NewGameWasEnabled);
    mnuPause->setEnabled(false);
    mnuHint->setEnabled(false);
    mnuQuitGame->setEnabled(false);
    // The blinking of the last tenth may have left it hidden.
    prgTimeLeft->show();
}

void TMain::timMainTimer()
{
    if (!Game || !Game->Tick())
        return;
    UpdateGameStatus(false);
    if (Game->LastTenth()) {
        if (Game->SecondsLeft() == Game->AllowedSeconds() / 10)
            Announcer->Announce(GridSpeech::LittleTimeLeft(Game->SecondsLeft()));
        prgTimeLeft->setHidden(!prgTimeLeft->isHidden());
        PlaySound(QStringLiteral("Little Time Left.wav"));
    }
    if (Game->Standing() == PuzzleGame::State::TimedOut) {
        EndGame();
        PlaySound(QStringLiteral("Time Out.wav"));
        Announcer->Announce(PuzzleGame::OutOfTimeMessage);
        GameMessage(Dialogs::MessageKind::Warning, PuzzleGame::OutOfTimeMessage, Dialogs::MessageButtons::OK);
    }
}

// The clock stands still while a game message is open: timers keep firing under a modal box.
void TMain::PauseGame()
{
    Game->Pause();
    timMain->stop();
}

void TMain::ResumeGame()
{
    Game->Resume();
    timMain->start();
}

void TMain::cmdPauseClick()
{
    PauseGame();
    GameMessage(Dialogs::MessageKind::Information, PuzzleGame::PausedMessage, Dialogs::MessageButtons::OK);
    ResumeGame();
}

void TMain::cmdHintClick()
{
    PauseGame();
    // A word selected in the list is the one asked about; the list holds found words when the words are not shown.
    const QList<QListWidgetItem*> selected = lstPlayWords->selectedItems();
    const int chosen = selected.isEmpty() ? -1 : Grid->PlacedWords.IndexOf(selected.first()->text());
    const QString hint = PuzzleGame::HintMessage(*Grid, Game->HintWord(chosen));
    Announcer->Announce(hint);
    GameMessage(Dialogs::MessageKind::Information, hint, Dialogs::MessageButtons::OK);
    ResumeGame();
}

void TMain::cmdQuitGameClick()
{
    PauseGame();
    if (GameMessage(Dialogs::MessageKind::Warning, QStringLiteral("Are you sure you want to quit this game?"),
                    Dialogs::MessageButtons::YesNo)
        != Dialogs::MessageAnswer::Yes) {
        ResumeGame();
        return;
    }
    Game->Quit();
    if (Settings->ShowSolutionOnQuit) {
        Grid->SetHighlight(HighlightMode::AllWords);
        Grid->Redraw();
    }
    EndGame();
}

void TMain::GridWordSelected(int StartCol, int StartRow, int EndCol, int EndRow)
{
    const int index = Game ? Game->Find(StartCol, StartRow, EndCol, EndRow) : -1;
    if (index < 0) {
        const int secret = Game ? Game->FindSecret(StartCol, StartRow, EndCol, EndRow) : -1;
        if (secret < 0) {
            Announcer->Announce(GridSpeech::Missed);
            return;
        }
        const QString found = PuzzleGame::SecretFoundMessage(Grid->Extras.PlacedSecrets[secret].Word);
        ApplicationHint(found);
        Announcer->Announce(found);
        return;
    }
    Grid->SetHighlight(HighlightMode::FoundWords);
    Grid->Redraw();

    const QString& word = Grid->PlacedWords[index];
    if (Game->Options().WordsShown)
        RemoveWord(lstPlayWords, word);
    else
        InsertSorted(lstPlayWords, word);
    UpdateGameStatus(false);
    const QString found = GridSpeech::WordFound(word, Game->FoundCount(), Game->WordCount());

    if (Game->Running()) {
        Announcer->Announce(found);
        Grid->Random.Reseed();
        PlaySound(QStringLiteral("Word Found %1.wav").arg(1 + Grid->Random.Draw(3)));
        return;
    }

    EndGame();
    PlaySound(QStringLiteral("Puzzle Completed.wav"));
    FlashPhase = false;
    timFlashPuzzle->start();
    Announcer->Announce(GridSpeech::PuzzleCompleted(found));
    GameMessage(Dialogs::MessageKind::Information, PuzzleGame::CompletedMessage + HiddenMessage::CompletionLine(*Grid),
                Dialogs::MessageButtons::OK);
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

Dialogs::MessageAnswer TMain::GameMessage(Dialogs::MessageKind Kind, const QString& Text,
                                          Dialogs::MessageButtons Buttons)
{
    QWidget* before = QApplication::focusWidget();
    const QWidget* const commands[] = {cmdNewGame, cmdPause, cmdHint, cmdQuitGame};
    if (!before || !pnlPlay->isAncestorOf(before)
        || std::find(std::begin(commands), std::end(commands), before) != std::end(commands))
        before = pntPlay;
    const Dialogs::MessageAnswer answer = DialogBoxes->Message(Kind, Text, Buttons);
    before->setFocus(Qt::OtherFocusReason);
    return answer;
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
    const int secondsLeft = Game->SecondsLeft();
    prgTimeLeft->setValue(secondsLeft);
    SetHint(prgTimeLeft,
            QStringLiteral("|Time Left: %1:%2").arg(secondsLeft / 60).arg(secondsLeft % 60, 2, 10, QLatin1Char('0')));
    prgTimeLeft->setAccessibleDescription(GridSpeech::TimeLeft(secondsLeft));
    const int total = Game->WordCount();
    const int toFind = Game->LeftCount();
    prgWordsLeft->setValue(toFind);
    SetHint(prgWordsLeft, QStringLiteral("|Word(s) Found: %1, Word(s) to Find: %2, Total Word(s): %3")
                              .arg(total - toFind)
                              .arg(toFind)
                              .arg(total));
    prgWordsLeft->setAccessibleDescription(GridSpeech::WordsLeft(toFind, total));
    grpPlay2->setTitle(QStringLiteral("Play (Word(s) Found: %1/%2)").arg(total - toFind).arg(total));
}
