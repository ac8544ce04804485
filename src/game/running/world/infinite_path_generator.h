#pragma once

#include "game/running/world/section_chunk.h"

namespace game {

struct LocationsVisualTemplates;
class TemplateLoader;

/// Lays a chain of chunks under the main runner, and moves each that has fallen behind to the far end.
/// Nothing is made or destroyed while running.
class InfinitePathGenerator : public Component {
public:
    static void Describe(Type<InfinitePathGenerator>& type);

    void InitialSpawn();
    /// Builds the chain anew, from whatever the template now is.
    void RespawnTemplates();
    Ref<SectionChunk> SpawnNewChunk() const { return Instantiate(GetTemplate(), GetTransform()); }

protected:
    virtual Ref<RecyclableSectionChunk> GetTemplate() const { return chunkTemplate; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void OnPlayerChanged(Ref<SceneObject> player) { playerTransform = player->GetTransform(); }

    Ref<Transform> playerTransform;
    Ref<RecyclableSectionChunk> chunkTemplate;
    int chunksQty = 5;
    bool spawnOnStart = true;
    float recycleDistance = 10;  ///< From the runner back to where a chunk begins.
    float initialSpawnOffset = 0;

    std::vector<Ref<SectionChunk>> _chunks;  ///< The hindmost first.
};

/// A generator that follows the current scenery, and catches up with it after each payout.
class SceneryPathGenerator : public InfinitePathGenerator {
protected:
    static Ref<RecyclableSectionChunk> ChunkOf(TemplateLoader LocationsVisualTemplates::*which);

private:
    void OnEnable() override;
    void OnDisable() override;
};

class InfinitePathGeneratorRoad final : public SceneryPathGenerator {
    Ref<RecyclableSectionChunk> GetTemplate() const override;
};

class InfinitePathGeneratorBackground final : public SceneryPathGenerator {
    Ref<RecyclableSectionChunk> GetTemplate() const override;
};

}  // namespace game
