#include "Direction.h"

#include <QStringList>

#include <utility>

namespace {

// "a", "a and b", "a, b and c".
QString Listed(const QStringList& items)
{
    if (items.size() == 1)
        return items.front();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.back();
}

} // namespace

QString DirectionsSentence(std::uint8_t AllowedDirections, bool RightToLeft)
{
    if (AllowedDirections == AllDirections)
        return QStringLiteral("Words run in all eight directions, forwards and backwards.");
    if (AllowedDirections == 0)
        return {};
    const auto allows = [AllowedDirections](Direction d) {
        return (AllowedDirections & (1u << DirectionIndex(d))) != 0;
    };

    // Every direction with its opposite: name the lines the words lie along.
    bool bothWays = true;
    for (int d = 0; d < DirectionCount; ++d)
        bothWays = bothWays && allows(DirectionFromIndex(d)) == allows(OppositeDirection(DirectionFromIndex(d)));
    if (bothWays) {
        QStringList lines;
        if (allows(Direction::E))
            lines.append(QStringLiteral("across"));
        if (allows(Direction::S))
            lines.append(QStringLiteral("down"));
        if (allows(Direction::SE) && allows(Direction::NE))
            lines.append(QStringLiteral("diagonally"));
        else if (allows(Direction::SE))
            lines.append(QStringLiteral("diagonally down to the right"));
        else if (allows(Direction::NE))
            lines.append(QStringLiteral("diagonally up to the right"));
        return QStringLiteral("Words run %1, forwards and backwards.").arg(Listed(lines));
    }

    // Reading order first: forwards, down, the diagonals that go forwards, then backwards.
    // A right-to-left reader reads across towards W.
    const Direction across = RightToLeft ? Direction::W : Direction::E;
    const std::array<std::pair<Direction, const char*>, DirectionCount> phrases{{
        {across, "across"},
        {Direction::S, "down"},
        {Direction::SE, "diagonally down to the right"},
        {Direction::NE, "diagonally up to the right"},
        {OppositeDirection(across), "backwards across"},
        {Direction::N, "up"},
        {Direction::SW, "diagonally down to the left"},
        {Direction::NW, "diagonally up to the left"},
    }};
    QStringList allowed;
    QStringList barred;
    for (const auto& [direction, phrase] : phrases)
        (allows(direction) ? allowed : barred).append(QLatin1String(phrase));
    // Five or more allowed: the few that are not are shorter to name.
    if (allowed.size() > DirectionCount / 2)
        return QStringLiteral("Words run in every direction except %1.").arg(Listed(barred));
    return QStringLiteral("Words run %1.").arg(Listed(allowed));
}
