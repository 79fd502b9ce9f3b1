#pragma once

#include "BlockedNeighbours.h"
#include "CellBlock.h"
#include "WordList.h"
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
    // Fewer Attempts give up sooner; the first ones are the same either way.
    bool Place(std::span<const QByteArrayView> Words, CellBlock<char>& Letters, std::array<WordPlace, MaxWords>& Places,
               int Attempts = MaxAttempts);

private:
    bool PlaceAll(std::span<const QByteArrayView> Words, const QList<int>& Order, CellBlock<char>& Letters,
                  std::array<WordPlace, MaxWords>& Places);
    struct Candidate {
        int Score = 0;
        WordPlace Place;
    };
    // A position where a word fits, as the guarded search keeps it.
    struct Fit {
        std::uint8_t Col = 0;
        std::uint8_t Row = 0;
        Direction Dir = Direction::N;
        std::uint8_t Crossings = 0;
        int Contact = 0;
    };
    // Fits ordered by a small key, largest first, and where each key's group starts.
    struct FitGroups {
        std::vector<Fit> Sorted;
        std::vector<int> Starts; // group g holds the key MaxKey - g; one more entry for the end
        std::vector<int> Next;   // work space of the sort
        template <typename KeyOf>
        void Build(std::span<const Fit> Fits, int MaxKey, KeyOf&& keyOf);
    };
    struct Cell {
        std::uint8_t Col = 0;
        std::uint8_t Row = 0;
    };

    // Calls Visit(Col, Row, Direction, Crossings) for every position where Word fits.
    template <typename Visit>
    void ForEachFit(QByteArrayView Word, const CellBlock<char>& Letters, Visit&& visit) const;
    // The same for the positions where Word crosses at least one letter already placed.
    template <typename Visit>
    void ForEachCrossingFit(QByteArrayView Word, const CellBlock<char>& Letters, Visit&& visit) const;
    Candidate MakeCandidate(int Col, int Row, Direction D, int Length, int Crossings) const;
    bool PlaceBest(QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place);
    bool PlaceBestAllowed(int Id, QByteArrayView Word, CellBlock<char>& Letters, WordPlace& Place);
    // Tries Fits best first, equals in random order, and takes the first the guard allows.
    bool TakeFirstAllowed(int Id, int Length, CellBlock<char>& Letters, WordPlace& Place);
    void ResetWorkArea();
    void Write(CellBlock<char>& Letters, QByteArrayView Word, const WordPlace& Place);

    const CellBlock<std::uint8_t>& Mask;
    const int Width;
    const int Height;
    const std::uint8_t AllowedDirections;
    RandomSource& Random;
    UniqueGuard* const Guard;
    BlockedNeighbours Blocked;
    std::vector<Cell> Taken; // the cells that hold a letter, in the order they got it
    // Kept for their memory: the guarded search runs for every word.
    std::vector<Fit> Fits;
    FitGroups ByCrossings;
    FitGroups ByContact;
};
