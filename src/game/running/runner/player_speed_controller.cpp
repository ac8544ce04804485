/*
 * Adds the upgrade's speed to the leg's stored speed, multiplies the sum by the boost, and passes
 * the result to the `Character` beside it and to the event bus. Every change of speed or boost
 * ends in `UpdateCharacterSpeed`, while the unboosted speed is announced by an event of its own.
 * The upgrade is read on creation, and the stored speed is taken up a frame after the start.
 */
#include "game/running/runner/player_speed_controller.h"

#include "game/core/events/event_manager.h"
#include "game/economy/legs/legs_so.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/runner/character.h"

namespace game {

namespace {

RunLocal<Ref<PlayerSpeedController>> instance;

}  // namespace

void PlayerSpeedController::Describe(Type<PlayerSpeedController>& type) {
    using Self = PlayerSpeedController;
    type.Field("initialSpeed", &Self::initialSpeed);
    type.Field("shouldChangeCharacterSpeed", &Self::shouldChangeCharacterSpeed);
    type.Field("onSetSpeedChangeDetectedEventID", &Self::onSetSpeedChangeDetectedEventID);
    type.Field("onCharacterSpeedUpdated", &Self::onCharacterSpeedUpdated);
    type.Field("testSpeed", &Self::testSpeed);
    type.Field("onInitialized", &Self::onInitialized);
    type.Field("Disabled", &Self::Disabled);
    type.Method("SetSpeed", &Self::SetSpeed);
    type.Method("SetSpeedWithoutUpgrades", &Self::SetSpeedWithoutUpgrades);
    type.Method("SetBoostMultiplier", &Self::SetBoostMultiplier);
    type.Method("UpdateCharacterSpeed", &Self::UpdateCharacterSpeed);
    type.Method("TestSpeedButton", &Self::TestSpeedButton);
}

Ref<PlayerSpeedController> PlayerSpeedController::Instance() {
    // The main runner is asked only when no controller is held. Without either the result is null,
    // so `Speed()` must wait until one exists.
    if (!*instance && Character::Instance()) *instance = Character::Get<PlayerSpeedController>();
    return *instance;
}

const std::string& PlayerSpeedController::Key() {
    // Built at first use from the sport that is current then, and kept for the controller's life.
    // A location ID of "abc" gives "Speedabc".
    if (_key.empty()) _key = "Speed" + CurrentSport().RaceLocations->ID();
    return _key;
}

void PlayerSpeedController::OnCreate() {
    _speedUpgrade = IdleUpgradesData::Instance()->GetUpgrade<PlayerSpeedUpgrade>();
    // Without the upgrade the base speed stays 0, and the leg's speed counts alone.
    if (_speedUpgrade) {
        _speedUpgrade->onLevelIncreased.AddListener({this, &PlayerSpeedController::OnSpeedUpgraded});
        _baseSpeed = _speedUpgrade->GetInterval();
    }
    *instance = this;
}

void PlayerSpeedController::OnStart() {
    // This is what `Speed()` gives until a speed is set, which for a disabled controller is left
    // to others.
    if (const Ref<Character> runner = Character::Instance()) _speed = runner->Speed();
    if (!Disabled) SetUp().Start();
}

void PlayerSpeedController::OnDestroy() {
    if (_speedUpgrade)
        _speedUpgrade->onLevelIncreased.RemoveListener({this, &PlayerSpeedController::OnSpeedUpgraded});
}

Task PlayerSpeedController::SetUp() {
    // By the next frame, everyone who shows the speed or the leg is listening.
    co_await NextFrame();
    // This also writes the speed back, so a missing or implausible stored value is replaced by
    // `initialSpeed`.
    SetSpeed(DataSpeed());
    CurrentSport().LegsData->TriggerLevelChangedStringEvent();
    co_await NextFrame();
    onInitialized.Invoke();
}

float PlayerSpeedController::DataSpeed() {
    // Far beyond this, the road could not be laid as fast as it is run.
    constexpr float Implausible = 500;
    const float speed = Stored().GetFloat(Key(), initialSpeed);
    // With the default `initialSpeed`, a stored 650 gives 5, while 12 is kept. NaN fails the
    // comparison too, and falls back in the same way.
    return std::abs(speed) < Implausible ? speed : initialSpeed;
}

void PlayerSpeedController::SetSpeed(float dataSpeed) {
    SetDataSpeed(dataSpeed);
    SetSpeedWithoutUpgrades(_baseSpeed + dataSpeed);
}

void PlayerSpeedController::SetSpeedWithoutUpgrades(float speed) {
    _speed = speed;
    UpdateCharacterSpeed();
    // Listeners get the speed without the boost, so bands chosen by this event do not change when
    // a boost starts or ends.
    EventManager::Instance()->RaiseEvent<float>(onSetSpeedChangeDetectedEventID, _speed);
}

void PlayerSpeedController::SetBoostMultiplier(float factor) {
    _boostMultiplier = factor;
    UpdateCharacterSpeed();
}

void PlayerSpeedController::UpdateCharacterSpeed() {
    // With an upgrade of 2, a leg of 5 and a boost of 1.5, `_speed` is 7 and this is 10.5.
    // `_speed` itself stays unboosted, so a later multiplier does not pile up on an earlier one.
    const float effective = _speed * _boostMultiplier;
    if (shouldChangeCharacterSpeed) GetComponent<Character>()->SetSpeed(effective);
    EventManager::Instance()->RaiseEvent<float>(onCharacterSpeedUpdated, effective);
}

void PlayerSpeedController::OnSpeedUpgraded() {
    _baseSpeed = _speedUpgrade->GetInterval();
    // Only the upgrade's part is new, and the leg's is read from storage again. A whole speed
    // given to `SetSpeedWithoutUpgrades` before is replaced.
    SetSpeedWithoutUpgrades(_baseSpeed + DataSpeed());
}

}  // namespace game
