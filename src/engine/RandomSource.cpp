#include "RandomSource.h"

#include <chrono>

RandomSource::RandomSource()
{
    Reseed();
}

void RandomSource::Reseed()
{
    if (FixedSeed) {
        Engine.seed(*FixedSeed);
        return;
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Engine.seed(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

int RandomSource::Draw(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(Engine);
}
