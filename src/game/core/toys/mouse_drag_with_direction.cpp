/*
 * Moves an object by the pointer while input is held and by a damped spring otherwise. In the
 * frame of the press, onMouseDown comes before the first onMouseDrag. The first frame without
 * input sends onMouseRelease once, and the spring starts in that same frame.
 */
#include "game/core/toys/mouse_drag_with_direction.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/input/input.h"

namespace game {

void PositionDirection::Describe(Type<PositionDirection>& type) {
    type.Field("position", &PositionDirection::position);
    type.Field("direction", &PositionDirection::direction);
}

void MouseDragWithDirection::Describe(Type<MouseDragWithDirection>& type) {
    type.Field("animateOnRelease", &MouseDragWithDirection::animateOnRelease);
    type.Field("springStiffness", &MouseDragWithDirection::springStiffness);
    type.Field("springDamping", &MouseDragWithDirection::springDamping);
    type.Field("springMass", &MouseDragWithDirection::springMass);
    type.Field("offset", &MouseDragWithDirection::offset);
    type.Field("onMouseDrag", &MouseDragWithDirection::onMouseDrag);
    type.Field("onMouseRelease", &MouseDragWithDirection::onMouseRelease);
    type.Field("onMouseDown", &MouseDragWithDirection::onMouseDown);
}

void MouseDragWithDirection::OnStart() {
    const Vec3 position = GetTransform().Position();
    // The rest position has depth 0 whatever the object's own depth, so the spring also draws z to
    // 0.
    _initialPosition = {position.x, position.y, 0};
}

void MouseDragWithDirection::OnUpdate() {
    Transform& transform = GetTransform();
    // Only a press seen here leads to a release event; input already held when the object starts
    // will drag it but send none.
    if (!_initialPositionSet && Input::AnyWentDown()) {
        _initialPositionSet = true;
        onMouseDown.Invoke();
    }
    if (Input::AnyHeld()) {
        const Camera& camera = *Camera::Main();
        const float depth = camera.WorldToScreenPoint(transform.Position()).z;
        const Vec3 pointer = camera.ScreenToWorldPoint({Input::PointerPosition(), depth});
        _objPosition = {pointer.x + offset.x, pointer.y + offset.y, offset.z};
        onMouseDrag.Invoke(Vec2(_initialPosition - _objPosition));
        transform.SetPosition(_objPosition);
        return;
    }

    if (_initialPositionSet) {
        // The pull doubles as the spring's starting speed: from a start at (0, 0, 0), a release at
        // (0, -3, 0) gives (0, 3, 0).
        _velocity = _initialPosition - _objPosition;
        onMouseRelease.Invoke({_objPosition, _velocity});
    }
    _initialPositionSet = false;
    const Vec3 position = transform.Position();
    // With the defaults, that release gives 5 * 3 - 1 * 3 = 12 upwards. springMass must not be 0.
    const Vec3 acceleration =
        (springStiffness * (_initialPosition - position) - springDamping * _velocity) / springMass;
    // The speed is updated first and the new speed moves the object, which keeps the spring
    // steadier than using the old one.
    _velocity += acceleration * Time::Delta();
    transform.SetPosition(position + _velocity * Time::Delta());
}

}  // namespace game
