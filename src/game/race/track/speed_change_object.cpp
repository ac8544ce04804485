#include "game/race/track/speed_change_object.h"

#include "engine/graphics/particles/particle_system.h"
#include "engine/motion/character_movement.h"
#include "game/core/events/event_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/race/race_events.h"
#include "game/race/racers/character_speed_multiplier.h"

namespace game {
namespace {

constexpr std::string_view PlayerTag = "Player";
constexpr float KnockBackDelay = 0.3f;
constexpr float KnockBack = 15;  ///< Metres.

}  // namespace

void SpeedChangeObject::Describe(Type<SpeedChangeObject>& type) {
    type.Field("SpeedMultiplier", &SpeedChangeObject::SpeedMultiplier);
    type.Field("Duration", &SpeedChangeObject::Duration);
    type.Field("onHit", &SpeedChangeObject::onHit);
}

void SpeedChangeObject::Hit(CharacterSpeedMultiplier& character) {
    character.SetMultiplier(SpeedMultiplier, Duration);
    onHit.Invoke();
}

void SpeedBooster::Hit(CharacterSpeedMultiplier& character) {
    SpeedChangeObject::Hit(character);
    if (character.GetObject().HasTag(PlayerTag)) EventManager::Instance()->RaiseEvent(events::OnBoostHit);
}

void Obstacle::Describe(Type<Obstacle>& type) {
    type.Base<SpeedChangeObject>();
    type.Field("Hitparticle", &Obstacle::Hitparticle);
}

void Obstacle::Hit(CharacterSpeedMultiplier& character) {
    SpeedChangeObject::Hit(character);
    const Ref<Transform> racer = character.GetTransform();
    if (character.GetObject().HasTag(PlayerTag))
        EventManager::Instance()->RaiseEvent<Ref<Transform>>(events::OnObstacleHit, racer);
    character.PlayHitAnimation(GetTransform().InverseTransformPoint(racer->Position()).x < 0);

    const auto throwBack = [racer, movement = character.GetComponent<CharacterMovement>()] {
        if (!racer) return;
        // Straight back along the track, which runs along z, however the racer is turned: along its heading,
        // one that swerves would land out of its lane, against a side wall or beyond it.
        const Vec3 back = -axis::Forward * KnockBack;
        // Thrown through a wall, a racer that moves by itself could not finish: it slides along it instead.
        if (movement && movement->Enabled()) {
            movement->Displace(back);
        } else {
            racer->Warp(back);
        }
    };
    ActionScheduler::Instance()->LoadDelayedAction(throwBack, KnockBackDelay);
}

}  // namespace game
