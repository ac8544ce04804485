#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// Random numbers for what is only seen. They stand apart from the runtime's, so that changing an effect
/// or a tree never changes how a run plays out.
class Scatter {
public:
    explicit Scatter(std::uint64_t seed = 0) : _state(seed) {}

    /// 0..1.
    float Fraction() {
        _state += 0x9e3779b97f4a7c15;
        std::uint64_t bits = (_state ^ (_state >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<float>(bits >> 40) / (1 << 24);
    }

    float Between(float low, float high) { return low + (high - low) * Fraction(); }
    /// In a box of `size` around the origin.
    Vec3 InBox(Vec3 size) { return Vec3{Between(-1, 1), Between(-1, 1), Between(-1, 1)} * size * 0.5f; }

    /// A unit vector at most `degrees` away from straight up.
    Vec3 AroundUp(float degrees) {
        const float y = Between(std::cos(degrees * DegreesToRadians), 1);
        const float turn = Between(0, 2 * Pi);
        const float reach = std::sqrt(std::max(0.0f, 1 - y * y));
        return {reach * std::cos(turn), y, reach * std::sin(turn)};
    }

private:
    std::uint64_t _state;
};

/// A designer's value that is drawn anew each time: one number, or `[low, high]`.
struct Spread {
    constexpr Spread(float value = 0) : low(value), high(value) {}
    constexpr Spread(float from, float to) : low(from), high(to) {}

    float Draw(Scatter& scatter) const { return scatter.Between(low, high); }
    Spread operator*(float factor) const { return {low * factor, high * factor}; }
    bool operator==(const Spread&) const = default;

    float low;
    float high;
};

}  // namespace engine
