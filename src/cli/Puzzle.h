#pragma once

#include "GameOptions.h"
#include "GridView.h"
#include "TSettings.h"
#include "TWSGrid.h"

#include <QHash>
#include <QString>

// A puzzle without a window: the grid engine on an off-screen view with the
// window's default settings, and the puzzle file as the window opens and saves
// it. Load and Save throw CliError with the window's own messages.
class Puzzle
{
public:
    Puzzle();

    TWSGrid& Grid() { return Engine; }
    const TWSGrid& Grid() const { return Engine; }

    // Takes PlayMode from the file too, so that Save writes it back unchanged.
    void Load(const QString& fileName);
    // Load for the commands that, like the window's Export and Print, need placed words.
    void LoadPlaced(const QString& fileName);
    void Save(const QString& fileName) const;

    // The window's Solution check box in design mode: all placed words marked, or none.
    void ShowSolution(bool shown);
    // How the window plays a game with its default settings.
    GameOptions Game() const { return Settings.Game(); }
    // Gives each placed word its spelling in Written (grid form to written form), for the worksheet's list.
    void WriteWordsAs(const QHash<QString, QString>& written);

private:
    const TSettings Settings{QSize()};
    OffscreenGridView View{Settings.GridFont};
    TWSGrid Engine{&View, Settings.DefaultGridWidth, Settings.DefaultGridHeight, {}, {}};
};
