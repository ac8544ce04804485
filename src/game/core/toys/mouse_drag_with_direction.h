#pragma once

#include "game/game.h"

namespace game {

/// Where a drag let go, and which way it pulls.
struct PositionDirection {
    static void Describe(Type<PositionDirection>& type);

    Vec3 position{0};
    Vec3 direction{0};
};

using PositionDirectionEvent = DesignerEvent<PositionDirection>;

/// A sling: while a key or the pointer is held, the object follows the pointer; let go, it tells the
/// pull from where it started to where it was let go, and springs back to its start.
class MouseDragWithDirection final : public Component {
public:
    static void Describe(Type<MouseDragWithDirection>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool animateOnRelease = false;  ///< Not read; kept for the scenes that set it.
    float springStiffness = 5;
    float springDamping = 1;
    float springMass = 1;
    /// From the pointer to the object in x and y; z is the object's depth while it is dragged.
    Vec3 offset{0, 3, 0};
    /// The pull so far, from the start to the object.
    DesignerEvent<Vec2> onMouseDrag;
    DesignerEvent<PositionDirection> onMouseRelease;
    DesignerEvent<> onMouseDown;

    bool _initialPositionSet = false;
    Vec3 _objPosition{0};
    Vec3 _initialPosition{0};
    Vec3 _velocity{0};
};

}  // namespace game
