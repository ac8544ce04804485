/*
 * Turns taps into a higher time scale and lets it sink back to 1. A running frame goes one of two
 * ways: a fresh tap passes through CountTap to ModifySpeed, and any other frame goes to
 * ApproximateDown. Either way the new speed is then sent out as a share of the range. The time
 * scale itself is the state, so a change made to it elsewhere is carried on from in the next
 * frame.
 */
#include "game/ui/tapping/game_speed_base.h"

#include "engine/audio/haptics.h"
#include "engine/canvas/canvas_system.h"
#include "engine/graphics/particles/particle_system.h"
#include "engine/input/input.h"
#include "engine/script/script_pool.h"
#include "game/core/events/event_manager.h"

namespace game {

namespace {

constexpr float AboutNormalSpeed = 1.05f;

}  // namespace

void GameSpeedBase::Describe(Type<GameSpeedBase>& type) {
    type.Field("normalizationRate", &GameSpeedBase::normalizationRate);
    type.Field("maxTimeScale", &GameSpeedBase::maxTimeScale);
    type.Field("tapTimeScaleIncrement", &GameSpeedBase::tapTimeScaleIncrement);
    type.Field("onTapStarted", &GameSpeedBase::onTapStarted);
    type.Field("onTapFinished", &GameSpeedBase::onTapFinished);
    type.Field("haptic", &GameSpeedBase::haptic);
    type.Field("lowEnoughToleranceThreshold", &GameSpeedBase::lowEnoughToleranceThreshold);
    type.Field("targetCamera", &GameSpeedBase::targetCamera);
    type.Field("tapParticleObject", &GameSpeedBase::tapParticleObject);
    type.Field("tryUpdateMainCamera", &GameSpeedBase::tryUpdateMainCamera);
    type.Method("MarkVirtualButtonDown", &GameSpeedBase::MarkVirtualButtonDown);
    type.Method("ResetSpeed", &GameSpeedBase::ResetSpeed);
}

void GameSpeedBase::OnCreate() {
    _mainCameraCache = targetCamera ? targetCamera : Camera::Main();
}

void GameSpeedBase::OnUpdate() {
    if (Time::Scale() == 0) return;
    // The flag is cleared as it is read, so one request gives one tap. A request made while the
    // scale is 0 waits, because the return above comes first.
    const bool tapped = std::exchange(_virtualButtonDown, false) ||
                        (Input::PointerWentDown() && !CanvasSystem::Current().SelectedObject());
    // Only the first of several tapped frames in a row counts; the next ones ease the speed down
    // like frames without a tap.
    const bool wasPressed = std::exchange(_alreadyPressed, tapped);
    if (tapped && !wasPressed) {
        CountTap();
    } else {
        ApproximateDown();
    }
}

void GameSpeedBase::CountTap() {
    // Looks at the scale before this tap is added. With a maximum of 3 and a threshold of 0.1, a
    // tap at 2.95 raises the event and one at 2.85 does not.
    if (std::abs(maxTimeScale - Time::Scale()) < lowEnoughToleranceThreshold) onTapStarted.Invoke();
    ModifySpeed();
    if (haptic) Haptics::Play(HapticPattern::Selection);
    if (tapParticleObject) ShowParticlesOnTouches();
}

void GameSpeedBase::ModifySpeed() {
    // The step is cut off at the maximum: with the default values, 2.98 becomes 3 and not 3.03.
    Time::SetScale(Clamp(Time::Scale() + tapTimeScaleIncrement, 0.0f, maxTimeScale));
    DispatchSpeedChangeEvent();
}

void GameSpeedBase::ApproximateDown() {
    // Takes away a share of what is left above 1, so the fall slows as it nears 1. At a rate of 4
    // and a delta of 0.02 the share is 0.08, and a scale of 2 becomes 1.92.
    Time::SetScale(Lerp(Time::Scale(), 1.0f, normalizationRate * Time::Delta()));
    DispatchSpeedChangeEvent();
    if (Time::Scale() <= AboutNormalSpeed) onTapFinished.Invoke();
}

void GameSpeedBase::DispatchSpeedChangeEvent() const {
    // At a scale of 2 and a maximum of 3 the share is 1 / 2 = 0.5. A maximum of 1 leaves no range
    // to divide by and gives 0.
    const float share = maxTimeScale == 1 ? 0 : (Time::Scale() - 1) / (maxTimeScale - 1);
    EventManager::Instance()->RaiseEvent<float>(events::OnGameTapSpeedPercentChanged, share);
}

void GameSpeedBase::ShowParticlesOnTouches() {
    // A mouse click or a virtual tap may come without touches; the effect then plays at the
    // pointer.
    if (Input::Touches().empty()) PlayParticleSystem(Input::PointerPosition());
    for (const Touch& touch : Input::Touches()) PlayParticleSystem(touch.position);
}

void GameSpeedBase::PlayParticleSystem(Vec2 screenPoint) {
    // Follows a change of main camera. While this is set, the main camera takes the place of
    // targetCamera from the first effect on.
    if (tryUpdateMainCamera) _mainCameraCache = Camera::Main();
    const Camera& camera = *_mainCameraCache;
    // One unit beyond the near plane, so that the effect's origin is not clipped.
    const Vec3 position = camera.ScreenToWorldPoint({screenPoint, camera.NearClip() + 1});
    const Ref<SceneObject> effect =
        TakeFromScriptPool(tapParticleObject, position, camera.GetTransform().Rotation());
    // As a child of the camera the effect keeps its place on the screen while the camera moves.
    effect->GetTransform().SetParent(camera.GetTransform());
    effect->GetComponentInChildren<ParticleSystem>()->Play();
}

}  // namespace game
