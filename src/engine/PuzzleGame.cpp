#include "PuzzleGame.h"

#include <algorithm>

#include "TWSGrid.h"

namespace {

// Product / 20 rounded to the nearest integer, a half to the even neighbour.
int RoundedTwentieth(int Product)
{
    const int quotient = Product / 20;
    const int remainder = Product % 20;
    if (remainder > 10 || (remainder == 10 && quotient % 2 == 1))
        return quotient + 1;
    return quotient;
}

} // namespace

int PuzzleGame::Allowance(const TWSGrid& Grid, int TimeLevel, bool WordsShown)
{
    int seconds = RoundedTwentieth(Grid.SetCellCount() * Grid.PlacedWords.Count() * TimeLevel);
    // A player who is not told the words needs much longer.
    if (!WordsShown)
        seconds *= 5;
    return seconds + 15;
}

QString PuzzleGame::HintQuadrant(const TWSGrid& Grid, int Index)
{
    // The middle column or row of an odd size counts as right or bottom.
    const PlacedWord& entry = Grid.PlacedWordTable[Index];
    const bool top = entry.StartRow < Grid.GridHeight / 2;
    const bool left = entry.StartCol < Grid.GridWidth / 2;
    return QStringLiteral("%1-%2").arg(top ? QStringLiteral("TOP") : QStringLiteral("BOTTOM"),
                                       left ? QStringLiteral("LEFT") : QStringLiteral("RIGHT"));
}

QString PuzzleGame::HintMessage(const TWSGrid& Grid, int Index)
{
    return QStringLiteral("'") + Grid.PlacedWords[Index] + QStringLiteral("' is located somewhere in the ")
           + HintQuadrant(Grid, Index) + QStringLiteral(" of the word search grid.");
}

PuzzleGame::PuzzleGame(TWSGrid& Grid, const GameOptions& Options)
    : Grid(Grid), Rules(Options), Allowed(Allowance(Grid, Options.TimeLevel, Options.WordsShown)), Left(Allowed)
{
    for (int i = 0; i < Grid.PlacedWords.Count(); ++i)
        Grid.PlacedWordTable[i].Found = false;
    for (PlacedSecret& secret : Grid.Extras.PlacedSecrets)
        secret.Found = false;
}

int PuzzleGame::WordCount() const
{
    return Grid.PlacedWords.Count();
}

int PuzzleGame::FoundCount() const
{
    int found = 0;
    for (int i = 0; i < WordCount(); ++i)
        found += Grid.PlacedWordTable[i].Found ? 1 : 0;
    return found;
}

bool PuzzleGame::Tick()
{
    if (!Rules.Timed || ClockStopped())
        return false;
    --Left;
    if (Left == 0)
        Now = State::TimedOut;
    return true;
}

int PuzzleGame::Find(int StartCol, int StartRow, int EndCol, int EndRow)
{
    if (!Running())
        return -1;
    const int index = Grid.MatchSelection(StartCol, StartRow, EndCol, EndRow);
    if (index < 0)
        return -1;
    Grid.PlacedWordTable[index].Found = true;
    if (LeftCount() == 0)
        Now = State::Completed;
    return index;
}

int PuzzleGame::FindSecret(int StartCol, int StartRow, int EndCol, int EndRow)
{
    if (!Running())
        return -1;
    QList<PlacedSecret>& secrets = Grid.Extras.PlacedSecrets;
    for (qsizetype i = 0; i < secrets.size(); ++i) {
        const WordPlace& place = secrets[i].Place;
        if (!secrets[i].Found && place.StartCol == StartCol && place.StartRow == StartRow && place.EndCol == EndCol
            && place.EndRow == EndRow) {
            secrets[i].Found = true;
            return int(i);
        }
    }
    return -1;
}

int PuzzleGame::SecretsFound() const
{
    const QList<PlacedSecret>& secrets = Grid.Extras.PlacedSecrets;
    return int(std::count_if(secrets.cbegin(), secrets.cend(), [](const PlacedSecret& s) { return s.Found; }));
}

int PuzzleGame::HintWord(int Chosen) const
{
    if (Chosen >= 0 && Chosen < WordCount() && !Grid.PlacedWordTable[Chosen].Found)
        return Chosen;
    for (int i = 0; i < WordCount(); ++i) {
        if (!Grid.PlacedWordTable[i].Found)
            return i;
    }
    return -1;
}
