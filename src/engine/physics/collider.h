#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A solid that casts, presses and triggers can find while it is enabled. It follows its transform,
/// scale included, with no delay. Nothing is ever pushed: see physics.h.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// In world space, also while disabled.
    const Shape& GetShape() const;
    const AlignedBox& Bounds() const;

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    /// The layers whose colliders this one makes trigger contacts with.
    LayerMask Touches() const { return touches; }
    void SetTouches(LayerMask layers) { touches = layers; }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

protected:
    virtual Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const = 0;

    template <class T>
    void Resize(T& field, T value) {
        field = value;
        _shapeVersion.reset();
    }

private:
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    Vec3 center{0};
    bool isTrigger = false;
    LayerMask touches = LayerMask::All();

    mutable std::optional<std::uint32_t> _shapeVersion;  ///< Of the transform, when `_shape` was made.
    mutable Shape _shape;
    mutable AlignedBox _bounds;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }

private:
    Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }

private:
    Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

    float radius = 0.5f;
};

/// Upright; its height is from tip to tip.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }

private:
    Shape MakeShape(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
};

}  // namespace engine
