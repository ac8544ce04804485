#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every build. Draw one number a statement:
/// C++ leaves the order of a call's arguments open.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Bits();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `low` up to, but not including, `high`; `low` when there is nothing between them.
    int Range(int low, int high);
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's random source. What is only for show draws from a source of its own, so that it
/// cannot change how the game goes.
RandomSource& Random();

}  // namespace engine
