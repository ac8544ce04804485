#pragma once

#include "engine/physics2d/physics2d.h"
#include "game/game.h"

namespace game {

/// A 2D body in its trigger is pulled by a share of the gravity and slowed as though in water; one that
/// leaves it gets the full gravity back, and keeps the drag.
class GravityChanger final : public Component, public TriggerListener2D {
public:
    static void Describe(Type<GravityChanger>& type);

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    float gravityScale = 0.05f;
    float drag = 5;
};

/// Pushes each 2D body in its trigger, at every physics step, by a force in proportion to its mass.
class Rigidbody2DPusher final : public Component, public TriggerListener2D {
public:
    static void Describe(Type<Rigidbody2DPusher>& type);

    void OnTriggerStay2D(Collider2D& other) override;

private:
    float forceMagnitude = 50;
    Vec2 forceDirection{0, 1};
};

/// Deactivates the parent of each 2D collider that enters its trigger, which sends a pooled copy home.
class TriggerDisabler final : public Component, public TriggerListener2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override { other.GetObject().Parent()->SetActive(false); }
};

}  // namespace game
