#include "DensePlacer.h"

#include "LongestFirst.h"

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

bool DensePlacer::Place(std::span<const QByteArrayView> Words, CellBlock<char>& Letters,
                        std::array<WordPlace, MaxWords>& Places, int Attempts)
{
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        FillBlock<char>(Letters, 0);
        ResetWorkArea();
        if (Guard)
            Guard->Reset();
        if (PlaceAll(Words, LongestFirst(Words, Random), Letters, Places))
            return true;
    }
    return false;
}

bool DensePlacer::PlaceAll(std::span<const QByteArrayView> Words, const QList<int>& Order, CellBlock<char>& Letters,
                           std::array<WordPlace, MaxWords>& Places)
{
    return std::all_of(Order.cbegin(), Order.cend(), [&](int i) {
        if (Words[i].isEmpty() || Words[i].size() > MaxGridSize)
            return false;
        const bool placed =
            Guard ? PlaceBestAllowed(i, Words[i], Letters, Places[i]) : PlaceBest(Words[i], Letters, Places[i]);
        if (placed)
            Write(Letters, Words[i], Places[i]);
        return placed;
    });
}

void DensePlacer::ResetWorkArea()
{
    Taken.clear();
    Blocked.Reset(Mask, Width, Height);
}

void DensePlacer::Write(CellBlock<char>& Letters, QByteArrayView Word, const WordPlace& Place)
{
    const int dc = DirectionDeltaCol[DirectionIndex(Place.Dir)];
    const int dr = DirectionDeltaRow[DirectionIndex(Place.Dir)];
    int col = Place.StartCol;
    int row = Place.StartRow;
    for (const char letter : Word) {
        if (Letters[col][row] == 0) {
            Taken.push_back({std::uint8_t(col), std::uint8_t(row)});
            Blocked.Take(col, row);
        }
        Letters[col][row] = letter;
        col += dc;
        row += dr;
    }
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
                const int crossings = CountCrossings(Mask, Letters, Word, col, row, dir, 0);
                if (crossings >= 0)
                    visit(col, row, dir, crossings);
            }
        }
    }
}

template <typename Visit>
void DensePlacer::ForEachCrossingFit(QByteArrayView Word, const CellBlock<char>& Letters, Visit&& visit) const
{
    // Reached from every placed letter that the word shares, and kept only from
    // the first letter it crosses, so that each position comes once.
    const int length = static_cast<int>(Word.size());
    for (const Cell& taken : Taken) {
        const char letter = Letters[taken.Col][taken.Row];
        for (int k = 0; k < length; ++k) {
            if (Word[k] != letter)
                continue;
            for (int d = 0; d < DirectionCount; ++d) {
                if (!(AllowedDirections & (1u << d)))
                    continue;
                const int dc = DirectionDeltaCol[d];
                const int dr = DirectionDeltaRow[d];
                const int col = taken.Col - k * dc;
                const int row = taken.Row - k * dr;
                const int endCol = col + (length - 1) * dc;
                const int endRow = row + (length - 1) * dr;
                if (std::min(col, endCol) < 0 || std::max(col, endCol) >= Width || std::min(row, endRow) < 0
                    || std::max(row, endRow) >= Height)
                    continue;
                const Direction dir = DirectionFromIndex(d);
                const int crossings = CountCrossings(Mask, Letters, Word, col, row, dir, k);
                if (crossings > 0)
                    visit(col, row, dir, crossings);
            }
        }
    }
}

DensePlacer::Candidate DensePlacer::MakeCandidate(int Col, int Row, Direction D, int Length, int Crossings) const
{
    Candidate candidate{Crossings * CrossingWeight + Blocked.Contact(Col, Row, D, Length), {Col, Row, 0, 0, D}};
    WalkEnd(Col, Row, D, Length, candidate.Place.EndCol, candidate.Place.EndRow);
    return candidate;
}

