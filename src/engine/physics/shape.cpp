// The only file that sees Bullet. It is asked for the closest points of two solids and nothing else, so
// it keeps no state, allocates nothing and has no say in the order of contacts or hits.
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

/// A sweep has arrived once it is this near, in metres.
constexpr float Touching = 0.0001f;
constexpr int MaxSweepSteps = 32;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform Pose(const Shape& shape, Vec3 origin) {
    const Quat& q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center - origin));
}

/// Bullet's margin serves as the radius, so a box keeps its sharp corners.
class RoundedBox final : public btConvexInternalShape {
public:
    explicit RoundedBox(const Shape& shape) : _half(ToBullet(shape.halfExtents)) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = shape.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& way) const override {
        return {std::copysign(_half.x(), way.x()), std::copysign(_half.y(), way.y()),
                std::copysign(_half.z(), way.z())};
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* ways, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(ways[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "RoundedBox"; }

private:
    btVector3 _half;
};

/// How the two boxes stand along whichever face or pair of edges parts them best, radii left out. It is
/// exact for boxes that overlap, where Bullet's own estimate goes astray if they are lined up.
Separation SeparateAlongAxes(const Shape& shape, const Shape& other) {
    const glm::mat3 own = glm::mat3_cast(shape.rotation);
    const glm::mat3 others = glm::mat3_cast(other.rotation);
    const Vec3 offset = shape.center - other.center;
    Separation best{.distance = -std::numeric_limits<float>::infinity()};
    const auto tryAxis = [&](Vec3 way) {
        const float apart = glm::dot(offset, way);
        const float distance = std::abs(apart) - glm::dot(glm::abs(way * own), shape.halfExtents) -
                               glm::dot(glm::abs(way * others), other.halfExtents);
        if (distance > best.distance) best = {.distance = distance, .normal = apart < 0 ? -way : way};
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(others[i]);
        tryAxis(own[i]);
        for (int j = 0; j < 3; ++j) {
            const Vec3 across = glm::cross(others[i], own[j]);
            if (glm::length(across) > 0.01f) tryAxis(glm::normalize(across));
        }
    }
    best.point = other.center + others * glm::clamp(offset * others, -other.halfExtents, other.halfExtents);
    return best;
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 halfExtents, Quat rotation) {
    return {center, rotation, glm::abs(halfExtents), 0};
}

Shape Shape::Sphere(Vec3 center, float radius) {
    return {center, NoRotation, Vec3(0), std::abs(radius)};
}

Shape Shape::Capsule(Vec3 center, float radius, float height, Quat rotation) {
    radius = std::abs(radius);
    return {center, rotation, {0, std::max(std::abs(height) / 2 - radius, 0.0f), 0}, radius};
}

AlignedBox Shape::Bounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                       glm::abs(axes[2]) * halfExtents.z + radius;
    return {center - reach, center + reach};
}

Separation Separate(const Shape& shape, const Shape& other) {
    Separation alongAxes = SeparateAlongAxes(shape, other);
    // Points and parallel lines have too few faces for the axes to tell; Bullet has the last word there.
    const bool boxesOverlap = alongAxes.distance < -Touching;
    alongAxes.distance -= shape.radius + other.radius;
    alongAxes.point += alongAxes.normal * other.radius;
    if (boxesOverlap) return alongAxes;

    const RoundedBox first(shape);
    const RoundedBox second(other);
    btVoronoiSimplexSolver simplex;
    simplex.setEqualVertexThreshold(0);
    btGjkPairDetector detector(&first, &second, &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = Pose(shape, shape.center);
    input.m_transformB = Pose(other, shape.center);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);

    if (!closest.m_hasResult) return alongAxes;  // The boxes all but touch.
    return {static_cast<float>(closest.m_distance), FromBullet(closest.m_pointInWorld) + shape.center,
            FromBullet(closest.m_normalOnBInWorld)};
}

std::optional<Separation> Sweep(Shape shape, Vec3 direction, float maxDistance, const Shape& other) {
    const Vec3 start = shape.center;
    Separation gap = Separate(shape, other);
    if (gap.distance < -Touching) return gap;

    // The plane through the closest point parts the two, so the shape can always travel as far as that.
    float travelled = 0;
    for (int step = 0; step < MaxSweepSteps; ++step) {
        const float approach = -glm::dot(direction, gap.normal);
        if (approach <= Touching) return std::nullopt;
        if (gap.distance <= 2 * Touching) break;
        travelled += (gap.distance - Touching) / approach;
        if (travelled > maxDistance) return std::nullopt;
        shape.center = start + direction * travelled;
        const Separation nearer = Separate(shape, other);
        if (nearer.distance <= 0) {
            // Far from the origin a float cannot stop short; the last plane is the surface.
            gap.point = nearer.point;
            break;
        }
        gap = nearer;
    }
    return Separation{travelled, gap.point, gap.normal};
}

}  // namespace engine
