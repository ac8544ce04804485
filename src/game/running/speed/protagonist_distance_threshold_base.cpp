/*
 * Adds up the distance the main runner covers and, once it reaches the threshold, signals this on
 * the event bus and to the designer's listeners and starts again from 0. The runner is taken at
 * the start and replaced whenever the player's object changes. Progress goes out in every update
 * that has a runner.
 */
#include "game/running/speed/protagonist_distance_threshold_base.h"

#include "game/core/events/event_manager.h"
#include "game/running/runner/character.h"

namespace game {

void ProtagonistDistanceThresholdBase::Describe(Type<ProtagonistDistanceThresholdBase>& type) {
    using Self = ProtagonistDistanceThresholdBase;
    type.Field("distanceThreshold", &Self::distanceThreshold);
    type.Field("onDistanceSurpassedEventId", &Self::onDistanceSurpassedEventId);
    type.Field("onDistancePercentUpdatesEventId", &Self::onDistancePercentUpdatesEventId);
    type.Field("onDistanceMet", &Self::onDistanceMet);
    type.Field("onDistanceProgress", &Self::onDistanceProgress);
}

void ProtagonistDistanceThresholdBase::OnCreate() {
    EventManager::Instance()->RegisterForEvent<Ref<SceneObject>>(
        events::PlayerObjectChanged, {this, &ProtagonistDistanceThresholdBase::OnPlayerChanged});
}

void ProtagonistDistanceThresholdBase::OnStart() {
    _protagonist = Character::Instance();
}

void ProtagonistDistanceThresholdBase::OnUpdate() {
    if (!_protagonist) return;
    // The distance comes from speed and time, not from positions. At 6 m/s and 0.02 s a frame adds
    // 0.12 m, so the default 10 m are reached in the 84th frame, at 10.08.
    DistanceDelta += GetProtagonistSpeedMagnitude() * Time::Delta();
    // Checked once an update, so a long frame gives one signal even if it covers several
    // stretches. The progress sent after a signal is 0, not 1. The threshold must be above 0,
    // since `Percentage` divides by it.
    if (DistanceDelta >= DistanceThreshold()) OnDistancePassed();
    onDistanceProgress.Invoke(Percentage());
    EventManager::Instance()->RaiseEvent<float>(onDistancePercentUpdatesEventId, Percentage());
}

void ProtagonistDistanceThresholdBase::OnDestroy() {
    EventManager::UnRegisterForEvent<Ref<SceneObject>>(
        events::PlayerObjectChanged, {this, &ProtagonistDistanceThresholdBase::OnPlayerChanged});
}

float ProtagonistDistanceThresholdBase::GetProtagonistSpeedMagnitude() {
    return _protagonist->Speed();
}

void ProtagonistDistanceThresholdBase::OnDistancePassed() {
    // Sent before the reset, so listeners still find the full distance in `DistanceDelta`.
    SendDistanceSurpassed();
    DistanceDelta = 0;
}

void ProtagonistDistanceThresholdBase::SendDistanceSurpassed() {
    EventManager::Instance()->RaiseEvent(onDistanceSurpassedEventId);
    onDistanceMet.Invoke(DistanceThreshold());
}

void ProtagonistDistanceThresholdBase::OnPlayerChanged(Ref<SceneObject> player) {
    // The distance covered so far is kept and goes on with the new runner.
    _protagonist = player->GetComponent<Character>();
}

}  // namespace game
