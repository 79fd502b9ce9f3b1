#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The one uniform generator of the engine. Reseed() takes the clock, unless a
// fixed seed was given, so that tests and lexigrove-cli can reproduce a puzzle.
//
// It is SplitMix64, each 64-bit output giving two 32-bit numbers, with
// Lemire's bounded draw: a placement draws thousands of numbers and reseeds
// every time. std::mt19937 with uniform_int_distribution cost several times
// more than the whole letter fill should, and a PCG32 still twice as much as
// this: its state update is a multiplication each draw must wait for.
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

    // Out.size() draws of n (at most 256), exactly as that many calls of Draw
    // would give them, but computed many outputs at a time: a letter fill
    // needs thousands.
    void DrawMany(int n, std::span<std::uint8_t> Out);

    // SplitMix64: the k-th output is Mix(seed + k * Gamma).
    static constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15ULL;
    static std::uint64_t Mix(std::uint64_t z)
    {
        z = (z ^ (z >> 30u)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27u)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31u);
    }

private:
    void Seed(std::uint64_t seed);
    bool DrawManyWithoutRejection(std::uint32_t bound, std::span<std::uint8_t> Out);

    std::uint32_t Next()
    {
        if (HasSpare) {
            HasSpare = false;
            return Spare;
        }
        const std::uint64_t z = Mix(State += Gamma);
        Spare = static_cast<std::uint32_t>(z >> 32u);
        HasSpare = true;
        return static_cast<std::uint32_t>(z);
    }

    std::uint64_t State = 0;
    std::uint32_t Spare = 0; // the unused half of the last output
    bool HasSpare = false;
    std::optional<std::uint32_t> FixedSeed;
};
