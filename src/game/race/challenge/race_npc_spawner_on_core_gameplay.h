#pragma once

#include "game/core/scheduling/default_timer.h"

namespace game {

class BaseCurrency;
class Character;
class RaceEventUI;

/// The rival's challenge in the run. Now and then, and whenever the player cannot afford a leg, a rival
/// catches up, runs alongside with a race button over its head, and then pulls away.
class RaceNPCSpawnerOnCoreGameplay final : public Component {
public:
    enum class State { Idling, Appearing, CountDown, Leaving };

    static void Describe(Type<RaceNPCSpawnerOnCoreGameplay>& type);

    State CurrentState() const { return _state; }
    const game::DefaultTimer& DefaultTimer() const { return _defaultTimer; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void OnCashChanged(int amount);
    void Enter(State state, float seconds);
    void Idle();
    void Spawn();
    void Appear();
    void CountDown();
    void Leave();
    /// Metres ahead of the player.
    void PlaceRival(float ahead) const;
    /// Whether the state's time is up.
    bool Tick();

    Ref<SceneObject> raceButtonTemplate;
    float countDownTime = 20;
    std::string startCountDownEventName = "Race/Match/StartCountDown";
    std::string endedCountDownEventName = "Race/Match/EndedCountDown";
    float appearTime = 10;  ///< To come, to go, and then to stay away.
    float minTimeToSpawn = 5;
    float maxTimeToSpawn = 10;  ///< The wait for the first rival.
    int unlockAtLevel = 8;
    std::string onlyForSportID = "RUNNER";  ///< Empty for all.

    bool _shouldSpawnBecauseNoCash = false;
    Ref<Character> _playerCharacter;
    Ref<Character> _npc;
    Ref<SceneObject> _raceButton;
    Ref<RaceEventUI> _raceEventUI;
    State _state = State::Idling;
    game::DefaultTimer _defaultTimer;
    Ref<BaseCurrency> _cash;
};

}  // namespace game
