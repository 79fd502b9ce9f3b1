#pragma once

#include <array>
#include <cstdint>

// Every per-cell array of a puzzle is a fixed 50 x 50 block indexed [column][row],
// whatever the grid's current size; only the first GridWidth columns and
// GridHeight rows are in use.
inline constexpr int MaxGridSize = 50;
inline constexpr int MinGridSize = 5;

template <typename T>
using CellBlock = std::array<std::array<T, MaxGridSize>, MaxGridSize>;

template <typename T>
void FillBlock(CellBlock<T>& block, T value)
{
    for (auto& column : block)
        column.fill(value);
}
