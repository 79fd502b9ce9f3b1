#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The eight word directions. Their numbers are stored in puzzle files and index
// the bits of AllowedDirections, so neither the order nor the values may change.
enum class Direction : std::uint8_t { N = 0, NE, E, SE, S, SW, W, NW };

inline constexpr int DirectionCount = 8;
inline constexpr std::uint8_t AllDirections = 0xFF;

inline constexpr std::array<int, DirectionCount> DirectionDeltaCol{0, 1, 1, 1, 0, -1, -1, -1};
inline constexpr std::array<int, DirectionCount> DirectionDeltaRow{-1, -1, 0, 1, 1, 1, 0, -1};
inline constexpr std::array<const char*, DirectionCount> DirectionNames{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

// The number of D, 0 to 7.
constexpr int DirectionIndex(Direction d)
{
    return static_cast<int>(d);
}

// The direction numbered n; any n outside 0 to 7 gives N.
constexpr Direction DirectionFromIndex(int n)
{
    return (n >= 0 && n < DirectionCount) ? static_cast<Direction>(n) : Direction::N;
}

// The direction a word read backwards along D runs in.
constexpr Direction OppositeDirection(Direction d)
{
    return DirectionFromIndex((DirectionIndex(d) + DirectionCount / 2) % DirectionCount);
}

// The same directions seen in a mirror, E for W and NE for NW: a
// right-to-left language reads W as forwards.
constexpr std::uint8_t MirroredDirections(std::uint8_t Allowed)
{
    std::uint8_t mirrored = 0;
    for (int d = 0; d < DirectionCount; ++d) {
        if (Allowed & (1u << d))
            mirrored |= static_cast<std::uint8_t>(1u << ((DirectionCount - d) % DirectionCount));
    }
    return mirrored;
}

// Across, down and diagonally down, as a reader of the language goes:
// for a right-to-left one W, S and SW.
constexpr std::uint8_t ForwardDirections(bool RightToLeft)
{
    constexpr std::uint8_t forwards = (1u << DirectionIndex(Direction::E)) | (1u << DirectionIndex(Direction::S))
                                      | (1u << DirectionIndex(Direction::SE));
    return RightToLeft ? MirroredDirections(forwards) : forwards;
}

// The sentence a printed puzzle tells its solvers which directions words run
// in, in plain words; empty when none is allowed, since then nothing is placed.
// For a right-to-left language, across is W and backwards across E.
QString DirectionsSentence(std::uint8_t AllowedDirections, bool RightToLeft = false);
