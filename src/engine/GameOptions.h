#pragma once

// How a game is played: the settings' time level (1 to 5), whether the clock
// runs, and what the player may use. TSettings::Game gives the window's.
struct GameOptions {
    int TimeLevel = 0;
    bool Timed = false;
    bool AllowPause = false;
    bool AllowHints = false;
};
