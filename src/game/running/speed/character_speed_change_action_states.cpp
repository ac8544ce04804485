/*
 * Turns the band that the player's speed falls in into two animator parameters, one for the gait
 * and one for its tempo. A change of band stores both values, and the update sends them to the
 * main runner's animator again and again, so a runner that becomes the main one later gets them
 * too.
 */
#include "game/running/speed/character_speed_change_action_states.h"

#include "game/running/runner/character.h"

namespace game {

namespace {

constexpr std::string_view GaitParameter = "RUN";
constexpr std::string_view TempoParameter = "SPEED";
constexpr float GaitDampTime = 0.1f;

}  // namespace

void ActionThresholdState::Describe(Type<ActionThresholdState>& type) {
    type.Base<ThresholdStateBase>();
    type.Field("AnimationIndex", &ActionThresholdState::AnimationIndex);
    type.Field("AnimationSpeed", &ActionThresholdState::AnimationSpeed);
    type.Field("onNewStateEnter", &ActionThresholdState::onNewStateEnter);
}

void CharacterSpeedChangeActionStates::OnUpdate() {
    const Ref<Character> runner = Character::Instance();
    if (!runner) return;
    runner->Animator->SetFloat(TempoParameter, _currentSpeed);
    // The damping moves the gait a part of the way with each call, so it has to be repeated every
    // frame. The tempo is set outright.
    runner->Animator->SetFloat(GaitParameter, _currentAnimationIndex, GaitDampTime, Time::Delta());
}

void CharacterSpeedChangeActionStates::TryChangeThreshold(const ActionThresholdState* band) {
    // False for null as well as for the band already entered, so `band` can be used below.
    if (!MakeCurrent(band)) return;
    _currentAnimationIndex = band->AnimationIndex;
    _currentSpeed = band->AnimationSpeed;
    Character::Instance()->Animator->SetFloat(TempoParameter, _currentSpeed);
}

}  // namespace game
