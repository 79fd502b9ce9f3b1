#include "TWSGrid.h"

#include "DensePlacer.h"
#include "StrippedWords.h"
#include "UniqueGuard.h"
#include "WordWalk.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <span>

namespace {

// Candidates drawn for one word before it counts as unplaceable.
constexpr int MaxDraws = 5000;
constexpr int LetterCount = 26;

// Random candidates for one stripped word into Grid.PlacementLetters: column,
// row and direction drawn in that order, every draw counted, also those that
// fail the direction or the bounds test. With a guard, Word is its word Id.
bool PlaceAtRandom(TWSGrid& Grid, QByteArrayView Word, WordPlace& Place, UniqueGuard* Guard = nullptr, int Id = 0)
{
    if (Word.isEmpty())
        return false; // it would cover no cell
    // Locals, so that the generator and the grid's size stay in registers.
    RandomSource random = Grid.Random;
    const int width = Grid.GridWidth;
    const int height = Grid.GridHeight;
    const std::uint8_t allowed = Grid.AllowedDirections;
    for (int draws = 1;; ++draws) {
        const int col = random.Draw(width);
        const int row = random.Draw(height);
        const int d = random.Draw(DirectionCount);
        const Direction dir = DirectionFromIndex(d);
        int endCol = 0;
        int endRow = 0;
        WalkEnd(col, row, dir, Word.size(), endCol, endRow);
        if (draws >= MaxDraws)
            break;
        if (!(allowed & (1u << d)) || endCol < 0 || endCol >= width || endRow < 0 || endRow >= height)
            continue;
        if (CountCrossings(Grid.CellMask, Grid.PlacementLetters, Word, col, row, dir) < 0)
            continue;
        const WordPlace candidate{col, row, endCol, endRow, dir};
        if (Guard && !Guard->Allows(Grid.PlacementLetters, Id, candidate))
            continue;
        if (Guard)
            Guard->Commit(Id, candidate);
        WriteWord(Grid.PlacementLetters, Word, col, row, dir);
        Place = candidate;
        Grid.Random = random;
        return true;
    }
    Grid.Random = random;
    return false;
}

// A filler letter for (Col, Row) that the guard allows: drawn again until one
// fits, which gives every fitting letter the same chance. None when no letter fits.
std::optional<char> FairLetter(CellBlock<char>& Letters, int Col, int Row, char Drawn, const UniqueGuard& Guard,
                               RandomSource& Random)
{
    char& cell = Letters[Col][Row];
    cell = Drawn;
    if (Guard.AllowsLetter(Letters, Col, Row))
        return Drawn;
    std::array<char, LetterCount> fitting{};
    int count = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        cell = letter;
        if (Guard.AllowsLetter(Letters, Col, Row))
            fitting[count++] = letter;
    }
    cell = 0;
    if (count == 0)
        return std::nullopt;
    return fitting[Random.Draw(count)];
}

// Letters for one whole row. Vectorised, GCC would pass every byte of these
// column-strided stores through the stack.
#if defined(__GNUC__) && !defined(__clang__)
[[gnu::optimize("no-tree-vectorize")]]
#endif
void WriteRow(CellBlock<char>& Letters, int Row, const std::uint8_t* Draws)
{
    for (int col = 0; col < MaxGridSize; ++col)
        Letters[col][Row] = static_cast<char>('A' + Draws[col]);
}

bool NeedsFiller(const TWSGrid& Grid, int Col, int Row)
{
    // No short-circuit: the counting loop below stays free of branches.
    return Grid.CellMask[Col][Row] & (Grid.PlacementLetters[Col][Row] == 0);
}

