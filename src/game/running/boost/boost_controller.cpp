/*
 * Drives the boost as a small state machine over one timer, _elapsedTime, which measures the
 * filling and then the running down. Both ActivateBoost and the boost button only raise
 * BoostActivated; the handler registered here changes the state and the speed. The bar is told its
 * level by event in each frame of either state, and in None nothing moves until that event comes.
 */
#include "game/running/boost/boost_controller.h"

#include "game/core/events/event_manager.h"
#include "game/economy/board/board_events.h"
#include "game/economy/upgrades/idle_upgrades_data.h"
#include "game/running/runner/character.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {

namespace {

/// One key for all sports.
constexpr std::string_view MultiplierKey = "BoostMultiplier";

}  // namespace

void BoostController::Describe(Type<BoostController>& type) {
    type.Field("boostTime", &BoostController::boostTime);
    type.Field("boostFillUpTime", &BoostController::boostFillUpTime);
    type.Field("fillAutomatically", &BoostController::fillAutomatically);
    type.Field("inputActions", &BoostController::inputActions);
    type.Field("incrementPerTap", &BoostController::incrementPerTap);
    type.Field("onFillGotoState", &BoostController::onFillGotoState);
    type.Field("_boostMultiplier", &BoostController::_boostMultiplier);
    type.Method("ActivateBoost", &BoostController::ActivateBoost);
}

void BoostController::ActivateBoost() {
    EventManager::Instance()->RaiseEvent(events::BoostActivated);
}

void BoostController::OnCreate() {
    _boostDurationUpgrade = IdleUpgradesData::Instance()->GetUpgrade<BoostDurationUpgrade>();
    EventManager::Instance()->RegisterForEvent(events::BoostActivated,
                                               {this, &BoostController::OnBoostActivated});
    EventManager::Instance()->RegisterForEvent<float>(events::SetBoostMultiplier,
                                                      {this, &BoostController::OnBoostMultiplierSet});
}

void BoostController::OnStart() {
    // Shows an empty bar before the first update.
    EventManager::Instance()->RaiseEvent<float>(events::OnUpdateBoostBar, 0);
    constexpr float ImplausibleMultiplier = 50;
    const float stored = Stored().GetFloat(MultiplierKey, _boostMultiplier);
    // Zero, negative values and anything from 50 up are ignored, and the value from content stays.
    // A stored 2.5 is taken.
    if (stored > 0 && stored < ImplausibleMultiplier) _boostMultiplier = stored;
}

void BoostController::OnUpdate() {
    // A tap during a boost, or on a full bar, still counts: in the first frame of filling after it.
    if (inputActions.Started()) _buttonDown = true;
    if (_state == State::FillingUp) {
        FillUp();
    } else if (_state == State::Boosting) {
        RunDown();
    }
}

void BoostController::OnDestroy() {
    EventManager::UnRegisterForEvent(events::BoostActivated, {this, &BoostController::OnBoostActivated});
    EventManager::UnRegisterForEvent<float>(events::SetBoostMultiplier,
                                            {this, &BoostController::OnBoostMultiplierSet});
}

void BoostController::FillUp() {
    const float fill = _elapsedTime / boostFillUpTime;
    EventManager::Instance()->RaiseEvent<float>(events::OnUpdateBoostBar, fill);
    if (fill >= 1 && onFillGotoState != State::FillingUp) {
        _elapsedTime = 0;
        // Set before ActivateBoost, whose event moves the state on to Boosting; set afterwards, it
        // would cancel the boost just begun.
        _state = State::None;
        if (onFillGotoState == State::Boosting) ActivateBoost();
    }
    if (fillAutomatically) {
        _elapsedTime += Time::Delta();
    } else if (std::exchange(_buttonDown, false)) {
        // At 60 frames a second, a tap worth 30 adds half a second of filling, so a bar of 10
        // seconds needs about 20 taps. Clearing the flag as it is read keeps one tap from counting
        // in the next frame too.
        _elapsedTime += Time::Delta() * incrementPerTap.Value();
    }
}

void BoostController::RunDown() {
    // The upgrade adds seconds to the base time: 5 plus an interval of 2 gives 7, and after 3.5 of
    // them the bar stands at 0.5.
    const float duration = boostTime + (_boostDurationUpgrade ? _boostDurationUpgrade->GetInterval() : 0);
    const float left = 1 - _elapsedTime / duration;
    EventManager::Instance()->RaiseEvent<float>(events::OnUpdateBoostBar, left);
    if (left <= 0) {
        // Speed and state are back to normal before BoostDeactivated is raised, so its listeners
        // see the boost as over.
        Character::Get<PlayerSpeedController>()->SetBoostMultiplier(1);
        _elapsedTime = 0;
        _state = State::FillingUp;
        EventManager::Instance()->RaiseEvent(events::BoostDeactivated);
    }
    _elapsedTime += Time::Delta();
}

void BoostController::OnBoostActivated() {
    _state = State::Boosting;
    Character::Get<PlayerSpeedController>()->SetBoostMultiplier(_boostMultiplier);
}

void BoostController::OnBoostMultiplierSet(float factor) {
    // The player's speed is not touched here; OnBoostActivated reads this value when a boost
    // starts.
    _boostMultiplier = factor;
    Stored().SetFloat(MultiplierKey, factor);
}

}  // namespace game
