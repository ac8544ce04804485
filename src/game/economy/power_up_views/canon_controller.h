#pragma once

#include "game/economy/power_up_views/time_power_up_controller.h"

namespace engine {
class TweenAnimation;
}

namespace game {

/// The canon that shoots legs onto the board.
class CanonController final : public TimePowerUpController {
public:
    static void Describe(Type<CanonController>& type);

    /// The leg flies from the muzzle to `position`, and pops there.
    void ThrowLeg(Transform& leg, Vec3 position);

    DesignerEvent<> onThrow;

private:
    float throwDuration = 0.2f;
    Ref<Transform> canonTurret;
    Ref<Transform> startThrowPosition;
    Ref<TweenAnimation> throwAnimation;
};

}  // namespace game
