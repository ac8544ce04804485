#pragma once

#include "engine/physics2d/physics2d.h"
#include "game/game.h"

namespace game {

/// When something enters its 2D trigger, spawns a burst of copies around itself, and then lets the
/// cool-down pass before the next burst.
class TriggerSpawner final : public Component, public TriggerListener2D {
public:
    static void Describe(Type<TriggerSpawner>& type);

    void OnTriggerEnter2D(Collider2D& other) override;

private:
    Task SpawnBurst();

    std::string spawnItemName;
    int spawnQty = 0;
    float coolDownTime = 0;  ///< Game seconds.

    TaskHandle _spawnRoutine;
};

}  // namespace game
