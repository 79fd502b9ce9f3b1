#pragma once

#include "CellBlock.h"
#include "WordWalk.h"

#include <QByteArrayView>
#include <QList>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Keeps a puzzle fair while it is placed and filled: no listed word may be
// readable in the grid, in any direction, anywhere but where it lies. A
// reading is its first and last cell, so the reverse reading of a palindrome
// counts as a second place (the player must drag a word in its own direction).
//
// Every letter written into the work area must pass through the guard, which
// remembers the readings of words not yet placed: such a word can then only
// go where it already reads.
class UniqueGuard
{
public:
    // Words are the stripped forms; a word is known by its index.
    UniqueGuard(std::span<const QByteArrayView> Words, const CellBlock<std::uint8_t>& Mask, int Width, int Height);

    // Forgets every placement, for a new attempt on an empty work area.
    void Reset();

    // Whether word Id may be written at Place into Letters, which must not
    // hold it yet and where it must fit. Letters is left as it was.
    bool Allows(CellBlock<char>& Letters, int Id, const WordPlace& Place);
    // Records word Id at Place, which the last call of Allows accepted.
    void Commit(int Id, const WordPlace& Place);

    // Whether the letter just written at (Col, Row) makes no word readable
    // where it does not lie. Every word must be placed.
    bool AllowsLetter(const CellBlock<char>& Letters, int Col, int Row) const;

private:
    struct Span {
        int StartCol = 0;
        int StartRow = 0;
        int EndCol = 0;
        int EndRow = 0;
        bool operator==(const Span&) const = default;
    };
    struct Reading {
        int Id = 0;
        Span Where;
    };
    // A word and the position of one of its letters, for the words that hold a letter.
    struct LetterUse {
        int Id = 0;
        int Offset = 0;
    };

    static Span SpanOf(const WordPlace& Place) { return {Place.StartCol, Place.StartRow, Place.EndCol, Place.EndRow}; }
    // Every reading of a listed word that passes through (Col, Row).
    template <typename Visit>
    void ForEachReading(const CellBlock<char>& Letters, int Col, int Row, Visit&& visit) const;
    // Whether a reading of a word not yet placed still leaves it one place.
    bool StillOnePlace(const Reading& Seen) const;

    const std::span<const QByteArrayView> Words;
    const CellBlock<std::uint8_t>& Mask;
    const int Width;
    const int Height;
    std::array<std::vector<LetterUse>, 256> Uses;
    std::vector<bool> IsPlaced;
    std::vector<Span> PlacedAt;
    std::vector<std::vector<Span>> SeenAt; // readings of words not yet placed
    std::vector<Reading> Pending;          // what the last accepted Allows found
};
