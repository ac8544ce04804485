/*
 * Plays the shot of a leg: the throw animation and event start at once, while the leg's flight and
 * the turret's turn run side by side.
 */
#include "game/economy/power_up_views/canon_controller.h"

#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"

namespace game {
namespace {

constexpr float AimSeconds = 0.05f;

}  // namespace

void CanonController::Describe(Type<CanonController>& type) {
    type.Base<TimePowerUpController>();
    type.Field("throwDuration", &CanonController::throwDuration);
    type.Field("canonTurret", &CanonController::canonTurret).Required();
    type.Field("startThrowPosition", &CanonController::startThrowPosition).Required();
    type.Field("throwAnimation", &CanonController::throwAnimation).Required();
    type.Field("onThrow", &CanonController::onThrow);
}

void CanonController::ThrowLeg(Transform& leg, Vec3 position) {
    throwAnimation->Restart();
    onThrow.Invoke();
    tween::Kill(leg, true);
    // The start is set to the muzzle, wherever the leg stood before. `InCubic` starts slowly and
    // lands fast: at half the time the leg has covered 0.5³ = 1/8 of the way.
    tween::Move(leg, position, throwDuration)
        .From(startThrowPosition->Position())
        .SetEase(Ease::InCubic)
        .OnComplete({&leg, [&leg] { tween::PopIn(leg); }});
    tween::LookAt(*canonTurret, position, AimSeconds);
}

}  // namespace game
