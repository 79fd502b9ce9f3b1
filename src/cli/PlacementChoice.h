#pragma once

#include "TWSGrid.h"

#include <cstdint>
#include <functional>
#include <optional>

class QCommandLineParser;

// How the commands that place words place them: the options --seed,
// --strategy, --unique and --level. A level sets the directions too, unless
// --directions names them.
class PlacementChoice
{
public:
    static void AddOptions(QCommandLineParser& parser);
    // Wrong usage for a seed that is not a number or an unknown strategy.
    static PlacementChoice FromParser(const QCommandLineParser& parser);

    // Places the grid's design words, at the level chosen or else the one the
    // grid was placed at; throws CliError when they do not fit.
    void Place(TWSGrid& grid) const;

    // Places the words with a hidden message on the smallest square where the
    // message fits, from the smallest that holds the longest word and the
    // message up; LayOut makes the grid a square of the side it is given.
    // Throws CliError as Place does, with the failure of the last side tried.
    void PlaceOnSmallestSquare(TWSGrid& grid, const std::function<void(int side)>& layOut) const;

    // The choice for the puzzle numbered Index (from 0) of a series: the seed moved on by Index.
    PlacementChoice ForPuzzle(int index) const;

    std::optional<std::uint32_t> Seed; // none: from the clock
    PlacementStrategy Strategy = PlacementStrategy::Random;
    bool Unique = false;
    std::optional<int> Level;

    bool DirectionsGiven = false; // --directions overrides the level's

private:
    // Place without the throw: whether the words were placed.
    bool TryPlace(TWSGrid& grid) const;
    // Throws why the grid's placement failed.
    [[noreturn]] void Fail(const TWSGrid& grid) const;
};
