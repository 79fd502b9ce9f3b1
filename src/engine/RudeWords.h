#pragma once

#include "CellBlock.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <functional>

// Keeps the random fill from spelling an offensive word: the built-in list
// of such words (our own, one a line in rudewords/LANGUAGE.txt), and the
// search for them in a filled grid. A word the user placed that holds one is
// the user's choice, so only a reading that uses a filler letter counts.
class RudeWords
{
public:
    // The English list.
    RudeWords();
    explicit RudeWords(QList<QByteArray> Words);

    const QList<QByteArray>& Words() const { return List; }
    // Whether Word is one of them.
    bool Contains(QByteArrayView Word) const;

    // Every reading of a word of the list, in any direction on the set cells
    // of the Width x Height grid, that uses a cell marked in Filler gets
    // those cells drawn again by Redraw, until none is left; a grid that
    // spells none is left as it is, without a call. False when some are
    // still there after a bounded number of rounds.
    bool Clean(const CellBlock<std::uint8_t>& Mask, int Width, int Height, CellBlock<char>& Letters,
               const CellBlock<std::uint8_t>& Filler, const std::function<void(int Col, int Row)>& Redraw) const;

private:
    QList<QByteArray> List;
};
