/*
 * Places joggers at a random distance ahead of or behind a reference object, to its left or right.
 * The spawn methods settle the reference in _playerTransform, work out a signed distance along z
 * and pass it to Place, which reuses a recycled jogger or creates one. The ranges can be replaced
 * at run time through ConfigureSpawner, which the script instruction at the end calls.
 */
#include "game/running/joggers/competitor_spawner.h"

#include "engine/physics/physics.h"
#include "game/core/events/event_manager.h"
#include "game/running/runner/character.h"

namespace game {

namespace {

constexpr float SecondsBetweenSpeedRefreshes = 5;

}  // namespace

void CompetitorSpawner::Describe(Type<CompetitorSpawner>& type) {
    using Self = CompetitorSpawner;
    type.Field("competitorsDatabase", &Self::competitorsDatabase).Required();
    type.Field("manager", &Self::manager).Required();
    type.Field("minFrontDistanceFromPlayer", &Self::minFrontDistanceFromPlayer);
    type.Field("maxBehindDistanceFromPlayer", &Self::maxBehindDistanceFromPlayer);
    type.Field("forwardDistanceRange", &Self::forwardDistanceRange);
    type.Field("behindDistanceRange", &Self::behindDistanceRange);
    type.Field("horizontalMinSpawnPoint", &Self::horizontalMinSpawnPoint);
    type.Field("horizontalMaxSpawnPoint", &Self::horizontalMaxSpawnPoint);
    type.Field("protagonistRadius", &Self::protagonistRadius);
    type.Field("debugEventSpawn", &Self::debugEventSpawn);
    type.Field("frameCount", &Self::frameCount);
    type.Method("SpawnActorAtRandomFront", &Self::SpawnActorAtRandomFront);
    type.Method("SpawnActorFrontInFrames", &Self::SpawnActorFrontInFrames);
    type.Method("SpawnRandomActor", &Self::SpawnRandomActor);
}

void CompetitorSpawner::OnCreate() {
    // The name is read again in OnDestroy, so changing it in between would leave this listener
    // registered.
    EventManager::Instance()->RegisterForEvent(debugEventSpawn,
                                               {this, &CompetitorSpawner::SpawnActorAtRandomFront});
}

void CompetitorSpawner::OnDestroy() {
    EventManager::UnRegisterForEvent(debugEventSpawn, {this, &CompetitorSpawner::SpawnActorAtRandomFront});
}

Ref<JogCompetitor> CompetitorSpawner::SpawnActorFront(Ref<SceneObject> reference) {
    SetReference(reference);
    return Place(DrawDistanceAhead());
}

Ref<JogCompetitor> CompetitorSpawner::SpawnActorBehind(Ref<SceneObject> reference) {
    SetReference(reference);
    // Distances are drawn as positive numbers and negated last, so maxBehindDistanceFromPlayer
    // acts as the least distance: with 5, a draw of 3 gives -5 and a draw of 8 gives -8.
    return Place(
        -std::max(Random().Range(behindDistanceRange.x, behindDistanceRange.y), maxBehindDistanceFromPlayer));
}

Ref<JogCompetitor> CompetitorSpawner::SpawnActorFrontInFrames() {
    // The reference of an earlier spawn is kept; the character steps in only when there is none.
    if (!_playerTransform) SetReference({});
    // Adds the ground the character covers in frameCount frames at its present speed: 30 frames of
    // 1/60 second at speed 6 add 3. At least one frame is counted.
    return Place(DrawDistanceAhead() +
                 Character::Instance()->Speed() * std::max(frameCount, 1.0f) * Time::Delta());
}

void CompetitorSpawner::ConfigureSpawner(float minFront, float maxBehind, Vec2 forwardRange,
                                         Vec2 behindRange) {
    // Applies from the next spawn on; joggers already placed stay where they are.
    minFrontDistanceFromPlayer = minFront;
    maxBehindDistanceFromPlayer = maxBehind;
    forwardDistanceRange = forwardRange;
    behindDistanceRange = behindRange;
}

void CompetitorSpawner::SetReference(Ref<SceneObject> reference) {
    _playerTransform = reference ? reference->GetTransform() : Character::Instance()->GetTransform();
}

float CompetitorSpawner::DrawDistanceAhead() const {
    // The minimum wins over the range: with 10 to 20 and a minimum of 15, every draw below 15
    // becomes exactly 15.
    return std::max(Random().Range(forwardDistanceRange.x, forwardDistanceRange.y),
                    minFrontDistanceFromPlayer);
}

Ref<JogCompetitor> CompetitorSpawner::Place(float aheadOfReference) {
    // The side is drawn before the place, so a wider side does not attract more joggers. With a
    // radius of 1 and limits of -4 and 4, x falls in 1 to 4 or -4 to -1, which keeps the middle
    // free.
    const bool onTheRight = RandomBool();
    const float x = onTheRight ? Random().Range(protagonistRadius, horizontalMaxSpawnPoint)
                               : Random().Range(horizontalMinSpawnPoint, -protagonistRadius);

    Ref<JogCompetitor> jogger = manager->DequeueFromRecycleBin();
    if (!jogger)
        jogger = competitorsDatabase->SpawnRandomCompetitor(GetTransform())->GetComponent<JogCompetitor>();
    // Done for recycled and new joggers alike. The player is the character even when the distance
    // is measured from another object.
    jogger->SetPlayer(Character::Instance(), SecondsBetweenSpeedRefreshes);
    // Both z values are local, so the two parents must agree along z for the distance to hold.
    jogger->Character->GetTransform().SetLocalPosition(
        {x, 0, _playerTransform->LocalPosition().z + aheadOfReference});
    // Brings the physics scene up to date with the move before listeners are told, so their
    // queries find the jogger in its new place.
    Physics::SyncTransforms();
    OnCharacterSpawnedAndReady(jogger);
    return jogger;
}

void InstructionSetCompetitorSpawnerFields::Describe(Type<InstructionSetCompetitorSpawnerFields>& type) {
    using Self = InstructionSetCompetitorSpawnerFields;
    type.Alias("SpawnRange");
    type.Title("Set Competitor Spawner Fields");
    type.Category("_Game/Helpers/Set Competitor SpawnerFields");
    type.Field("spawner", &Self::spawner);
    type.Field("minFrontDistanceToPlayer", &Self::minFrontDistanceToPlayer);
    type.Field("maxBackDistanceToPlayer", &Self::maxBackDistanceToPlayer);
    type.Field("forwardRange", &Self::forwardRange);
    type.Field("behindDistanceRandomRange", &Self::behindDistanceRandomRange);
}

Task InstructionSetCompetitorSpawnerFields::Run(ScriptArgs) {
    // All four values are passed together, so a field left at its default replaces the spawner's
    // value too. Without a spawner the instruction does nothing.
    if (spawner)
        spawner->ConfigureSpawner(minFrontDistanceToPlayer, maxBackDistanceToPlayer, forwardRange,
                                  behindDistanceRandomRange);
    return {};
}

}  // namespace game
