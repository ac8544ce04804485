#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// Hands the pointer's presses and releases to the `PressListener`s of colliders.
class ColliderPresses {
public:
    /// What a press at that screen point would reach if no canvas took it. Each camera whose viewport
    /// holds the point is asked, the topmost first, for the nearest collider that it sees and that listens.
    static Ref<Collider> ColliderAt(Vec2 screenPoint);

    /// Once a frame, after the canvas has had its turn.
    void Update();

private:
    Ref<Collider> _pressed;
    int _finger = 0;
};

}  // namespace engine
