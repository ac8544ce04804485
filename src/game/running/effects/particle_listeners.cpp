/*
 * Connects bus events to particle systems. ParticleEmitterAtPosition takes two event names from
 * content and emits one particle for the point sent along, while ParticleSystemController starts
 * and stops its system on two fixed events. Both register in OnCreate and leave in OnDestroy with
 * the same names and methods, so the names must not change in between.
 */
#include "game/running/effects/particle_listeners.h"

#include "engine/canvas/widgets.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/particles/particle_system.h"
#include "game/core/events/event_manager.h"

namespace game {
namespace {

// Whoever raises these events must use exactly the same text.
constexpr std::string_view PlayDrips = "Player/Effects/PlayWaterDripsPlayer";
constexpr std::string_view StopDrips = "Player/Effects/StopWaterDripsPlayer";

}  // namespace

void ParticleEmitterAtPosition::Describe(Type<ParticleEmitterAtPosition>& type) {
    type.Field("particleSystemToEmit", &ParticleEmitterAtPosition::particleSystemToEmit);
    type.Field("screenSpaceEvent", &ParticleEmitterAtPosition::screenSpaceEvent);
    type.Field("worldSpaceEvent", &ParticleEmitterAtPosition::worldSpaceEvent);
    type.Field("canvasRectTransform", &ParticleEmitterAtPosition::canvasRectTransform);
}

void ParticleEmitterAtPosition::OnCreate() {
    // A canvas among the parents replaces the one from content; without one, the content's
    // reference stays.
    if (const auto canvas = GetComponentInParent<Canvas>()) canvasRectTransform = canvas->GetRectTransform();
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent<Vec3>(worldSpaceEvent, {this, &ParticleEmitterAtPosition::EmitInWorld});
    bus->RegisterForEvent<Vec3>(screenSpaceEvent, {this, &ParticleEmitterAtPosition::EmitOnCanvas});
}

void ParticleEmitterAtPosition::OnDestroy() {
    EventManager::UnRegisterForEvent<Vec3>(worldSpaceEvent, {this, &ParticleEmitterAtPosition::EmitInWorld});
    EventManager::UnRegisterForEvent<Vec3>(screenSpaceEvent,
                                           {this, &ParticleEmitterAtPosition::EmitOnCanvas});
}

void ParticleEmitterAtPosition::EmitInWorld(Vec3 point) {
    if (!particleSystemToEmit) return Log::Warning("No ParticleSystem assigned!");
    // Moves the system itself before emitting, so the new particle starts from the point.
    particleSystemToEmit->GetTransform().SetPosition(point);
    particleSystemToEmit->Emit(1);
}

void ParticleEmitterAtPosition::EmitOnCanvas(Vec3 point) {
    // Looked up for each event, so a change of main camera is followed.
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !canvasRectTransform) return Log::Warning("Camera or Canvas RectTransform not assigned!");
    // The projected depth is dropped and z set to 0, so distance from the camera does not affect
    // the particle's depth. Unlike EmitInWorld, this does not reposition the system's transform.
    particleSystemToEmit->EmitAt({Vec2(camera->WorldToScreenPoint(point)), 0}, 1);
}

void ParticleSystemController::Describe(Type<ParticleSystemController>& type) {
    type.Field("particleSystem", &ParticleSystemController::particleSystem).Required();
}

void ParticleSystemController::OnCreate() {
    EventManager::Instance()->RegisterForEvent(PlayDrips, {this, &ParticleSystemController::Play});
    EventManager::Instance()->RegisterForEvent(StopDrips, {this, &ParticleSystemController::Stop});
}

void ParticleSystemController::OnDestroy() {
    EventManager::UnRegisterForEvent(PlayDrips, {this, &ParticleSystemController::Play});
    EventManager::UnRegisterForEvent(StopDrips, {this, &ParticleSystemController::Stop});
}

void ParticleSystemController::Play() {
    particleSystem->Play();
}

void ParticleSystemController::Stop() {
    particleSystem->Stop();
}

}  // namespace game
