#pragma once

#include "game/core/toys/mouse_drag_with_direction.h"

namespace game {

/// Throws a spawned "Ball" from where a sling let go, along its pull.
class ShootObject final : public Component {
public:
    static void Describe(Type<ShootObject>& type);

    void ThrowObject(PositionDirection positionDirection);

private:
    float velocityMultiplier = 10;
};

}  // namespace game
