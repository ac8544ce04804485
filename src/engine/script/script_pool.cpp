/*
 * Reuses deactivated instances before it instantiates new ones. Taking one removes its pool entry,
 * places and activates the instance, and then adds a fresh entry with the new time limit. An
 * instance counts as idle once its own active flag is off, whoever turned it off.
 */
#include "engine/script/script_pool.h"

#include "engine/tasks/waits.h"

namespace engine {
namespace {

struct Pooled {
    Ref<SceneObject> original;
    Ref<SceneObject> instance;
    TaskHandle timeLimit;
};

RunLocal<std::vector<Pooled>> pool;

Task DeactivateAfter(Ref<SceneObject> instance, float seconds) {
    co_await Seconds(seconds);
    instance->SetActive(false);
}

/// Removes the entry, so that nothing which its activation sets off can take it again.
Ref<SceneObject> TakeIdle(Ref<SceneObject> original) {
    // Entries whose instance is gone must go first, since the search below calls ActiveSelf
    // through the reference.
    std::erase_if(*pool, [](const Pooled& pooled) { return !pooled.instance; });
    const auto idle = std::ranges::find_if(*pool, [&](const Pooled& pooled) {
        return pooled.original == original && !pooled.instance->ActiveSelf();
    });
    if (idle == pool->end()) return {};
    // A copy, because the erase ends the life of the entry that the iterator points to.
    const Pooled taken = *idle;
    pool->erase(idle);
    // A limit still pending from the last use would switch the instance off in the middle of the
    // new one.
    taken.timeLimit.Stop();
    return taken.instance;
}

}  // namespace

Ref<SceneObject> TakeFromScriptPool(Ref<SceneObject> original, float seconds) {
    const Transform& transform = original->GetTransform();
    return TakeFromScriptPool(original, transform.Position(), transform.Rotation(), seconds);
}

Ref<SceneObject> TakeFromScriptPool(Ref<SceneObject> original, Vec3 position, Quat rotation, float seconds) {
    Ref<SceneObject> instance = TakeIdle(original);
    if (instance) {
        Transform& transform = instance->GetTransform();
        // Without a parent, the local position and rotation set next are also the world ones.
        transform.SetParent({}, false);
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        transform.SetLocalScale(original->GetTransform().LocalScale());
    } else {
        instance = Instantiate(original, position, rotation);
    }
    instance->SetActive(true);
    pool->push_back({original, instance,
                     seconds > 0 ? DeactivateAfter(instance, seconds).Start(*instance) : TaskHandle()});
    return instance;
}

}  // namespace engine
