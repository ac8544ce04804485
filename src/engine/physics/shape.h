#pragma once

#include <optional>

#include "engine/math/math.h"

namespace engine {

/// A box along the world's axes.
struct AlignedBox {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return (max - min) * 0.5f; }
    /// All that it passes through on its way.
    AlignedBox Swept(Vec3 travel) const { return {glm::min(min, min + travel), glm::max(max, max + travel)}; }
    bool Touches(const AlignedBox& other) const {
        return min.z <= other.max.z && other.min.z <= max.z && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
};

/// A convex solid in world space: all that lies within `radius` of a box. That covers a box (no
/// radius), a sphere (no box), a capsule (a box with only a height) and the point of a ray.
struct Shape {
    Vec3 center{0};
    Quat rotation = NoRotation;
    Vec3 halfExtents{0};
    float radius = 0;

    static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation = NoRotation);
    static Shape Sphere(Vec3 center, float radius);
    /// `height` is from tip to tip along the rotated y axis.
    static Shape Capsule(Vec3 center, float radius, float height, Quat rotation = NoRotation);

    AlignedBox Bounds() const;
    bool operator==(const Shape&) const = default;
};

/// How one shape stands to another.
struct Separation {
    float distance = 0;  ///< Negative by the depth of an overlap.
    Vec3 point{0};       ///< On the other shape.
    Vec3 normal{0};      ///< Out of the other shape: the way that parts the two fastest.
};

Separation Separate(const Shape& shape, const Shape& other);

/// Where `shape` first touches `other` as it travels along the unit vector `direction`; the result's
/// distance is how far it got. Shapes that overlap at the start meet at a negative distance.
std::optional<Separation> Sweep(Shape shape, Vec3 direction, float maxDistance, const Shape& other);

}  // namespace engine
