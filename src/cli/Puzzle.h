#pragma once

#include "GridView.h"
#include "TWSGrid.h"

#include <QString>

// A puzzle without a window: the grid engine on an off-screen view that has the
// window's default grid font, and the puzzle file as the window opens and saves
// it. Load and Save throw CliError with the window's own messages.
class Puzzle
{
public:
    Puzzle();

    TWSGrid& Grid() { return Engine; }
    const TWSGrid& Grid() const { return Engine; }

    // Also takes PlayMode from the file's last line, which the engine's reader skips.
    void Load(const QString& fileName);
    // Load for the commands that, like the window's Export and Print, need placed words.
    void LoadPlaced(const QString& fileName);
    void Save(const QString& fileName) const;

    // The window's Solution view switch: all placed words marked, or none.
    void ShowSolution(bool shown);

private:
    OffscreenGridView View;
    TWSGrid Engine;
};
