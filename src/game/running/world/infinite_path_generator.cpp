/*
 * Lays a row of chunks and keeps it going by moving the rearmost to the far end once the player
 * has left it behind. `_chunks` is kept in the order of the path, from the rearmost to the
 * farthest, and both the laying and the recycling rely on that. The scenery generators take their
 * chunks from the current location and lay the row anew when a checkpoint's payout is complete.
 */
#include "game/running/world/infinite_path_generator.h"

#include "game/core/events/event_manager.h"
#include "game/meta/sports/sports_so.h"
#include "game/running/run_events.h"

namespace game {

void InfinitePathGenerator::Describe(Type<InfinitePathGenerator>& type) {
    type.Field("playerTransform", &InfinitePathGenerator::playerTransform);
    type.Field("chunkTemplate", &InfinitePathGenerator::chunkTemplate);
    type.Field("chunksQty", &InfinitePathGenerator::chunksQty);
    type.Field("spawnOnStart", &InfinitePathGenerator::spawnOnStart);
    type.Field("recycleDistance", &InfinitePathGenerator::recycleDistance);
    type.Field("initialSpawnOffset", &InfinitePathGenerator::initialSpawnOffset);
    type.Method("InitialSpawn", &InfinitePathGenerator::InitialSpawn);
    type.Method("RespawnTemplates", &InfinitePathGenerator::RespawnTemplates);
}

void InfinitePathGenerator::OnCreate() {
    EventManager::Instance()->RegisterForEvent<Ref<SceneObject>>(
        events::PlayerObjectChanged, {this, &InfinitePathGenerator::OnPlayerChanged});
}

void InfinitePathGenerator::OnStart() {
    if (spawnOnStart) InitialSpawn();
}

void InfinitePathGenerator::OnLateUpdate() {
    // A single chunk would have to be moved after itself.
    if (_chunks.size() < 2 || !playerTransform) return;
    // Measured in the player's own space, where z below 0 is behind. At a `recycleDistance` of 20,
    // a chunk moves once its origin is 20 or more behind, and the loop catches up when a frame
    // passes several.
    while (playerTransform->InverseTransformPoint(_chunks.front()->GetTransform().Position()).z <=
           -recycleDistance) {
        // Chunks that lead nowhere would go round for ever.
        if (glm::dot(_chunks.back()->LocalEndPosition, playerTransform->Forward()) <= 0) return;
        // Moved before the list is turned, while `back()` is still the farthest chunk. From A, B,
        // C, the chunk A goes after C, and the list becomes B, C, A.
        _chunks.front()->MoveAfterChunk(_chunks.back());
        std::ranges::rotate(_chunks, _chunks.begin() + 1);
    }
}

void InfinitePathGenerator::OnDestroy() {
    EventManager::UnRegisterForEvent<Ref<SceneObject>>(events::PlayerObjectChanged,
                                                       {this, &InfinitePathGenerator::OnPlayerChanged});
}

void InfinitePathGenerator::InitialSpawn() {
    std::vector<Ref<Transform>> spawned;
    for (int i = 0; i < chunksQty; ++i) {
        const Ref<SectionChunk> chunk = SpawnNewChunk();
        Transform& transform = chunk->GetTransform();
        // Keeps only the chunk's own x. For the first chunk this is its place, and the others are
        // then moved after the one laid before them.
        transform.SetLocalPosition({transform.LocalPosition().x, 0, initialSpawnOffset});
        if (i > 0) chunk->MoveAfterChunk(_chunks.back());
        _chunks.push_back(chunk);
        spawned.emplace_back(transform);
    }
    // Raised once, when the whole row stands in place, so listeners do not get a chunk that is
    // still to be moved.
    EventManager::Instance()->RaiseEvent<std::vector<Ref<Transform>>>(events::AddTransformsToWorldMover,
                                                                      spawned);
}

void InfinitePathGenerator::RespawnTemplates() {
    // The list is emptied before the first chunk is destroyed, so `InitialSpawn` starts a new row
    // and does not join on to a chunk that is gone.
    for (const Ref<SectionChunk> chunk : std::exchange(_chunks, {})) chunk->GetObject().Destroy();
    InitialSpawn();
}

// The pointer to a member says which of the location's templates is wanted, so road and background
// share one lookup. The location is asked for at each call, so a new row gets the scenery of the
// location that is current by then. Null if the template has no object.
Ref<RecyclableSectionChunk> SceneryPathGenerator::ChunkOf(TemplateLoader LocationsVisualTemplates::*which) {
    const Ref<SceneObject> chunk =
        (CurrentSport().RaceLocations->CurrentVisualLocation().*which).TemplateObject();
    return chunk ? chunk->GetComponent<RecyclableSectionChunk>() : nullptr;
}

// Tied to being enabled, unlike the base's listener for the player, which lasts from creation to
// destruction. A disabled generator keeps its old row when a payout completes.
void SceneryPathGenerator::OnEnable() {
    EventManager::Instance()->RegisterForEvent(events::OnCheckpointWindowPayoutComplete,
                                               {this, &SceneryPathGenerator::RespawnTemplates});
}

void SceneryPathGenerator::OnDisable() {
    EventManager::UnRegisterForEvent(events::OnCheckpointWindowPayoutComplete,
                                     {this, &SceneryPathGenerator::RespawnTemplates});
}

Ref<RecyclableSectionChunk> InfinitePathGeneratorRoad::GetTemplate() const {
    return ChunkOf(&LocationsVisualTemplates::RoadTemplate);
}

Ref<RecyclableSectionChunk> InfinitePathGeneratorBackground::GetTemplate() const {
    return ChunkOf(&LocationsVisualTemplates::BackgroundTemplate);
}

}  // namespace game
