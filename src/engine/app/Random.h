#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The application's random numbers; one seed makes a headless run repeatable.
class Random {
public:
    explicit Random(uint64_t seed) : engine_(seed) {}
    // Whole number in [minInclusive, maxExclusive).
    int Range(int minInclusive, int maxExclusive);
    // Real number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
    void Seed(uint64_t seed) { engine_.seed(seed); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