bool DensePlacer::PlaceBest(QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place)
{
    const int length = static_cast<int>(Word.size());
    int best = -1;
    int ties = 0;
    const auto consider = [&](int col, int row, Direction dir, int crossings) {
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
    };
    // A crossing beats any contact, so the positions without one are looked at
    // only when no position has one.
    ForEachCrossingFit(Word, Letters, consider);
    if (best < 0)
        ForEachFit(Word, Letters, consider);
    return best >= 0;
}

template <typename KeyOf>
void DensePlacer::FitGroups::Build(std::span<const Fit> Fits, int MaxKey, KeyOf&& keyOf)
{
    // A counting sort: the keys are few, the fits many.
    Starts.assign(std::size_t(MaxKey) + 2, 0);
    for (const Fit& fit : Fits)
        ++Starts[std::size_t(MaxKey - keyOf(fit)) + 1];
    for (std::size_t g = 1; g < Starts.size(); ++g)
        Starts[g] += Starts[g - 1];
    Next.assign(Starts.begin(), Starts.end() - 1);
    Sorted.resize(Fits.size());
    for (const Fit& fit : Fits)
        Sorted[std::size_t(Next[std::size_t(MaxKey - keyOf(fit))]++)] = fit;
}

bool DensePlacer::PlaceBestAllowed(int Id, QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place)
{
    // The guard nearly always allows one of the crossing positions, so the
    // others are gathered only when it allows none.
    const int length = static_cast<int>(Word.size());
    const auto keep = [&](int col, int row, Direction dir, int crossings) {
        Fits.push_back({std::uint8_t(col), std::uint8_t(row), dir, std::uint8_t(crossings), 0});
    };
    Fits.clear();
    ForEachCrossingFit(Word, Letters, keep);
    if (TakeFirstAllowed(Id, length, Letters, Place))
        return true;
    Fits.clear();
    ForEachFit(Word, Letters, [&](int col, int row, Direction dir, int crossings) {
        if (crossings == 0)
            keep(col, row, dir, crossings);
    });
    return TakeFirstAllowed(Id, length, Letters, Place);
}

bool DensePlacer::TakeFirstAllowed(int Id, int Length, CellBlock<char>& Letters, WordPlace& Place)
{
    // The guard mostly takes the first one tried, so the fits are ordered
    // lazily: by crossings; only the crossing level being tried by contact;
    // only the equals being tried shuffled.
    ByCrossings.Build(Fits, Length, [](const Fit& fit) { return int(fit.Crossings); });
    const int maxContact = Length * DirectionCount;
    for (int level = 0; level <= Length; ++level) {
        const auto first = ByCrossings.Sorted.begin() + ByCrossings.Starts[std::size_t(level)];
        const auto last = ByCrossings.Sorted.begin() + ByCrossings.Starts[std::size_t(level) + 1];
        for (auto fit = first; fit != last; ++fit)
            fit->Contact = Blocked.Contact(fit->Col, fit->Row, fit->Dir, Length);
        ByContact.Build(std::span<const Fit>(first, last), maxContact, [](const Fit& fit) { return fit.Contact; });
        std::vector<Fit>& ties = ByContact.Sorted;
        for (int tie = 0; tie <= maxContact; ++tie) {
            const int end = ByContact.Starts[std::size_t(tie) + 1];
            for (int i = ByContact.Starts[std::size_t(tie)]; i < end; ++i) {
                std::swap(ties[std::size_t(i)], ties[std::size_t(i + Random.Draw(end - i))]);
                const Fit& fit = ties[std::size_t(i)];
                WordPlace candidate{fit.Col, fit.Row, 0, 0, fit.Dir};
                WalkEnd(fit.Col, fit.Row, fit.Dir, Length, candidate.EndCol, candidate.EndRow);
                if (Guard->Allows(Letters, Id, candidate)) {
                    Guard->Commit(Id, candidate);
                    Place = candidate;
                    return true;
                }
            }
        }
    }
    return false;
}
