#pragma once

#include "game/game.h"

namespace game {

/// The needle that follows the tap speed-up. It stands still during a boost.
class SpeedArrow final : public Component {
public:
    enum class Type { Rotation, Position };

    static void Describe(engine::Type<SpeedArrow>& description);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetTarget(float share) { _percentTarget = Clamp01(share); }
    void Freeze() { SetEnabled(false); }
    void Release() { SetEnabled(true); }

    Ref<Transform> arrow;
    // Its two ends: angles, or for `Position` places along x.
    float minZAngle = 0;
    float maxZAngle = 0;
    Type type = Type::Position;

    float _percentTarget = 0;
    float _percent = 0;
};

}  // namespace game
