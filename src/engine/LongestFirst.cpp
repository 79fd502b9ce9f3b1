#include "LongestFirst.h"

#include "RandomSource.h"

#include <algorithm>

QList<int> LongestFirst(std::span<const QByteArrayView> Words, RandomSource& Random)
{
    // Shuffled first, so that words of equal length come in a new order every time.
    QList<int> order(qsizetype(Words.size()));
    for (int i = 0; i < order.size(); ++i) {
        const int j = Random.Draw(i + 1);
        order[i] = order[j];
        order[j] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Words[a].size() > Words[b].size(); });
    return order;
}
