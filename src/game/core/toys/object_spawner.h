#pragma once

#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// Keeps, for each name, a queue of inactive copies of an object and puts them into play on request.
/// A copy is queued when it is deactivated, by the `OnDisableEnqueue` that it carries, so copies go
/// round between the queue and the play field for as long as the scene lives.
class ObjectSpawner final : public LazySingleton<ObjectSpawner> {
public:
    struct ObjectsData {
        static void Describe(Type<ObjectsData>& type);

        int MaxQuantity() const { return maxQuantity; }
        const std::string& Name() const { return name; }
        Ref<engine::SceneObject> SceneObject() const { return sceneObject; }

        int maxQuantity = 700;
        std::string name;
        /// It should carry an `OnDisableEnqueue` of the same name.
        Ref<engine::SceneObject> sceneObject;
    };

    static void Describe(Type<ObjectSpawner>& type);

    /// Takes the first copy of the queue, puts it in place, sets it active or not and gives its 2D body
    /// the velocity; without a body of its own, each 2D body below it takes the velocity and the place.
    /// Does nothing when the name's queue is missing or empty.
    void SpawnItem(const std::string& itemName, bool activeState, Vec3 position, Quat rotation,
                   Vec2 velocity);
    /// Adds the object at the end of the name's queue, when there is one.
    void Enqueue(const std::string& itemName, Ref<engine::SceneObject> object);

private:
    void OnCreate() override;

    std::vector<ObjectsData> objectsDataArray;
    std::map<std::string, std::deque<Ref<engine::SceneObject>>, std::less<>> _spawnedObjectsDictionary;
};

/// Hands its object back to the spawner's queue of `itemName` whenever the object is deactivated.
class OnDisableEnqueue final : public Component {
public:
    static void Describe(Type<OnDisableEnqueue>& type) {
        type.Field("itemName", &OnDisableEnqueue::itemName);
    }

private:
    void OnDisable() override {
        if (const Ref<ObjectSpawner> spawner = ObjectSpawner::Instance())
            spawner->Enqueue(itemName, GetObject());
    }

    std::string itemName = "Ball";
};

}  // namespace game
