#pragma once

#include "CellBlock.h"

#include <cstdint>

// A puzzle's outline: a grid size and which of its cells are set (1) or clear (0).
struct CellShape {
    int Width = 0;
    int Height = 0;
    CellBlock<std::uint8_t> Mask{}; // indexed [column][row]; cells outside the size stay 0
};
