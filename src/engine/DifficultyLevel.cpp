#include "DifficultyLevel.h"

namespace DifficultyLevel {

namespace {

    constexpr std::uint8_t Bit(Direction d)
    {
        return static_cast<std::uint8_t>(1u << DirectionIndex(d));
    }

} // namespace

std::uint8_t Directions(int Level)
{
    switch (Level) {
    case 1:
        return Bit(Direction::E) | Bit(Direction::S);
    case 2:
        return Bit(Direction::E) | Bit(Direction::S) | Bit(Direction::SE) | Bit(Direction::NE);
    default:
        return AllDirections;
    }
}

bool Unique(int Level)
{
    return Level >= Hardest;
}

bool WordLetterFill(int Level)
{
    return Level >= Hardest;
}

QString Name(int Level)
{
    static const char* const names[] = {"Level 1 (easy)", "Level 2 (medium)", "Level 3 (hard)", "Level 4 (expert)"};
    return Level >= Easiest && Level <= Hardest ? QLatin1String(names[Level - Easiest]) : QString();
}

} // namespace DifficultyLevel
