#include "DensePlacer.h"

#include "RandomSource.h"
#include "UniqueGuard.h"

#include <algorithm>

namespace {

// Crossings count first; contact with edges and placed words breaks their ties.
constexpr int CrossingWeight = 1024;

// The first and last start coordinate of a walk of Length cells with step Delta
// inside 0 to Size - 1.
void StartRange(int Size, int Delta, int Length, int& First, int& Last)
{
    First = Delta < 0 ? Length - 1 : 0;
    Last = Delta > 0 ? Size - Length : Size - 1;
}

} // namespace

DensePlacer::DensePlacer(const CellBlock<std::uint8_t>& Mask, int Width, int Height, std::uint8_t AllowedDirections,
                         RandomSource& Random, UniqueGuard* Guard)
    : Mask(Mask), Width(Width), Height(Height), AllowedDirections(AllowedDirections), Random(Random), Guard(Guard)
{
}

bool DensePlacer::Place(std::span<const QByteArrayView> Words, CellBlock<char>& Letters, std::array<WordPlace, MaxWords>& Places)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        FillBlock<char>(Letters, 0);
        ResetBlocked();
        if (Guard)
            Guard->Reset();
        if (PlaceAll(Words, LongestFirst(Words), Letters, Places))
            return true;
    }
    return false;
}

QList<int> DensePlacer::LongestFirst(std::span<const QByteArrayView> Words)
{
    // Shuffled first, so that words of equal length come in a new order on every attempt.
    QList<int> order(qsizetype(Words.size()));
    for (int i = 0; i < order.size(); ++i) {
        const int j = Random.Draw(i + 1);
        order[i] = order[j];
        order[j] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Words[a].size() > Words[b].size(); });
    return order;
}

bool DensePlacer::PlaceAll(std::span<const QByteArrayView> Words, const QList<int>& Order, CellBlock<char>& Letters,
                           std::array<WordPlace, MaxWords>& Places)
{
    return std::all_of(Order.cbegin(), Order.cend(), [&](int i) {
        if (Words[i].isEmpty() || Words[i].size() > MaxGridSize)
            return false;
        const bool placed = Guard ? PlaceBestAllowed(i, Words[i], Letters, Places[i]) : PlaceBest(Words[i], Letters, Places[i]);
        if (placed)
            Write(Letters, Words[i], Places[i]);
        return placed;
    });
}

void DensePlacer::ResetBlocked()
{
    // Neighbours that are clear or outside the grid block from the start.
    for (int col = 0; col < Width; ++col) {
        for (int row = 0; row < Height; ++row) {
            std::uint8_t blocked = 0;
            for (int d = 0; d < DirectionCount; ++d) {
                const int c = col + DirectionDeltaCol[d];
                const int r = row + DirectionDeltaRow[d];
                if (c < 0 || c >= Width || r < 0 || r >= Height || !Mask[c][r])
                    ++blocked;
            }
            Blocked[col][row] = blocked;
        }
    }
}

void DensePlacer::Write(CellBlock<char>& Letters, QByteArrayView Word, const WordPlace& Place)
{
    const int dc = DirectionDeltaCol[DirectionIndex(Place.Dir)];
    const int dr = DirectionDeltaRow[DirectionIndex(Place.Dir)];
    int col = Place.StartCol;
    int row = Place.StartRow;
    for (const char letter : Word) {
        if (Letters[col][row] == 0) {
            for (int d = 0; d < DirectionCount; ++d) {
                const int c = col + DirectionDeltaCol[d];
                const int r = row + DirectionDeltaRow[d];
                if (c >= 0 && c < Width && r >= 0 && r < Height)
                    ++Blocked[c][r];
            }
        }
        Letters[col][row] = letter;
        col += dc;
        row += dr;
    }
}

int DensePlacer::Contact(int Col, int Row, Direction D, int Length) const
{
    // Neighbours of the walk that are taken, clear or outside the grid: a word
    // that hugs the edges and the words already placed leaves room for the others.
    const int dc = DirectionDeltaCol[DirectionIndex(D)];
    const int dr = DirectionDeltaRow[DirectionIndex(D)];
    int contact = 0;
    for (int k = 0; k < Length; ++k, Col += dc, Row += dr)
        contact += Blocked[Col][Row];
    return contact;
}

template <typename Visit>
void DensePlacer::ForEachFit(QByteArrayView Word, const CellBlock<char>& Letters, Visit&& visit) const
{
    const int length = static_cast<int>(Word.size());
    for (int d = 0; d < DirectionCount; ++d) {
        if (!(AllowedDirections & (1u << d)))
            continue;
        const Direction dir = DirectionFromIndex(d);
        int firstCol = 0, lastCol = 0, firstRow = 0, lastRow = 0;
        StartRange(Width, DirectionDeltaCol[d], length, firstCol, lastCol);
        StartRange(Height, DirectionDeltaRow[d], length, firstRow, lastRow);
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int col = firstCol; col <= lastCol; ++col) {
                const int crossings = CountCrossings(Mask, Letters, Word, col, row, dir);
                if (crossings >= 0)
                    visit(col, row, dir, crossings);
            }
        }
    }
}

DensePlacer::Candidate DensePlacer::MakeCandidate(int Col, int Row, Direction D, int Length, int Crossings) const
{
    Candidate candidate{Crossings * CrossingWeight + Contact(Col, Row, D, Length), {Col, Row, 0, 0, D}};
    WalkEnd(Col, Row, D, Length, candidate.Place.EndCol, candidate.Place.EndRow);
    return candidate;
}

bool DensePlacer::PlaceBest(QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place)
{
    const int length = static_cast<int>(Word.size());
    int best = -1;
    int ties = 0;
    ForEachFit(Word, Letters, [&](int col, int row, Direction dir, int crossings) {
        if ((crossings + 1) * CrossingWeight <= best)
            return; // no contact can make up for a missing crossing
        const Candidate candidate = MakeCandidate(col, row, dir, length, crossings);
        if (candidate.Score < best)
            return;
        // Reservoir choice: each of the equally good positions seen so far is kept with equal chance.
        ties = candidate.Score > best ? 1 : ties + 1;
        best = candidate.Score;
        if (Random.Draw(ties) == 0)
            Place = candidate.Place;
    });
    return best >= 0;
}

bool DensePlacer::PlaceBestAllowed(int Id, QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place)
{
    // Best first, equals in random order; the first one the guard allows is taken.
    const int length = static_cast<int>(Word.size());
    Candidates.clear();
    ForEachFit(Word, Letters, [&](int col, int row, Direction dir, int crossings) {
        Candidates.push_back(MakeCandidate(col, row, dir, length, crossings));
    });
    for (std::size_t i = 1; i < Candidates.size(); ++i)
        std::swap(Candidates[i], Candidates[static_cast<std::size_t>(Random.Draw(static_cast<int>(i) + 1))]);
    std::stable_sort(Candidates.begin(), Candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Score > b.Score; });
    for (const Candidate& candidate : Candidates) {
        if (Guard->Allows(Letters, Id, candidate.Place)) {
            Guard->Commit(Id, candidate.Place);
            Place = candidate.Place;
            return true;
        }
    }
    return false;
}
