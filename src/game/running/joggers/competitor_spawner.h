#pragma once

#include "engine/script/script.h"
#include "game/running/joggers/competitors_database_so.h"
#include "game/running/joggers/competitors_mgr.h"

namespace game {

/// Places joggers ahead of a runner or behind it, to either side of the centre line. It makes a new one
/// only when none waits to be used again.
class CompetitorSpawner final : public Component {
public:
    static void Describe(Type<CompetitorSpawner>& type);

    // Without a reference, these go by the main runner.
    Ref<JogCompetitor> SpawnActorFront(Ref<SceneObject> reference);
    Ref<JogCompetitor> SpawnActorBehind(Ref<SceneObject> reference);
    void SpawnActorAtRandomFront() { SpawnActorFront({}); }
    /// Ahead of the last reference, and further by what the main runner covers in `frameCount` frames.
    Ref<JogCompetitor> SpawnActorFrontInFrames();
    Ref<JogCompetitor> SpawnRandomActor() {
        return RandomBool() ? SpawnActorFront({}) : SpawnActorBehind({});
    }
    void OnCharacterSpawnedAndReady(Ref<JogCompetitor> jogger) const {
        manager->AddToActiveJoggersList(jogger);
    }

    void ConfigureSpawner(float minFront, float maxBehind, Vec2 forwardRange, Vec2 behindRange);
    float ForwardDistance() const { return forwardDistanceRange.y; }
    float BehindDistance() const { return behindDistanceRange.y; }

    static float IncreaseWithinRandomPercent(float speed, float share) {
        return speed * Random().Range(1.0f, 1 + Clamp01(share));
    }
    static float DecreaseWithinRandomPercent(float speed, float share) {
        return speed * Random().Range(1 - Clamp01(share), 0.8f);
    }
    static float GetNewRandomLinearSpeedInRange(float speed, float range) {
        return speed * Random().Range(1 - Clamp01(range), 1 + Clamp01(range));
    }
    static bool RandomBool() { return Random().Value() < 0.5f; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetReference(Ref<SceneObject> reference);
    float DrawDistanceAhead() const;
    Ref<JogCompetitor> Place(float aheadOfReference);

    Ref<CompetitorsDatabaseSO> competitorsDatabase;
    Ref<CompetitorsMgr> manager;
    float minFrontDistanceFromPlayer = 7.5f;
    float maxBehindDistanceFromPlayer = 2;
    Vec2 forwardDistanceRange{3, 15};
    Vec2 behindDistanceRange{3, 3};
    float horizontalMinSpawnPoint = -1.819f;
    float horizontalMaxSpawnPoint = 1.841f;
    float protagonistRadius = 0.5f;
    std::string debugEventSpawn;
    float frameCount = 1;

    Ref<Transform> _playerTransform;
};

/// Sets how far from a runner a spawner places its joggers.
class InstructionSetCompetitorSpawnerFields final : public Instruction {
public:
    static void Describe(Type<InstructionSetCompetitorSpawnerFields>& type);

    Task Run(ScriptArgs) override;

private:
    Ref<CompetitorSpawner> spawner;
    float minFrontDistanceToPlayer = 15;
    float maxBackDistanceToPlayer = 1;
    Vec2 forwardRange{10, 15};
    Vec2 behindDistanceRandomRange{1, 5};
};

}  // namespace game
