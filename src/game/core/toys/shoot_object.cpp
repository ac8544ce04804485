/*
 * Turns a sling's release into a thrown copy from the spawner; with the default multiplier, a pull
 * of (0, 3) becomes a velocity of (0, 30), and the pull's z is dropped.
 */
#include "game/core/toys/shoot_object.h"

#include "game/core/toys/object_spawner.h"

namespace game {

void ShootObject::Describe(Type<ShootObject>& type) {
    type.Field("velocityMultiplier", &ShootObject::velocityMultiplier);
    type.Method("ThrowObject", &ShootObject::ThrowObject);
}

void ShootObject::ThrowObject(PositionDirection positionDirection) {
    const Vec2 velocity = velocityMultiplier * Vec2(positionDirection.direction);
    ObjectSpawner::Instance()->SpawnItem("Ball", true, positionDirection.position, NoRotation, velocity);
}

}  // namespace game
