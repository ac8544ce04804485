#include "game/race/track/speed_change_object.h"

#include "engine/graphics/particles/particle_system.h"
#include "game/core/events/event_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/race/race_events.h"
#include "game/race/racers/character_speed_multiplier.h"

namespace game {
namespace {

constexpr std::string_view PlayerTag = "Player";
constexpr float KnockBackDelay = 0.3f;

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
    type.Field("knockBack", &Obstacle::knockBack);
}

void Obstacle::Hit(CharacterSpeedMultiplier& character) {
    SpeedChangeObject::Hit(character);
    const Ref<Transform> racer = character.GetTransform();
    if (character.GetObject().HasTag(PlayerTag))
        EventManager::Instance()->RaiseEvent<Ref<Transform>>(events::OnObstacleHit, racer);
    character.PlayHitAnimation(GetTransform().InverseTransformPoint(racer->Position()).x < 0);

    if (knockBack == 0) return;
    const auto throwBack = [racer, distance = knockBack] {
        if (racer) racer->Translate(-racer->Forward() * distance);
    };
    ActionScheduler::Instance()->LoadDelayedAction(throwBack, KnockBackDelay);
}

}  // namespace game
