#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/types/describe.h"

namespace engine {

class SceneObject;

/// Where a scene object is, relative to its parent. It lives exactly as long as its object. What is
/// not called local is in world space.
class Transform final : public Object {
public:
    static void Describe(Type<Transform>& type);

    explicit Transform(SceneObject& object) : _object(object) {}

    SceneObject& GetObject() const { return _object; }
    std::string Path() const override;

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position) {
        _position = position;
        Invalidate();
    }
    void SetLocalRotation(Quat rotation) {
        _rotation = rotation;
        Invalidate();
    }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) {
        _scale = scale;
        Invalidate();
    }

    Vec3 Position() const {
        if (_stale) Refresh();
        return _localToWorld[3];
    }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The length of each local axis in the world.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * axis::Right; }
    Vec3 Up() const { return Rotation() * axis::Up; }
    Vec3 Forward() const { return Rotation() * axis::Forward; }

    /// Moves by an offset in world space.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    /// Moves by an offset in world space in one stroke, as a cut rather than a move: whatever follows it
    /// smoothly, such as a camera's shot, jumps with it instead of trailing behind.
    void Warp(Vec3 offset);
    /// The sum of the warps of this transform and of those above it. Only a warp changes it, also when the
    /// object is given another parent, so a follower tells a cut from a move by how much it changed.
    Vec3 Warped() const;
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * FromEuler(degrees))); }
    void LookAt(Vec3 point, Vec3 up = axis::Up) { SetRotation(LookRotation(point - Position(), up)); }

    Mat4 LocalToWorld() const {
        if (_stale) Refresh();
        return Mat4(_localToWorld);
    }
    Vec3 TransformPoint(Vec3 local) const {
        if (_stale) Refresh();
        return _localToWorld * Vec4(local, 1);
    }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Differs from its last reading when this transform or one above it has been set since.
    std::uint32_t Version() const {
        if (_stale) Refresh();
        return _version;
    }

    /// Empty at the top of a scene or a template.
    Ref<Transform> Parent() const;
    /// Moves the object to the end of `parent`'s children, or with none to the top of its scene.
    /// An object that is being destroyed stays where it is.
    void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);

private:
    friend class SceneObject;
    friend class World;

    void Invalidate() {
        if (!_stale) InvalidateTree();
    }
    void InvalidateTree();
    void Refresh() const;

    mutable bool _stale = true;  ///< When set, it is set all the way down.
    Vec3 _position{0};
    Quat _rotation = NoRotation;
    Vec3 _scale{1};
    mutable std::uint32_t _version = 0;
    SceneObject& _object;
    /// The last row of an affine matrix is always the same, so it is not kept.
    mutable glm::mat4x3 _localToWorld;
};

// A step that moves many objects reads one cache line of each transform; transforms are kept
// together and this keeps them from straddling lines.
static_assert(sizeof(Transform) <= 128);

}  // namespace engine
