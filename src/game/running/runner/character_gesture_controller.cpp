/*
 * Counts down a random interval and, when it has run out, sets off a gesture on the main runner's
 * animator and draws the next interval. The two boost events only switch a flag, which the update
 * reads to hold gestures back. Both listeners are registered on creation and taken off on
 * destruction, so the component follows the boost for its whole life.
 */
#include "game/running/runner/character_gesture_controller.h"

#include "game/core/collections/random_picks.h"
#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"

namespace game {

void CharacterGestureController::Describe(Type<CharacterGestureController>& type) {
    type.Field("gestures", &CharacterGestureController::gestures).Required();
    type.Field("minTime", &CharacterGestureController::minTime);
    type.Field("maxTime", &CharacterGestureController::maxTime);
    type.Method("UpdateIntervalTime", &CharacterGestureController::UpdateIntervalTime);
}

void CharacterGestureController::OnCreate() {
    UpdateIntervalTime();
    EventManager::Instance()->RegisterForEvent(events::BoostActivated,
                                               {this, &CharacterGestureController::OnBoostActivated});
    EventManager::Instance()->RegisterForEvent(events::BoostDeactivated,
                                               {this, &CharacterGestureController::OnBoostDeactivated});
}

void CharacterGestureController::OnUpdate() {
    // The count goes on below zero during a boost, so a gesture that fell due meanwhile comes in
    // the first update after the boost ends.
    _currentIntervalTime -= Time::Delta();
    if (_currentIntervalTime > 0 || _boostActivated) return;
    UpdateIntervalTime();
    const Ref<Animator> animator = Character::Instance()->Animator;
    // The index goes in before the trigger, so that whatever the trigger sets off finds the new
    // gesture and not the last one.
    animator->SetFloat(GestureIndexId, Extensions::PickRandom(gestures).GestureIndex);
    animator->SetTrigger(GestureId);
}

void CharacterGestureController::OnDestroy() {
    EventManager::UnRegisterForEvent(events::BoostActivated,
                                     {this, &CharacterGestureController::OnBoostActivated});
    EventManager::UnRegisterForEvent(events::BoostDeactivated,
                                     {this, &CharacterGestureController::OnBoostDeactivated});
}

}  // namespace game
