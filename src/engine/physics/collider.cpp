/*
 * Keeps a collider's world shape in step with its transform, and its entry in the physics world in
 * step with being enabled. Shapes are made on demand: `GetShape` rebuilds through the subclass's
 * `MakeShape` when the transform's version differs from the one it last used.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::center);
    type.Field("isTrigger", &Collider::isTrigger);
    type.Field("touches", &Collider::touches);
}

const Shape& Collider::GetShape() const {
    const Transform& transform = GetTransform();
    // The stored version is empty at first and after `Resize`. An empty optional equals no number,
    // so both cases rebuild.
    if (_shapeVersion != transform.Version()) {
        _shapeVersion = transform.Version();
        _shape = MakeShape(transform.TransformPoint(center), transform.Rotation(), transform.WorldScale());
        _bounds = _shape.Bounds();
    }
    return _shape;
}

const AlignedBox& Collider::Bounds() const {
    // Called for its side effect, which renews `_bounds`.
    GetShape();
    return _bounds;
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::OnDestroy() {
    PhysicsWorld::Current().EndContactsOf(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::size);
}

Shape BoxCollider::MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
    // Half the size goes in: a size of 2 at scale 3 gives 3.
    return Shape::Box(worldCenter, size * scale * 0.5f, rotation);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::MakeShape(Vec3 worldCenter, Quat, Vec3 scale) const {
    // A sphere stays round, so the largest scale counts: a radius of 0.5 at (1, 2, 1) becomes 1.
    return Shape::Sphere(worldCenter, radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const {
    return Shape::Capsule(worldCenter, radius * std::max(scale.x, scale.z), height * scale.y, rotation);
}

}  // namespace engine
