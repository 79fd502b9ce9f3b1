#pragma once

#include "CellBlock.h"
#include "Direction.h"

#include <QByteArrayView>

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>
#include <utility>

// Where a word lies: its first and last cell and the direction between them.
struct WordPlace {
    int StartCol = 0;
    int StartRow = 0;
    int EndCol = 0;
    int EndRow = 0;
    Direction Dir = Direction::N;
};

// The cells a reading of a word covers, known by its two end cells in either
// order: a word read backwards over its own cells (a palindrome) is the same
// reading, and one whose cells differ in any way is another.
struct CellSpan {
    int FirstCol = 0;
    int FirstRow = 0;
    int LastCol = 0;
    int LastRow = 0;

    static CellSpan Between(int StartCol, int StartRow, int EndCol, int EndRow)
    {
        if (std::pair(EndCol, EndRow) < std::pair(StartCol, StartRow))
            return {EndCol, EndRow, StartCol, StartRow};
        return {StartCol, StartRow, EndCol, EndRow};
    }
    static CellSpan Of(const WordPlace& Place)
    {
        return Between(Place.StartCol, Place.StartRow, Place.EndCol, Place.EndRow);
    }
    auto operator<=>(const CellSpan&) const = default;
};

// The last cell of a walk of Length cells from (Col, Row), a cell of the
// block, in direction D. A walk longer than the block fits in no grid, so it is
// taken as one cell longer than the block: its end lies outside every grid
// just the same, and no sum can overflow.
inline void WalkEnd(int Col, int Row, Direction D, qsizetype Length, int& EndCol, int& EndRow)
{
    const int steps = static_cast<int>(std::min<qsizetype>(Length, MaxGridSize + 1)) - 1;
    EndCol = Col + steps * DirectionDeltaCol[DirectionIndex(D)];
    EndRow = Row + steps * DirectionDeltaRow[DirectionIndex(D)];
}

// Whether a walk of Length cells from Place's start cell in its direction stays
// inside the Width x Height cells at the top left and ends on Place's end cell.
// Place may come from a file: its start is checked before the walk is taken.
inline bool WalkFits(const WordPlace& Place, qsizetype Length, int Width, int Height)
{
    const auto inside = [&](int col, int row) { return col >= 0 && col < Width && row >= 0 && row < Height; };
    if (Length == 0 || !inside(Place.StartCol, Place.StartRow))
        return false;
    int endCol = 0;
    int endRow = 0;
    WalkEnd(Place.StartCol, Place.StartRow, Place.Dir, Length, endCol, endRow);
    // Walks are straight lines, so both ends inside means every cell is.
    return inside(endCol, endRow) && endCol == Place.EndCol && endRow == Place.EndRow;
}

// How many letters already in the cells Word would share when written from
// (Col, Row) in direction D, or -1 when a cell of the walk is clear or holds a
// different letter, or a letter lies before Word's letter First (a placer that
// reaches a position from each letter it crosses counts it from the first
// only). The whole walk must lie inside the 50 x 50 block.
inline int CountCrossings(const CellBlock<std::uint8_t>& Mask, const CellBlock<char>& Letters, QByteArrayView Word,
                          int Col, int Row, Direction D, int First)
{
    const int dc = DirectionDeltaCol[DirectionIndex(D)];
    const int dr = DirectionDeltaRow[DirectionIndex(D)];
    int crossings = 0;
    for (int k = 0; k < Word.size(); ++k, Col += dc, Row += dr) {
        const char present = Letters[Col][Row];
        if (!Mask[Col][Row] || (present != 0 && (present != Word[k] || k < First)))
            return -1;
        crossings += present != 0 ? 1 : 0;
    }
    return crossings;
}

inline void WriteWord(CellBlock<char>& Letters, QByteArrayView Word, int Col, int Row, Direction D)
{
    const int dc = DirectionDeltaCol[DirectionIndex(D)];
    const int dr = DirectionDeltaRow[DirectionIndex(D)];
    for (const char letter : Word) {
        Letters[Col][Row] = letter;
        Col += dc;
        Row += dr;
    }
}

// Whether Word can be read from (Col, Row) in direction D on set cells of a
// Width x Height grid.
inline bool ReadsAt(const CellBlock<std::uint8_t>& Mask, const CellBlock<char>& Letters, QByteArrayView Word, int Col,
                    int Row, Direction D, int Width, int Height)
{
    if (Col < 0 || Col >= Width || Row < 0 || Row >= Height)
        return false;
    int endCol = 0;
    int endRow = 0;
    WalkEnd(Col, Row, D, Word.size(), endCol, endRow);
    if (endCol < 0 || endCol >= Width || endRow < 0 || endRow >= Height)
        return false;
    const int dc = DirectionDeltaCol[DirectionIndex(D)];
    const int dr = DirectionDeltaRow[DirectionIndex(D)];
    for (const char letter : Word) {
        if (!Mask[Col][Row] || Letters[Col][Row] != letter)
            return false;
        Col += dc;
        Row += dr;
    }
    return true;
}

// The cells Word covers when ReadsAt reads it from (Col, Row) in direction D; none when it does not.
inline std::optional<CellSpan> ReadingAt(const CellBlock<std::uint8_t>& Mask, const CellBlock<char>& Letters,
                                         QByteArrayView Word, int Col, int Row, Direction D, int Width, int Height)
{
    if (!ReadsAt(Mask, Letters, Word, Col, Row, D, Width, Height))
        return std::nullopt;
    int endCol = 0;
    int endRow = 0;
    WalkEnd(Col, Row, D, Word.size(), endCol, endRow);
    return CellSpan::Between(Col, Row, endCol, endRow);
}
