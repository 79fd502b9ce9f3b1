#pragma once

#include "BlockedNeighbours.h"
#include "CellBlock.h"
#include "WordList.h"
#include "WordWalk.h"

#include <QByteArrayView>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

class RandomSource;

// Places a word list so that exactly as many set cells stay free as a hidden
// message has letters, then writes the message into them row by row. Words
// go longest first; each takes, among the positions where it fits, one whose
// count of new cells keeps the cells still to cover in step with the letters
// still to place (overlaps are the freedom), so that the last word can close
// the count exactly; among those, the one packed tightest against the edges
// and the words placed. The whole list is tried again a bounded number of times.
class MessagePacker
{
public:
    static constexpr int MaxAttempts = 64;

    MessagePacker(const CellBlock<std::uint8_t>& Mask, int Width, int Height, std::uint8_t AllowedDirections,
                  RandomSource& Random);

    // A packing is kept only when Accept, given the letters with the message
    // written, takes it (a fair puzzle's test); no Accept takes every one.
    using Acceptance = std::function<bool(const CellBlock<char>& Letters)>;

    // Words are stripped forms. On success Letters holds the words and the
    // message, every other cell of the block 0, and Places[i] tells where
    // Words[i] lies; on failure both hold partial work.
    bool Place(std::span<const QByteArrayView> Words, QByteArrayView Message, CellBlock<char>& Letters,
               std::array<WordPlace, MaxWords>& Places, const Acceptance& Accept = {});

    // After a failed Place: the count of free cells nearest the message's
    // length that a whole placement reached, or -1 when none placed every word.
    int NearestFree() const { return Nearest; }

private:
    // One pass over the list. Returns the free cells it leaves, or -1 when a word found no place.
    int PlaceAll(std::span<const QByteArrayView> Words, int Target, CellBlock<char>& Letters,
                 std::array<WordPlace, MaxWords>& Places);
    // The position for Word whose count of new cells comes nearest its share
    // of Need, the cells still to cover, preferring those that leave the words
    // after it, Rest letters in all, a count they can cover; false when Word
    // fits nowhere.
    bool Choose(QByteArrayView Word, const CellBlock<char>& Letters, int Need, int Rest, WordPlace& Place,
                int& NewCells);
    void WriteMessage(QByteArrayView Message, CellBlock<char>& Letters) const;
    void Write(CellBlock<char>& Letters, QByteArrayView Word, const WordPlace& Place);

    const CellBlock<std::uint8_t>& Mask;
    const int Width;
    const int Height;
    const std::uint8_t AllowedDirections;
    RandomSource& Random;
    int Nearest = -1;
    BlockedNeighbours Blocked;
};
