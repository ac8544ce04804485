/*
 * Keeps a placement relative to the parent and derives the world placement from it on demand.
 * Setters store local values and mark the cached matrix stale down the tree; readers call Refresh,
 * which rebuilds stale ancestors first. World-space setters convert into the parent's space and
 * then go through the local ones. SetParent works through World::Move, because a new parent can
 * also change what is active.
 */
#include "engine/scene/transform.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Works per axis: (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] == 0 ? 0 : value[i] / by[i];
    return value;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Property("position", &Transform::Position, &Transform::SetPosition);
    type.Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
}

std::string Transform::Path() const {
    return _object.Path();
}

Quat Transform::Rotation() const {
    Quat rotation = _rotation;
    // Multiplied up the chain rather than read from the matrix, whose columns also carry the
    // scales.
    for (const SceneObject* above = _object._parent; above; above = above->_parent) {
        rotation = above->_transform->_rotation * rotation;
    }
    return rotation;
}

Vec3 Transform::WorldScale() const {
    if (_stale) Refresh();
    const glm::mat4x3& matrix = _localToWorld;
    // The columns are the local axes after scaling. A length has no sign, so a scale of -2 reads
    // as 2.
    return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

void Transform::SetPosition(Vec3 position) {
    const Ref<Transform> parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const Ref<Transform> parent = Parent();
    // The conjugate undoes a unit rotation, and normalizing keeps rounding errors from building
    // up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Ref<Transform> parent = Parent();
    // Undoes the outermost parent first, then its own offset, turn and scale, the reverse of
    // Refresh. With a parent at x = 10 scaled by 2, world x = 14 becomes 4 and then 2.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_rotation) * (inParent - _position), _scale);
}

Ref<Transform> Transform::Parent() const {
    const Ref<SceneObject> parent = _object.Parent();
    return parent ? parent->_transform.get() : nullptr;
}

void Transform::Warp(Vec3 offset) {
    Translate(offset);
    _object._warped += offset;
}

Vec3 Transform::Warped() const {
    Vec3 sum{0};
    for (const SceneObject* object = &_object; object; object = object->_parent) sum += object->_warped;
    return sum;
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
    const Vec3 warped = Warped();
    // Move runs this callback after its checks but before detaching the object, so Parent() and
    // the world values in it are still the old ones.
    World::Current().Move(_object, parent ? parent->_object : _object.Top(), [&] {
        if (!keepWorldPlacement) return;
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 oldScale = Parent() ? Parent()->WorldScale() : Vec3(1);
        const Vec3 newScale = parent ? parent->WorldScale() : Vec3(1);
        _position = parent ? parent->InverseTransformPoint(position) : position;
        _rotation = parent ? glm::normalize(glm::conjugate(parent->Rotation()) * rotation) : rotation;
        // A parent that is scaled to nothing leaves no scale to keep.
        for (int i = 0; i < 3; ++i) {
            // The world scale stays the same: 3 under a parent scaled by 2 becomes 3 * 2 / 4 = 1.5
            // under one scaled by 4, and both make 6.
            if (oldScale[i] != 0 && newScale[i] != 0) _scale[i] *= oldScale[i] / newScale[i];
        }
    });
    // The warps of the new parents are none of its own.
    _object._warped += warped - Warped();
}

void Transform::InvalidateTree() {
    _stale = true;
    // Invalidate stops at a child that is stale already, since everything below it is stale too.
    for (const auto& child : _object._children) child->_transform->Invalidate();
}

void Transform::Refresh() const {
    const glm::mat3 turn = glm::mat3_cast(_rotation);
    if (const SceneObject* parent = _object._parent) {
        const Transform& parentTransform = *parent->_transform;
        if (parentTransform._stale) parentTransform.Refresh();
        const glm::mat4x3& above = parentTransform._localToWorld;
        // Turns and scales without the offset, which only the position needs and gets separately.
        const auto direction = [&](Vec3 v) { return above[0] * v.x + above[1] * v.y + above[2] * v.z; };
        for (int i = 0; i < 3; ++i) _localToWorld[i] = direction(turn[i] * _scale[i]);
        _localToWorld[3] = direction(_position) + above[3];
    } else {
        for (int i = 0; i < 3; ++i) _localToWorld[i] = turn[i] * _scale[i];
        _localToWorld[3] = _position;
    }
    _stale = false;
    // Counts rebuilds, not sets: three sets between two readings raise it by one.
    ++_version;
}

}  // namespace engine
