#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D {
    Dynamic,    ///< Moved by forces, gravity and what it meets.
    Kinematic,  ///< Moved only by its velocity and by code; pushes dynamic bodies and is not pushed.
    Static,     ///< Moved only by code.
};

enum class ForceMode2D {
    Force,    ///< Spread over the step, in mass times units to the second squared.
    Impulse,  ///< At once, in mass times units to the second.
};

/// The motions that the simulation leaves alone; code can still move what is frozen.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};

/// A body of the 2D physics: see physics2d.h. Its place is its object's x and y and its turn about z;
/// the simulation leaves z and the other turns alone. What is set before the body is first simulated
/// counts from then on.
class Rigidbody2D final : public Component {
public:
    static void Describe(Type<Rigidbody2D>& type);

    /// Early, so that its colliders find it, and so that others see it in its new place.
    static constexpr int ExecutionOrder = -10000;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    /// Whatever the size of its colliders.
    float Mass() const { return mass; }
    void SetMass(float value);
    /// How much of its velocity it loses to the second, as though in air.
    float Drag() const { return drag; }
    void SetDrag(float value);
    /// The share of the gravity that pulls it.
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    RigidbodyConstraints2D Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints2D value);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// The body's place, which its transform takes at once.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Degrees about z, anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees);

    /// At its centre of mass. Nothing happens to a body that is not dynamic.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

private:
    friend class Collider2D;
    friend class Physics2DWorld;
    friend class RelativeJoint2D;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Has the simulation take the transform's place, when code has moved it since the last step.
    void Follow();
    /// Has the transform take the simulation's place.
    void Lead();
    void UpdateMass();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;

    b2Body* _body = nullptr;  ///< From its creation until its destruction.
    Vec2 _velocity{0};        ///< Until then.
    Vec2 _frozenPlace{0};
    std::uint32_t _version = 0;  ///< Of the transform, when the two were last in the same place.
};

}  // namespace engine
