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
// readable in the grid, in any direction, on cells other than its own. A
// palindrome read backwards over its own cells is no second place; read over
// cells that are only partly its own, it is.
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
    struct Reading {
        int Id = 0;
        CellSpan Where;
    };
    // A word and the position of one of its letters, for the words that hold a
    // letter; or a word and where it reads inside a longer one, either way.
    struct LetterUse {
        int Id = 0;
        int Offset = 0;
    };

    // Every reading of a listed word that passes through (Col, Row).
    template <typename Visit>
    void ForEachReading(const CellBlock<char>& Letters, int Col, int Row, Visit&& visit) const;
    // Whether a reading of a word not yet placed still leaves it one place.
    bool StillOnePlace(const Reading& Seen) const;
    // Whether the words that read inside word Id would still read once with it at Place.
    bool InnerWordsReadOnce(int Id, const WordPlace& Place) const;

    const std::span<const QByteArrayView> Words;
    const CellBlock<std::uint8_t>& Mask;
    const int Width;
    const int Height;
    std::array<std::vector<LetterUse>, 256> Uses;
    std::vector<std::vector<LetterUse>> Inside; // for each word, the other words it spells
    std::vector<bool> SpellsTwice;              // the word spells another on two sets of cells
    std::vector<bool> IsPlaced;
    std::vector<CellSpan> PlacedAt;
    std::vector<std::vector<CellSpan>> SeenAt; // readings of words not yet placed
    std::vector<Reading> Pending;              // what the last accepted Allows found
};
