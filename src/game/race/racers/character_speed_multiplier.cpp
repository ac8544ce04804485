/*
 * Scales a runner's speed for a time, eases it back, and plays the hit and finish animations. The
 * first SetMultiplier saves the runner's speed, and later ones scale that saved value, as the
 * state does not return to Idling. OnUpdate then counts the time through Boost.
 */
#include "game/race/racers/character_speed_multiplier.h"

#include "engine/tween/tweens.h"
#include "game/race/data/race_npc_data_so.h"
#include "game/running/runner/character.h"

namespace game {
namespace {

/// A multiplier below this is halved.
constexpr float Crawl = 0.1f;
// The elapsed time never reaches infinity, so such a boost holds until another call sets a finite
// time.
constexpr float Forever = std::numeric_limits<float>::infinity();

}  // namespace

void CharacterSpeedMultiplier::Describe(Type<CharacterSpeedMultiplier>& type) {
    type.Field("boosterTag", &CharacterSpeedMultiplier::boosterTag);
    type.Field("shouldDisable", &CharacterSpeedMultiplier::shouldDisable);
    type.Property("Multiplier", &CharacterSpeedMultiplier::Multiplier);
}

void CharacterSpeedMultiplier::OnCreate() {
    _character = GetComponent<Character>();
}

void CharacterSpeedMultiplier::OnStart() {
    // The controller is set before the component may disable itself, since a disabled one still
    // sends hit and finish triggers.
    _character->Animator->SetController(RaceNPCDataSO::Instance()->RuntimeAnimatorController);
    if (shouldDisable) SetEnabled(false);
}

void CharacterSpeedMultiplier::OnUpdate() {
    _character->Animator->SetFloat("RACESPEED", _character->Speed());
    if (_state == State::Boosting) Boost();
}

void CharacterSpeedMultiplier::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag(boosterTag)) return;
    if (const auto object = other.GetComponent<SpeedChangeObject>()) object->Hit(*this);
}

bool CharacterSpeedMultiplier::IsPlayer() const {
    return _character->IsPlayer;
}

void CharacterSpeedMultiplier::SetMultiplier(float multiplier, float duration) {
    boostTime = duration;
    boostMultiplier = multiplier < Crawl ? multiplier / 2 : multiplier;
    ActivateBoost();
}

void CharacterSpeedMultiplier::ActivateBoost() {
    // Boosts do not compound: from a speed of 10, a multiplier of 2 and then one of 1.5 give 20
    // and then 15, not 30.
    if (_state == State::Idling) _currentSpeed = _character->Speed();
    _character->SetSpeed(_currentSpeed * boostMultiplier);
    _state = State::Boosting;
    _elapsedTime = 0;
}

void CharacterSpeedMultiplier::Boost() {
    // Tests the time before this frame is added. With 1 second and frames of 0.4, the values are
    // 0, 0.4, 0.8 and 1.2, so the easing starts in the fourth frame.
    if (std::exchange(_elapsedTime, _elapsedTime + Time::Delta()) < boostTime) return;
    boostMultiplier = 1;
    _character->SetSpeed(Lerp(_character->Speed(), _currentSpeed, Time::Delta()));
}

void CharacterSpeedMultiplier::CrossFadeMultiplier(float multiplier, float duration) {
    tween::Value(this, boostMultiplier, multiplier, duration,
                 [this](float value) { SetMultiplier(value, Forever); });
}

void CharacterSpeedMultiplier::PlayHitAnimation(bool right) const {
    _character->Animator->SetTrigger(right ? "HITRIGHT" : "HIT");
}

void CharacterSpeedMultiplier::PlayFinishedAnimation(bool win) const {
    _character->Animator->SetTrigger(win ? "WIN" : "LOOSE");
}

}  // namespace game
