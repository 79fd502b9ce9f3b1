#pragma once

// How a game is played: the settings' time level (1 to 5), whether the clock
// runs, whether the player is shown the words to find, and what the player may
// use. TSettings::Game gives the window's.
struct GameOptions {
    int TimeLevel = 0;
    bool Timed = false;
    bool WordsShown = false;
    bool AllowPause = false;
    bool AllowHints = false;
};
