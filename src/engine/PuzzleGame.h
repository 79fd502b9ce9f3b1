#pragma once

#include "GameOptions.h"

#include <QString>

#include <cstdint>

class TWSGrid;

// One game of a puzzle's placed words: the time it is allowed, its clock, the
// words found and left, pause, hints, and how it ends. Found words are marked in
// the grid's placed-word table, where the grid's drawing reads them. The window
// ticks the clock once a second and shows what the game says.
class PuzzleGame
{
public:
    // What the game tells the player when it is paused, runs out of time and is completed.
    inline static const QString PausedMessage = QStringLiteral("Game Paused.");
    inline static const QString OutOfTimeMessage = QStringLiteral("Out of time!");
    inline static const QString CompletedMessage =
        QStringLiteral("Congratulations! - You have completed this word search puzzle.");

    // The seconds a game of Grid's placed words is allowed at TimeLevel (1 to 5),
    // when the player is shown the words to find (WordsShown) or not.
    static int Allowance(const TWSGrid& Grid, int TimeLevel, bool WordsShown);
    // The hint rule: the quadrant of the grid placed word Index starts in ("TOP-LEFT", ...).
    static QString HintQuadrant(const TWSGrid& Grid, int Index);
    // What a hint tells of placed word Index.
    static QString HintMessage(const TWSGrid& Grid, int Index);

    // Starts a game of Grid's placed words: none found, the whole allowance
    // left, the clock running. Grid outlives the game.
    PuzzleGame(TWSGrid& Grid, const GameOptions& Options);

    const GameOptions& Options() const { return Rules; }
    int AllowedSeconds() const { return Allowed; }
    int SecondsLeft() const { return Left; }
    int WordCount() const;
    int FoundCount() const;
    int LeftCount() const { return WordCount() - FoundCount(); }

    // How a game stands; it is over once it leaves Running.
    enum class State : std::uint8_t { Running, Completed, TimedOut, Quit };
    State Standing() const { return Now; }
    bool Running() const { return Now == State::Running; }
    // Whether the time left is within the last tenth of the allowance.
    bool LastTenth() const { return Rules.Timed && Left <= Allowed / 10; }

    // One second of play: counts it off the time left when the game is timed,
    // running and not paused, and returns whether it did. The game is over when
    // the time runs out.
    bool Tick();
    // The clock stands still from Pause until Resume (while a message is read).
    void Pause() { Paused = true; }
    void Resume() { Paused = false; }
    bool ClockStopped() const { return Paused || !Running(); }

    // The word a selection from (StartCol, StartRow) to (EndCol, EndRow) finds,
    // marked found, or -1 when it names no word still to find: each word is
    // counted once. Finding the last word completes the game.
    int Find(int StartCol, int StartRow, int EndCol, int EndRow);
    // The secret word such a selection finds, in the direction it was placed,
    // marked found, or -1; secret words count apart from the words to find
    // and never complete the game.
    int FindSecret(int StartCol, int StartRow, int EndCol, int EndRow);
    int SecretsFound() const;
    // What the status bar says when secret word Word is found.
    static QString SecretFoundMessage(const QString& Word) { return QStringLiteral("Secret word found: %1").arg(Word); }
    // The word a hint tells of: Chosen when it is a word still to find, else
    // the first word left; -1 when none is left.
    int HintWord(int Chosen = -1) const;
    // Ends the game without completing it.
    void Quit() { Now = State::Quit; }

private:
    TWSGrid& Grid;
    GameOptions Rules;
    int Allowed = 0;
    int Left = 0;
    bool Paused = false;
    State Now = State::Running;
};
