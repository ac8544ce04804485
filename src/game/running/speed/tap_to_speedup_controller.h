#pragma once

#include "game/ui/tapping/game_speed_base.h"

namespace game {

/// The run's tap speed-up. It only announces its factor, and leaves the time scale to the scene.
class TapToSpeedupController final : public GameSpeedBase {
public:
    void ApproximateDown() override;
    void ModifySpeed() override;
    void ResetSpeed() override { Announce(1); }

private:
    void Announce(float factor);

    float _currentSpeed = 1;
};

/// Turns the announced factor into the time scale and moves the needle. When anyone else sets the time
/// scale, such as a window, a load or an ad, it stands back until they have put it back.
class TapTimeScale final : public Component {
public:
    static void Describe(Type<TapTimeScale>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Apply(float factor);
    bool IsHeldElsewhere() const { return Time::Scale() != _applied && Time::Scale() != 1; }

    Ref<GameSpeedBase> tapper;

    float _applied = 1;
};

}  // namespace game
