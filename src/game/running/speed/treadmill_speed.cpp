/*
 * Keeps one belt speed for the whole run, which the bands set and each treadmill reads to scroll
 * its texture. Entering a band changes the speed at once, whereas `Stop` lets it run down through
 * a tween.
 */
#include "game/running/speed/treadmill_speed.h"

#include "engine/graphics/surfaces/material.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

constexpr float StopSeconds = 1;

struct Belt {
    float speed = 0;
    Tween runDown;
};

RunLocal<Belt> belt;

}  // namespace

void ThresholdState::Describe(Type<ThresholdState>& type) {
    type.Base<ThresholdStateBase>();
    type.Field("treadmillSpeed", &ThresholdState::treadmillSpeed);
}

float ThresholdState::Speed() {
    return belt->speed;
}

void ThresholdState::ResetSpeed() {
    // A run-down still under way would go on writing to the speed after the reset.
    belt->runDown.Kill();
    belt->speed = 0;
}

void ThresholdState::Stop() {
    // Ended first, so that two tweens do not write to the same speed. The new one begins at
    // whatever speed is left.
    belt->runDown.Kill();
    belt->runDown = tween::Field(tween::RuntimeOwner(), belt->speed, 0, StopSeconds);
}

void ThresholdState::EnterState(SceneObject&) const {
    belt->speed = treadmillSpeed;
}

void TreadmillSpeed::Describe(Type<TreadmillSpeed>& type) {
    type.Base<SpeedChangeStatesBase>();
    type.Field("meshRenderer", &TreadmillSpeed::meshRenderer).Required();
    type.Field("materialIndex", &TreadmillSpeed::materialIndex);
    type.Field("offsetDirection", &TreadmillSpeed::offsetDirection);
    type.Method("Stop", &TreadmillSpeed::Stop);
}

void TreadmillSpeed::OnCreate() {
    // Done before the base listens, so that it cannot wipe out a band entered by an event.
    ThresholdState::ResetSpeed();
    SpeedChangeStatesBase::OnCreate();
    if (materialIndex != 0) throw std::out_of_range("the belt has no material at that index");
}

void TreadmillSpeed::OnUpdate() {
    // From 0.99, a belt speed of 2 along a direction of 1 leads in 0.02 s to 1.03, which is
    // wrapped to 0.03. A negative direction works too, as -0.04 becomes 0.96.
    Material& material = meshRenderer->OwnMaterial();
    // Wrapped, so that the belt is as smooth after an hour as in its first second.
    material.SetTextureOffset(
        glm::fract(material.TextureOffset() + offsetDirection * Time::Delta() * ThresholdState::Speed()));
}

}  // namespace game
