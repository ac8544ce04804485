/*
 * Feeds the distance count of its base class with the runner's speed times a multiplier, which
 * taps raise and each update pulls back to rest. The payment follows the earning upgrade, set at
 * creation and again at each new level; without that upgrade, OnStart() sets it to 1.
 */
#include "game/meta/gym/gym_distance_threshold.h"

#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/meta/gym/gym_event_payment.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {

void GymDistanceThreshold::Describe(Type<GymDistanceThreshold>& type) {
    type.Base<ProtagonistDistanceThresholdBase>();
    type.Field("eventPayment", &GymDistanceThreshold::eventPayment).Required();
    type.Field("speedMultiplier", &GymDistanceThreshold::speedMultiplier);
    type.Field("decelerationRate", &GymDistanceThreshold::decelerationRate);
    type.Field("clickRate", &GymDistanceThreshold::clickRate);
    type.Field("maxMultiplier", &GymDistanceThreshold::maxMultiplier);
    type.Method("OnClicked", &GymDistanceThreshold::OnClicked);
}

void GymDistanceThreshold::OnCreate() {
    ProtagonistDistanceThresholdBase::OnCreate();
    _earningUpgradeDataCache = IdleUpgradesData::Instance()->GetUpgrade<GymTimingUpgrade>();
    if (!_earningUpgradeDataCache) return;
    _earningUpgradeDataCache->onLevelIncreased.AddListener({this, &GymDistanceThreshold::UpdatePayment});
    UpdatePayment();
    _multiplier = speedMultiplier;
}

void GymDistanceThreshold::OnStart() {
    ProtagonistDistanceThresholdBase::OnStart();
    if (_earningUpgradeDataCache) return;
    Log::Info("fallBackPayment");
    eventPayment->SetCurrentPayment(1);
}

void GymDistanceThreshold::OnUpdate() {
    ProtagonistDistanceThresholdBase::OnUpdate();
    // Covers a share of the way back to rest. With the defaults, a tap lifts 1 to 5, as 6 is
    // capped; an update of 0.1 seconds then goes half the way, to 3, and the next one to 2. The
    // clamp keeps a very long frame from overshooting.
    _multiplier = Lerp(_multiplier, speedMultiplier, Clamp01(Time::Delta() * decelerationRate));
}

float GymDistanceThreshold::GetProtagonistSpeedMagnitude() {
    return PlayerSpeedController::Speed() * _multiplier;
}

void GymDistanceThreshold::UpdatePayment() {
    eventPayment->SetCurrentPayment(_earningUpgradeDataCache->GetIntervalFloor());
}

}  // namespace game
