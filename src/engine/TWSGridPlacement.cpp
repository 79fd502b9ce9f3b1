#include "TWSGrid.h"

#include "DensePlacer.h"
#include "WordWalk.h"

namespace {

// Candidates drawn for one word before it counts as unplaceable.
constexpr int MaxDraws = 5000;

// Random candidates for one stripped word into Grid.PlacementLetters: column,
// row and direction drawn in that order, every draw counted, also those that
// fail the direction or the bounds test.
bool PlaceAtRandom(TWSGrid& Grid, QByteArrayView Word, WordPlace& Place)
{
    if (Word.isEmpty())
        return false; // it would cover no cell
    for (int draws = 1;; ++draws) {
        const int col = Grid.Random.Draw(Grid.GridWidth);
        const int row = Grid.Random.Draw(Grid.GridHeight);
        const int d = Grid.Random.Draw(DirectionCount);
        const Direction dir = DirectionFromIndex(d);
        int endCol = 0;
        int endRow = 0;
        WalkEnd(col, row, dir, Word.size(), endCol, endRow);
        if (draws >= MaxDraws)
            return false;
        if (!(Grid.AllowedDirections & (1u << d)) || !Grid.InGrid(endCol, endRow))
            continue;
        if (CountCrossings(Grid.CellMask, Grid.PlacementLetters, Word, col, row, dir) < 0)
            continue;
        WriteWord(Grid.PlacementLetters, Word, col, row, dir);
        Place = {col, row, endCol, endRow, dir};
        return true;
    }
}

// Every set cell of the whole block without a letter gets one of 'A' to 'Z',
// row by row.
void FillEmptyCells(TWSGrid& Grid)
{
    // A local generator can stay in registers: the letter stores could alias a member.
    RandomSource random = Grid.Random;
    for (int row = 0; row < MaxGridSize; ++row) {
        for (int col = 0; col < MaxGridSize; ++col) {
            if (Grid.CellMask[col][row] && Grid.PlacementLetters[col][row] == 0)
                Grid.PlacementLetters[col][row] = static_cast<char>('A' + random.Draw(26));
        }
    }
    Grid.Random = random;
}

} // namespace

bool TWSGrid::PlaceWords()
{
    return PlaceWords(PlacementOptions{});
}

bool TWSGrid::PlaceWords(const PlacementOptions& Options)
{
    Random.Reseed();
    FillBlock<char>(PlacementLetters, 0);

    QList<QByteArray> words;
    words.reserve(DesignWords.Count());
    for (const QString& word : DesignWords.Items())
        words.append(StripWord(word).toLatin1());

    std::array<WordPlace, MaxWords> places{};
    if (Options.Strategy == PlacementStrategy::Dense) {
        DensePlacer placer(CellMask, GridWidth, GridHeight, AllowedDirections, Random);
        if (!placer.Place(words, PlacementLetters, places))
            return false;
    } else {
        for (int i = 0; i < words.size(); ++i) {
            if (!PlaceAtRandom(*this, words[i], places[i]))
                return false;
        }
    }

    FillEmptyCells(*this);
    Letters = PlacementLetters;
    PlacedWords.Assign(DesignWords);
    for (int i = 0; i < PlacedWords.Count(); ++i) {
        PlacedWord& entry = PlacedWordTable[i];
        entry.StartCol = places[i].StartCol;
        entry.StartRow = places[i].StartRow;
        entry.EndCol = places[i].EndCol;
        entry.EndRow = places[i].EndRow;
        entry.Dir = places[i].Dir;
    }
    return true;
}

bool TWSGrid::PlaceWord(const QString& Word, int& StartCol, int& StartRow, int& EndCol, int& EndRow, Direction& Dir)
{
    WordPlace place;
    if (!PlaceAtRandom(*this, StripWord(Word).toLatin1(), place))
        return false;
    StartCol = place.StartCol;
    StartRow = place.StartRow;
    EndCol = place.EndCol;
    EndRow = place.EndRow;
    Dir = place.Dir;
    return true;
}
