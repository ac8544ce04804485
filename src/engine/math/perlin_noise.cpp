/*
 * Makes repeatable noise by giving each corner of a unit grid a hashed slope and blending the four
 * around a point. At a whole coordinate the offset from the corner is zero, so its slope adds
 * nothing and the result is 0.5.
 */
#include "engine/math/perlin_noise.h"

#include "engine/math/math.h"

namespace engine {
namespace {

/// The height, at `offset` from a corner of the grid, of the slope that this corner has.
float Slope(std::uint32_t column, std::uint32_t row, Vec2 offset) {
    static constexpr Vec2 Gradients[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1},
                                         {1, 0}, {-1, 0}, {0, 1},  {0, -1}};
    std::uint32_t hash = column * 0x9E3779B1u + row * 0x85EBCA77u;
    // Unsigned arithmetic wraps, so negative cells hash as well.
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    // The top three bits give 0..7, one for each gradient.
    return glm::dot(Gradients[hash >> 29], offset);
}

float Fade(float t) {
    // Flat at 0 and 1, so neighbouring cells join without a crease.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

float PerlinNoise(float x, float y) {
    const std::uint32_t column = FloorToInt(x);
    const std::uint32_t row = FloorToInt(y);
    const Vec2 inside = glm::fract(Vec2(x, y));
    const auto along = [&](std::uint32_t up) {
        return Lerp(Slope(column, row + up, inside - Vec2(0, up)),
                    Slope(column + 1, row + up, inside - Vec2(1, up)), Fade(inside.x));
    };
    return Clamp01(0.5f + 0.5f * Lerp(along(0), along(1), Fade(inside.y)));
}

}  // namespace engine