// Every set cell of the whole block without a letter gets one of 'A' to 'Z',
// row by row, one draw each. The draws are taken in one batch beforehand.
void FillEmptyCells(TWSGrid& Grid)
{
    std::array<int, MaxGridSize> rowNeeds{};
    for (int col = 0; col < MaxGridSize; ++col) {
        for (int row = 0; row < MaxGridSize; ++row)
            rowNeeds[row] += int(NeedsFiller(Grid, col, row));
    }
    int count = 0;
    for (const int needs : rowNeeds)
        count += needs;
    std::array<std::uint8_t, MaxGridSize * MaxGridSize> draws; // the first count are drawn below
    Grid.Random.DrawMany(LetterCount, std::span(draws.data(), std::size_t(count)));
    const std::uint8_t* next = draws.data();
    for (int row = 0; row < MaxGridSize; ++row) {
        if (rowNeeds[row] == MaxGridSize) {
            // Most rows of a puzzle lie beyond its width and height, wholly set and empty.
            WriteRow(Grid.PlacementLetters, row, next);
            next += MaxGridSize;
            continue;
        }
        for (int col = 0; col < MaxGridSize; ++col) {
            if (NeedsFiller(Grid, col, row))
                Grid.PlacementLetters[col][row] = static_cast<char>('A' + *next++);
        }
    }
}

// The same fill, where each letter must also keep every word to its one reading.
// Fails only when the guard allows no letter in some cell.
bool FillEmptyCellsFairly(TWSGrid& Grid, const UniqueGuard& Guard)
{
    for (int row = 0; row < MaxGridSize; ++row) {
        for (int col = 0; col < MaxGridSize; ++col) {
            if (!NeedsFiller(Grid, col, row))
                continue;
            const char drawn = static_cast<char>('A' + Grid.Random.Draw(LetterCount));
            const std::optional<char> letter = FairLetter(Grid.PlacementLetters, col, row, drawn, Guard, Grid.Random);
            if (!letter)
                return false;
            Grid.PlacementLetters[col][row] = *letter;
        }
    }
    return true;
}

} // namespace

bool TWSGrid::PlaceWords()
{
    return PlaceWords(PlacementOptions{});
}

bool TWSGrid::PlaceWords(const PlacementOptions& Options)
{
    if (DesignWords.Count() > MaxWords || !LetterlessWordFailure().isEmpty())
        return false; // the placed-word table holds no more, or a word would cover no cell
    Random.Reseed();
    FillBlock<char>(PlacementLetters, 0);

    const StrippedWords stripped(DesignWords.Items());
    const std::span<const QByteArrayView> words = stripped.Views();

    std::optional<UniqueGuard> guard;
    if (Options.Unique)
        guard.emplace(words, CellMask, GridWidth, GridHeight);
    UniqueGuard* const fairness = guard ? &*guard : nullptr;

    std::array<WordPlace, MaxWords> places{};
    if (Options.Strategy == PlacementStrategy::Dense) {
        DensePlacer placer(CellMask, GridWidth, GridHeight, AllowedDirections, Random, fairness);
        if (!placer.Place(words, PlacementLetters, places))
            return false;
    } else {
        for (int i = 0; i < int(words.size()); ++i) {
            if (!PlaceAtRandom(*this, words[i], places[i], fairness, i))
                return false;
        }
    }
    if (!guard)
        FillEmptyCells(*this);
    else if (!FillEmptyCellsFairly(*this, *guard))
        return false;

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

QString TWSGrid::LetterlessWordFailure() const
{
    for (const QString& word : DesignWords.Items()) {
        if (StripWord(word).isEmpty())
            return QStringLiteral("Unable to place '%1' in puzzle: the word has no letters.").arg(word);
    }
    return {};
}

QList<int> TWSGrid::PlacedWordReadings() const
{
    QList<int> readings;
    readings.reserve(PlacedWords.Count());
    for (const QString& placed : PlacedWords.Items()) {
        const QByteArray word = StripWord(placed).toLatin1();
        std::set<CellSpan> places; // a palindrome reads from both its ends, a letter in all eight directions
        for (int col = 0; col < GridWidth && !word.isEmpty(); ++col) {
            for (int row = 0; row < GridHeight; ++row) {
                for (int d = 0; d < DirectionCount; ++d) {
                    const Direction dir = DirectionFromIndex(d);
                    if (!ReadsAt(CellMask, Letters, word, col, row, dir, GridWidth, GridHeight))
                        continue;
                    int endCol = 0;
                    int endRow = 0;
                    WalkEnd(col, row, dir, word.size(), endCol, endRow);
                    places.insert(CellSpan::Between(col, row, endCol, endRow));
                }
            }
        }
        readings.append(int(places.size()));
    }
    return readings;
}
