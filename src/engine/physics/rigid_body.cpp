/*
 * Shows an interpolating body between its last two physics places, and puts it back in its true
 * place before the next step, so that the shown place never feeds into the movement.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/runtime/time.h"

namespace engine {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.Field("mass", &RigidBody::mass);
    type.Field("interpolate", &RigidBody::interpolate);
    type.Field("collisionDetection", &RigidBody::collisionDetection);
}

void RigidBody::OnCreate() {
    PhysicsWorld::Current().BodiesChanged();
}

void RigidBody::OnDestroy() {
    PhysicsWorld::Current().BodiesChanged();
}

void RigidBody::OnPhysicsStep() {
    if (!interpolate) return;
    // If several steps run before a frame, only the first finds the body in its shown place; each
    // later one just moves the start, so `_lastStep` spans the last step alone.
    if (!_stepStart) ReturnToTruePlace();
    _stepStart = GetTransform().LocalPosition();
}

void RigidBody::OnUpdate() {
    if (!interpolate) return;
    if (_stepStart) {
        _truePlace = GetTransform().LocalPosition();
        _lastStep = _truePlace - *std::exchange(_stepStart, std::nullopt);
    } else {
        ReturnToTruePlace();
    }
    // With a true place of 1.0, a last step of 0.2 and a progress of 0.25, it shows 1.0 - 0.2 *
    // 0.75 = 0.85.
    _shownPlace = _truePlace - _lastStep * (1 - Time::PhysicsProgress());
    if (_shownPlace != _truePlace) GetTransform().SetLocalPosition(_shownPlace);
}

void RigidBody::ReturnToTruePlace() {
    const Vec3 place = GetTransform().LocalPosition();
    for (int i = 0; i < 3; ++i) {
        if (place[i] == _shownPlace[i]) continue;
        // Along this axis it was moved between the steps, and that stands.
        _truePlace[i] = place[i];
        _lastStep[i] = 0;
    }
    if (place != _truePlace) GetTransform().SetLocalPosition(_truePlace);
}

}  // namespace engine
