#pragma once

#include "engine/physics2d/physics2d.h"
#include "game/game.h"

namespace game {

/// Hears of the 2D collisions of the parts of a figure, with the part that was hit.
class ICollision2DEventReceiver {
public:
    virtual void CollisionEnter2D(const Collision2D& collision, Transform& bone) = 0;

protected:
    ~ICollision2DEventReceiver() = default;
};

/// Sits on one part of a figure and tells the figure's receiver what the part collides with, leaving
/// out the part's siblings. The receiver is the topmost one above it, or the one registered.
class Collision2DEventSender final : public Component, public CollisionListener2D {
public:
    /// Takes the place of the one found, unless it is empty.
    void Register(Ref<ICollision2DEventReceiver> receiver);

    /// Throws when there is no receiver.
    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void OnCreate() override;

    Ref<ICollision2DEventReceiver> _receiver;
};

}  // namespace game
