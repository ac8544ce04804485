// Ways of scattering things that are only for show.
#pragma once

#include "engine/runtime/random.h"

namespace engine {

class Loader;
struct Node;

/// A designer's value that is drawn anew each time: one number, or `[low, high]`.
struct Spread {
    constexpr Spread(float value = 0) : low(value), high(value) {}
    constexpr Spread(float from, float to) : low(from), high(to) {}

    void ReadContent(const Node& node, Loader& loader);

    float Draw(RandomSource& random) const { return Lerp(low, high, random.Value()); }
    Spread operator*(float factor) const { return {low * factor, high * factor}; }
    bool operator==(const Spread&) const = default;

    float low;
    float high;
};

/// A point in a box of `size` around the origin.
Vec3 PointInBox(RandomSource& random, Vec3 size);
/// A unit vector at most `degrees` away from straight up.
Vec3 DirectionAroundUp(RandomSource& random, float degrees);

}  // namespace engine
