#pragma once

#include "game/game.h"

namespace game {

class Character;
struct CharacterData;
struct TrackData;

/// Fills the start line of the drag race: the player at once, and then the bots one by one, as if they were
/// joining from elsewhere. A boss comes alone.
class NPCSpawner : public Component {
public:
    static void Describe(Type<NPCSpawner>& type);

    DesignerEvent<Ref<Character>> onCharacterSpawn;

private:
    void OnCreate() override { SpawnPlayer(); }
    void OnStart() override { SpawnNPCs().Start(); }

    virtual Ref<SceneObject> GetPlayerInstance(const CharacterData& characterData) const;
    virtual void AddRotationConstraintForObstacleAvoidanceSensor(Character& npc) const;
    virtual void AddObstacleAvoidance(Character& npc, const TrackData& track, int index) const;
    virtual Ref<Character> GetRandomNpcInstance(const TrackData& track) const;

    void SpawnPlayer() const;
    Task SpawnNPCs();

    int spawnQty = 0;
    Ref<Transform> sensorRotationConstraintSource;
    std::vector<Ref<Transform>> spawnPoints;
};

/// The same for the race with jumps, whose bots do not dodge.
class RaceCharactersSpawner final : public NPCSpawner {
    Ref<SceneObject> GetPlayerInstance(const CharacterData& characterData) const override;
    void AddRotationConstraintForObstacleAvoidanceSensor(Character&) const override {}
    void AddObstacleAvoidance(Character&, const TrackData&, int) const override {}
    Ref<Character> GetRandomNpcInstance(const TrackData& track) const override;
};

}  // namespace game
