#include "RandomSource.h"

#include <chrono>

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
