/*
 * Fills the start line in two stages. `SpawnPlayer` runs from `OnCreate` and reports the player a
 * frame later. `SpawnNPCs` runs from `OnStart` as a task that announces the number of bots, brings
 * them in one after another with random pauses, and finally reports that all are there. Virtual
 * methods supply the racers and their dodging, so `RaceCharactersSpawner` changes these without
 * touching the order of the steps.
 */
#include "game/race/spawning/npc_spawner.h"

#include "engine/graphics/constraints/constraint.h"
#include "game/core/collections/random_picks.h"
#include "game/core/events/event_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/meta/characters/character_selection_data.h"
#include "game/race/data/race_data_so.h"
#include "game/race/data/race_npc_data_so.h"
#include "game/race/race_events.h"
#include "game/race/steering/npc_obstacle_avoid.h"
#include "game/running/runner/character.h"
#include "game/running/runner/player_speed_controller.h"

namespace game {
namespace {

/// The seconds between two arrivals.
float RandomGap() {
    return static_cast<float>(Random().Range(500, 1500)) / 1000;
}

}  // namespace

void NPCSpawner::Describe(Type<NPCSpawner>& type) {
    type.Field("spawnQty", &NPCSpawner::spawnQty);
    type.Field("sensorRotationConstraintSource", &NPCSpawner::sensorRotationConstraintSource);
    type.Field("spawnPoints", &NPCSpawner::spawnPoints).Required();
    type.Field("onCharacterSpawn", &NPCSpawner::onCharacterSpawn);
}

void NPCSpawner::SpawnPlayer() const {
    const Ref<SceneObject> player =
        GetPlayerInstance(CharacterSelectionData::Instance()->GetCurrentCharacter());
    player->GetTransform().SetLocalPosition(Vec3(0));
    player->GetComponent<PlayerSpeedController>()->Disabled = true;
    // A frame later, listeners that registered during the spawning frame hear the event too. The
    // player may be gone by then, hence the check.
    ActionScheduler::Instance()->LoadNextFrameAction([player] {
        if (!player) return;
        player->GetComponent<PlayerSpeedController>()->SetSpeedWithoutUpgrades(
            RaceDataSO::Instance()->PlayerSpeed());
        EventManager::Instance()->RaiseEvent<Ref<SceneObject>>(events::OnRacePlayerSpawned, player);
    });
}

Task NPCSpawner::SpawnNPCs() {
    const TrackData& track = RaceDataSO::Instance()->CurrentTrackData();
    // No two bots share a point: a quantity of 5 with 3 points gives 3 bots. A boss needs a point
    // as well.
    const int count = track.IsBossRace() ? 1 : std::min(spawnQty, static_cast<int>(spawnPoints.size()));
    EventManager::Instance()->RaiseEvent<int>(events::TotalCompetitorsForRace, count);
    co_await RealSeconds(RandomGap());

    Extensions::Shuffle(spawnPoints);
    for (int i = 0; i < count; ++i) {
        Character& bot = *GetRandomNpcInstance(track);
        // The finish line reports racers by name.
        bot.GetObject().SetName("Bot" + std::to_string(i + 1));
        bot.GetTransform().SetPosition(spawnPoints[i]->Position());
        bot.GetTransform().SetRotation(spawnPoints[i]->Rotation());
        AddObstacleAvoidance(bot, track, i);
        AddRotationConstraintForObstacleAvoidanceSensor(bot);
        // The listeners get a bot that already has its name, its place and its dodging.
        onCharacterSpawn.Invoke(bot);
        co_await RealSeconds(RandomGap());
    }
    EventManager::Instance()->RaiseEvent(events::AllCharactersForRaceSpawned);
}

Ref<SceneObject> NPCSpawner::GetPlayerInstance(const CharacterData& characterData) const {
    return characterData.InstantiateForOldRace();
}

void NPCSpawner::AddRotationConstraintForObstacleAvoidanceSensor(Character& npc) const {
    RotationConstraint& constraint = *npc.GetComponentInChildren<RotationConstraint>();
    // The constraint is the one that `NPCData` left inactive on the sensor; it gets its source
    // before it is switched on.
    constraint.AddSource(sensorRotationConstraintSource);
    constraint.SetActive(true);
}

void NPCSpawner::AddObstacleAvoidance(Character& npc, const TrackData& track, int index) const {
    NPCObstacleAvoid& dodging = *npc.GetComponent<NPCObstacleAvoid>();
    dodging.UpdateInitialDistance();
    const std::vector<int>& misses = track.NpcMissObstaclesCount;
    // The last entry serves all further bots: with {3, 1} the bots get 3, 1, 1 and so on. The
    // check for empty comes first because `size() - 1` would wrap around.
    dodging.MissCount = misses.empty() ? 0 : misses[std::min<std::size_t>(index, misses.size() - 1)];
}

Ref<Character> NPCSpawner::GetRandomNpcInstance(const TrackData& track) const {
    return RaceNPCDataSO::Instance()->GetRandomNPC(track.BossTemplate);
}

// Reached from the base class's `OnCreate`; from a base constructor the virtual call would not get
// here.
Ref<SceneObject> RaceCharactersSpawner::GetPlayerInstance(const CharacterData& characterData) const {
    return characterData.InstantiateForRaceWithJumps();
}

Ref<Character> RaceCharactersSpawner::GetRandomNpcInstance(const TrackData& track) const {
    return RaceNPCDataSO::Instance()->GetRandomNPCWithJumps(track.BossTemplate);
}

}  // namespace game
