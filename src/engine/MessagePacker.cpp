#include "MessagePacker.h"

#include "LongestFirst.h"
#include "RandomSource.h"

#include <QList>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace {

// The distance from a word's share of new cells counts first; contact with edges and words breaks its ties.
constexpr int ContactWeight = 1024;

} // namespace

MessagePacker::MessagePacker(const CellBlock<std::uint8_t>& Mask, int Width, int Height, std::uint8_t AllowedDirections,
                             RandomSource& Random)
    : Mask(Mask), Width(Width), Height(Height), AllowedDirections(AllowedDirections), Random(Random)
{
}

bool MessagePacker::Place(std::span<const QByteArrayView> Words, QByteArrayView Message, CellBlock<char>& Letters,
                          std::array<WordPlace, MaxWords>& Places, const Acceptance& Accept)
{
    Nearest = -1;
    int setCells = 0;
    for (int col = 0; col < Width; ++col) {
        for (int row = 0; row < Height; ++row)
            setCells += Mask[col][row] ? 1 : 0;
    }
    const int target = int(Message.size());
    if (target > setCells) {
        Nearest = setCells; // no word could leave more
        return false;
    }
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        const int free = PlaceAll(Words, setCells - target, Letters, Places);
        if (free < 0)
            continue; // a word found no room among the others
        if (free == target) {
            WriteMessage(Message, Letters);
            if (!Accept || Accept(Letters))
                return true;
        }
        if (Nearest < 0 || std::abs(free - target) < std::abs(Nearest - target))
            Nearest = free;
    }
    if (Nearest == target)
        Nearest = -1; // it fitted, but no packing was accepted
    return false;
}

int MessagePacker::PlaceAll(std::span<const QByteArrayView> Words, int Target, CellBlock<char>& Letters,
                            std::array<WordPlace, MaxWords>& Places)
{
    FillBlock<char>(Letters, 0);
    Blocked.Reset(Mask, Width, Height);
    const QList<int> order = LongestFirst(Words, Random);

    int rest =
        std::accumulate(Words.begin(), Words.end(), 0, [](int sum, QByteArrayView w) { return sum + int(w.size()); });
    int covered = 0;
    for (const int i : order) {
        if (Words[i].isEmpty() || Words[i].size() > MaxGridSize)
            return -1;
        rest -= int(Words[i].size());
        int newCells = 0;
        if (!Choose(Words[i], Letters, Target - covered, rest, Places[i], newCells))
            return -1;
        Write(Letters, Words[i], Places[i]);
        covered += newCells;
    }
    int free = 0;
    for (int col = 0; col < Width; ++col) {
        for (int row = 0; row < Height; ++row)
            free += Mask[col][row] && Letters[col][row] == 0 ? 1 : 0;
    }
    return free;
}

bool MessagePacker::Choose(QByteArrayView Word, const CellBlock<char>& Letters, int Need, int Rest, WordPlace& Place,
                           int& NewCells)
{
    const int length = int(Word.size());
    // The word's share of the cells still to cover, as its share of the letters still to place.
    const int desired = std::clamp((Need * length + (length + Rest) / 2) / std::max(1, length + Rest), 0, length);
    // Lowest best: the distance from the share, positions that leave the rest
    // an impossible count after all others; then the most blocked neighbours,
    // since words packed against the edges and each other leave room for the rest.
    int best = std::numeric_limits<int>::max();
    int ties = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        if (!(AllowedDirections & (1u << d)))
            continue;
        const Direction dir = DirectionFromIndex(d);
        for (int row = 0; row < Height; ++row) {
            for (int col = 0; col < Width; ++col) {
                int endCol = 0;
                int endRow = 0;
                WalkEnd(col, row, dir, length, endCol, endRow);
                if (endCol < 0 || endCol >= Width || endRow < 0 || endRow >= Height)
                    continue;
                const int crossings = CountCrossings(Mask, Letters, Word, col, row, dir, 0);
                if (crossings < 0)
                    continue;
                const int cells = length - crossings;
                const int left = Need - cells;
                const bool possible = left >= 0 && left <= Rest && (Rest > 0 || left == 0);
                const int distance = std::abs(cells - desired) + (possible ? 0 : 2 * MaxGridSize);
                const int score = distance * ContactWeight - Blocked.Contact(col, row, dir, length);
                if (score > best)
                    continue;
                ties = score < best ? 1 : ties + 1;
                best = score;
                if (Random.Draw(ties) == 0) {
                    Place = {col, row, endCol, endRow, dir};
                    NewCells = cells;
                }
            }
        }
    }
    return ties > 0;
}

void MessagePacker::Write(CellBlock<char>& Letters, QByteArrayView Word, const WordPlace& Place)
{
    const int dc = DirectionDeltaCol[DirectionIndex(Place.Dir)];
    const int dr = DirectionDeltaRow[DirectionIndex(Place.Dir)];
    int col = Place.StartCol;
    int row = Place.StartRow;
    for (const char letter : Word) {
        if (Letters[col][row] == 0)
            Blocked.Take(col, row);
        Letters[col][row] = letter;
        col += dc;
        row += dr;
    }
}

void MessagePacker::WriteMessage(QByteArrayView Message, CellBlock<char>& Letters) const
{
    qsizetype next = 0;
    for (int row = 0; row < Height; ++row) {
        for (int col = 0; col < Width; ++col) {
            if (Mask[col][row] && Letters[col][row] == 0)
                Letters[col][row] = Message[next++];
        }
    }
}
