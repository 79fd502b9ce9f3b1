#pragma once

#include "Direction.h"

#include <QString>

#include <cstdint>

// The four levels a teacher picks a puzzle's difficulty by: 1 across and down
// only, 2 also the diagonals down and up to the right, 3 all eight
// directions, 4 all eight with every word readable in one place only and a
// fill drawn largely from the words' own letters, so that false starts abound.
namespace DifficultyLevel {

inline constexpr int Easiest = 1;
inline constexpr int Hardest = 4;

// The directions words may run in at Level (Easiest to Hardest).
std::uint8_t Directions(int Level);
// Whether Level makes a fair puzzle (no word readable but where it lies).
bool Unique(int Level);
// Whether Level draws the fill toward the words' own letters.
bool WordLetterFill(int Level);
// "Level 2: ..." as a worksheet names it.
QString Name(int Level);
} // namespace DifficultyLevel
