/*
 * Keeps the run near the origin by shifting the runner and a list of registered transforms back
 * together. Transforms join and leave the list through events, and a small helper component
 * registers its own object that way when enabled. The shift happens in the late update, and
 * physics is synchronized after it.
 */
#include "game/running/world/world_mover.h"

#include "engine/physics/physics.h"
#include "game/core/events/event_manager.h"
#include "game/running/runner/character.h"

namespace game {

void WorldMover::Describe(Type<WorldMover>& type) {
    type.Field("distanceThreshold", &WorldMover::distanceThreshold);
    type.Field("transforms", &WorldMover::transforms);
}

void WorldMover::OnCreate() {
    const Ref<EventManager> bus = EventManager::Instance();
    // The handlers are bound to this object, so each registration here needs its counterpart in
    // OnDestroy, with the same event, type and method.
    bus->RegisterForEvent<std::vector<Ref<Transform>>>(events::AddTransformsToWorldMover,
                                                       {this, &WorldMover::AddTransforms});
    bus->RegisterForEvent<Ref<Transform>>(events::AddTransformToWorldMover,
                                          {this, &WorldMover::AddTransform});
    bus->RegisterForEvent<Ref<Transform>>(events::RemoveSingleTransformToWorldMover,
                                          {this, &WorldMover::RemoveTransform});
    bus->RegisterForEvent<Ref<SceneObject>>(events::PlayerObjectChanged,
                                            {this, &WorldMover::OnPlayerChanged});
}

void WorldMover::OnStart() {
    // Picks up a runner that already exists; one that appears or is replaced later arrives through
    // OnPlayerChanged.
    if (const Ref<Character> runner = Character::Instance()) _runner = runner->GetTransform();
}

void WorldMover::OnLateUpdate() {
    if (!_runner || _runner->Position().z < distanceThreshold) return;
    // With a threshold of 200 and the runner at z 203.5, everything moves by -203.5 and the runner
    // lands on exactly 0. Distances between objects are unchanged, and x and y are left alone.
    const Vec3 shift{0, 0, -_runner->Position().z};
    // The runner is moved apart from the list, so it must not be registered as well, or it would
    // move twice.
    _runner->Warp(shift);
    // References to destroyed transforms compare equal to an empty one, and must go before the
    // loop dereferences them.
    DropDestroyed();
    for (const Ref<Transform> transform : transforms) transform->Warp(shift);
    // Comes last, so that physics takes over the positions after every transform has moved.
    Physics::SyncTransforms();
}

void WorldMover::OnDestroy() {
    EventManager::UnRegisterForEvent<std::vector<Ref<Transform>>>(events::AddTransformsToWorldMover,
                                                                  {this, &WorldMover::AddTransforms});
    EventManager::UnRegisterForEvent<Ref<Transform>>(events::AddTransformToWorldMover,
                                                     {this, &WorldMover::AddTransform});
    EventManager::UnRegisterForEvent<Ref<Transform>>(events::RemoveSingleTransformToWorldMover,
                                                     {this, &WorldMover::RemoveTransform});
    EventManager::UnRegisterForEvent<Ref<SceneObject>>(events::PlayerObjectChanged,
                                                       {this, &WorldMover::OnPlayerChanged});
}

void WorldMover::AddTransforms(const std::vector<Ref<Transform>>& list) {
    transforms.insert(transforms.end(), list.begin(), list.end());
    // Clearing here too keeps the list from filling with dead entries between shifts.
    DropDestroyed();
}

void WorldMover::RemoveTransform(Ref<Transform> transform) {
    // Takes out the first match only, so a transform added twice stays registered once. An unknown
    // one is ignored.
    const auto found = std::ranges::find(transforms, transform);
    if (found != transforms.end()) transforms.erase(found);
}

void SendTransformToWorldMoverOnEnable::Describe(Type<SendTransformToWorldMoverOnEnable>& type) {
    type.Field("addSingleTransformToWorldMoverEventID",
               &SendTransformToWorldMoverOnEnable::addSingleTransformToWorldMoverEventID);
}

void SendTransformToWorldMoverOnEnable::OnEnable() {
    EventManager::Instance()->RaiseEvent<Ref<Transform>>(addSingleTransformToWorldMoverEventID,
                                                         GetTransform());
    // Its destruction waits for the end of the frame, and until then it could be enabled again.
    SetEnabled(false);
    DestroyComponent();
}

}  // namespace game
