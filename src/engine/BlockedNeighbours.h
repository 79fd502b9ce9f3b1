#pragma once

#include "CellBlock.h"
#include "Direction.h"

#include <cstdint>

// For every cell of a grid being packed, how many of its eight neighbours are
// outside the grid, clear or taken by a letter: a word that hugs the edges
// and the words already placed leaves room for the others.
class BlockedNeighbours
{
public:
    // Every set cell free: only the clear neighbours and those outside block.
    void Reset(const CellBlock<std::uint8_t>& Mask, int Width, int Height);
    // Cell (Col, Row) now holds a letter.
    void Take(int Col, int Row);
    // The blocked neighbours of the Length cells of a walk from (Col, Row) in direction D, added up.
    int Contact(int Col, int Row, Direction D, int Length) const;

private:
    int Width = 0;
    int Height = 0;
    CellBlock<std::uint8_t> Blocked{};
};
