#pragma once

#include <QString>

class TWSGrid;

// What a screen reader is told of the grid and the game: the table the grid
// is, the state of each cell, and the sentences that announce what happens.
// The window's accessibility layer says these and nothing of its own.
class GridSpeech
{
public:
    // How one cell stands, for a player who cannot see the marks.
    struct CellState {
        bool Set = false;      // a cell of the puzzle's shape
        bool Found = false;    // part of a found word
        bool Selected = false; // under the selection being made
        bool Cursor = false;   // the keyboard cursor's cell
    };

    explicit GridSpeech(const TWSGrid& Grid) : Grid(Grid) {}

    // "Word search grid, 20 by 20".
    QString TableName() const;
    // The letter a cell shows, "blank" for a set cell without one, "clear" for a clear cell.
    QString CellName(int Col, int Row) const;
    // "row 3, column 5", counted from 1, and ", found" for a cell of a found word.
    QString CellDescription(int Col, int Row) const;
    CellState StateOf(int Col, int Row) const;

    // ---- What the game announces ---------------------------------------
    // A first letter marked from the keyboard: "T marked, row 3, column 5".
    QString FirstLetterMarked(int Col, int Row) const;
    // "Found TIGER, 5 of 20".
    static QString WordFound(const QString& Word, int FoundCount, int Total);
    // The last word's announcement and the congratulation, as one announcement.
    static QString PuzzleCompleted(const QString& LastWordFound);
    inline static const QString Missed = QStringLiteral("No word there");
    // "Little time left, 30 seconds left".
    static QString LittleTimeLeft(int Seconds);
    // "8 minutes 26 seconds left", "1 minute left", "0 seconds left".
    static QString TimeLeft(int Seconds);
    // "12 of 20 words left".
    static QString WordsLeft(int Left, int Total);

private:
    bool InFoundWord(int Col, int Row) const;
    bool InSelection(int Col, int Row) const;

    const TWSGrid& Grid;
};
