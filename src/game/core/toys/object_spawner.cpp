/*
 * Makes its copies up front and lends them out by name. Creating a copy and deactivating it is
 * what first queues it, through the component it carries; SpawnItem takes it from the front, and
 * its next deactivation puts it at the back.
 */
#include "game/core/toys/object_spawner.h"

#include "engine/physics2d/physics2d.h"

namespace game {

void ObjectSpawner::ObjectsData::Describe(Type<ObjectsData>& type) {
    type.Field("maxQuantity", &ObjectsData::maxQuantity);
    type.Field("name", &ObjectsData::name);
    type.Field("sceneObject", &ObjectsData::sceneObject).Required();
}

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
    type.Field("objectsDataArray", &ObjectSpawner::objectsDataArray);
}

void ObjectSpawner::OnCreate() {
    for (const ObjectsData& data : objectsDataArray) {
        // The queue must exist before the copies are made, because Enqueue ignores a name without
        // one. Entries with the same name share a queue.
        _spawnedObjectsDictionary.try_emplace(data.Name());
        for (int i = 0; i < data.MaxQuantity(); ++i) Instantiate(data.SceneObject())->SetActive(false);
    }
}

void ObjectSpawner::SpawnItem(const std::string& itemName, bool activeState, Vec3 position, Quat rotation,
                              Vec2 velocity) {
    const auto queue = _spawnedObjectsDictionary.find(itemName);
    if (queue == _spawnedObjectsDictionary.end()) return;
    // A copy that went with its scene is no longer to be had.
    while (!queue->second.empty() && !queue->second.front()) queue->second.pop_front();
    // No copy is made on demand, so the request is dropped while all of them are in play.
    if (queue->second.empty()) return;

    const Ref<SceneObject> copy = queue->second.front();
    queue->second.pop_front();
    // Placed while still inactive, so that it does not appear at its old place first.
    copy->GetTransform().SetPosition(position);
    copy->GetTransform().SetRotation(rotation);
    copy->SetActive(activeState);
    const Ref<Rigidbody2D> body = copy->GetComponent<Rigidbody2D>();
    Log::Info(fmt::format("Spawning item {} - Null body:{}", itemName, body ? "False" : "True"));
    if (body) {
        body->SetVelocity(velocity);
        return;
    }
    // Reached when the copy has no body of its own, as with a figure made of several parts.
    for (const Ref<Rigidbody2D> child : copy->GetComponentsInChildren<Rigidbody2D>()) {
        child->SetVelocity(velocity);
        child->SetPosition(Vec2(position));
    }
}

void ObjectSpawner::Enqueue(const std::string& itemName, Ref<SceneObject> object) {
    const auto queue = _spawnedObjectsDictionary.find(itemName);
    if (queue != _spawnedObjectsDictionary.end()) queue->second.push_back(object);
}

}  // namespace game
