#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The one uniform generator of the engine. Reseed() takes the clock, unless a
// fixed seed was given, so that tests and lexigrove-cli can reproduce a puzzle.
class RandomSource
{
public:
    RandomSource();

    void SetFixedSeed(std::optional<std::uint32_t> seed) { FixedSeed = seed; }
    const std::optional<std::uint32_t>& GetFixedSeed() const { return FixedSeed; }

    void Reseed();

    // An integer from 0 to n - 1, all equally likely; n must be at least 1.
    int Draw(int n);

private:
    std::mt19937 Engine;
    std::optional<std::uint32_t> FixedSeed;
};
