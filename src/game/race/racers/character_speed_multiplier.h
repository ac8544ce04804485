#pragma once

#include "engine/physics/physics.h"
#include "game/game.h"
#include "game/race/track/speed_change_object.h"

namespace game {

class Character;

/// Takes a racer's contacts with speed objects, and scales its runner's speed for a while. In the race with
/// jumps the runner moves nobody and this is disabled, but it still reports hits and the finish.
class CharacterSpeedMultiplier final : public Component, public TriggerListener {
public:
    static void Describe(Type<CharacterSpeedMultiplier>& type);

    float Multiplier() const { return boostMultiplier; }
    bool IsPlayer() const;

    /// Of the speed that the runner had before the first change, never of a boosted one.
    void SetMultiplier(float multiplier, float duration);
    /// Glides to a multiplier, which then stays.
    void CrossFadeMultiplier(float multiplier, float duration);
    void PlayHitAnimation(bool right) const;
    void PlayFinishedAnimation(bool win) const;

    std::string boosterTag{tags::Obstacle};
    /// Disables itself at its start.
    bool shouldDisable = false;

private:
    enum class State { Boosting, Idling };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void ActivateBoost();
    void Boost();

    float boostTime = 0;
    float boostMultiplier = 1;
    State _state = State::Idling;
    float _elapsedTime = 0;
    Ref<Character> _character;
    float _currentSpeed = 0;
};

}  // namespace game
