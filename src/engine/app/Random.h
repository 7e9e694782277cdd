#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The application's random numbers; one seed makes a headless run repeatable. A xoshiro256** generator
// seeded through splitmix64: a few instructions per draw, so a simulated match costs its rules rather
// than its dice. Whole numbers come from one draw almost always (an exact, unbiased range reduction).
class Random {
public:
    explicit Random(uint64_t seed) { Seed(seed); }
    // Whole number in [minInclusive, maxExclusive); a range of one number takes no draw.
    int Range(int minInclusive, int maxExclusive) {
        const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
        if (span <= 1) return minInclusive;
        return static_cast<int>(minInclusive + static_cast<int64_t>(Below(static_cast<uint64_t>(span))));
    }
    // Real number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }
    void Seed(uint64_t seed);

private:
    uint64_t Next() {
        const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }
    // Uniform in [0, span): the high half of draw x span, redrawn in the rare case that would favour some
    // values.
    uint64_t Below(uint64_t span) {
        unsigned __int128 product = static_cast<unsigned __int128>(Next()) * span;
        if (static_cast<uint64_t>(product) < span) {
            const uint64_t threshold = (0 - span) % span;
            while (static_cast<uint64_t>(product) < threshold)
                product = static_cast<unsigned __int128>(Next()) * span;
        }
        return static_cast<uint64_t>(product >> 64);
    }
    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::array<uint64_t, 4> state_{};
};

}  // namespace engine
