#pragma once

#include "WordList.h"
#include "WordWalk.h"

#include <QList>
#include <QString>

// A word placed in the grid but not listed, for the solver to discover.
struct PlacedSecret {
    QString Word;
    WordPlace Place;
    bool Found = false;
};

// What a puzzle holds beyond the grid and its word lists, kept in its file
// after the mode line, where readers of the first format stop.
struct PuzzleExtras {
    // The difficulty level the puzzle was placed at (see DifficultyLevel); 0 for none.
    int Level = 0;
    // The message the leftover letters spell, as it was written; empty for none.
    QString Message;
    // The secret words to place, and those placed.
    WordList SecretWords;
    QList<PlacedSecret> PlacedSecrets;
};
