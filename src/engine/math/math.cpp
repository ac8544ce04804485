/*
 * Holds the conversions to integers, the stepping and wrapping of values, and the rotations. The
 * integer conversions from floating point all end in `ToInt`, which keeps the cast within range,
 * and the rotations lean on `Normalized` to turn a vector without direction into zero instead of
 * NaN.
 */
#include "engine/math/math.h"

#include <limits>

namespace engine {
namespace {

constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();

}  // namespace

int ToInt(double value) {
    // NaN fails both comparisons in `Clamp` and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    return static_cast<int>(Clamp<double>(value, Lowest, Highest));
}

int RoundToInt(double value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return ToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

int Saturate(std::int64_t value) {
    return static_cast<int>(Clamp<std::int64_t>(value, Lowest, Highest));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Crossed ends work: from 10 to 0, the value 3 lies at 0.7.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    if (distance <= maxStep || distance == 0) return target;
    return current + (target - current) * (maxStep / distance);
}

float Repeat(float value, float length) {
    // Flooring wraps negative values upwards: -30 in 360 gives -30 + 360 = 330. The clamp catches
    // what rounding pushes past the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the turn is 20, and from 10 to 350 it is 340 - 360 = -20. A half turn stays
    // 180.
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * DegreesToRadians, Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegreesToRadians;
    // The rightmost factor acts first, hence z, then x, then y. `ToEuler` takes the matrix apart
    // by this same order.
    return glm::angleAxis(radians.y, axis::Up) * glm::angleAxis(radians.x, axis::Right) *
           glm::angleAxis(radians.z, axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where forward ends up; its length over the ground is the cosine of the x
    // angle.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {  // Straight up or down, the turns about y and z are one.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    const auto wrap = [](float radians) {
        const float degrees = radians * RadiansToDegrees;
        // A hair below zero is taken as 0, so that rounding does not show as almost 360.
        return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0)) {
        // `up` runs along `forward`, so any sideways direction will do. The axis chosen is well
        // away from `forward`, and the part along it is taken out.
        const Vec3 across = std::abs(forward.x) < 0.9f ? axis::Right : axis::Forward;
        right = Normalized(across - forward * glm::dot(across, forward));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace engine
