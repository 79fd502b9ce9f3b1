#include "RandomSource.h"

#include <chrono>

namespace {

// Two draws of Bound from each of the next Pairs outputs after State, the low
// half first as Next() takes them. The result is nonzero when some draw came
// near the rejection zone, where Draw would have taken another output.
[[gnu::always_inline]] inline std::uint32_t DrawPairsLoop(std::uint64_t State, std::uint32_t Bound, std::uint8_t* Out,
                                                          std::size_t Pairs)
{
    std::uint32_t nearRejection = 0;
    for (std::size_t j = 0; j < Pairs; ++j) {
        const std::uint64_t z = RandomSource::Mix(State + (j + 1) * RandomSource::Gamma);
        const std::uint64_t low = std::uint64_t(static_cast<std::uint32_t>(z)) * Bound;
        const std::uint64_t high = (z >> 32u) * Bound;
        nearRejection |= static_cast<std::uint32_t>(static_cast<std::uint32_t>(low) < Bound)
                         | static_cast<std::uint32_t>(static_cast<std::uint32_t>(high) < Bound);
        Out[2 * j] = static_cast<std::uint8_t>(low >> 32u);
        Out[2 * j + 1] = static_cast<std::uint8_t>(high >> 32u);
    }
    return nearRejection;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same loop for processors that multiply 64-bit vector lanes (AVX-512DQ):
// it computes four outputs at a time, twice as fast as the plain one.
__attribute__((target("avx512f,avx512dq,avx512vl"))) std::uint32_t DrawPairsWide(std::uint64_t State,
                                                                                 std::uint32_t Bound, std::uint8_t* Out,
                                                                                 std::size_t Pairs)
{
    return DrawPairsLoop(State, Bound, Out, Pairs);
}

bool HasWideMultiply()
{
    static const bool has = [] {
        __builtin_cpu_init(); // this may run before the runtime's own detection
        return __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
    }();
    return has;
}
#endif

std::uint32_t DrawPairs(std::uint64_t State, std::uint32_t Bound, std::uint8_t* Out, std::size_t Pairs)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasWideMultiply())
        return DrawPairsWide(State, Bound, Out, Pairs);
#endif
    return DrawPairsLoop(State, Bound, Out, Pairs);
}
} // namespace

RandomSource::RandomSource()
{
    Reseed();
}

void RandomSource::Reseed()
{
    if (FixedSeed) {
        Seed(*FixedSeed);
        return;
    }
    Seed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandomSource::Seed(std::uint64_t seed)
{
    State = seed;
    HasSpare = false;
}

void RandomSource::DrawMany(int n, std::span<std::uint8_t> Out)
{
    const RandomSource start = *this;
    if (DrawManyWithoutRejection(static_cast<std::uint32_t>(n), Out))
        return;
    // Some draw may have needed Lemire's rejection: take them one by one.
    *this = start;
    for (std::uint8_t& value : Out)
        value = static_cast<std::uint8_t>(Draw(n));
}

// The output stream is SplitMix64's, whose k-th output depends on the seed and
// k alone, so the outputs of a batch are independent and the loop runs several
// lanes wide. False when some draw came near the rejection zone; Out is then
// not usable.
bool RandomSource::DrawManyWithoutRejection(std::uint32_t bound, std::span<std::uint8_t> Out)
{
    std::size_t next = 0;
    if (HasSpare && !Out.empty()) {
        Out[next++] = static_cast<std::uint8_t>(Draw(static_cast<int>(bound)));
        if (HasSpare)
            return false; // that draw was rejected and took a new output
    }
    const std::size_t pairs = (Out.size() - next) / 2;
    const std::uint32_t nearRejection = DrawPairs(State, bound, Out.data() + next, pairs);
    State += pairs * Gamma;
    next += 2 * pairs;
    if (next < Out.size())
        Out[next] = static_cast<std::uint8_t>(Draw(static_cast<int>(bound)));
    return nearRejection == 0;
}
