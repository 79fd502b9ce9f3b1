// The game: New Game, the clock, Pause, Hint, Quit Game, found words, completion.
#include "TMain.h"

#include "TWSGrid.h"

void TMain::cmdNewGameClick() {}

void TMain::mnuNewGameClick()
{
    if (!Grid->Dragging)
        cmdNewGameClick();
}

void TMain::cmdPauseClick() {}

void TMain::mnuPauseClick()
{
    cmdPauseClick();
}

void TMain::cmdHintClick() {}

void TMain::mnuHintClick()
{
    if (!Grid->Dragging)
        cmdHintClick();
}

void TMain::cmdQuitGameClick() {}

void TMain::mnuQuitGameClick()
{
    if (!Grid->Dragging)
        cmdQuitGameClick();
}

void TMain::GridWordSelected(int, int, int, int) {}

void TMain::timMainTimer() {}

void TMain::timFlashPuzzleTimer() {}

void TMain::PlaySound(const QString&) {}

void TMain::BeginGame() {}

void TMain::EndGame() {}

int TMain::GameSeconds() const
{
    return 0;
}

void TMain::UpdateGameStatus(bool) {}
