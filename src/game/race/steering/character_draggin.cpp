/*
 * Turns a held pointer into a sideways target for the runner. The frame update adds the pointer's
 * movement to the target and places the runner at the spring's coordinate; the physics step hands
 * the target to the spring and advances it. The component disables itself on creation, and the
 * gameplay start event enables it.
 */
#include "game/race/steering/character_draggin.h"

#include "engine/input/input.h"
#include "game/core/events/event_manager.h"
#include "game/running/run_events.h"

namespace game {

void CharacterDraggin::Describe(Type<CharacterDraggin>& type) {
    type.Field("movementSpeed", &CharacterDraggin::movementSpeed);
    type.Field("movementLength", &CharacterDraggin::movementLength);
    type.Field("transformDistance", &CharacterDraggin::transformDistance);
    type.Field("springConstant", &CharacterDraggin::springConstant);
    type.Field("damperConstant", &CharacterDraggin::damperConstant);
    type.Property("StrafeLeaning", &CharacterDraggin::StrafeLeaning, &CharacterDraggin::SetStrafeLeaning);
}

void CharacterDraggin::OnCreate() {
    _camera = Camera::Main();
    _leaningDriver = GetComponentInChildren<Leaning>();
    EventManager::Instance()->RegisterForEvent(events::StartGamePlay, {this, &CharacterDraggin::Wake});
    SetEnabled(false);
}

void CharacterDraggin::OnDestroy() {
    EventManager::UnRegisterForEvent(events::StartGamePlay, {this, &CharacterDraggin::Wake});
}

void CharacterDraggin::OnStart() {
    const float x = GetTransform().Position().x;
    _maxXPosition = x + movementLength;
    _bouncyDistance.Initialize(x);
    _bouncyDistance.Max = movementLength;
}

void CharacterDraggin::OnUpdate() {
    if (Input::PointerHeld()) {
        const float x = _camera->ScreenToWorldPoint({Input::PointerPosition(), transformDistance}).x;
        // The first frame of a touch has no earlier x, so it moves nothing. At speed 30 and a
        // frame of 0.02 s the share is 0.6, and a drag of 0.5 moves the target 0.3; the clamp
        // keeps the target from outrunning the finger.
        const float moved = (x - _dragStartPosition.value_or(x)) * Clamp01(Time::Delta() * movementSpeed);
        _currentDistance = Clamp(_currentDistance + moved, -_maxXPosition, _maxXPosition);
        // Stored even when the target is held at the edge, so dragging back takes effect at once.
        _dragStartPosition = x;
    } else {
        // Without this, the next touch would count the distance from where the last one ended as a
        // drag.
        _dragStartPosition.reset();
    }
    _bouncyDistance.Steer(GetTransform(), _maxXPosition);
}

void CharacterDraggin::OnPhysicsStep() {
    _bouncyDistance.SpringConstant = springConstant;
    _bouncyDistance.DampingCoefficient = damperConstant;
    _bouncyDistance.DesiredDistance = _currentDistance;
    _bouncyDistance.Step();
}

}  // namespace game
