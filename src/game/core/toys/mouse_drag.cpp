/*
 * Splits a drag between two callbacks: the frame update reads the pointer and freezes the body,
 * and the physics step moves and turns it. _onMouseDrag and objPosition carry the state from one
 * to the other.
 */
#include "game/core/toys/mouse_drag.h"

#include "engine/graphics/cameras/camera.h"
#include "engine/input/input.h"

namespace game {
namespace {

/// Degrees, anticlockwise, from one direction to the other.
float SignedAngle(Vec2 from, Vec2 to) {
    // From (1, 0) to (0, 1) this is atan2(1, 0), or 90; the other way round it is -90.
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * RadiansToDegrees;
}

}  // namespace

void MouseDrag::Describe(Type<MouseDrag>& type) {
    type.Field("offset", &MouseDrag::offset);
    type.Method("OnMouseUp", &MouseDrag::OnMouseUp);
}

void MouseDrag::OnCreate() {
    _body2D = GetComponent<Rigidbody2D>();
    _relativeJoint2D = GetComponent<RelativeJoint2D>();
}

void MouseDrag::OnMouseUp() {
    _onMouseDrag = false;
    _body2D->SetConstraints(RigidbodyConstraints2D::None);
}

void MouseDrag::OnUpdate() {
    if (!Input::AnyHeld()) return OnMouseUp();
    const Camera& camera = *Camera::Main();
    // Keeping the body's own depth puts the pointer on the body's plane when it is turned back
    // into a world point.
    const float depth = camera.WorldToScreenPoint(GetTransform().Position()).z;
    objPosition = camera.ScreenToWorldPoint({Input::PointerPosition(), depth});
    _onMouseDrag = true;
    _body2D->SetConstraints(RigidbodyConstraints2D::FreezeAll);
}

void MouseDrag::OnPhysicsStep() {
    if (!_onMouseDrag) return;
    _body2D->SetPosition({objPosition.x + offset.x, objPosition.y + offset.y});
    // Measured from the direction towards the origin. A body at (0, -5) gives 0 and stays upright,
    // its top towards the origin.
    const float angle = SignedAngle(-_body2D->Position(), {0, 1});
    // The joint counts degrees, yet takes radians here: let go, it turns the body nearly upright.
    _relativeJoint2D->SetAngularOffset(angle * 0.017453292f);
    _body2D->SetRotation(-angle);
}

}  // namespace game
