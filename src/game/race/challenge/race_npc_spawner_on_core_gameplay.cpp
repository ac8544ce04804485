/*
 * Sends a rival past the player from time to time, with a race button over its head while it runs
 * alongside. OnUpdate steps through four states in a circle: idling, appearing from behind,
 * counting down and leaving ahead. One timer serves them all, and Enter sets it anew with each
 * state. A single button is kept for every round: Spawn hangs it on the rival, and Leave takes it
 * back before the rival is destroyed.
 */
#include "game/race/challenge/race_npc_spawner_on_core_gameplay.h"

#include "game/core/events/event_manager.h"
#include "game/economy/legs/legs_selector.h"
#include "game/economy/merging/mergeable_slot.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/ranking/competitor_ui.h"
#include "game/meta/sports/sports_so.h"
#include "game/race/challenge/race_event_ui.h"
#include "game/race/data/race_data_so.h"
#include "game/race/data/race_npc_data_so.h"
#include "game/running/run_events.h"
#include "game/running/runner/character.h"

namespace game {
namespace {

using Spawner = RaceNPCSpawnerOnCoreGameplay;

// The rival's sideways place in the player's local space.
constexpr float Beside = -1;
/// From how far behind it comes, and how far ahead it goes.
constexpr float Reach = 15;

}  // namespace

void RaceNPCSpawnerOnCoreGameplay::Describe(Type<RaceNPCSpawnerOnCoreGameplay>& type) {
    type.Field("raceButtonTemplate", &Spawner::raceButtonTemplate).Required();
    type.Field("countDownTime", &Spawner::countDownTime);
    type.Field("startCountDownEventName", &Spawner::startCountDownEventName);
    type.Field("endedCountDownEventName", &Spawner::endedCountDownEventName);
    type.Field("appearTime", &Spawner::appearTime);
    type.Field("minTimeToSpawn", &Spawner::minTimeToSpawn);
    type.Field("maxTimeToSpawn", &Spawner::maxTimeToSpawn);
    type.Field("unlockAtLevel", &Spawner::unlockAtLevel);
    type.Field("onlyForSportID", &Spawner::onlyForSportID);
}

void RaceNPCSpawnerOnCoreGameplay::OnCreate() {
    if (!onlyForSportID.empty() && onlyForSportID != CurrentSport().ID) {
        GetObject().SetActive(false);
        GetObject().Destroy();
        // Leaves before _cash is set, which is why OnDestroy tests it.
        return;
    }
    _raceButton = Instantiate(raceButtonTemplate, GetTransform());
    _raceButton->SetActive(false);
    _raceEventUI = _raceButton->GetComponent<RaceEventUI>();
    _cash = CurrencyController::Instance()->GetCurrency<Cash>();
    _cash->OnChanged.AddListener({this, &Spawner::OnCashChanged});
    // The first wait uses maxTimeToSpawn; after a round, Leave starts the next one with
    // appearTime.
    Enter(State::Idling, maxTimeToSpawn);
}

void RaceNPCSpawnerOnCoreGameplay::OnDestroy() {
    if (_cash) _cash->OnChanged.RemoveListener({this, &Spawner::OnCashChanged});
}

void RaceNPCSpawnerOnCoreGameplay::OnCashChanged(int amount) {
    // Follows the latest change: at a price of 50, an amount of 40 sets the flag and a later 50
    // clears it. If set during a round, it waits for the next idle frame.
    _shouldSpawnBecauseNoCash = amount < CurrentSport().LegsData->Price();
}

void RaceNPCSpawnerOnCoreGameplay::OnUpdate() {
    if (_state == State::Idling) return Idle();
    // The states below all move the rival, so they need it to exist.
    if (!_npc) return;
    if (_state == State::Appearing) return Appear();
    if (_state == State::CountDown) return CountDown();
    Leave();
}

void RaceNPCSpawnerOnCoreGameplay::Idle() {
    // Returns before Tick, so the wait stands still until the board holds a high enough level.
    // Other sports skip this check.
    if (CurrentSport().ID == SportsSO::RunnerID && MergeableSlot::LastLevelOnBoard() < unlockAtLevel) return;
    // Tick stands first because it advances the timer; behind the other check it could be skipped.
    const bool due = Tick() && _defaultTimer.CheckTimer(minTimeToSpawn);
    // The exchange stands first so that the flag is cleared even when the timer is due as well.
    // Otherwise one shortage could bring a second rival later.
    if (std::exchange(_shouldSpawnBecauseNoCash, false) || due) Spawn();
}

void RaceNPCSpawnerOnCoreGameplay::Spawn() {
    if (!_playerCharacter) _playerCharacter = Character::Instance();
    const RaceDataSO& races = *RaceDataSO::Instance();
    const TrackData& track = races.CurrentTrackData();
    const TemplateLoader& look =
        track.IsBossRace() ? track.BossTemplate : RaceNPCDataSO::Instance()->GetNPC().Template;
    SceneObject& rival = *look.InstantiateTemplate(_playerCharacter->GetTransform());
    rival.SetName("Rival");
    rival.SetLayerOfTree(_playerCharacter->GetObject().GetLayer());
    rival.GetComponent<CompetitorUI>()->SetActiveUI(false);

    const LegsSO& legs = *CurrentSport().LegsData;
    // The level is kept within the legs that exist: with 30 of them, level 35 becomes 29. If no
    // leg is found, the rival keeps those of its template.
    if (const MergeData* leg = legs.GetByLevel(Clamp(track.EntryLegLevel, 0, legs.Count() - 1)))
        rival.GetComponentInChildren<LegsSelector>()->Show(*leg);

    // It moves as the player's child only, so the floating origin must leave it alone.
    _npc = rival.GetComponent<Character>();
    _npc->SetSpeed(_playerCharacter->Speed());
    _npc->SetEnabled(false);
    // Placed behind the player at once, so it is not seen at the template's position before the
    // first Appear.
    PlaceRival(-Reach);
    EventManager::Instance()->RaiseEvent<Ref<Transform>>(events::RemoveSingleTransformToWorldMover,
                                                         rival.GetTransform());

    _raceButton->GetTransform().SetParent(rival.GetTransform(), false);
    _raceButton->GetTransform().SetLocalPosition(Vec3(0));
    std::string currency;
    const int prize = races.GetReward(1, currency);
    _raceEventUI->SetReward(prize, currency);
    // The last countdown left the ring empty.
    _raceEventUI->Image->SetFillAmount(1);
    Enter(State::Appearing, appearTime);
}

void RaceNPCSpawnerOnCoreGameplay::Appear() {
    // Moves from 15 behind to level with the player: halfway through the time it is at -7.5.
    PlaceRival(Reach * (_defaultTimer.TimePercentage() - 1));
    if (!Tick()) return;
    Enter(State::CountDown, countDownTime);
    _raceButton->SetActive(true);
    EventManager::Instance()->RaiseEvent(startCountDownEventName);
}

void RaceNPCSpawnerOnCoreGameplay::CountDown() {
    // The rival is not moved in this state; as the player's child it simply keeps pace while the
    // ring empties.
    _raceEventUI->Image->SetFillAmount(1 - _defaultTimer.TimePercentage());
    if (!Tick()) return;
    Enter(State::Leaving, appearTime);
    _raceButton->SetActive(false);
    EventManager::Instance()->RaiseEvent(endedCountDownEventName);
}

void RaceNPCSpawnerOnCoreGameplay::Leave() {
    // Moves from level to 15 ahead, the mirror of Appear.
    PlaceRival(Reach * _defaultTimer.TimePercentage());
    if (!Tick()) return;
    Enter(State::Idling, appearTime);
    // The button must leave the rival first, or it would be destroyed with it and the next Spawn
    // would have none to use.
    _raceButton->GetTransform().SetParent(GetTransform(), false);
    _npc->GetObject().Destroy();
}

void RaceNPCSpawnerOnCoreGameplay::Enter(State state, float seconds) {
    _state = state;
    _defaultTimer.SetTime(seconds);
}

void RaceNPCSpawnerOnCoreGameplay::PlaceRival(float ahead) const {
    _npc->GetTransform().SetLocalPosition({Beside, 0, ahead});
}

// Advances the timer as well as testing it, so each state calls it once a frame.
bool RaceNPCSpawnerOnCoreGameplay::Tick() {
    _defaultTimer.IncreaseTimer();
    return _defaultTimer.CheckTimer();
}

}  // namespace game
