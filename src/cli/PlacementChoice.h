#pragma once

#include "TWSGrid.h"

#include <cstdint>
#include <optional>

class QCommandLineParser;

// How the commands that place words place them: the options --seed, --strategy and --unique.
class PlacementChoice
{
public:
    static void AddOptions(QCommandLineParser& parser);
    // Wrong usage for a seed that is not a number or an unknown strategy.
    static PlacementChoice FromParser(const QCommandLineParser& parser);

    // Places the grid's design words; throws CliError when they do not fit.
    void Place(TWSGrid& grid) const;

    // The choice for the puzzle numbered Index (from 0) of a series: the seed moved on by Index.
    PlacementChoice ForPuzzle(int index) const;

    std::optional<std::uint32_t> Seed; // none: from the clock
    PlacementStrategy Strategy = PlacementStrategy::Random;
    bool Unique = false;
};
