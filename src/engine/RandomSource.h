#pragma once

#include <cstdint>
#include <optional>

// The one uniform generator of the engine. Reseed() takes the clock, unless a
// fixed seed was given, so that tests and lexigrove-cli can reproduce a puzzle.
//
// It is a PCG32 generator (O'Neill's XSH-RR output on a 64-bit LCG) with
// Lemire's bounded draw: a placement draws thousands of numbers and reseeds
// every time, and std::mt19937 with uniform_int_distribution cost several
// times more than the whole letter fill should.
class RandomSource
{
public:
    RandomSource();

    void SetFixedSeed(std::optional<std::uint32_t> seed) { FixedSeed = seed; }
    const std::optional<std::uint32_t>& GetFixedSeed() const { return FixedSeed; }

    void Reseed();

    // An integer from 0 to n - 1, all equally likely; n must be at least 1.
    int Draw(int n)
    {
        // Lemire's multiply-and-shift, with the rare rejection that keeps it exactly uniform.
        const auto bound = static_cast<std::uint32_t>(n);
        std::uint64_t product = std::uint64_t(Next()) * bound;
        auto low = static_cast<std::uint32_t>(product);
        if (low < bound) {
            const std::uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                product = std::uint64_t(Next()) * bound;
                low = static_cast<std::uint32_t>(product);
            }
        }
        return static_cast<int>(product >> 32u);
    }

private:
    void Seed(std::uint64_t seed);

    std::uint32_t Next()
    {
        const std::uint64_t old = State;
        State = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
    }

    std::uint64_t State = 0;
    std::optional<std::uint32_t> FixedSeed;
};
