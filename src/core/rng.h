#pragma once

#include <cstdint>

#include "core/vector.h"

namespace pellowin {

/// A small seeded random generator (SplitMix64) that gives the same numbers on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t NextBits() {
        std::uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    /// From 0 up to, not including, 1.
    float Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// From `min` up to, not including, `max`; `min` when that leaves nothing.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
    }

private:
    std::uint64_t state;
};

}  // namespace pellowin
