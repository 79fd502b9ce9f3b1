#pragma once

#include <QByteArrayView>
#include <QList>

#include <span>

class RandomSource;

// The order a packing places Words in: longest first, words of equal length
// in an order drawn anew each time from Random.
QList<int> LongestFirst(std::span<const QByteArrayView> Words, RandomSource& Random);
