/*
 * Answers casts and overlaps by going through every entry of the physics world. `Sees` rules
 * colliders out by layer, trigger, bounding box and ignored object, and only the rest get the
 * exact shape test. Rays are spheres of radius 0 and a single hit is a buffer of one, so all casts
 * end in `CastAll`. Results go into the caller's buffer, and the returned span covers the part
 * that was filled.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

bool Sees(const QueryFilter& filter, const Collider& collider, const AlignedBox& within) {
    const SceneObject& object = collider.GetObject();
    return filter.layers.Contains(object.GetLayer()) && (filter.triggers || !collider.IsTrigger()) &&
           collider.Bounds().Touches(within) && !(filter.ignore && object.IsWithin(*filter.ignore));
}

}  // namespace

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance,
                                        const QueryFilter& filter) {
    return Cast(Shape::Sphere(origin, 0), direction, maxDistance, filter);
}

std::optional<CastHit> Physics::Cast(const Shape& shape, Vec3 direction, float maxDistance,
                                     const QueryFilter& filter) {
    CastHit nearest;
    // With room for one, `CastAll` keeps the nearest hit.
    if (CastAll(shape, direction, maxDistance, {&nearest, 1}, filter).empty()) return std::nullopt;
    return nearest;
}

std::span<CastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                       std::span<CastHit> buffer, const QueryFilter& filter) {
    return CastAll(Shape::Sphere(origin, 0), direction, maxDistance, buffer, filter);
}

std::span<CastHit> Physics::CastAll(const Shape& shape, Vec3 direction, float maxDistance,
                                    std::span<CastHit> buffer, const QueryFilter& filter) {
    // This makes distances independent of the length passed in: (0, 0, 2) over 5 reaches 5, not
    // 10.
    direction = Normalized(direction);
    // An endless distance times a zero in the direction would be no number.
    maxDistance = std::min(maxDistance, std::numeric_limits<float>::max());
    const AlignedBox path = shape.Bounds().Swept(direction * maxDistance);

    std::size_t count = 0;
    for (const PhysicsWorld::Entry& entry : PhysicsWorld::Current().Entries()) {
        if (!Sees(filter, *entry.collider, path)) continue;
        const auto met = Sweep(shape, direction, maxDistance, entry.collider->GetShape());
        if (!met || met->distance < 0) continue;

        // The filled part stays sorted by distance, with equal hits in the order they were found.
        // If a buffer of two holds 3 and 7, a hit at 5 takes the second place and 7 drops out; a
        // hit at 9 finds no place and is skipped, as is every hit when the buffer is empty.
        const auto place =
            std::ranges::upper_bound(buffer.first(count), met->distance, {}, &CastHit::distance);
        if (place == buffer.end()) continue;
        // The count grows before the shift, so that the last hit has somewhere to go while there
        // is room.
        count = std::min(count + 1, buffer.size());
        std::shift_right(place, buffer.first(count).end(), 1);
        *place = {entry.collider, met->point, met->normal, met->distance};
    }
    return buffer.first(count);
}

std::span<Ref<Collider>> Physics::Overlap(const Shape& shape, std::span<Ref<Collider>> buffer,
                                          const QueryFilter& filter) {
    const AlignedBox bounds = shape.Bounds();
    std::size_t count = 0;
    for (const PhysicsWorld::Entry& entry : PhysicsWorld::Current().Entries()) {
        // Shapes that just touch count too. Results come in the world's order, so a full buffer
        // holds the first found, not the nearest.
        if (count < buffer.size() && Sees(filter, *entry.collider, bounds) &&
            Separate(shape, entry.collider->GetShape()).distance <= 0) {
            buffer[count++] = entry.collider;
        }
    }
    return buffer.first(count);
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().ForgetTravel();
}

}  // namespace engine
