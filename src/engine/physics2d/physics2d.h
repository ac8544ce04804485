// Bodies that move by forces in the x-y plane, and what they tell of their meetings.
//
// A `Rigidbody2D` is simulated from its creation until its destruction, while its object is active.
// Colliders on and below its object are its shape; a collider with no body above it stands still
// where its object is. Physics steps of 0.02 s move the bodies, after the components' own physics
// steps, and write their place back to their transforms; a transform moved by code takes its body along
// at the next step. Time scale 0 stops them.
//
// Two colliders meet when at least one of them has a dynamic body. A trigger only tells of it; two
// solids push each other apart and tell of the first touch. The news is told after the step in which it
// happened, in the order in which it happened; a contact that ends because a collider or a body is
// disabled or destroyed is told at once, while both are still whole. It goes to the components of the
// collider's object and of its body's object, also the disabled ones, as long as the object is active.
// An error in a listener ends only that listener's call.
#pragma once

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/relative_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

/// What a solid collider hears of its first touch with another.
struct Collision2D {
    /// The other one and its body, which is empty for a collider that stands still.
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    /// The one that hears of it.
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> otherRigidbody;
    /// The other's velocity less this one's, just before they met.
    Vec2 relativeVelocity{0};
    /// Where they touch, and the way from this one towards the other.
    Vec2 point{0};
    Vec2 normal{0};
};

/// For a component that wants to hear of triggers.
class TriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// After each step in which the two still overlap.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~TriggerListener2D() = default;
};

/// For a component that wants to hear when a solid collider first touches another.
class CollisionListener2D {
public:
    virtual void OnCollisionEnter2D(const Collision2D& collision) = 0;

protected:
    ~CollisionListener2D() = default;
};

class Physics2D {
public:
    /// In units to the second squared; (0, -9.81) at the start of each run.
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
};

}  // namespace engine
