#pragma once

#include "game/game.h"
#include "game/running/run_events.h"

namespace game {

/// The floating origin. When the main runner is far enough along z, it and everything registered are moved
/// back by that much, so that positions stay small however long the run.
class WorldMover final : public Component {
public:
    static void Describe(Type<WorldMover>& type);

    void AddTransforms(const std::vector<Ref<Transform>>& list);
    /// One that is added twice is moved twice.
    void AddTransform(Ref<Transform> transform) { AddTransforms({transform}); }
    void RemoveTransform(Ref<Transform> transform);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void OnPlayerChanged(Ref<SceneObject> player) { _runner = player->GetTransform(); }
    void DropDestroyed() { std::erase(transforms, Ref<Transform>()); }

    float distanceThreshold = 200;
    std::vector<Ref<Transform>> transforms;

    Ref<Transform> _runner;
};

/// Registers its object with the floating origin, once.
class SendTransformToWorldMoverOnEnable final : public Component {
public:
    static void Describe(Type<SendTransformToWorldMoverOnEnable>& type);

private:
    void OnEnable() override;

    std::string addSingleTransformToWorldMoverEventID{events::AddTransformToWorldMover};
};

}  // namespace game
