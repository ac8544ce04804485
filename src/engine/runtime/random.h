#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every build. Draw one number a statement:
/// C++ leaves the order of a call's arguments open.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    /// SplitMix64. Inline, because lists of hundreds of thousands of entries draw from it.
    std::uint32_t Bits() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
    }
    /// From 0 up to, but not including, 1.
    float Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }
    /// From `low` up to, but not including, `high`; `low` when there is nothing between them.
    int Range(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
        return static_cast<int>(low + static_cast<std::int64_t>(Bits() * span >> 32));
    }
    float Range(float low, float high) { return low + (high - low) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's random source. What is only for show draws from a source of its own, so that it
/// cannot change how the game goes.
RandomSource& Random();

}  // namespace engine
