#pragma once

#include "CellBlock.h"
#include "WordWalk.h"

#include <QByteArrayView>
#include <QList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

class RandomSource;
class UniqueGuard;

// Places a word list densely: long words first, each at the position that
// shares the most letters with the words already placed; among those, the one
// with the most taken, clear or outside neighbours (words packed against the
// edges and each other leave room for the rest), then a random one. The whole
// list is tried again from an empty grid a bounded number of times, drawing on
// the same generator, before it gives up.
class DensePlacer
{
public:
    static constexpr int MaxAttempts = 24;

    // With a guard, only positions it allows are taken.
    DensePlacer(const CellBlock<std::uint8_t>& Mask, int Width, int Height, std::uint8_t AllowedDirections,
                RandomSource& Random, UniqueGuard* Guard = nullptr);

    // Words are stripped forms. On success Letters holds every word and
    // Places[i] tells where Words[i] lies; on failure both hold partial work.
    bool Place(std::span<const QByteArrayView> Words, CellBlock<char>& Letters, std::array<WordPlace, MaxWords>& Places);

private:
    bool PlaceAll(std::span<const QByteArrayView> Words, const QList<int>& Order, CellBlock<char>& Letters,
                  std::array<WordPlace, MaxWords>& Places);
    struct Candidate {
        int Score = 0;
        WordPlace Place;
    };
    // Calls Visit(Col, Row, Direction, Crossings) for every position where Word fits.
    template <typename Visit>
    void ForEachFit(QByteArrayView Word, const CellBlock<char>& Letters, Visit&& visit) const;
    Candidate MakeCandidate(int Col, int Row, Direction D, int Length, int Crossings) const;
    bool PlaceBest(QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place);
    bool PlaceBestAllowed(int Id, QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place);
    void ResetBlocked();
    void Write(CellBlock<char>& Letters, QByteArrayView Word, const WordPlace& Place);
    int Contact(int Col, int Row, Direction D, int Length) const;
    QList<int> LongestFirst(std::span<const QByteArrayView> Words);

    const CellBlock<std::uint8_t>& Mask;
    const int Width;
    const int Height;
    const std::uint8_t AllowedDirections;
    RandomSource& Random;
    UniqueGuard* const Guard;
    std::vector<Candidate> Candidates; // kept for its memory
    // For every cell, how many of its eight neighbours are outside the grid, clear or taken.
    CellBlock<std::uint8_t> Blocked{};
};
