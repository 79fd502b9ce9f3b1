#include "DensePlacer.h"

#include "RandomSource.h"

#include <algorithm>

DensePlacer::DensePlacer(const CellBlock<std::uint8_t>& Mask, int Width, int Height, std::uint8_t AllowedDirections,
                         RandomSource& Random)
    : Mask(Mask), Width(Width), Height(Height), AllowedDirections(AllowedDirections), Random(Random)
{
}

bool DensePlacer::Place(const QList<QByteArray>& Words, CellBlock<char>& Letters, std::array<WordPlace, MaxWords>& Places)
{
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        FillBlock<char>(Letters, 0);
        if (PlaceAll(Words, LongestFirst(Words), Letters, Places))
            return true;
    }
    return false;
}

QList<int> DensePlacer::LongestFirst(const QList<QByteArray>& Words)
{
    // Shuffled first, so that words of equal length come in a new order on every attempt.
    QList<int> order(Words.size());
    for (int i = 0; i < order.size(); ++i) {
        const int j = Random.Draw(i + 1);
        order[i] = order[j];
        order[j] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Words[a].size() > Words[b].size(); });
    return order;
}

bool DensePlacer::PlaceAll(const QList<QByteArray>& Words, const QList<int>& Order, CellBlock<char>& Letters,
                           std::array<WordPlace, MaxWords>& Places)
{
    return std::all_of(Order.cbegin(), Order.cend(), [&](int i) { return PlaceBest(Words[i], Letters, Places[i]); });
}

bool DensePlacer::PlaceBest(QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place)
{
    if (Word.isEmpty())
        return false;
    int best = -1;
    int ties = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        if (!(AllowedDirections & (1u << d)))
            continue;
        const Direction dir = DirectionFromIndex(d);
        for (int row = 0; row < Height; ++row) {
            for (int col = 0; col < Width; ++col) {
                int endCol = 0;
                int endRow = 0;
                WalkEnd(col, row, dir, Word.size(), endCol, endRow);
                if (endCol < 0 || endCol >= Width || endRow < 0 || endRow >= Height)
                    continue;
                const int crossings = CountCrossings(Mask, Letters, Word, col, row, dir);
                if (crossings < 0 || crossings < best)
                    continue;
                // Reservoir choice: each of the equally good positions seen so far is kept with equal chance.
                ties = crossings > best ? 1 : ties + 1;
                best = crossings;
                if (Random.Draw(ties) == 0)
                    Place = {col, row, endCol, endRow, dir};
            }
        }
    }
    if (best < 0)
        return false;
    WriteWord(Letters, Word, Place.StartCol, Place.StartRow, Place.Dir);
    return true;
}
