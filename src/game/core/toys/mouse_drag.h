#pragma once

#include "engine/physics2d/physics2d.h"
#include "game/game.h"

namespace game {

/// Drags a 2D body by the pointer while a key or the pointer is held, frozen against the simulation
/// and turned so that its top faces away from the origin; let go, the body is free again and its
/// relative joint swings it.
class MouseDrag final : public Component {
public:
    static void Describe(Type<MouseDrag>& type);

    /// Ends the drag at once.
    void OnMouseUp();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    /// Added to the pointer's place in x and y.
    Vec3 offset{0, 3, 0};

    Ref<Rigidbody2D> _body2D;
    Ref<RelativeJoint2D> _relativeJoint2D;
    bool _onMouseDrag = false;
    Vec3 objPosition{0};
};

}  // namespace game
