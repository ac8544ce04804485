/*
 * Answers a collider's entry with a task that spawns its burst at once and then stays alive
 * through the cool-down, so the running task is itself the lock that turns further entries away.
 */
#include "game/core/toys/trigger_spawner.h"

#include "game/core/toys/object_spawner.h"

namespace game {

void TriggerSpawner::Describe(Type<TriggerSpawner>& type) {
    type.Field("spawnItemName", &TriggerSpawner::spawnItemName);
    type.Field("spawnQty", &TriggerSpawner::spawnQty);
    type.Field("coolDownTime", &TriggerSpawner::coolDownTime);
}

void TriggerSpawner::OnTriggerEnter2D(Collider2D&) {
    if (!_spawnRoutine.IsRunning()) _spawnRoutine = SpawnBurst().Start();
}

Task TriggerSpawner::SpawnBurst() {
    const Ref<ObjectSpawner> spawner = ObjectSpawner::Instance();
    for (int i = 0; i < spawnQty; ++i) {
        // Dropping z from a unit direction puts a copy one unit away at most: (0.6, 0, 0.8) lands
        // 0.6 to the right.
        const Vec3 around = Normalized(Random().InsideUnitSphere());
        const Vec3 place = GetTransform().Position() + Vec3(around.x, around.y, 0);
        spawner->SpawnItem(spawnItemName, true, place, NoRotation, Vec2(0));
    }
    co_await Seconds(coolDownTime);
}

}  // namespace game
