#include "engine/app/Random.h"

namespace engine {

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    const float unit = static_cast<float>(Next() >> 40) * 0x1p-24f;  // 24 bits: every float in [0, 1) step
    return minInclusive + unit * (maxInclusive - minInclusive);
}

void Random::Seed(uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state.
    for (auto& word : state_) {
        uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = z ^ (z >> 31);
    }
}

}  // namespace engine
