#pragma once

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

/// A shape of the 2D physics while it is enabled: see physics2d.h. Its size and its place on its body
/// are taken from its transform, scale included, when it is enabled; a collider that has no body
/// follows its transform at every step.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);

    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    /// The body that it is part of; empty while it is not simulated, or stands still on its own.
    Ref<Rigidbody2D> AttachedRigidbody() const;

    /// Its outline in its object's space, before the offset and the scale.
    struct Outline {
        bool round = false;
        Vec2 halfSize{0};
        float radius = 0;
    };

protected:
    virtual Outline GetOutline() const = 0;

    template <class T>
    void Reshape(T& field, T value) {
        field = value;
        if (_fixture) {
            Detach();
            Attach();
        }
    }

private:
    friend class Physics2DWorld;
    friend class Rigidbody2D;

    void OnEnable() final;
    void OnDisable() final;

    void Attach();
    void Detach();
    void Follow();

    Vec2 offset{0};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;

    b2Fixture* _fixture = nullptr;
    b2Body* _ownBody = nullptr;  ///< For a collider that has no body of its own.
    std::uint32_t _version = 0;  ///< Of its transform, where `_ownBody` was last put.
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    Outline GetOutline() const override { return {.halfSize = size * 0.5f}; }

    Vec2 size{1};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Type<CircleCollider2D>& type);

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    Outline GetOutline() const override { return {.round = true, .radius = radius}; }

    float radius = 0.5f;
};

}  // namespace engine
